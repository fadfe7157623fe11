/*
 * Reads assets from files, after first looking in the caches of the base class. An id is turned
 * into an address by putting the asset path and the type folder of its extension before it, then
 * escaping the whole when asked. Reading, testing for existence and plain listing all go through
 * getAssetPath, so they agree on where an asset lies.
 */
#include "framework/assets/sources/FileAssetSource.h"

#include "platform/files/File.h"

#include <cctype>
#include <filesystem>

namespace framework {

using platform::files::File;

namespace {

/// Appends every file below `folder` to `ids`, relative to `top`, in listing order.
void gatherFiles(const File& folder, const std::string& prefix, std::vector<std::string>& ids) {
    // The prefix grows with the depth: a file "a.png" in the subfolder "sub" is added as
    // "sub/a.png". Folders themselves are not listed.
    for (const File& entry : folder.listing()) {
        if (entry.isDirectory()) {
            std::error_code error;
            // The error-code form doesn't throw; if the check fails it returns false and the
            // folder is walked like an ordinary one.
            if (std::filesystem::is_symlink(entry.nativePath(), error)) {
                continue; // a linked folder could lead round in a circle
            }
            gatherFiles(entry, prefix + entry.name() + "/", ids);
        } else {
            ids.push_back(prefix + entry.name());
        }
    }
}

std::vector<std::string> filesBelow(const std::string& address) {
    std::vector<std::string> ids;
    if (address.empty()) {
        return ids;
    }
    gatherFiles(File(address), "", ids);
    return ids;
}

} // namespace

FileAssetSource::FileAssetSource(std::string assetPath, bool escapePath)
    : _assetPath(std::move(assetPath)), _escapePath(escapePath) {}

std::string FileAssetSource::escape(std::string_view text) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // The character classification needs a non-negative value, and so do the shift and the
        // mask below. A space, 0x20, splits into 2 and 0 and becomes "%20"; a two-byte UTF-8
        // character becomes two such groups.
        const auto byte = static_cast<unsigned char>(c);
        if (std::isalnum(byte) || std::string_view("@*_+-./").find(c) != std::string_view::npos) {
            out.push_back(c);
        } else {
            out += {'%', hex[byte >> 4], hex[byte & 15]};
        }
    }
    return out;
}

std::string FileAssetSource::address(std::string_view relative) const {
    const std::string path = _assetPath + std::string(relative);
    return _escapePath ? std::string(appPrefix) + escape(path) : path;
}

std::string FileAssetSource::getAssetPath(std::string_view id) const {
    return address(typeFolderFor(id) + std::string(id));
}

bool FileAssetSource::hasAsset(std::string_view id) const {
    if (cachedBytes(id)) {
        return true;
    }
    const std::string path = getAssetPath(id);
    // An address can be empty only without escaping, since the prefix is otherwise always there.
    if (path.empty()) {
        return false;
    }
    const File file(path);
    return file.exists() && !file.isDirectory();
}

AbstractAssetSource::Bytes FileAssetSource::getByteArray(std::string_view id) const {
    if (Bytes cached = cachedBytes(id)) {
        return cached;
    }
    const std::string path = getAssetPath(id);
    if (path.empty()) {
        return nullptr;
    }
    // A file read here is not put in the cache; that is left to cacheAsset.
    auto content = File(path).read();
    return content ? std::make_shared<platform::ByteArray>(std::move(*content)) : nullptr;
}

std::vector<std::string> FileAssetSource::listAssetsInPath(std::string_view path,
                                                           bool useType) const {
    if (!useType) {
        return filesBelow(getAssetPath(path));
    }
    std::vector<std::string> ids;
    for (const auto& [type, folder] : typeFolders()) {
        // The type folder is not part of the ids found, as getAssetPath adds it again from the
        // extension. If two types share a folder, its files are listed twice.
        auto found = filesBelow(address(folder + std::string(path)));
        ids.insert(ids.end(), found.begin(), found.end());
    }
    return ids;
}

} // namespace framework
