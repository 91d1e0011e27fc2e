/*
 * Turns one note into its picture files. MakeNotePictures renders the three whole views once,
 * saves them, goes through the elements, and finally derives the two AR targets from the views it
 * already holds. Element pictures are rendered afresh from the catalogue at their own zoom instead
 * of being cut from the views, so small features gain detail. Drawing is done larger than needed
 * and then reduced, which smooths the edges.
 */
#include "NotePictures.h"

#include "ImageFiles.h"
#include "NoteArt.h"
#include "Rng.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {

namespace {

// Pixels drawn per final pixel along each axis. The scale of a view and its Downsample call must
// use the same factor, or the picture comes out in the wrong size.
constexpr int kSupersample = 2;

void WritePicture(const std::filesystem::path& path, const Image& image) {
    // The comparison is exact, so any other extension, even ".PNG", is written as JPEG.
    if (path.extension() == ".png") {
        WritePng(path, image);
    } else {
        WriteJpeg(path, image, 90);
    }
}

// The element's region with a small margin, kept inside the note.
Region ElementWindow(const NoteSpec& note, const FeatureSpec& f) {
    float W = static_cast<float>(note.width);
    float H = static_cast<float>(note.height);
    // The margin is 6% of the element but at least 4 units: a width of 50 gets 4, a width of 200
    // gets 12.
    float mx = std::max(4.0f, f.width * 0.06f);
    float my = std::max(4.0f, f.height * 0.06f);
    float x0 = std::max(0.0f, f.coordX - mx);
    float x1 = std::min(W, f.coordX + f.width + mx);
    // The catalogue measures coordY from the bottom edge, while drawing counts down from the top.
    // With H = 400, coordY = 50 and height = 100, the top is at 250.
    float top = H - f.coordY - f.height;
    float y0 = std::max(0.0f, top - my);
    float y1 = std::min(H, top + f.height + my);
    return {x0, y0, x1 - x0, y1 - y0};
}

Image DrawElementView(const NoteSpec& note, const FeatureSpec& f, float zoom, float phase) {
    NoteView view;
    view.window = ElementWindow(note, f);
    view.scale = zoom * kSupersample;
    view.animatedElement = f.idElement;
    view.phase = phase;
    // Fluorescent fibres are only visible under the lamp, so their picture is the UV view.
    Image big = f.idElementType == 7 && !f.isFront
                    ? DrawUltraviolet(note, view)
                    : DrawNoteSide(note, f.isFront ? Side::Front : Side::Back, view);
    return big.Downsample(kSupersample);
}

void MakeElementPicture(const NoteSpec& note, const FeatureSpec& f, const OutputDirs& out) {
    float longest = std::max(f.width, f.height);
    if (!f.isGif) {
        // Aims for 480 pixels on the longer side: 120 units give zoom 4, 40 units stop at 8, and
        // 600 units stay at 1.
        float zoom = std::clamp(480.0f / longest, 1.0f, 8.0f);
        WritePicture(out.resources / "Textures/Bills/Elements" / f.urlMultimedia,
                     DrawElementView(note, f, zoom, 0));
        return;
    }
    float zoom = std::clamp(360.0f / longest, 0.8f, 6.0f);
    const int frameCount = f.idElementType == 4 ? 10 : 8;
    std::vector<GifFrame> frames;
    for (int i = 0; i < frameCount; ++i) {
        GifFrame frame;
        // The phase runs from 0 to just under 1, such as 0.875 for the last of 8 frames. Reaching
        // 1 would show the starting look twice if the motion is a full cycle.
        frame.image = DrawElementView(note, f, zoom, static_cast<float>(i) / frameCount);
        // The feature rests a moment at its starting look before it moves again.
        frame.delayCentiseconds = i == 0 ? 40 : 12;
        frames.push_back(std::move(frame));
    }
    WriteGif(out.content / "AnimatedElements" / f.urlMultimedia, frames);
}

} // namespace

Image MakeTargetPicture(const Image& side, const std::string& targetName) {
    // Marks go onto a copy; the caller still returns the unmarked view for other uses.
    Image out = side;
    Painter p(out);
    Rng rng(HashName(targetName));
    float W = static_cast<float>(side.Width());
    float H = static_cast<float>(side.Height());
    const Rgba black = MakeRgb(0, 0, 0, 0.9f);
    const Rgba white = MakeRgb(255, 255, 255, 0.9f);
    // One mark per 150 square pixels, so 1000 by 400 pixels get 2666.
    int count = static_cast<int>(W * H / 150);
    for (int i = 0; i < count; ++i) {
        Vec2 c{rng.Range(4, W - 4), rng.Range(4, H - 4)};
        Rgba ink = rng.Chance(0.5f) ? black : white;
        float s = rng.Range(2.5f, 8.0f);
        switch (rng.Int(0, 3)) {
        case 0:
            p.FillRect(c.x - s / 2, c.y - s / 2, s, s, ink);
            break;
        case 1: {
            float a = rng.Range(0, 2 * std::numbers::pi_v<float>);
            // A triangle with one corner at c and two unequal sides, 1.5 s and s, about 69 degrees
            // apart.
            p.FillPolygon({c,
                           {c.x + std::cos(a) * s * 1.5f, c.y + std::sin(a) * s * 1.5f},
                           {c.x + std::cos(a + 1.2f) * s, c.y + std::sin(a + 1.2f) * s}},
                          ink);
            break;
        }
        case 2: {
            float a = rng.Range(0, 2 * std::numbers::pi_v<float>);
            p.Line(c, {c.x + std::cos(a) * s * 2, c.y + std::sin(a) * s * 2}, 1.6f, ink);
            break;
        }
        default:
            p.FillRect(c.x - s / 2, c.y - s / 2, s, s, ink);
            // The inner square takes the opposite ink; red is 0 in black and 1 in white, so it
            // tells them apart.
            p.FillRect(c.x - s / 4, c.y - s / 4, s / 2, s / 2, ink.r > 0.5f ? black : white);
            break;
        }
    }
    return out;
}

NoteViews MakeNotePictures(const NoteSpec& note, const OutputDirs& out) {
    // Drawn at the supersampling scale and reduced by it, the views end at one pixel per layout
    // unit.
    NoteView whole = WholeSide(note, kSupersample);
    NoteViews views;
    views.front = DrawNoteSide(note, Side::Front, whole).Downsample(kSupersample);
    views.back = DrawNoteSide(note, Side::Back, whole).Downsample(kSupersample);
    views.ultraviolet = DrawUltraviolet(note, whole).Downsample(kSupersample);
    const auto bills = out.resources / "Textures/Bills";
    WritePicture(bills / note.urlImgFront, views.front);
    WritePicture(bills / note.urlImgBack, views.back);
    WritePicture(bills / note.urlImgUv, views.ultraviolet);
    for (const FeatureSpec& f : note.elements) {
        MakeElementPicture(note, f, out);
    }
    const auto targets = out.content / "Targets";
    // The target name is both file name and seed, so renaming a target also changes its marks.
    WriteJpeg(targets / (note.FrontTarget() + ".jpg"),
              MakeTargetPicture(views.front, note.FrontTarget()), 92);
    WriteJpeg(targets / (note.BackTarget() + ".jpg"),
              MakeTargetPicture(views.back, note.BackTarget()), 92);
    return views;
}

} // namespace assetgen
