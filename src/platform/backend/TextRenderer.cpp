/*
 * Lays out text with SDL_ttf and paints it into white pictures whose alpha carries the glyphs,
 * caching both. Measuring, listing lines and rendering share one lookup, which breaks and sizes
 * the text; painting waits until a picture is first asked for. The cache is a list with the latest
 * used entry in front, an index of iterators into it and a running byte count, and these three
 * must change together. Fonts are opened on demand and stay open until the renderer is destroyed.
 */
#include "platform/backend/TextRenderer.h"

#include "platform/core/Log.h"
#include "platform/render/TextLayout.h"

#include <SDL_ttf.h>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>

namespace platform {
namespace {

// Beyond this many texts the cache drops old ones even when they are small.
constexpr std::size_t maxEntries = 1024;

// For "Sans.ttf" this tries "Sans-Bold.ttf" in the same folder. With the error code, a failed
// check counts as no such file instead of throwing, and the empty path makes the constructor fall
// back to synthesized bold.
std::filesystem::path BoldSibling(const std::filesystem::path& regular) {
    std::filesystem::path bold = regular;
    bold.replace_filename(regular.stem().string() + "-Bold" + regular.extension().string());
    std::error_code error;
    return std::filesystem::is_regular_file(bold, error) ? bold : std::filesystem::path{};
}

float LineWidth(TTF_Font* font, const std::string& line) {
    if (line.empty()) {
        return 0.0f;
    }
    int width = 0;
    int height = 0;
    if (TTF_SizeUTF8(font, line.c_str(), &width, &height) != 0) {
        return 0.0f;
    }
    return static_cast<float>(width);
}

} // namespace

// All six fields that tell one layout from another go in. The shifts make the result depend on
// their order, so swapping two numbers normally changes the hash.
std::size_t TextRenderer::KeyHash::operator()(const Key& key) const {
    std::size_t hash = std::hash<std::string>{}(key.text);
    auto mix = [&hash](std::size_t value) {
        hash ^= value + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    };
    mix(static_cast<std::size_t>(key.fontSize));
    mix(key.bold ? 1 : 0);
    mix(static_cast<std::size_t>(key.lineSpacingThousandths));
    mix(static_cast<std::size_t>(key.wrapWidth));
    mix(static_cast<std::size_t>(key.alignment));
    return hash;
}

TextRenderer::TextRenderer(std::filesystem::path fontPath, std::filesystem::path boldFontPath,
                           std::size_t cacheBudgetBytes)
    : fontPath(std::move(fontPath)), boldFontPath(std::move(boldFontPath)),
      budget(cacheBudgetBytes) {
    // The parameters hide the members of the same name and have been moved from by now, so
    // `this->` is needed to read the stored paths.
    if (this->boldFontPath.empty()) {
        this->boldFontPath = BoldSibling(this->fontPath);
    }
    synthesizeBold = this->boldFontPath.empty();
    initialized = TTF_Init() == 0;
    if (!initialized) {
        LogError(std::string("cannot start the font library: ") + TTF_GetError());
        reportedFailure = true;
    }
}

TextRenderer::~TextRenderer() {
    // Fonts must be closed before TTF_Quit. Null entries stand for fonts that failed to open.
    for (auto& [key, font] : fonts) {
        if (font != nullptr) {
            TTF_CloseFont(font);
        }
    }
    fonts.clear();
    if (initialized) {
        TTF_Quit();
    }
}

// The map keeps ownership of the font, so callers must not close it. One flag covers every size
// and weight: after the first failure is logged, later ones are silent.
TTF_Font* TextRenderer::Font(int fontSize, bool bold) {
    auto key = std::make_pair(fontSize, bold);
    auto found = fonts.find(key);
    if (found != fonts.end()) {
        return found->second;
    }
    TTF_Font* font = nullptr;
    if (initialized) {
        const std::filesystem::path& path = bold && !synthesizeBold ? boldFontPath : fontPath;
        font = TTF_OpenFont(path.string().c_str(), fontSize);
        if (font == nullptr && !reportedFailure) {
            reportedFailure = true;
            LogError("cannot open the font " + path.string() + ": " + TTF_GetError());
        }
        // Bold and regular have separate handles even when opened from one file, so this style
        // does not reach the regular font of the same size.
        if (font != nullptr && bold && synthesizeBold) {
            TTF_SetFontStyle(font, TTF_STYLE_BOLD);
        }
    }
    // A font that failed stays null, so that a missing file is tried and reported only once.
    fonts.emplace(key, font);
    return font;
}

// The result is the front entry, and a later lookup may evict it, so the reference must not be
// kept. Arguments are brought into range first, so that out-of-range values share entries with the
// limits.
TextRenderer::Entry& TextRenderer::Lookup(std::string_view text, int fontSize, bool bold,
                                          float lineSpacing, float wrapWidth,
                                          HorizontalAlignment alignment) {
    fontSize = std::clamp(fontSize, minFontSize, maxFontSize);
    float spacing = std::isfinite(lineSpacing) ? std::clamp(lineSpacing, 0.0f, 100.0f) : 1.0f;
    // A width that is not finite or is below 1 becomes -1, giving all of them one key. Others lose
    // their fraction: 200.7 is wrapped and cached as 200.
    int width = std::isfinite(wrapWidth) && wrapWidth >= 1.0f
                    ? static_cast<int>(std::min(wrapWidth, 1.0e6f))
                    : -1;
    // Whole thousandths make spacing comparable exactly: 1.25 and 1.2504 both give 1250 and share
    // whichever layout was made first.
    const int spacingThousandths = static_cast<int>(std::lround(spacing * 1000.0f));
    // The text asked for last (a draw measures, then renders) is found without copying its key.
    if (!entries.empty()) {
        const Key& last = entries.front().key;
        if (last.fontSize == fontSize && last.bold == bold &&
            last.lineSpacingThousandths == spacingThousandths && last.wrapWidth == width &&
            last.alignment == alignment && last.text == text) {
            return entries.front();
        }
    }
    Key key{std::string(text), fontSize, bold, spacingThousandths, width, alignment};
    auto found = index.find(key);
    if (found != index.end()) {
        // Splicing relinks the node without moving the entry, so the iterator held in the index
        // stays valid.
        entries.splice(entries.begin(), entries, found->second);
        return entries.front();
    }

    Entry entry;
    entry.key = key;
    // Without a font the entry is still cached, with no lines, so the failure is not worked
    // through again on each call.
    if (TTF_Font* font = Font(fontSize, bold)) {
        entry.lines = BreakLines(text, static_cast<float>(width), [font](std::string_view line) {
            return LineWidth(font, std::string(line));
        });
        float widest = 0.0f;
        for (const std::string& line : entry.lines) {
            entry.lineWidths.push_back(LineWidth(font, line));
            widest = std::max(widest, entry.lineWidths.back());
        }
        entry.lineAdvance = static_cast<float>(TTF_FontLineSkip(font)) * spacing;
        // The last line takes the full font height, the others one advance each: height 20,
        // advance 36 and three lines give 20 + 2 * 36 = 92. This counts on BreakLines returning at
        // least one line, since the subtraction is unsigned.
        float height = static_cast<float>(TTF_FontHeight(font)) +
                       entry.lineAdvance * static_cast<float>(entry.lines.size() - 1);
        entry.size = {widest, height};
    }
    // The text counts twice because the index holds its own copy of the key. Paint adds the
    // picture's bytes later.
    entry.bytes = sizeof(Entry) + entry.key.text.size() * 2;
    cachedBytes += entry.bytes;
    entries.push_front(std::move(entry));
    index.emplace(entries.front().key, entries.begin());
    Evict();
    return entries.front();
}

// Rounding up keeps a partly covered last row: a height of 56.5 needs 57. A side over the limit is
// cut off here, while the entry's size stays uncut.
TextRenderer::PictureSize TextRenderer::PictureOf(Vec2 size) {
    return {std::min(static_cast<int>(std::ceil(size.x)), maxTextureSide),
            std::min(static_cast<int>(std::ceil(size.y)), maxTextureSide)};
}

void TextRenderer::Paint(Entry& entry, TTF_Font* font) {
    // Set before anything can fail, so an entry that cannot be painted is not tried again.
    entry.rendered = true;
    const auto [width, height] = PictureOf(entry.size);
    if (font == nullptr || width <= 0 || height <= 0) {
        return;
    }
    auto texture = std::make_shared<Texture>();
    texture->name = "text";
    texture->width = width;
    texture->height = height;
    // White everywhere, so that smooth sampling at glyph edges never pulls in a dark rim.
    texture->pixels.assign(static_cast<std::size_t>(width) * height * 4, 255);
    for (std::size_t i = 3; i < texture->pixels.size(); i += 4) {
        texture->pixels[i] = 0;
    }
    for (std::size_t i = 0; i < entry.lines.size(); ++i) {
        const std::string& line = entry.lines[i];
        // Rounding each product, not a running sum, keeps errors from piling up: an advance of
        // 30.4 puts lines at 0, 30, 61 and 91.
        int top = static_cast<int>(std::lround(entry.lineAdvance * static_cast<float>(i)));
        if (line.empty() || top >= height) {
            continue;
        }
        SDL_Surface* surface =
            TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
        if (surface == nullptr) {
            continue;
        }
        // Lines align within the widest line, not the wrap width: with 200 as the widest, a line
        // of 150 starts at 0, 25 or 50.
        float slack = entry.size.x - entry.lineWidths[i];
        int left = entry.key.alignment == HorizontalAlignment::Left ? 0
                   : entry.key.alignment == HorizontalAlignment::Center
                       ? static_cast<int>(std::lround(slack / 2.0f))
                       : static_cast<int>(std::lround(slack));
        if (SDL_LockSurface(surface) == 0) {
            const SDL_PixelFormat* format = surface->format;
            // SDL_ttf's blended lines are ARGB8888: their alpha is read straight from each
            // pixel, not through SDL's per-pixel lookup (a long text's first frame spent most
            // of its time there).
            const bool argb = format->format == SDL_PIXELFORMAT_ARGB8888;
            const int firstX = std::max(0, -left);
            const int endX = std::min(surface->w, width - left);
            for (int y = 0; y < surface->h; ++y) {
                int destY = top + y;
                if (destY < 0 || destY >= height) {
                    continue;
                }
                const auto* row = reinterpret_cast<const Uint8*>(surface->pixels) +
                                  static_cast<std::ptrdiff_t>(y) * surface->pitch;
                if (argb) {
                    Uint8* dest =
                        texture->pixels.data() + static_cast<std::size_t>(destY) * width * 4 + 3;
                    for (int x = firstX; x < endX; ++x) {
                        Uint32 pixel = 0;
                        std::memcpy(&pixel, row + static_cast<std::ptrdiff_t>(x) * 4, 4);
                        Uint8& alpha = dest[static_cast<std::ptrdiff_t>(left + x) * 4];
                        // Tight spacing makes lines overlap; taking the larger alpha keeps a later
                        // line's clear pixels from erasing the one above.
                        alpha = std::max(alpha, static_cast<Uint8>(pixel >> 24));
                    }
                    continue;
                }
                for (int x = 0; x < surface->w; ++x) {
                    int destX = left + x;
                    if (destX < 0 || destX >= width) {
                        continue;
                    }
                    Uint32 pixel = 0;
                    std::memcpy(&pixel,
                                row + static_cast<std::ptrdiff_t>(x) * format->BytesPerPixel,
                                std::min<int>(format->BytesPerPixel, sizeof pixel));
                    Uint8 r = 0, g = 0, b = 0, a = 0;
                    SDL_GetRGBA(pixel, format, &r, &g, &b, &a);
                    Uint8& dest =
                        texture->pixels[(static_cast<std::size_t>(destY) * width + destX) * 4 + 3];
                    dest = std::max(dest, a);
                }
            }
            SDL_UnlockSurface(surface);
        }
        SDL_FreeSurface(surface);
    }
    // The total and the entry grow by the same amount, so that Evict subtracts exactly what was
    // added.
    cachedBytes += texture->pixels.size();
    entry.bytes += texture->pixels.size();
    entry.texture = std::move(texture);
}

// Drops the least recently used entries from the back. A single entry may exceed the budget, and
// the index is cleared first because its key is read from the list node.
void TextRenderer::Evict() {
    // The newest entry (the one being used) always stays.
    while (entries.size() > 1 && (cachedBytes > budget || entries.size() > maxEntries)) {
        Entry& last = entries.back();
        cachedBytes -= last.bytes;
        index.erase(last.key);
        entries.pop_back();
    }
}

Vec2 TextRenderer::Measure(std::string_view text, int fontSize, bool bold, float lineSpacing,
                           float wrapWidth, HorizontalAlignment alignment) {
    return Lookup(text, fontSize, bold, lineSpacing, wrapWidth, alignment).size;
}

// Spacing and alignment do not affect where lines break, so fixed values let calls share one
// entry.
std::vector<std::string> TextRenderer::Lines(std::string_view text, int fontSize, bool bold,
                                             float wrapWidth) {
    return Lookup(text, fontSize, bold, 1.0f, wrapWidth, HorizontalAlignment::Left).lines;
}

TextRenderer::Rendered TextRenderer::Render(std::string_view text, int fontSize, bool bold,
                                            float lineSpacing, float wrapWidth,
                                            HorizontalAlignment alignment) {
    Entry& entry = Lookup(text, fontSize, bold, lineSpacing, wrapWidth, alignment);
    if (!entry.rendered) {
        Paint(entry, Font(entry.key.fontSize, entry.key.bold));
        // Painting has just enlarged the cache. The entry is in front after its lookup, so
        // eviction cannot invalidate the reference used below.
        Evict();
    }
    return {entry.texture, entry.size, static_cast<int>(entry.lines.size())};
}

} // namespace platform
