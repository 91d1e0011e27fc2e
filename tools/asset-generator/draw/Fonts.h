// The typefaces of the shipped art: explicit font files from Debian's font packages (no system
// font lookup, so every machine draws the same letters), loaded once with FreeType and shared
// by all drawing threads.
#pragma once

#include <cairo.h>
#include <filesystem>

namespace assetgen {

enum class Typeface {
    Serif,     // titles and words
    SerifBold, // numerals
    SerifItalic,
    Sans,       // small print
    SansBold,   // labels, the overprint
    SansNarrow, // microtext
    SansNarrowBold,
};

// The folder the font files are read from (set by the build).
std::filesystem::path FontDir();
// The face for a typeface; throws std::runtime_error naming the file when it cannot be loaded.
cairo_font_face_t* Face(Typeface face);
// Selects the typeface and size (in user units) on the context.
void SetFont(cairo_t* cr, Typeface face, double size);

} // namespace assetgen
