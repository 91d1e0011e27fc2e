/*
 * Lays out strings as glyph outlines, measures them, and adds them to the current path. Layout is
 * the common base: it selects the font, asks cairo for the glyphs and spaces them by advance and
 * tracking, starting at x = 0. The functions above it move those glyphs to a point or along a
 * line. They work between cairo_save and cairo_restore, which gives the caller's font back but
 * leaves the new outlines in the path.
 */
#include "draw/Text.h"

#include <algorithm>
#include <vector>

namespace assetgen {

namespace {

void Select(cairo_t* cr, const TextStyle& style) {
    SetFont(cr, style.face, style.size);
}

struct Glyphs {
    std::vector<cairo_glyph_t> glyphs;
    std::vector<double> advances;
    double width = 0;
};

// Glyphs of the text laid out from (0, 0) with the style's tracking.
Glyphs Layout(cairo_t* cr, std::string_view text, const TextStyle& style) {
    // The scaled font depends on the face and size set on the context, so they must be selected
    // first.
    Select(cr, style);
    cairo_scaled_font_t* font = cairo_get_scaled_font(cr);
    cairo_glyph_t* list = nullptr;
    int count = 0;
    Glyphs out;
    // If the text cannot be converted, for example because it is not valid UTF-8, the layout stays
    // empty with width 0.
    if (cairo_scaled_font_text_to_glyphs(font, 0, 0, text.data(), static_cast<int>(text.size()),
                                         &list, &count, nullptr, nullptr,
                                         nullptr) != CAIRO_STATUS_SUCCESS) {
        return out;
    }
    double x = 0;
    for (int i = 0; i < count; ++i) {
        cairo_text_extents_t ext;
        cairo_glyph_t g = list[i];
        cairo_scaled_font_glyph_extents(font, &g, 1, &ext);
        g.x = x;
        g.y = 0;
        out.glyphs.push_back(g);
        double advance = ext.x_advance + style.tracking * style.size;
        out.advances.push_back(advance);
        x += advance;
    }
    // The space after the last letter does not count, or centred text would sit to the left. Three
    // letters with advance 6, size 10 and tracking 0.1 give 21 - 1 = 20.
    out.width = count > 0 ? x - style.tracking * style.size : 0;
    cairo_glyph_free(list);
    return out;
}

} // namespace

double TextWidth(cairo_t* cr, std::string_view text, const TextStyle& style) {
    cairo_save(cr);
    double w = Layout(cr, text, style).width;
    cairo_restore(cr);
    return w;
}

double CapHeight(cairo_t* cr, const TextStyle& style) {
    cairo_save(cr);
    Select(cr, style);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, "H", &ext);
    cairo_restore(cr);
    // y points down, so the top of the H has a negative bearing.
    return -ext.y_bearing;
}

TextStyle Fitted(cairo_t* cr, std::string_view text, TextStyle style, double maxWidth) {
    double w = TextWidth(cr, text, style);
    if (w > maxWidth && w > 0) {
        // Tracking is in ems, so the whole width scales with the size: 120 wide at size 10 fits
        // into 90 at size 7.5.
        style.size *= maxWidth / w;
    }
    return style;
}

void TextPath(cairo_t* cr, std::string_view text, const TextStyle& style, Vec2 at, Align align) {
    cairo_save(cr);
    Glyphs g = Layout(cr, text, style);
    double x0 = align == Align::Left     ? at.x
                : align == Align::Centre ? at.x - g.width / 2
                                         : at.x - g.width;
    for (cairo_glyph_t& glyph : g.glyphs) {
        glyph.x += x0;
        glyph.y += at.y;
    }
    cairo_glyph_path(cr, g.glyphs.data(), static_cast<int>(g.glyphs.size()));
    cairo_restore(cr);
}

void TextPathCentred(cairo_t* cr, std::string_view text, const TextStyle& style, Vec2 centre) {
    // The baseline goes half a capital's height below the centre: 7 units for capitals of 14.
    TextPath(cr, text, style, {centre.x, centre.y + CapHeight(cr, style) / 2}, Align::Centre);
}

void TextAlongPath(cairo_t* cr, std::string_view text, const TextStyle& style,
                   const std::vector<Vec2>& line, double offset) {
    if (line.size() < 2) {
        return;
    }
    // Distance along the line from its first point to each point.
    std::vector<double> at(line.size(), 0);
    for (size_t i = 1; i < line.size(); ++i) {
        at[i] = at[i - 1] + Length(line[i] - line[i - 1]);
    }
    cairo_save(cr);
    Glyphs g = Layout(cr, text, style);
    double s = offset;
    size_t seg = 1;
    for (size_t i = 0; i < g.glyphs.size(); ++i) {
        // A letter is placed by the middle of its advance and takes the direction of the segment
        // under it.
        double mid = s + g.advances[i] / 2;
        s += g.advances[i];
        // The middles move forward along the line, so the search goes on from the last segment.
        while (seg < line.size() - 1 && at[seg] < mid) {
            ++seg;
        }
        if (mid > at.back()) {
            break;
        }
        Vec2 a = line[seg - 1], b = line[seg];
        // Two equal points make a segment of length 0; the floor avoids dividing by it.
        double len = std::max(1e-9, at[seg] - at[seg - 1]);
        Vec2 p = Lerp(a, b, std::clamp((mid - at[seg - 1]) / len, 0.0, 1.0));
        cairo_save(cr);
        cairo_translate(cr, p.x, p.y);
        cairo_rotate(cr, std::atan2(b.y - a.y, b.x - a.x));
        cairo_glyph_t glyph = g.glyphs[i];
        // Shifted back by half its advance, the letter turns about its middle.
        glyph.x = -g.advances[i] / 2;
        glyph.y = 0;
        cairo_glyph_path(cr, &glyph, 1);
        cairo_restore(cr);
    }
    cairo_restore(cr);
}

void TextOnCircle(cairo_t* cr, std::string_view text, const TextStyle& style, Vec2 centre,
                  double radius, double startAngle) {
    std::vector<Vec2> circle;
    // About four pieces per unit of radius, at least 64. The loop includes n, so the line returns
    // to its start and the full circumference can hold letters.
    const int n = std::max(64, static_cast<int>(radius * 4));
    for (int i = 0; i <= n; ++i) {
        circle.push_back(Polar(centre, radius, startAngle + 2 * kPi * i / n));
    }
    TextAlongPath(cr, text, style, circle);
}

std::string Repeated(std::string_view unit, cairo_t* cr, const TextStyle& style, double length) {
    // A floor above 0 keeps the loop below moving when the unit has no width.
    double w = std::max(1e-3, TextWidth(cr, unit, style));
    std::string out;
    // Runs one width past the length to be sure of covering it: a unit of 30 for length 100 is
    // added five times.
    for (double l = 0; l < length + w; l += w) {
        out += unit;
    }
    return out;
}

} // namespace assetgen
