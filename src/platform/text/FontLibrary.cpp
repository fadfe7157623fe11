/*
 * Turns a font name and size into an open SDL_ttf font and draws single lines of text with it.
 * Both renderLine and lineHeight go through face, which looks in the static map behind faces and,
 * on a miss, has findFontFile ask fontconfig for a path to open. The map has no lock and drops no
 * entry while the process runs, so each new name and size pair adds one.
 */
#include "platform/text/FontLibrary.h"

#include "platform/trace/Trace.h"

#include <cstring>

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

namespace platform::text {

struct FontLibrary::Face {
    TTF_Font* font = nullptr;
    ~Face() {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
};

namespace {

std::string familyOf(std::string_view fontName) {
    if (fontName == "_sans") {
        return "sans-serif";
    }
    if (fontName == "_serif") {
        return "serif";
    }
    if (fontName == "_typewriter") {
        return "monospace";
    }
    return std::string(fontName);
}

// The process's own fontconfig configuration, loaded once and let go at exit.
FcConfig* fontConfig() {
    struct Owner {
        FcConfig* config = FcInitLoadConfigAndFonts();
        ~Owner() {
            if (config != nullptr) {
                FcConfigDestroy(config);
            }
        }
    };
    static const Owner owner;
    return owner.config;
}

bool ttfReady() {
    // The result is static, so a failed TTF_Init is not tried again. A library that is already
    // initialised is used as it is.
    static const bool ready = TTF_WasInit() != 0 || TTF_Init() == 0;
    return ready;
}

} // namespace

std::map<std::pair<std::string, int>, std::shared_ptr<FontLibrary::Face>>& FontLibrary::faces() {
    static std::map<std::pair<std::string, int>, std::shared_ptr<Face>> open;
    return open;
}

std::optional<std::string> FontLibrary::findFontFile(std::string_view fontName) {
    FcConfig* config = fontConfig();
    FcPattern* pattern = config ? FcPatternCreate() : nullptr;
    if (pattern == nullptr) {
        return std::nullopt;
    }
    const std::string family = familyOf(fontName);
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    // Both substitutions must run before FcFontMatch: the first applies the configuration's rules,
    // such as aliases, and the second fills in what the pattern still lacks. The match is the
    // nearest font, so an unknown family can still yield a file.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    FcPatternDestroy(pattern);
    std::optional<std::string> file;
    FcChar8* path = nullptr;
    if (match != nullptr && FcPatternGetString(match, FC_FILE, 0, &path) == FcResultMatch) {
        // The path belongs to the match, so it is copied before the match is destroyed.
        file = reinterpret_cast<const char*>(path);
    }
    if (match != nullptr) {
        FcPatternDestroy(match);
    }
    return file;
}

FontLibrary::Face* FontLibrary::face(std::string_view fontName, int size) {
    // The key holds the name as asked for, not the file found, so two names that lead to one file
    // open it twice.
    const auto key = std::make_pair(std::string(fontName), size);
    auto& open = faces();
    if (const auto known = open.find(key); known != open.end()) {
        return known->second.get();
    }
    auto made = std::make_shared<Face>();
    const std::optional<std::string> file = findFontFile(fontName);
    if (!ttfReady() || !file || size <= 0) {
        Trace::line("[FontLibrary] No font for '" + key.first + "'");
    } else if ((made->font = TTF_OpenFont(file->c_str(), size)) == nullptr) {
        Trace::line("[FontLibrary] Cannot open " + *file + ": " + TTF_GetError());
    }
    // A font that failed is remembered too, so it is reported once.
    open.emplace(key, made);
    return made->font ? made.get() : nullptr;
}

image::RgbaImage FontLibrary::renderLine(std::string_view fontName, int size,
                                         std::string_view line) {
    Face* font = face(fontName, size);
    if (font == nullptr || line.empty()) {
        return {};
    }
    // SDL_ttf reads up to a terminating zero, which a string_view need not have.
    const std::string text(line);
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font->font, text.c_str(), {255, 255, 255, 255});
    if (drawn == nullptr) {
        return {};
    }
    // RGBA32 puts the bytes in the order R, G, B, A on any byte order of the machine.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (rgba == nullptr) {
        return {};
    }
    image::RgbaImage out(rgba->w, rgba->h);
    const auto rowBytes = static_cast<std::size_t>(rgba->w) * 4;
    for (int y = 0; y < rgba->h; ++y) {
        // Surface rows may be padded, so each is copied alone: at width 3 a row is 12 bytes and
        // row 2 lands at offset 24, while its source starts at twice the pitch.
        std::memcpy(&out.pixels[static_cast<std::size_t>(y) * rowBytes],
                    static_cast<const std::uint8_t*>(rgba->pixels) +
                        static_cast<std::size_t>(y) * static_cast<std::size_t>(rgba->pitch),
                    rowBytes);
    }
    SDL_FreeSurface(rgba);
    return out;
}

int FontLibrary::lineHeight(std::string_view fontName, int size) {
    Face* font = face(fontName, size);
    return font ? TTF_FontLineSkip(font->font) : 0;
}

} // namespace platform::text
