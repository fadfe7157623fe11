/*
 * Loads one atlas, which may span several sheets, and answers lookups by name, prefix and number.
 * The constructor reads the descriptors; load picks a texture file variant, starts one loader per
 * sheet and collects the results in onTexture, which ends in complete or fail. Callers wait in
 * _waiting while _loadStarted is set, and later callers join them. The lookups are filled by
 * complete and emptied by unload, and a failed or unloaded atlas can be loaded again.
 */
#include "framework/texture/TextureData.h"

#include "framework/assets/AssetManager.h"
#include "framework/texture/TextureManager.h"
#include "platform/trace/Trace.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace framework {

using platform::Trace;

namespace {

struct ProbeStep {
    const char* suffix;
    int sizeLimit; // the largest maxAutoSizedTexture that allows it; 0: always allowed
    double localScale;
};

// Tried in this order, so the first allowed size that exists wins and the unsuffixed file comes
// last.
constexpr ProbeStep PROBE_STEPS[] = {
    {"FULL", TextureManager::TEXTURE_SIZE_FULL, 1},
    {"HALF", TextureManager::TEXTURE_SIZE_HALF, 0.5},
    {"QURT", TextureManager::TEXTURE_SIZE_QURT, 0.25},
    {"", TextureManager::TEXTURE_SIZE_NONE, 1},
};

/// The number a name ends with after its prefix, cut to a whole number; 0 when it is none.
long long nameNumber(std::string_view rest) {
    std::string text(rest);
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) {
        return 0;
    }
    // Blanks around the number are ignored: " 12 " gives 12, "3.7" gives 3 and "3b" gives 0.
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The bound keeps the cast below within the range of long long; beyond that range the
    // conversion is undefined.
    if (*end != '\0' || !std::isfinite(value) || std::abs(value) > 1e15) {
        return 0;
    }
    return static_cast<long long>(value);
}

/// Answers every callback with `result` on a later turn.
void answerLater(std::vector<TextureLoadCallback> callbacks, TextureLoadResult result) {
    if (callbacks.empty()) {
        return;
    }
    // The callbacks and result move into the posted function, so they do not depend on the atlas,
    // which may be in its destructor.
    platform::Time::post([callbacks = std::move(callbacks), result = std::move(result)] {
        for (const auto& callback : callbacks) {
            callback(result);
        }
    });
}

} // namespace

TextureData::TextureData(std::string name, std::string filename, std::vector<std::string> prefixes,
                         double scale)
    : name(std::move(name)), filename(std::move(filename)), prefixes(std::move(prefixes)),
      scale(scale) {
    const auto descriptor = [this](const std::string& id) {
        if (auto xml = AssetManager::getStringFromBytes(id)) {
            _subAtlases.push_back(std::make_unique<TextureAtlas>(*xml, this->scale, id));
            return true;
        }
        return false;
    };
    // The this-> is needed because the parameter filename, now moved from, hides the member.
    _single = descriptor(this->filename + ".xml");
    if (!_single) {
        // Numbered descriptors are read up to the first gap: with 0, 1 and 3 present, only 0 and 1
        // are used.
        for (std::size_t k = 0; descriptor(this->filename + std::to_string(k) + ".xml"); ++k) {
        }
    }
}

TextureData::~TextureData() {
    // The posted failure captures this, so it must not run after destruction.
    platform::Time::clearTimeout(_failAnswer);
    answerLater(std::move(_waiting), {{"Atlas \"" + name + "\" went away before it loaded"}});
}

// Returns the suffix and extension of the chosen file and leaves its scale in _localScale. If only
// "bandHALF.png" exists and is allowed, the result is "HALF.png" with 0.5. An empty result means
// no usable file; _skippedAtf then tells load which message to give.
std::string TextureData::probe(const std::string& base) {
    const int limit = TextureManager::maxAutoSizedTexture;
    _skippedAtf.clear();
    for (const char* extension : {".atf", ".png"}) {
        for (const ProbeStep& step : PROBE_STEPS) {
            const bool allowed =
                step.sizeLimit == TextureManager::TEXTURE_SIZE_NONE || limit <= step.sizeLimit;
            const std::string id = base + step.suffix + extension;
            if (!allowed || !AssetManager::hasAsset(id)) {
                continue;
            }
            // This build has no ATF decoder: an ATF file is passed over for
            // the next candidate, and named only if no other is found.
            if (std::string_view(extension) == ".atf") {
                if (_skippedAtf.empty()) {
                    _skippedAtf = id;
                }
                continue;
            }
            _localScale = step.localScale;
            return std::string(step.suffix) + extension;
        }
    }
    _localScale = 1;
    return {};
}

