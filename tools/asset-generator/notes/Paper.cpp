/*
 * Builds the ground every other layer is printed on: flat paper with a two-tint gradient, wave
 * fields and rosettes, a pale zone for the watermark or window, and the border. The steps share
 * the note, its style and the side, and each paints over the one before. The random ones seed
 * their own generator from the side's name, so they can be changed independently. The border inset
 * and the watermark zone are worked out by functions of their own, so other drawing code can line
 * up with them.
 */
#include "notes/Paper.h"

#include "draw/Guilloche.h"
#include "draw/Rng.h"
#include "draw/Text.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace assetgen {

namespace {} // namespace

// The root of the seeds on this side: renaming a target changes every pattern derived from it.
std::string SideName(const NoteSpec& note, Side side) {
    return side == Side::Front ? note.FrontTarget() : note.BackTarget();
}

namespace {

void Ground(cairo_t* cr, const NoteSpec& note, const NoteStyle& s, Side side) {
    const double W = note.width, H = note.height;
    RectPath(cr, {0, 0, W, H});
    Fill(cr, s.paper);
    // The two tints run across the note, the other way round on the back.
    cairo_pattern_t* iris = side == Side::Front ? cairo_pattern_create_linear(0, 0, W, H * 0.3)
                                                : cairo_pattern_create_linear(W, 0, 0, H * 0.3);
    cairo_pattern_add_color_stop_rgba(iris, 0, s.tintA.r, s.tintA.g, s.tintA.b, 0.34);
    cairo_pattern_add_color_stop_rgba(iris, 0.55, Mix(s.tintA, s.tintB, 0.5).r,
                                      Mix(s.tintA, s.tintB, 0.5).g, Mix(s.tintA, s.tintB, 0.5).b,
                                      0.22);
    cairo_pattern_add_color_stop_rgba(iris, 1, s.tintB.r, s.tintB.g, s.tintB.b, 0.36);
    cairo_set_source(cr, iris);
    // The tint stops 4 units short of the edge, leaving a rim of plain paper.
    RoundRectPath(cr, Region{0, 0, W, H}.Inset(4), 16);
    cairo_fill(cr);
    cairo_pattern_destroy(iris);
}

void LightZone(cairo_t* cr, const NoteSpec& note, const NoteStyle& s, Side side) {
    Region z = WatermarkZone(note);
    if (side == Side::Back) {
        // Mirrored, since turning the note over swaps left and right: a zone from 0.045 to 0.215
        // of the width on the front runs from 0.785 to 0.955 on the back, the same spot on the
        // sheet.
        z.x = note.width - z.x - z.w;
    }
    Vec2 c = z.At(0.5, 0.5);
    cairo_pattern_t* p = cairo_pattern_create_radial(c.x, c.y, 0, c.x, c.y, z.h * 0.62);
    cairo_pattern_add_color_stop_rgba(p, 0, s.paper.r, s.paper.g, s.paper.b, 0.75);
    cairo_pattern_add_color_stop_rgba(p, 0.7, s.paper.r, s.paper.g, s.paper.b, 0.6);
    cairo_pattern_add_color_stop_rgba(p, 1, s.paper.r, s.paper.g, s.paper.b, 0);
    cairo_save(cr);
    cairo_translate(cr, c.x, c.y);
    // Squeezes the circle into an ellipse with the zone's proportions, while the translations on
    // either side keep its centre fixed. On a note of 600 by 280 the zone is 102 by 140, so the
    // radii become about 63 and 87.
    cairo_scale(cr, z.w / z.h, 1);
    cairo_translate(cr, -c.x, -c.y);
    // Set after the transformation, because cairo fixes a pattern to the matrix in force at this
    // call; set earlier, the fade would stay circular inside the ellipse.
    cairo_set_source(cr, p);
    CirclePath(cr, c, z.h * 0.62);
    cairo_fill(cr);
    cairo_restore(cr);
    cairo_pattern_destroy(p);
}

// Two crossing families of waves and a few faint rosettes, all placed by the side's seed.
void Fields(cairo_t* cr, const NoteSpec& note, const NoteStyle& s, Side side) {
    const double W = note.width, H = note.height;
    Rng rng(HashName(SideName(note, side) + "/ground"));
    // Starts 5 units inside the line of the border. The clip below matters most for the rosettes,
    // whose radius of up to 85 can carry them past this frame.
    const Region inner = Region{0, 0, W, H}.Inset(BorderInset(note, side) + 5);
    cairo_save(cr);
    RoundRectPath(cr, inner, 10);
    cairo_clip(cr);
    for (int family = 0; family < 2; ++family) {
        FieldStyle f;
        f.spacing = rng.Range(2.6, 3.4);
        f.amplitude = rng.Range(3, 8);
        f.wavelength = rng.Range(40, 110);
        f.angle = (family == 0 ? 1 : -1) * rng.Range(0.05, 0.35);
        f.phaseStep = rng.Range(0.12, 0.4);
        f.width = 0.26;
        f.ink = WithAlpha(family == 0 ? s.line : Mix(s.line, s.tintB, 0.4), 0.30);
        WaveField(cr, inner, f);
    }
    for (int i = 0; i < 4; ++i) {
        RosetteStyle r;
        r.outer = rng.Range(45, 85);
        r.inner = r.outer * rng.Range(0.25, 0.55);
        r.lobes = rng.Int(7, 19);
        r.copies = rng.Int(10, 20);
        r.twist = rng.Range(-0.25, 0.25);
        r.width = 0.28;
        r.ink = WithAlpha(Mix(s.line, s.ink, 0.3), 0.42);
        Rosette(cr, {rng.Range(0.1, 0.9) * W, rng.Range(0.15, 0.85) * H}, r);
    }
    cairo_restore(cr);
}

void Border(cairo_t* cr, const NoteSpec& note, const NoteStyle& s, Side side) {
    const double W = note.width, H = note.height;
    // Each side has its own border: its corners, waves and microtext differ, so that no two
    // sides share a patch of fine detail.
    Rng rng(HashName(SideName(note, side) + "/border"));
    const double inset = BorderInset(note, side);
    const double corner = rng.Range(6, 18);
    const Region outer = Region{0, 0, W, H}.Inset(6);
    RoundRectPath(cr, outer, corner + 4);
    Stroke(cr, WithAlpha(s.ink, 0.9), 1.1);
    const Region band = Region{0, 0, W, H}.Inset(inset);
    BandStyle b;
    b.halfWidth = 4.2;
    b.strands = rng.Int(4, 7);
    // A whole number of waves lets the band close on itself without a step. The perimeter is taken
    // as 2(W + H), ignoring the rounded corners: 600 by 280 gives 1760, and at 8 units a wave that
    // makes 220.
    b.waves = std::round((2 * (W + H)) / rng.Range(6.5, 9.5));
    b.width = 0.32;
    b.ink = WithAlpha(s.ink, 0.82);
    b.samples = static_cast<int>(2 * (W + H) * 3);
    GuillocheBand(cr, RoundRectOutline(band, corner), b);
    BandStyle fine = b;
    fine.halfWidth = 2.0;
    // Still a whole number, so this band closes too; 220 waves become 441, and the odd one keeps
    // the two bands from staying in step all the way round.
    fine.waves = b.waves * 2 + 1;
    fine.strands = rng.Int(2, 4);
    fine.width = 0.22;
    fine.ink = WithAlpha(s.line, 0.8);
    GuillocheBand(cr, RoundRectOutline(band, corner), fine);
    // This line and the next frame the band: 5.6 outside and 5.4 inside its centre, clear of its
    // half width of 4.2.
    RoundRectPath(cr, Region{0, 0, W, H}.Inset(inset - 5.6), corner + 1);
    Stroke(cr, WithAlpha(s.ink, 0.7), 0.45);
    RoundRectPath(cr, Region{0, 0, W, H}.Inset(inset + 5.4), std::max(2.0, corner - 2));
    Stroke(cr, WithAlpha(s.ink, 0.7), 0.45);
    // Microtext just inside the border, "MUESTRA" and the value in words all the way round;
    // the outline runs clockwise, so the letters stand towards the border.
    const Region text = Region{0, 0, W, H}.Inset(inset + 8.2);
    Outline line = RoundRectOutline(text, std::max(2.0, corner - 4));
    // Moves the start of the text to a random point of the outline. The positions sampled below
    // therefore run past 1, up to nearly 2, and rely on the outline wrapping round.
    const double start = rng.Uniform();
    std::vector<Vec2> pts;
    // The bound is inclusive: 2001 points, the last one back at the first, so that the path covers
    // the whole turn.
    for (int i = 0; i <= 2000; ++i) {
        pts.push_back(line(start + i / 2000.0).at);
    }
    TextStyle micro{Typeface::SansNarrowBold, 2.3, 0.05};
    // Measured along the sampled points because the text follows those, and it decides how many
    // times the phrase is repeated.
    double length = 0;
    for (size_t i = 1; i < pts.size(); ++i) {
        length += Length(pts[i] - pts[i - 1]);
    }
    TextAlongPath(cr, Repeated("MUESTRA · " + s.words + " · ", cr, micro, length), micro, pts);
    Fill(cr, WithAlpha(s.ink, 0.9));
}

} // namespace

// A new generator on each call makes this a pure function of the side, between 11.5 and 14.5.
// Fields and Border therefore agree on the inset without passing it along.
double BorderInset(const NoteSpec& note, Side side) {
    return 11.5 + 3 * Rng(HashName(SideName(note, side) + "/inset")).Uniform();
}

// In front coordinates; for the back the caller has to mirror it, as LightZone does.
Region WatermarkZone(const NoteSpec& note) {
    return {note.width * 0.045, note.height * 0.29, note.width * 0.17, note.height * 0.5};
}

// The order matters: the light zone has to come after the fields to fade them, and before the
// border so that the border keeps its full strength.
void DrawPaper(cairo_t* cr, const NoteSpec& note, const NoteStyle& style, Side side) {
    Ground(cr, note, style, side);
    Fields(cr, note, style, side);
    LightZone(cr, note, style, side);
    Border(cr, note, style, side);
}

} // namespace assetgen
