#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

namespace platform::files {

/// Replaces the file at `path` by `bytes` so that a crash at any moment leaves
/// either the old content or the new: the bytes go to "<path>.tmp", which is
/// flushed to disk and renamed over `path`, and the folder is synced.
/// Returns false and describes the failure in `error` when any step fails;
/// the file at `path` is then untouched.
bool writeFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> bytes,
                         std::string& error);

} // namespace platform::files
