/*
 * Builds the ultraviolet picture of a note's back in layers. The ordinary back is first darkened
 * to violet, keeping only a hint of its brightness. GlowLayer then supplies the fluorescent
 * printing on a transparent canvas of the same view, which is added once blurred as a halo and
 * once sharp. Fibres come last, again with a halo beneath them. The canvases are laid over one
 * another at 0, 0, so the back passed in must have been drawn for the same view.
 */
#include "notes/Ultraviolet.h"

#include "draw/Guilloche.h"
#include "draw/Rng.h"
#include "notes/Features.h"
#include "notes/NoteSide.h"
#include "notes/NoteStyle.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// The glowing printed parts, drawn in fluorescent inks on a transparent layer.
Canvas GlowLayer(const NoteSpec& note, const NoteView& view, const NoteStyle& s) {
    Canvas layer = MakeViewCanvas(view);
    cairo_t* cr = layer.Cr();
    // The vignette's subject: its engraving redrawn in the glowing ink, faded out from the
    // subject's part of the picture.
    for (const FeatureSpec& f : note.elements) {
        // Only design elements of the back carry a vignette to redraw; the front's elements and
        // the plain features are passed over.
        if (f.isFront || !f.isDesign) {
            continue;
        }
        const Region r = FeatureRegion(f, note.height);
        Canvas subject = MakeViewCanvas(view);
        VignetteInks glowInks = InksFor(s);
        glowInks.figure = {s.glow, WithAlpha(s.glow, 0.05), WithAlpha(s.glow, 0.1), 1.1, 1.0};
        // A fully transparent paper keeps the ground between the lines from adding light when the
        // layer is added to the dark note.
        glowInks.paper = {0, 0, 0, 0};
        glowInks.sky = WithAlpha(s.glow, 0.3);
        glowInks.water = WithAlpha(s.glow, 0.04);
        glowInks.leaf = WithAlpha(s.glow, 0.06);
        DrawVignette(subject.Cr(), VignetteKey(f.Stem()), r, glowInks);
        // Only what is printed in the fluorescent ink glows: the lines; the picture's own
        // colours (skin, fur, flags) stay dark.
        const Colour ink = s.glow;
        subject.Recolour([ink](Colour c) {
            const double d =
                std::sqrt((c.r - ink.r) * (c.r - ink.r) + (c.g - ink.g) * (c.g - ink.g) +
                          (c.b - ink.b) * (c.b - ink.b));
            // Alpha falls with the distance from the glow ink in RGB: a pixel at distance 0.15
            // keeps half of it, and one at 0.3 or more vanishes.
            return Colour{c.r, c.g, c.b, c.a * std::clamp(1 - d / 0.3, 0.0, 1.0)};
        });
        const Region focus = VignetteFocus(VignetteKey(f.Stem()));
        const Region fr{r.x + focus.x * r.w, r.y + focus.y * r.h, focus.w * r.w, focus.h * r.h};
        // The mask is built in pixels, so the focus centre is moved from note units through the
        // view's window and scale.
        const Vec2 c{(fr.At(0.5, 0.5).x - view.window.x) * view.scale,
                     (fr.At(0.5, 0.5).y - view.window.y) * view.scale};
        Saved(cr, [&] {
            // The subject's surface is already in pixels like the layer, so the view's transform
            // must not be applied to it a second time.
            cairo_identity_matrix(cr);
            cairo_set_source_surface(cr, subject.Surface(), 0, 0);
            cairo_pattern_t* mask = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(mask, 0, 0, 0, 0, 1);
            cairo_pattern_add_color_stop_rgba(mask, 0.6, 0, 0, 0, 0.85);
            cairo_pattern_add_color_stop_rgba(mask, 1, 0, 0, 0, 0.08);
            cairo_pattern_set_extend(mask, CAIRO_EXTEND_PAD);
            cairo_matrix_t m;
            cairo_matrix_init_scale(&m, 1 / (fr.w * 0.7 * view.scale),
                                    1 / (fr.h * 0.7 * view.scale));
            // Pixels are shifted to the centre first and scaled afterwards, which turns the unit
            // circle into an ellipse reaching 0.7 of the focus size. The middle of a focus edge
            // lies at 0.5 / 0.7 = 0.71, where the mask is still about 0.63.
            cairo_matrix_translate(&m, -c.x, -c.y);
            cairo_pattern_set_matrix(mask, &m);
            cairo_mask(cr, mask);
            cairo_pattern_destroy(mask);
        });
    }
    DrawLargeNumeral(cr, note, s, Side::Back, s.glowAlt);
    DrawSideRosette(cr, note, s, Side::Back, WithAlpha(s.glow, 0.55));
    RoundRectPath(
        cr,
        Region{0, 0, static_cast<double>(note.width), static_cast<double>(note.height)}.Inset(13),
        11);
    Stroke(cr, WithAlpha(s.glowAlt, 0.5), 1.2);
    return layer;
}

} // namespace

Canvas DrawUltraviolet(const NoteSpec& note, const NoteView& view) {
    return DrawUltraviolet(note, view, DrawNoteSide(note, Side::Back, view));
}

Canvas DrawUltraviolet(const NoteSpec& note, const NoteView& view, Canvas out) {
    const NoteStyle s = StyleFor(note.denomination);
    // Under the lamp the paper is dark; only a faint trace of the printing stays visible.
    const Colour violet = Rgb(24, 8, 54);
    out.Recolour([&](Colour c) {
        // Weighted brightness of the printing: white adds 0.12, 0.06 and 0.2 to the violet, while
        // black leaves the violet as it is. Alpha becomes 1, so the result is opaque.
        double lum = 0.3 * c.r + 0.59 * c.g + 0.11 * c.b;
        return Colour{violet.r + lum * 0.12, violet.g + lum * 0.06, violet.b + lum * 0.2, 1};
    });
    Canvas glow = GlowLayer(note, view, s);
    Canvas halo = glow.Copy();
    // The blur follows the view's scale so the halo looks alike at any size: 5 pixels at scale 2.
    // Tiny views would round to 0 and are held at 1.
    halo.Blur(std::max(1, static_cast<int>(std::lround(2.5 * view.scale))));
    out.Paint(halo, 0, 0, 0.6, CAIRO_OPERATOR_ADD);
    out.Paint(glow, 0, 0, 0.8, CAIRO_OPERATOR_ADD);
    // Fluorescent fibres all over the paper, denser where the fibre element is.
    Canvas fibres = MakeViewCanvas(view);
    const Region whole{0, 0, static_cast<double>(note.width), static_cast<double>(note.height)};
    DrawFibres(fibres.Cr(), whole, HashName(note.urlImgUv), 650, 1.0, true);
    for (const FeatureSpec& f : note.elements) {
        if (!f.isFront && f.idElementType == 7) {
            DrawFibres(fibres.Cr(), FeatureRegion(f, note.height), HashName(f.Stem()) + 1, 160, 1.0,
                       true);
        }
    }
    Canvas fibreHalo = fibres.Copy();
    fibreHalo.Blur(std::max(1, static_cast<int>(std::lround(1.2 * view.scale))));
    out.Paint(fibreHalo, 0, 0, 0.8, CAIRO_OPERATOR_ADD);
    // The sharp fibres are painted over instead of added, so they keep their own colour where they
    // cross glowing print.
    out.Paint(fibres, 0, 0, 1.0, CAIRO_OPERATOR_OVER);
    return out;
}

} // namespace assetgen
