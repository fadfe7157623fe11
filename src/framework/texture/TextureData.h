#pragma once

#include "framework/texture/TextureAtlas.h"
#include "framework/texture/TextureLoadResult.h"
#include "framework/texture/TextureLoader.h"
#include "platform/gpu/Image.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace framework {

/// One texture atlas: its descriptors, read at construction, and the
/// textures, loaded on request and released by `unload`.
///
/// Files: the descriptor F.xml, or the numbered F0.xml, F1.xml and on to the
/// first missing number; each descriptor's texture is F (or F + k) + size
/// suffix + extension, probed in the order FULL, HALF, QURT, none, first as
/// .atf, then as .png; this build cannot decode ATF, so ATF files are passed
/// over for the next candidate. The choice made for the first descriptor
/// serves all.
///
/// Every load answers each of its callbacks exactly once: with no errors once
/// every texture is in place, or with the reasons it failed (no descriptor,
/// no texture file, ATF files only, which this build cannot decode, or "Couldn't
/// load texture" for a file that does not decode). A failed load leaves the
/// atlas unloaded.
class TextureData {
public:
    using TextureList = std::vector<std::shared_ptr<const platform::gpu::SubTexture>>;
    using ImageList = std::vector<std::shared_ptr<platform::gpu::Image>>;

    TextureData(std::string name, std::string filename, std::vector<std::string> prefixes = {},
                double scale = 1);
    ~TextureData();
    TextureData(const TextureData&) = delete;
    TextureData& operator=(const TextureData&) = delete;

    const std::string name;
    const std::string filename;
    const std::vector<std::string> prefixes;
    const double scale;

    double localScale() const { return _localScale; }
    bool isSingle() const { return _single; }
    std::size_t subAtlasCount() const { return _subAtlases.size(); }
    bool hasLoaded() const { return _loaded; }
    bool isLoading() const { return _loadStarted; }

    /// Loads the textures unless they are loaded (then answers at once). A
    /// request during a load joins it. An atlas with only ATF files answers
    /// within the call unless `forcedAsync`.
    void load(TextureLoadCallback onLoad = {}, bool forcedAsync = false);
    /// Releases the textures and lookups; the descriptors stay. A load under
    /// way is abandoned and its callbacks answer with an error on a later turn.
    void unload();

    /// The named sub-texture; null when not loaded or not held.
    std::shared_ptr<const platform::gpu::SubTexture> getTextureByName(std::string_view name) const;
    /// The number-ordered lists of a prefix; null for a prefix not in `prefixes`.
    std::shared_ptr<const TextureList> getTextureList(std::string_view prefix) const;
    std::shared_ptr<ImageList> getImageList(std::string_view prefix) const;
    /// Entry `id` of the prefix's list, else the sub-texture named prefix + id.
    std::shared_ptr<const platform::gpu::SubTexture> getTextureByPrefixID(std::string_view prefix,
                                                                          int id) const;
    std::shared_ptr<const platform::gpu::SubTexture> getTextureByID(int id) const;

    /// The suffix and extension the probe takes for base id `base` ("HALF.png"),
    /// or "" when no allowed file exists; sets `localScale`. ATF files are
    /// passed over, as this build cannot decode them.
    std::string probe(const std::string& base);
    /// The first allowed ATF file the last probe passed over, or "".
    const std::string& skippedAtf() const { return _skippedAtf; }

private:
    std::string textureId(std::size_t k, const std::string& found) const;
    void loadPng(const std::string& found);
    void onTexture(std::size_t k, std::shared_ptr<platform::gpu::Texture> texture,
                   std::string error);
    void complete();
    /// Ends the load under way with `errors`, answering now or on a later turn.
    void fail(std::vector<std::string> errors, bool later);
    void buildLookups();
    void releaseTextures();

    std::vector<std::unique_ptr<TextureAtlas>> _subAtlases;
    bool _single = false;
    double _localScale = 1;
    std::string _skippedAtf;
    bool _loaded = false;
    bool _loadStarted = false;
    std::vector<TextureLoadCallback> _waiting;
    std::vector<std::unique_ptr<TextureLoader>> _loaders;
    std::size_t _leftToLoad = 0;
    std::vector<std::string> _loadErrors;
    std::vector<std::shared_ptr<platform::gpu::Texture>> _pendingTextures;
    std::map<std::string, const TextureAtlas*, std::less<>> _nameLookup;
    std::map<std::string, std::shared_ptr<const TextureList>, std::less<>> _textureLists;
    std::map<std::string, std::shared_ptr<ImageList>, std::less<>> _imageLists;
    std::string _firstPrefix;
    platform::Time::Id _failAnswer = 0;
};

} // namespace framework