// Sheet 1 of "band" with "HALF.png" becomes "band1HALF.png". Only sheet 0 is probed, so the other
// sheets need files of the same variant.
std::string TextureData::textureId(std::size_t k, const std::string& found) const {
    return _single ? filename + found : filename + std::to_string(k) + found;
}

void TextureData::load(TextureLoadCallback onLoad, bool forcedAsync) {
    // A loaded atlas answers at once, inside this call.
    if (_loaded) {
        if (onLoad) {
            onLoad({});
        }
        return;
    }
    if (onLoad) {
        _waiting.push_back(std::move(onLoad));
    }
    if (_loadStarted) {
        return; // joins the load under way
    }
    _loadStarted = true;
    if (_subAtlases.empty()) {
        fail({"Atlas \"" + name + "\" has no descriptor " + filename + ".xml or " + filename +
              "0.xml"},
             true);
        return;
    }
    const std::string found = probe(_single ? filename : filename + "0");
    if (!found.empty()) {
        loadPng(found);
    } else if (!_skippedAtf.empty()) {
        fail({"Atlas \"" + name +
              "\" has only ATF textures, which this build cannot decode: " + _skippedAtf},
             forcedAsync);
    } else {
        fail({"Atlas \"" + name + "\" has no texture file " +
              (_single ? filename : filename + "0") + "[FULL|HALF|QURT].atf or .png"},
             true);
    }
}

void TextureData::loadPng(const std::string& found) {
    const std::size_t count = _subAtlases.size();
    // Count, errors and slots are ready before the first loader exists, since onTexture uses all
    // three.
    _leftToLoad = count;
    _loadErrors.clear();
    _pendingTextures.assign(count, nullptr);
    for (std::size_t k = 0; k < count; ++k) {
        _loaders.push_back(std::make_unique<TextureLoader>(
            textureId(k, found), scale * _localScale,
            [this, k](std::shared_ptr<platform::gpu::Texture> texture, std::string error) {
                onTexture(k, std::move(texture), std::move(error));
            }));
    }
}

void TextureData::onTexture(std::size_t k, std::shared_ptr<platform::gpu::Texture> texture,
                            std::string error) {
    if (error.empty()) {
        // Sheets may finish in any order; the index keeps each with its descriptor.
        _pendingTextures[k] = std::move(texture);
    } else {
        _loadErrors.push_back(std::move(error));
    }
    // Even after an error the remaining sheets are awaited, so fail sees the textures that did
    // arrive and can dispose them.
    if (--_leftToLoad > 0) {
        return;
    }
    if (_loadErrors.empty()) {
        complete();
    } else {
        fail(std::move(_loadErrors), false);
    }
}

void TextureData::complete() {
    for (std::size_t k = 0; k < _subAtlases.size(); ++k) {
        _subAtlases[k]->setTexture(std::move(_pendingTextures[k]));
    }
    _pendingTextures.clear();
    _loaders.clear();
    // State and lookups are final before the callbacks run, so a callback can query the atlas, or
    // call load and be answered at once.
    _loadStarted = false;
    _loaded = true;
    buildLookups();
    // A callback may unload or destroy this atlas: nothing of it is used afterwards.
    const auto callbacks = std::move(_waiting);
    _waiting.clear();
    for (const auto& callback : callbacks) {
        callback({});
    }
}

void TextureData::fail(std::vector<std::string> errors, bool later) {
    for (const std::string& error : errors) {
        Trace::line("[TextureData] " + error);
    }
    // The posted call comes back here with later false; meanwhile _loadStarted stays set, so new
    // callers join the wait. The id is kept so unload and the destructor can cancel it.
    if (later) {
        _failAnswer = platform::Time::post([this, errors = std::move(errors)]() mutable {
            _failAnswer = 0;
            fail(std::move(errors), false);
        });
        return;
    }
    // One failed sheet fails the atlas, so the sheets that did load are released.
    for (const auto& texture : _pendingTextures) {
        if (texture) {
            texture->dispose();
        }
    }
    _pendingTextures.clear();
    _loaders.clear();
    _loadStarted = false;
    // Moved out first, because a callback may call load again and queue a new entry.
    const auto callbacks = std::move(_waiting);
    _waiting.clear();
    const TextureLoadResult result{std::move(errors)};
    for (const auto& callback : callbacks) {
        callback(result);
    }
}

