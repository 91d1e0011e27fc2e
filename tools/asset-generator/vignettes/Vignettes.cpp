/*
 * Maps a theme key to its drawing function and to the part of the picture where its subject sits.
 * A caller cuts the key out of a picture name with VignetteKey, then passes it to DrawVignette or
 * VignetteFocus, which look it up in the same table and each have a fallback for a key that is not
 * there.
 */
#include "vignettes/Vignettes.h"

#include "draw/Guilloche.h"
#include "vignettes/VignetteKit.h"

#include <map>
#include <string>

namespace assetgen {

namespace {

struct Theme {
    void (*draw)(cairo_t*, Region, const VignetteInks&);
    // Holds two corners as fractions (left, top, right, bottom), although Region's last two
    // members are a width and a height. VignetteFocus converts it, so don't use it as a Region
    // directly.
    Region focus;
};

// The transparent std::less<> lets find() take a string_view without building a std::string.
const std::map<std::string, Theme, std::less<>>& Themes() {
    static const std::map<std::string, Theme, std::less<>> themes = {
        {"trigarante", {DrawTrigarante, {0.3, 0.1, 0.8, 0.85}}},
        {"manglar", {DrawManglar, {0.0, 0.55, 0.6, 1.0}}},
        {"tenochtitlan", {DrawTenochtitlan, {0.6, 0.05, 1.0, 0.95}}},
        {"ajolote", {DrawAjolote, {0.1, 0.3, 0.65, 0.85}}},
        {"sor_juana", {DrawSorJuana, {0.0, 0.0, 0.45, 1.0}}},
        {"monarca", {DrawMonarca, {0.25, 0.05, 0.8, 0.9}}},
        {"hidalgo_morelos", {DrawHidalgoMorelos, {0.35, 0.0, 0.7, 0.6}}},
        {"aguila", {DrawAguila, {0.15, 0.05, 0.85, 0.6}}},
        {"juarez", {DrawJuarez, {0.35, 0.25, 0.8, 0.95}}},
        {"ballena", {DrawBallena, {0.1, 0.35, 0.9, 0.95}}},
        {"revolucion", {DrawRevolucion, {0.0, 0.1, 0.55, 1.0}}},
        {"jaguar", {DrawJaguar, {0.05, 0.35, 0.6, 0.95}}},
    };
    return themes;
}

} // namespace

std::string_view VignetteKey(std::string_view stem) {
    // The first "G_" counts, and a stem without one is taken whole as the key.
    size_t at = stem.find("G_");
    return at == std::string_view::npos ? stem : stem.substr(at + 2);
}

void DrawVignette(cairo_t* cr, std::string_view key, Region r, const VignetteInks& k) {
    Saved(cr, [&] {
        RoundRectPath(cr, r, std::min(14.0, r.Min() * 0.08));
        cairo_clip(cr);
        RectPath(cr, r);
        Fill(cr, WithAlpha(Mix(k.paper, kWhite, 0.4), 0.85 * k.paper.a));
        auto it = Themes().find(key);
        if (it != Themes().end()) {
            it->second.draw(cr, r, k);
        } else {
            RosetteStyle s;
            s.outer = r.Min() * 0.45;
            s.inner = r.Min() * 0.15;
            s.ink = k.figure.ink;
            Rosette(cr, r.At(0.5, 0.5), s);
        }
    });
    // Stroked outside the Saved block, because the clip set there would cut off the outer half of
    // the line.
    RoundRectPath(cr, r, std::min(14.0, r.Min() * 0.08));
    Stroke(cr, k.figure.ink, 0.8);
}

Region VignetteFocus(std::string_view key) {
    auto it = Themes().find(key);
    // For "manglar" the corners 0.0, 0.55, 0.6, 1.0 become x 0.0, y 0.55, width 0.6, height 0.45.
    // The fallback is already written as a width and a height.
    return it == Themes().end() ? Region{0.2, 0.2, 0.6, 0.6}
                                : Region{it->second.focus.x, it->second.focus.y,
                                         it->second.focus.w - it->second.focus.x,
                                         it->second.focus.h - it->second.focus.y};
}

} // namespace assetgen
