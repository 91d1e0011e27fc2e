/*
 * Draws a value in two ways: as a pale shape filled with crossing waves, or as a metallic numeral
 * whose colour and highlight follow a phase. Both lay out the glyphs as a cairo path and reuse
 * that outline for each pass, so fill, lines and edge coincide. Random variation comes from a
 * seed, which the caller supplies for the first and the value itself for the second.
 */
#include "notes/Numerals.h"

#include "draw/Guilloche.h"
#include "draw/Rng.h"

#include <cmath>

namespace assetgen {

double NumeralWidth(cairo_t* cr, const std::string& value, const TextStyle& style) {
    return TextWidth(cr, value, style);
}

void GuillocheNumeral(cairo_t* cr, const std::string& value, const TextStyle& style, Vec2 at,
                      const NoteStyle& s, std::uint64_t seed) {
    const double w = TextWidth(cr, value, style);
    const double cap = CapHeight(cr, style);
    // The baseline is at at.y and y points down, so the box starts a cap height above it, with 2
    // units to spare on each side.
    const Region box{at.x - 2, at.y - cap - 2, w + 4, cap + 4};
    Rng rng(seed);
    // A soft shadow lifts the numeral off the ground.
    Saved(cr, [&] {
        cairo_translate(cr, style.size * 0.02, style.size * 0.02);
        TextPath(cr, value, style, at);
        Fill(cr, WithAlpha(s.ink, 0.12));
    });
    TextPath(cr, value, style, at);
    Fill(cr, Mix(s.paper, s.tintA, 0.3));
    // Two wave families crossing inside the letters.
    for (int family = 0; family < 2; ++family) {
        FieldStyle f;
        f.spacing = style.size * 0.018;
        f.amplitude = style.size * rng.Range(0.02, 0.05);
        f.wavelength = style.size * rng.Range(0.22, 0.4);
        // Opposite signs make the two families cross; with the same sign they would run almost
        // parallel.
        f.angle = family == 0 ? rng.Range(0.3, 0.7) : -rng.Range(0.3, 0.7);
        f.phaseStep = rng.Range(0.2, 0.5);
        f.width = style.size * 0.0045;
        f.ink = WithAlpha(family == 0 ? s.ink : s.line, 0.6);
        TextPath(cr, value, style, at);
        FillWithWaves(cr, box, f);
    }
    // The letters' edge is only where the waves end, so each side's numeral has its own.
    TextPath(cr, value, style, at);
    Stroke(cr, WithAlpha(s.ink, 0.35), style.size * 0.004);
}

void ColourShiftNumeral(cairo_t* cr, Region r, const std::string& value, const NoteStyle& s,
                        double phase) {
    TextStyle style{Typeface::SerifBold, 100, -0.02};
    const double cap = CapHeight(cr, style);
    const double width = TextWidth(cr, value, style);
    // The tighter of the two limits wins. In a region of 200 by 100, a cap height of 70 allows
    // 1.11 and a width of 240 allows 0.75, so the size becomes 75.
    const double k = std::min(r.h * 0.78 / cap, r.w * 0.9 / width);
    style.size *= k;
    const Vec2 centre = r.At(0.5, 0.5);
    // Eases there and back: phase 0 gives 0, 0.25 gives 0.5, 0.5 gives 1 and 1 gives 0 again, so a
    // loop of frames closes without a jump.
    const double t = 0.5 - 0.5 * std::cos(2 * kPi * phase);
    const Colour ink = Mix(s.shiftFrom, s.shiftTo, t);
    // A fine ring pattern printed behind the numeral, its own on each note.
    Rng rng(HashName("shift/" + value));
    // The seed does not include the phase, so rings and line angle hold still while the colour and
    // the band move.
    Saved(cr, [&] {
        RectPath(cr, r);
        cairo_clip(cr);
        WavyRings(cr, centre, r.Min() * 0.1, r.Min() * 0.6, rng.Int(7, 11), rng.Int(9, 19),
                  r.Min() * rng.Range(0.01, 0.025), 0.3, WithAlpha(s.line, 0.5));
    });
    TextPathCentred(cr, value, style, centre);
    // cairo_fill clears the current path, yet the clip and the final outline need the same glyphs.
    // The copy is owned here and must be destroyed at the end.
    cairo_path_t* glyphs = cairo_copy_path(cr);
    cairo_pattern_t* metal = cairo_pattern_create_linear(r.x, r.y, r.x + r.w * 0.3, r.y + r.h);
    cairo_pattern_add_color_stop_rgb(metal, 0, Mix(ink, kWhite, 0.25).r, Mix(ink, kWhite, 0.25).g,
                                     Mix(ink, kWhite, 0.25).b);
    cairo_pattern_add_color_stop_rgb(metal, 1, Mix(ink, kBlack, 0.25).r, Mix(ink, kBlack, 0.25).g,
                                     Mix(ink, kBlack, 0.25).b);
    cairo_set_source(cr, metal);
    cairo_fill(cr);
    cairo_pattern_destroy(metal);
    // The bright band rolls across as the note tilts.
    Saved(cr, [&] {
        cairo_append_path(cr, glyphs);
        cairo_clip(cr);
        // The band is 0.28 of the region wide. Its centre runs from -0.25 to 1.25 of the width, so
        // it is wholly outside at phases 0 and 1 and in the middle at 0.5.
        const double bandX = r.x + (phase * 1.5 - 0.25) * r.w;
        cairo_pattern_t* band =
            cairo_pattern_create_linear(bandX - r.w * 0.14, 0, bandX + r.w * 0.14, 0);
        cairo_pattern_add_color_stop_rgba(band, 0, 1, 0.95, 0.7, 0);
        cairo_pattern_add_color_stop_rgba(band, 0.5, 1, 0.95, 0.7, 0.85);
        cairo_pattern_add_color_stop_rgba(band, 1, 1, 0.95, 0.7, 0);
        cairo_set_source(cr, band);
        // Paints the whole clip, but beyond its ends the gradient continues with its end stops,
        // which have alpha 0, so only the band shows.
        cairo_paint(cr);
        cairo_pattern_destroy(band);
        // Fine lines in the ink, so the numeral stays engraved under the band.
        FieldStyle f;
        f.spacing = style.size * 0.03;
        f.amplitude = style.size * 0.01;
        f.wavelength = style.size * 0.3;
        f.angle = rng.Range(0.3, 0.9);
        f.width = style.size * 0.006;
        f.ink = WithAlpha(Mix(ink, kBlack, 0.4), 0.6);
        WaveField(cr, r, f);
    });
    cairo_append_path(cr, glyphs);
    Stroke(cr, Mix(ink, kBlack, 0.45), style.size * 0.01);
    cairo_path_destroy(glyphs);
}

} // namespace assetgen
