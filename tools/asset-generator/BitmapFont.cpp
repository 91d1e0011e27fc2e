/*
 * Turns UTF-8 text into small filled squares on a Painter, using glyph patterns kept in a table.
 * Text is decoded to code points, raised to capitals, and each one is looked up as a base letter
 * plus an optional accent. Drawing and the glyph check share this lookup, so a text that passes
 * HasGlyphs is drawn without hollow boxes. Measuring and drawing both count decoded characters and
 * use the same advance, which keeps centred text centred. The glyph table is the only shared
 * state; it is built on first use and constant afterwards.
 */
#include "BitmapFont.h"

#include <array>
#include <cstdint>
#include <map>
#include <string>

namespace assetgen {

namespace {

using Rows = std::array<const char*, 7>;

enum class Accent { None, Acute, Tilde, Diaeresis };

// The rows are pointers to string literals, so copying a glyph copies no pattern data and the
// pointers stay valid for the whole run.
struct Glyph {
    Rows rows;
    Accent accent = Accent::None;
};

// Each pattern is seven rows from top to bottom, '#' marking ink. Every row needs exactly five
// characters, because DrawText reads columns 0 to 4 without checking the length. The static map is
// built by the first call and then returned by reference.
const std::map<char32_t, Rows>& BaseGlyphs() {
    static const std::map<char32_t, Rows> glyphs = {
        {U'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
        {U'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
        {U'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
        {U'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
        {U'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
        {U'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
        {U'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
        {U'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
        {U'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
        {U'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
        {U'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {U'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
        {U'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
        {U'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
        {U'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
        {U'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
        {U'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
        {U'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
        {U'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
        {U'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
        {U'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
        {U'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
        {U'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
        {U'N', {"#   #", "#   #", "##  #", "# # #", "#  ##", "#   #", "#   #"}},
        {U'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {U'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
        {U'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
        {U'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
        {U'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
        {U'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {U'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
        {U'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
        {U'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
        {U'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
        {U'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {U'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
        {U' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
        {U'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
        {U',', {"     ", "     ", "     ", "     ", " ##  ", "  #  ", " #   "}},
        {U':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
        {U';', {"     ", " ##  ", " ##  ", "     ", " ##  ", "  #  ", " #   "}},
        {U'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
        {U'\'', {"  #  ", "  #  ", " #   ", "     ", "     ", "     ", "     "}},
        {U'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
        {U'%', {"##   ", "##  #", "   # ", "  #  ", " #   ", "#  ##", "   ##"}},
        {U'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
        {U'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
        {U'\u00A1', {"  #  ", "     ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
        {U'\u00BF', {"  #  ", "     ", "  #  ", " #   ", "#    ", "#   #", " ### "}},
        {U'(', {"   # ", "  #  ", " #   ", " #   ", " #   ", "  #  ", "   # "}},
        {U')', {" #   ", "  #  ", "   # ", "   # ", "   # ", "  #  ", " #   "}},
        {U'"', {" # # ", " # # ", "     ", "     ", "     ", "     ", "     "}},
        {U'+', {"     ", "  #  ", "  #  ", "#####", "  #  ", "  #  ", "     "}},
        {U'&', {" ##  ", "#  # ", "# #  ", " #   ", "# # #", "#  # ", " ## #"}},
        {U'$', {"  #  ", " ####", "# #  ", " ### ", "  # #", "#### ", "  #  "}},
        {U'\u00B7', {"     ", "     ", "     ", "  #  ", "     ", "     ", "     "}},
    };
    return glyphs;
}

// Accented capitals are a base glyph with a mark in the two rows above it.
bool FindGlyph(char32_t cp, Glyph& out) {
    struct Composed {
        char32_t cp;
        char32_t base;
        Accent accent;
    };
    // Each base letter here must also be in BaseGlyphs, or the lookup below fails for the accented
    // one too.
    static constexpr Composed composed[] = {
        {U'\u00C1', U'A', Accent::Acute},     {U'\u00C9', U'E', Accent::Acute},
        {U'\u00CD', U'I', Accent::Acute},     {U'\u00D3', U'O', Accent::Acute},
        {U'\u00DA', U'U', Accent::Acute},     {U'\u00D1', U'N', Accent::Tilde},
        {U'\u00DC', U'U', Accent::Diaeresis},
    };
    Accent accent = Accent::None;
    for (const Composed& c : composed) {
        if (c.cp == cp) {
            // The loop goes on with the base letter after a match. That is harmless as long as no
            // base is itself listed as a composed letter. U+00D1, for instance, becomes N with a
            // tilde and matches nothing further.
            cp = c.base;
            accent = c.accent;
        }
    }
    auto it = BaseGlyphs().find(cp);
    // On failure the output glyph is left untouched, so callers must look at the result before
    // using it.
    if (it == BaseGlyphs().end()) {
        return false;
    }
    out = {it->second, accent};
    return true;
}

// Covers a to z and the seven accented small letters whose capitals FindGlyph can compose; other
// code points pass through unchanged. An accented letter added there needs a case here as well, or
// its small form will be drawn as a box.
char32_t ToUpper(char32_t cp) {
    if (cp >= U'a' && cp <= U'z') {
        return cp - U'a' + U'A';
    }
    switch (cp) {
    case U'\u00E1':
        return U'\u00C1';
    case U'\u00E9':
        return U'\u00C9';
    case U'\u00ED':
        return U'\u00CD';
    case U'\u00F3':
        return U'\u00D3';
    case U'\u00FA':
        return U'\u00DA';
    case U'\u00F1':
        return U'\u00D1';
    case U'\u00FC':
        return U'\u00DC';
    default:
        return cp;
    }
}

// Decodes UTF-8; a malformed byte becomes U+FFFD, which has no glyph.
std::u32string Decode(std::string_view s) {
    std::u32string out;
    for (size_t i = 0; i < s.size();) {
        auto b = static_cast<unsigned char>(s[i]);
        // The lead byte's top bits give the number of bytes that follow: 110 means one, 1110 two,
        // 11110 three. A stray continuation byte or another pattern gives -1.
        int extra = b < 0x80 ? 0 : (b >> 5) == 6 ? 1 : (b >> 4) == 14 ? 2 : (b >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps only the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three
        // following bytes. For the bytes C3 91, C3 leaves 3, and 3 shifted by six bits plus 0x11
        // gives U+00D1.
        char32_t cp = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // The length test comes first, so a sequence cut off by the end of the text is never
            // read past it.
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) {
            out.push_back(U'\uFFFD');
            // Only the lead byte is skipped. The bytes after it are tried again as starts of their
            // own, so an ordinary letter following a broken sequence is kept.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

// Here y is the top of the whole cell: the mark fills rows 0 and 1, and the letter starts at row
// 2. Accent::None would fall through to the diaeresis, so the caller must test for it first.
void DrawAccent(Painter& p, Accent accent, float x, float y, float px, Rgba c) {
    static constexpr const char* acute[2] = {"   # ", "  #  "};
    static constexpr const char* tilde[2] = {" ## #", "#  # "};
    static constexpr const char* diaeresis[2] = {"     ", " # # "};
    const char* const* rows = accent == Accent::Acute   ? acute
                              : accent == Accent::Tilde ? tilde
                                                        : diaeresis;
    for (int r = 0; r < 2; ++r) {
        for (int col = 0; col < 5; ++col) {
            if (rows[r][col] == '#') {
                p.FillRect(x + col * px, y + r * px, px, px, c);
            }
        }
    }
}

} // namespace

// Counts characters, not bytes, and drops the last spacing column: three characters at pixel size
// 2 give (3 * 6 - 1) * 2 = 34. Empty text is handled apart because the unsigned 0 - 1 would wrap
// to a huge number.
float TextWidth(std::string_view utf8, float pixel) {
    size_t n = Decode(utf8).size();
    return n == 0 ? 0.0f : (n * kGlyphColumns - 1) * pixel;
}

void DrawText(Painter& painter, std::string_view utf8, float x, float y, float pixel, Rgba colour) {
    float cx = x;
    for (char32_t cp : Decode(utf8)) {
        Glyph g;
        if (FindGlyph(ToUpper(cp), g)) {
            if (g.accent != Accent::None) {
                DrawAccent(painter, g.accent, cx, y, pixel, colour);
            }
            for (int r = 0; r < 7; ++r) {
                for (int col = 0; col < 5; ++col) {
                    if (g.rows[r][col] == '#') {
                        // The offset of two rows leaves room for the accent, so plain and accented
                        // letters stand on the same line.
                        painter.FillRect(cx + col * pixel, y + (r + 2) * pixel, pixel, pixel,
                                         colour);
                    }
                }
            }
        } else {
            // The box covers the same 5 x 7 area as a letter, and the pen advances below in both
            // cases, so the drawn length still agrees with TextWidth.
            painter.StrokeRect(cx, y + 2 * pixel, 5 * pixel, 7 * pixel, pixel * 0.6f, colour);
        }
        cx += kGlyphColumns * pixel;
    }
}

void DrawTextCentred(Painter& painter, std::string_view utf8, float centreX, float y, float pixel,
                     Rgba colour) {
    // TextWidth leaves out the trailing spacing, so a single character at pixel size 1 is 5 wide
    // and starts 2.5 to the left of the centre.
    DrawText(painter, utf8, centreX - TextWidth(utf8, pixel) / 2, y, pixel, colour);
}

// Malformed UTF-8 also gives false, since its replacement character has no glyph. Empty text gives
// true.
bool HasGlyphs(std::string_view utf8) {
    Glyph g;
    for (char32_t cp : Decode(utf8)) {
        if (!FindGlyph(ToUpper(cp), g)) {
            return false;
        }
    }
    return true;
}

} // namespace assetgen
