#pragma once

#include <filesystem>
#include <string>

#include <unistd.h>

namespace testsupport {

/// A fresh folder under the system's temporary folder, deleted with everything in it.
class TempFolder {
public:
    explicit TempFolder(const std::string& label)
        : _path(std::filesystem::temp_directory_path() /
                ("mb_" + label + "_" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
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

} // namespace testsupport
