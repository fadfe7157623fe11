#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace testing_support {

/// A fresh folder under the system's temporary folder, removed with its
/// content when the object goes. `label` only makes the name easier to spot.
class TempFolder {
public:
    explicit TempFolder(std::string_view label = "test") {
        std::string pattern =
            (std::filesystem::temp_directory_path() / ("mb-" + std::string(label) + "-XXXXXX"))
                .string();
        if (!::mkdtemp(pattern.data())) {
            throw std::runtime_error("cannot create a temporary folder");
        }
        _path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return _path; }

private:
    std::filesystem::path _path;
};

} // namespace testing_support
