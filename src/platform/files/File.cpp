/*
 * Turns an address or native path into a path plus a validity flag, and runs every file operation
 * on that pair. For a scheme address the constructor strips the scheme, undoes the escapes and
 * confines the result to its folder; a refused address keeps an empty path and a cleared flag.
 * Queries then answer as for a missing file, while operations that change the disk call
 * requireValid first and throw. Nothing read from the disk is cached, so each call sees its
 * current state.
 */
#include "platform/files/File.h"

#include "platform/files/AppFolders.h"
#include "platform/files/AtomicWrite.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <fstream>

namespace platform::files {

namespace fs = std::filesystem;

namespace {

// Gives -1 for anything but a hex digit, which unescape tests before it combines two digits.
int hexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

/// Undoes percent-escapes byte by byte; a "%" not followed by two hex digits stays as it is.
std::string unescape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // "%41" gives 4 * 16 + 1 = 65, an "A", and i skips both digits. The output is not scanned
    // again, so "%2541" ends as "%41".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
            hexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

/// `relative` inside `folder`, or none when it would lead outside it.
std::optional<fs::path> confined(const fs::path& folder, const std::string& relative) {
    // Native calls end a path at the first NUL, so the path opened would differ from the one
    // checked here.
    if (relative.find('\0') != std::string::npos) {
        return std::nullopt;
    }
    const fs::path path(relative);
    if (path.has_root_path()) {
        return std::nullopt;
    }
    // Normalising leaves surplus ".." elements at the front, so checking the first element is
    // enough: "a/../b" becomes "b", but "a/../../b" becomes "../b".
    fs::path normal = path.lexically_normal();
    if (!normal.empty() && *normal.begin() == "..") {
        return std::nullopt;
    }
    if (!normal.has_filename()) { // a trailing "/" names the folder itself
        normal = normal.parent_path();
    }
    return normal.empty() || normal == "." ? folder : folder / normal;
}

} // namespace

File::File(std::string_view address) {
    const fs::path* folder = nullptr;
    std::string_view rest;
    if (address.starts_with(APP_SCHEME)) {
        folder = &AppFolders::applicationFolder();
        rest = address.substr(APP_SCHEME.size());
    } else if (address.starts_with(STORAGE_SCHEME)) {
        folder = &AppFolders::storageFolder();
        rest = address.substr(STORAGE_SCHEME.size());
    }
    if (!folder) {
        _path = fs::path(address);
        return;
    }
    // Unescaping has to come before the check, or "%2e%2e" would pass as an ordinary name.
    if (auto path = confined(*folder, unescape(rest))) {
        _path = std::move(*path);
    } else {
        _valid = false;
        Trace::line("[File] Refused an address outside its folder: " + std::string(address));
    }
}

File File::fromNative(fs::path path) {
    File file;
    file._path = std::move(path);
    return file;
}

std::string File::extension() const {
    const std::string file = name();
    // "a.tar.gz" gives "gz", and ".profile" gives "profile".
    const auto dot = file.rfind('.');
    return dot == std::string::npos ? std::string() : file.substr(dot + 1);
}

bool File::exists() const {
    std::error_code error;
    return _valid && fs::exists(_path, error);
}

bool File::isDirectory() const {
    std::error_code error;
    return _valid && fs::is_directory(_path, error);
}

File File::resolvePath(std::string_view relative) const {
    File file = fromNative(_path / fs::path(relative));
    // A refused file has an empty path, so without its flag the entry would resolve against the
    // working directory.
    file._valid = _valid;
    return file;
}

std::vector<File> File::listing() const {
    std::vector<File> entries;
    std::error_code error;
    if (!isDirectory()) {
        return entries;
    }
    for (const auto& entry : fs::directory_iterator(_path, error)) {
        entries.push_back(fromNative(entry.path()));
    }
    // Directory iteration has no specified order.
    std::sort(entries.begin(), entries.end(),
              [](const File& a, const File& b) { return a._path < b._path; });
    return entries;
}

void File::requireValid() const {
    if (!_valid) {
        throw FileError("Refused address outside its folder");
    }
}

void File::createDirectory() const {
    requireValid();
    std::error_code error;
    fs::create_directories(_path, error);
    if (error || !fs::is_directory(_path)) {
        throw FileError("Cannot create folder " + _path.string() + ": " + error.message());
    }
}

bool File::deleteFile() const {
    requireValid();
    std::error_code error;
    // Looks at a link itself, not at its target, so a dangling link can be deleted and a link to a
    // folder counts as a file.
    const auto status = fs::symlink_status(_path, error);
    if (!fs::exists(status)) {
        return false;
    }
    if (fs::is_directory(status)) {
        throw FileError("Not a file: " + _path.string());
    }
    if (!fs::remove(_path, error) || error) {
        throw FileError("Cannot delete " + _path.string() + ": " + error.message());
    }
    return true;
}

bool File::deleteDirectory() const {
    requireValid();
    std::error_code error;
    // A link to a folder gives false here, and its target stays untouched.
    if (!fs::is_directory(fs::symlink_status(_path, error))) {
        return false;
    }
    fs::remove_all(_path, error);
    if (error) {
        throw FileError("Cannot delete " + _path.string() + ": " + error.message());
    }
    return true;
}

std::optional<std::vector<std::uint8_t>> File::read() const {
    std::error_code error;
    if (!_valid || !fs::is_regular_file(_path, error)) {
        return std::nullopt;
    }
    const auto size = fs::file_size(_path, error);
    if (error) {
        return std::nullopt;
    }
    if (size > MAX_READ_BYTES) {
        Trace::line("[File] Refused to read " + _path.string() + ": too large");
        return std::nullopt;
    }
    std::ifstream in(_path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    // One block read; a file that shrank meanwhile gives what is there.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A short read sets the eof and fail bits but not bad, so a file that shrank still reaches the
    // resize below.
    if (in.bad()) {
        return std::nullopt;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return bytes;
}

void File::write(std::span<const std::uint8_t> bytes) const {
    requireValid();
    // A bare name such as "a.txt" has no parent, and creating a folder from an empty path would
    // fail.
    if (_path.has_parent_path()) {
        fromNative(_path.parent_path()).createDirectory();
    }
    std::string error;
    if (!writeFileAtomically(_path, bytes, error)) {
        throw FileError("Cannot write " + _path.string() + ": " + error);
    }
}

} // namespace platform::files
