// Font discovery, face and glyph caches over SDL2_ttf.
#include "engine/render/FontLibrary.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstring>
#include <system_error>

#include "engine/base/Log.h"

namespace engine::render {

namespace {
const char* FileName(FontFace face) {
    switch (face) {
        case FontFace::Regular: return "DejaVuSans.ttf";
        case FontFace::Bold: return "DejaVuSans-Bold.ttf";
        case FontFace::Japanese: return "ipag.ttf";
    }
    return "DejaVuSans.ttf";
}
}  // namespace

FontLibrary& FontLibrary::Instance() {
    static FontLibrary library;
    return library;
}

FontLibrary::FontLibrary() : folders_{"/usr/share/fonts"} {
    if (!TTF_WasInit() && TTF_Init() != 0) Log::Error(std::string("Fonts: SDL_ttf did not start: ") + TTF_GetError());
}

FontLibrary::~FontLibrary() {
    if (!TTF_WasInit()) return;
    for (auto& [key, font] : faces_)
        if (font) TTF_CloseFont(font);
}

void FontLibrary::SetSearchFolders(std::vector<std::filesystem::path> folders) {
    for (auto& [key, font] : faces_)
        if (font) TTF_CloseFont(font);
    faces_.clear();
    glyphs_.clear();
    files_.clear();
    folders_ = std::move(folders);
    reportedMissing_ = false;
}

std::filesystem::path FontLibrary::FileFor(FontFace face) {
    auto known = files_.find(face);
    if (known != files_.end()) return known->second;
    std::filesystem::path found;
    for (const auto& folder : folders_) {
        std::error_code ec;
        for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == FileName(face)) {
                found = it->path();
                break;
            }
        if (!found.empty()) break;
    }
    files_[face] = found;
    return found;
}

TTF_Font* FontLibrary::Face(FontFace face, int pixelSize) {
    pixelSize = std::clamp(pixelSize, 1, 512);
    auto key = std::make_pair(face, pixelSize);
    auto it = faces_.find(key);
    if (it != faces_.end()) return it->second;
    TTF_Font* font = nullptr;
    std::filesystem::path file = FileFor(face);
    if (!file.empty()) {
        font = TTF_OpenFont(file.string().c_str(), pixelSize);
        if (!font) Log::Error("Fonts: cannot open " + file.string() + ": " + TTF_GetError());
    }
    if (!font && face == FontFace::Bold) font = Face(FontFace::Regular, pixelSize);
    faces_[key] = font;
    return font;
}

bool FontLibrary::HasGlyph(FontFace face, char32_t c) {
    TTF_Font* font = Face(face, 16);
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(c));
}

TTF_Font* FontLibrary::FaceFor(char32_t c, FontFace wanted, int pixelSize) {
    TTF_Font* latin = Face(wanted, pixelSize);
    if (latin && TTF_GlyphIsProvided32(latin, static_cast<Uint32>(c))) return latin;
    TTF_Font* japanese = Face(FontFace::Japanese, pixelSize);
    if (japanese && TTF_GlyphIsProvided32(japanese, static_cast<Uint32>(c))) return japanese;
    if (!latin && !japanese && !reportedMissing_) {
        reportedMissing_ = true;
        Log::Error("Fonts: no font file found (install fonts-dejavu-core and fonts-ipafont-gothic)");
    }
    return latin ? latin : japanese;
}

const GlyphImage& FontLibrary::Glyph(TTF_Font* font, char32_t c) {
    auto key = std::make_pair(font, c);
    auto it = glyphs_.find(key);
    if (it != glyphs_.end()) return it->second;
    GlyphImage glyph;
    int minx = 0, maxx = 0, miny = 0, maxy = 0;
    if (TTF_GlyphMetrics32(font, static_cast<Uint32>(c), &minx, &maxx, &miny, &maxy, &glyph.advance) != 0)
        glyph.advance = 0;
    if (c != U' ' && c != U'\u3000') {
        SDL_Surface* rendered = TTF_RenderGlyph32_Blended(font, static_cast<Uint32>(c), SDL_Color{255, 255, 255, 255});
        if (rendered) {
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(rendered);
            if (rgba) {
                glyph.image = Image(rgba->w, rgba->h);
                SDL_LockSurface(rgba);
                for (int y = 0; y < rgba->h; ++y)
                    std::memcpy(glyph.image.bytes() + static_cast<std::size_t>(y) * glyph.image.pitch(),
                                static_cast<const std::uint8_t*>(rgba->pixels) + static_cast<std::size_t>(y) * rgba->pitch,
                                static_cast<std::size_t>(glyph.image.pitch()));
                SDL_UnlockSurface(rgba);
                SDL_FreeSurface(rgba);
            }
        }
    }
    return glyphs_.emplace(key, std::move(glyph)).first->second;
}

int FontLibrary::Ascent(TTF_Font* font) const { return font ? TTF_FontAscent(font) : 0; }
int FontLibrary::LineSkip(TTF_Font* font) const { return font ? TTF_FontLineSkip(font) : 0; }

}  // namespace engine::render
