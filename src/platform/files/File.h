#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace platform::files {

/// Raised when a file or folder cannot be written, created or deleted.
class FileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A location in the file system that may or may not exist.
///
/// Made from an address: "app:/" or "app-storage:/" followed by a
/// percent-escaped path relative to the application or storage folder, or a
/// native path. A scheme address that would leave its folder (through "..",
/// an absolute path or a NUL) is refused: the trace reports it, the file does
/// not exist, reads give nothing and writes throw FileError.
class File {
public:
    static constexpr std::string_view APP_SCHEME = "app:/";
    static constexpr std::string_view STORAGE_SCHEME = "app-storage:/";
    /// Whole-file reads refuse larger files.
    static constexpr std::uintmax_t MAX_READ_BYTES = std::uintmax_t{512} << 20;

    explicit File(std::string_view address);
    static File fromNative(std::filesystem::path path);

    /// False for a refused address.
    bool isValid() const { return _valid; }
    const std::filesystem::path& nativePath() const { return _path; }
    std::string name() const { return _path.filename().string(); }
    /// The text after the last "." of the name, without it; empty when there is none.
    std::string extension() const;

    bool exists() const;
    bool isDirectory() const;
    /// The entry `relative` below this location (native, unchecked).
    File resolvePath(std::string_view relative) const;
    /// The folder's entries sorted by name; empty for a file or a missing folder.
    std::vector<File> listing() const;

    /// Creates the folder and any missing parents; nothing when it exists.
    void createDirectory() const;
    /// Deletes the file; false when there was none. A folder is not deleted here.
    bool deleteFile() const;
    /// Deletes the folder with everything in it; false when there was none.
    bool deleteDirectory() const;

    /// The whole content; none when the file is missing, a folder or unreadable.
    std::optional<std::vector<std::uint8_t>> read() const;
    /// Replaces the whole content, creating missing parent folders. The new
    /// content appears at once and complete (written aside, then renamed).
    void write(std::span<const std::uint8_t> bytes) const;

private:
    File() = default;
    void requireValid() const;

    std::filesystem::path _path;
    bool _valid = true;
};

} // namespace platform::files
