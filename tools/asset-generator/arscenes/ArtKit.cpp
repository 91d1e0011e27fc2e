/*
 * Derives a scene's colours from the note's style and turns a piece's draw callback into a
 * finished canvas. Scenes use InksForNote, Tinted and AddFrames while they list their pieces;
 * RenderPiece later runs a stored callback and, for a cut-out, builds the paper card from the
 * alpha of what was drawn. Callbacks outlive the code that made them, so they must own what they
 * use.
 */
#include "arscenes/ArtKit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace assetgen {

SceneInks InksForNote(int denomination) {
    SceneInks k;
    k.note = StyleFor(denomination);
    k.ink = Mix(k.note.ink, kBlack, 0.25);
    k.figure = {k.ink, Mix(k.note.tintA, k.note.paper, 0.45), Mix(k.note.tintA, k.note.ink, 0.4),
                1.1, 1.0};
    k.paper = Mix(k.note.paper, kWhite, 0.6);
    return k;
}

FigureInks Tinted(const SceneInks& k, Colour tint, Colour deep) {
    FigureInks f = k.figure;
    f.tint = tint;
    f.deep = deep;
    return f;
}

Shade TopLit(Vec2 c, double rx, double ry, double lo, double hi) {
    return Rounded({c.x - rx * 0.3, c.y - ry * 0.45}, rx * 1.3, ry * 1.4, lo, hi);
}

void AddFrames(std::vector<ArtPiece>& pieces, const std::string& name, int count, int width,
               int height, bool cutOut, const std::function<void(cairo_t*, Region, int)>& draw) {
    for (int i = 0; i < count; ++i) {
        char suffix[16];
        std::snprintf(suffix, sizeof suffix, "_%02d", i);
        pieces.push_back({name + suffix, width, height, cutOut,
                          [draw, i](cairo_t* cr, Region r) { draw(cr, r, i); }});
    }
}

namespace {

// a and b must differ, as their difference is the divisor.
double Smoothstep(double a, double b, double x) {
    const double t = std::clamp((x - a) / (b - a), 0.0, 1.0);
    return t * t * (3 - 2 * t);
}

} // namespace

Canvas RenderPiece(const ArtPiece& piece, const SceneInks& inks) {
    Canvas figure(piece.width, piece.height);
    const double m = piece.cutOut ? kCutMargin : 0.0;
    const Region r{m, m, piece.width - 2 * m, piece.height - 2 * m};
    Saved(figure.Cr(), [&] { piece.draw(figure.Cr(), r); });
    if (!piece.cutOut) {
        return figure;
    }
    // The card: the figure's outline grown by the margin, with a soft but firm edge.
    Canvas card = figure.Copy();
    card.Recolour([](Colour c) { return Colour{1, 1, 1, c.a > 0.04 ? 1.0 : 0.0}; });
    card.Blur(static_cast<int>(kCutMargin * 0.55));
    const Colour paper = inks.paper;
    // The band sits low so that the blurred fringe outside the figure also turns to paper, which
    // is what grows the outline. Alpha 0.14, midway between 0.06 and 0.22, gives half-opaque
    // paper.
    card.Recolour([paper](Colour c) { return WithAlpha(paper, Smoothstep(0.06, 0.22, c.a)); });
    // The card's thin edge and the shadow it throws a little below.
    Canvas edge = card.Copy();
    const Colour ink = inks.ink;
    edge.Recolour([ink](Colour c) { return WithAlpha(ink, c.a * 0.55); });
    Canvas out(piece.width, piece.height);
    // Back to front: the shadow below, a faint rim up and to the left, the card, then the figure.
    out.Paint(edge, 1.0, 1.6);
    out.Paint(edge, -0.6, -0.6, 0.5);
    out.Paint(card);
    out.Paint(figure);
    return out;
}

} // namespace assetgen
