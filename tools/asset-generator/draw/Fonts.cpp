/*
 * Opens the font files with FreeType on the first request, wraps each one in a cairo face, and
 * serves later requests from the same array. SetFont goes through Face and Face through Fonts, so
 * whichever call comes first, on whichever thread, does the loading while the others wait. A
 * failure is kept as text and thrown on each request.
 */
#include "draw/Fonts.h"

#include <array>
#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include <mutex>
#include <stdexcept>
#include <string>

namespace assetgen {

namespace {

// The order must match Typeface, whose value is the index here: SansBold is 4 and picks
// NimbusSans-Bold.otf.
constexpr std::array<const char*, 7> kFiles = {
    "C059-Roman.otf",           "C059-Bold.otf",       "C059-Italic.otf",
    "NimbusSans-Regular.otf",   "NimbusSans-Bold.otf", "NimbusSansNarrow-Regular.otf",
    "NimbusSansNarrow-Bold.otf"};

// Loaded once; cairo keeps the faces for the whole run (it locks each face while it draws).
struct FontSet {
    FT_Library library = nullptr;
    std::array<cairo_font_face_t*, kFiles.size()> faces{};
    std::string error;
};

FontSet& Fonts() {
    static FontSet set;
    static std::once_flag once;
    std::call_once(once, [] {
        // Errors are stored, not thrown: an exception leaving call_once would keep the flag unset
        // and run the loading again.
        if (FT_Init_FreeType(&set.library) != 0) {
            set.error = "FreeType cannot start";
            return;
        }
        for (size_t i = 0; i < kFiles.size(); ++i) {
            const std::string path = (FontDir() / kFiles[i]).string();
            FT_Face face = nullptr;
            if (FT_New_Face(set.library, path.c_str(), 0, &face) != 0) {
                set.error = "cannot load the font " + path;
                return;
            }
            set.faces[i] = cairo_ft_font_face_create_for_ft_face(face, FT_LOAD_NO_HINTING);
        }
    });
    if (!set.error.empty()) {
        throw std::runtime_error(set.error);
    }
    return set;
}

} // namespace

std::filesystem::path FontDir() {
    return FAJOVIA_ART_FONT_DIR;
}

cairo_font_face_t* Face(Typeface face) {
    return Fonts().faces[static_cast<size_t>(face)];
}

void SetFont(cairo_t* cr, Typeface face, double size) {
    cairo_set_font_face(cr, Face(face));
    cairo_set_font_size(cr, size);
}

} // namespace assetgen
