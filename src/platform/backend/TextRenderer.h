// Lays out and renders UTF-8 text with one font family (regular and bold) through SDL2_ttf.
// Rendered texts are white pictures shaped by alpha, so that any colour applies when they are
// drawn; they are kept by (text, size, weight, spacing, width, alignment) and the least recently
// used are dropped once the cache outgrows its budget.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/media/Texture.h"
#include "platform/render/TextStyle.h"

#include <cstddef>
#include <filesystem>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct _TTF_Font;

namespace platform {

class TextRenderer {
public:
    struct Rendered {
        // Null for text that shows nothing (empty, or no font).
        std::shared_ptr<Texture> texture;
        // The laid-out size in pixels; the texture covers it from its top-left corner.
        Vec2 size;
        int lineCount = 0;
    };

    static constexpr int minFontSize = kMinFontSize;
    static constexpr int maxFontSize = kMaxFontSize;
    // No rendered text is taller or wider than this; what lies beyond is not drawn.
    static constexpr int maxTextureSide = 8192;

    // `boldFontPath` empty: "<name>-Bold.ttf" beside the regular font when there is one, else the
    // regular font made bold. A font that cannot be opened is logged once and draws nothing.
    explicit TextRenderer(std::filesystem::path fontPath, std::filesystem::path boldFontPath = {},
                          std::size_t cacheBudgetBytes = std::size_t{64} << 20);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // The pixels of a rendered text's picture, for its laid-out `size`.
    struct PictureSize {
        int width = 0;
        int height = 0;
    };
    static PictureSize PictureOf(Vec2 size);

    // Widest line by the height of all lines; `wrapWidth` <= 0 means no wrapping.
    Vec2 Measure(std::string_view text, int fontSize, bool bold, float lineSpacing, float wrapWidth,
                 HorizontalAlignment alignment = HorizontalAlignment::Left);
    std::vector<std::string> Lines(std::string_view text, int fontSize, bool bold, float wrapWidth);
    Rendered Render(std::string_view text, int fontSize, bool bold, float lineSpacing,
                    float wrapWidth, HorizontalAlignment alignment);

    std::size_t CachedTexts() const { return entries.size(); }
    std::size_t CachedBytes() const { return cachedBytes; }

private:
    struct Key {
        std::string text;
        int fontSize;
        bool bold;
        int lineSpacingThousandths;
        int wrapWidth; // -1: no wrapping
        HorizontalAlignment alignment;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Key key;
        std::vector<std::string> lines;
        std::vector<float> lineWidths;
        Vec2 size;
        float lineAdvance = 0.0f;
        std::shared_ptr<Texture> texture;
        bool rendered = false;
        std::size_t bytes = 0;
    };

    _TTF_Font* Font(int fontSize, bool bold);
    Entry& Lookup(std::string_view text, int fontSize, bool bold, float lineSpacing,
                  float wrapWidth, HorizontalAlignment alignment);
    void Paint(Entry& entry, _TTF_Font* font);
    void Evict();

    std::filesystem::path fontPath;
    std::filesystem::path boldFontPath;
    bool synthesizeBold = false;
    bool initialized = false;
    bool reportedFailure = false;
    std::map<std::pair<int, bool>, _TTF_Font*> fonts;

    std::size_t budget;
    std::size_t cachedBytes = 0;
    std::list<Entry> entries; // most recently used first
    std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> index;
};

} // namespace platform