void TextureData::unload() {
    // An interrupted load still answers its callers, on a later turn and with an error.
    if (_loadStarted) {
        platform::Time::clearTimeout(_failAnswer);
        _failAnswer = 0;
        _loaders.clear();
        _pendingTextures.clear();
        _loadStarted = false;
        answerLater(std::move(_waiting),
                    {{"Atlas \"" + name + "\" was unloaded before it loaded"}});
    }
    _waiting.clear();
    releaseTextures();
    _nameLookup.clear();
    _textureLists.clear();
    _imageLists.clear();
    _loaded = false;
}

void TextureData::releaseTextures() {
    for (const auto& atlas : _subAtlases) {
        if (atlas->texture()) {
            atlas->texture()->dispose();
            // Setting null also drops the atlas's sub-textures made from the disposed texture.
            atlas->setTexture(nullptr);
        }
    }
}

void TextureData::buildLookups() {
    for (const auto& atlas : _subAtlases) {
        for (const std::string& textureName : atlas->getNames()) {
            // A name found in two sheets resolves to the later one.
            _nameLookup.insert_or_assign(textureName, atlas.get());
        }
    }
    _firstPrefix = prefixes.empty() ? std::string() : prefixes.front();
    for (const std::string& prefix : prefixes) {
        std::vector<std::string> names;
        for (const auto& atlas : _subAtlases) {
            const auto found = atlas->getNames(prefix);
            names.insert(names.end(), found.begin(), found.end());
        }
        const std::size_t n = prefix.size();
        // Prefixes of one to four characters are sorted by number, so i10 follows i2; longer ones
        // keep descriptor order.
        const bool numbered = n >= 1 && n <= 4;
        if (numbered) {
            std::stable_sort(names.begin(), names.end(), [n](const auto& a, const auto& b) {
                return nameNumber(std::string_view(a).substr(n)) <
                       nameNumber(std::string_view(b).substr(n));
            });
        }
        // Names without a digit right after the prefix go: "i" keeps "i0" and drops "icon".
        std::erase_if(names, [n](const std::string& s) {
            return s.size() <= n || !std::isdigit(static_cast<unsigned char>(s[n]));
        });
        auto textures = std::make_shared<TextureList>();
        auto images = std::make_shared<ImageList>();
        // Lists are indexed by position, so entry i should carry number i. With i0, i1 and i3,
        // entry 2 carries 3 and is reported; the list is still built.
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (numbered &&
                nameNumber(std::string_view(names[i]).substr(n)) != static_cast<long long>(i)) {
                Trace::line("[TextureData] Atlas \"" + name + "\": the \"" + prefix +
                            "\" numbers have a gap or repeat at " + names[i] + " (entry " +
                            std::to_string(i) + "); every later image shifts");
                break;
            }
        }
        for (const std::string& textureName : names) {
            auto texture = getTextureByName(textureName);
            textures->push_back(texture);
            images->push_back(std::make_shared<platform::gpu::Image>(texture));
        }
        _textureLists.insert_or_assign(prefix, std::move(textures));
        _imageLists.insert_or_assign(prefix, std::move(images));
    }
}

std::shared_ptr<const platform::gpu::SubTexture>
TextureData::getTextureByName(std::string_view textureName) const {
    const auto it = _nameLookup.find(textureName);
    return it == _nameLookup.end() ? nullptr : it->second->getTexture(textureName);
}

std::shared_ptr<const TextureData::TextureList>
TextureData::getTextureList(std::string_view prefix) const {
    const auto it = _textureLists.find(prefix);
    return it == _textureLists.end() ? nullptr : it->second;
}

std::shared_ptr<TextureData::ImageList> TextureData::getImageList(std::string_view prefix) const {
    const auto it = _imageLists.find(prefix);
    return it == _imageLists.end() ? nullptr : it->second;
}

std::shared_ptr<const platform::gpu::SubTexture>
TextureData::getTextureByPrefixID(std::string_view prefix, int id) const {
    // Position in the list comes first, the literal name second: with i0, i1 and i3, id 2 gives i3
    // by position, and id 3, past the end, gives i3 by name.
    if (const auto list = getTextureList(prefix);
        list && id >= 0 && std::size_t(id) < list->size()) {
        return (*list)[static_cast<std::size_t>(id)];
    }
    return getTextureByName(std::string(prefix) + std::to_string(id));
}

std::shared_ptr<const platform::gpu::SubTexture> TextureData::getTextureByID(int id) const {
    return getTextureByPrefixID(_firstPrefix, id);
}

} // namespace framework
