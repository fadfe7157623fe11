#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace platform::files {

/// The two folders the app may address by scheme: the application folder
/// ("app:/", the packaged program and its assets) and the per-user storage
/// folder ("app-storage:/", saves and settings).
///
/// The application folder is the executable's folder unless the host sets
/// another (for instance from a command-line option). The storage folder is
/// SDL's per-user folder for the app's organisation and name unless a test or
/// host sets one.
class AppFolders {
public:
    static const std::filesystem::path& applicationFolder();
    static void setApplicationFolder(std::filesystem::path folder);
    /// Takes the application folder from "--assets DIR" among the program's
    /// arguments; a missing or non-existent DIR is reported and ignored.
    static void useCommandLine(std::span<const std::string_view> arguments);

    static const std::filesystem::path& storageFolder();
    static void setStorageFolder(std::filesystem::path folder);
    /// The organisation and app names SDL's per-user folder is made from.
    static void setStorageNames(std::string organisation, std::string app);

    /// Back to the executable's folder and SDL's per-user folder.
    static void reset();
};

} // namespace platform::files
