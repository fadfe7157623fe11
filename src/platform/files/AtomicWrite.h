#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform::files {

/// When the bytes of an atomic write reach the disk itself.
enum class Durability {
    /// The new file and its folder are synced before the call returns.
    BeforeReturn,
    /// The file and its folder are synced by `BackgroundSync` afterwards, so
    /// the call costs no disk wait. Until then a crash of the machine may
    /// leave a damaged file at the path; its reader must be ready for that.
    InBackground,
};

/// Replaces the file at `path` by `bytes`: the bytes go to "<path>.tmp",
/// which is closed and renamed over `path`, so every later read sees either
/// the old content or the new, never a part. With `Durability::BeforeReturn`
/// the temporary file is synced before the rename and the folder after it,
/// so a crash at any moment also leaves either the old content or the new.
/// Returns false and describes the failure in `error` when any step fails;
/// the file at `path` is then untouched.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error, Durability durability = Durability::BeforeReturn);

/// Syncs the file now at `path`, and the folder that names it, to disk.
/// Opens the file for reading only, so it never disturbs a writer.
/// Returns false and describes the failure in `error` when a step fails.
bool syncFileAndFolder(const std::filesystem::path& path, std::string& error);

} // namespace platform::files
