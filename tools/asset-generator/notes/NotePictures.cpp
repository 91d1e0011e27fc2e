/*
 * Splits the drawing of one note into independent jobs: one for the front, one for the back with
 * its ultraviolet view, and one per element. The whole sides are written to disk and also kept in
 * NoteViews for later use, while element pictures are drawn afresh as close-ups and only written.
 * Nothing is drawn until a job runs.
 */
#include "notes/NotePictures.h"

#include "io/ImageFiles.h"
#include "notes/NoteSide.h"
#include "notes/Ultraviolet.h"

#include <algorithm>
#include <cmath>

namespace assetgen {

namespace {

// Longest side, in pixels, of an element's still picture and of its animated one.
constexpr double kStillSize = 960;
constexpr double kAnimatedSize = 540;

void WritePicture(const std::filesystem::path& path, const Canvas& image) {
    // The extension decides the format: ".png" is written as PNG and anything else as JPEG.
    if (path.extension() == ".png") {
        WritePng(path, image.ToPixels());
    } else {
        WriteJpeg(path, image.ToPixels(), 92);
    }
}

// The element's region with a small margin, kept inside the note.
Region ElementWindow(const NoteSpec& note, const FeatureSpec& f) {
    const double W = note.width, H = note.height;
    // The margin is 6 % but at least 4 units: 12 for an element 200 wide, 4 for one 50 wide.
    const double mx = std::max(4.0, f.width * 0.06);
    const double my = std::max(4.0, f.height * 0.06);
    const Region r = FeatureRegion(f, note.height);
    const double x0 = std::max(0.0, r.x - mx), x1 = std::min(W, r.x + r.w + mx);
    const double y0 = std::max(0.0, r.y - my), y1 = std::min(H, r.y + r.h + my);
    return {x0, y0, x1 - x0, y1 - y0};
}

NoteView ElementView(const NoteSpec& note, const FeatureSpec& f, double size, double phase) {
    NoteView view;
    view.window = ElementWindow(note, f);
    // The longer side of the window fills the size: 240 by 120 at 960 gives a scale of 4.
    view.scale = size / std::max(view.window.w, view.window.h);
    view.animatedElement = f.idElement;
    view.phase = phase;
    return view;
}

Canvas DrawElementView(const NoteSpec& note, const FeatureSpec& f, double size, double phase) {
    const NoteView view = ElementView(note, f, size, phase);
    // Fluorescent fibres are only visible under the lamp, so their picture is the UV view.
    return f.idElementType == 7 && !f.isFront
               ? DrawUltraviolet(note, view)
               : DrawNoteSide(note, f.isFront ? Side::Front : Side::Back, view);
}

void MakeElementPicture(const NoteSpec& note, const FeatureSpec& f, const OutputDirs& out) {
    if (!f.isGif) {
        WritePicture(out.resources / "Textures/Bills/Elements" / f.urlMultimedia,
                     DrawElementView(note, f, kStillSize, 0));
        return;
    }
    const int frameCount = f.idElementType == 4 ? 10 : 8;
    std::vector<GifFrame> frames;
    // The phase stops short of 1, at 0.875 for eight frames, because the loop's return to frame 0
    // takes that place.
    for (int i = 0; i < frameCount; ++i) {
        GifFrame frame;
        frame.image =
            DrawElementView(note, f, kAnimatedSize, static_cast<double>(i) / frameCount).ToPixels();
        // The feature rests a moment at its starting look before it moves again.
        frame.delayCentiseconds = i == 0 ? 40 : 12;
        frames.push_back(std::move(frame));
    }
    WriteGif(out.content / "AnimatedElements" / f.urlMultimedia, frames);
}

} // namespace

// The jobs refer to the note and the views without copying them, so both must stay in place, with
// their containers not resized, until the jobs have run. The output paths are copied.
std::vector<std::function<void()>> NotePictureJobs(const NoteSpec& note, const OutputDirs& out,
                                                   NoteViews& views) {
    const auto bills = out.resources / "Textures/Bills";
    std::vector<std::function<void()>> jobs;
    jobs.push_back([&note, &views, bills] {
        views.front = DrawNoteSide(note, Side::Front, WholeSide(note, kNotePictureScale));
        WritePicture(bills / note.urlImgFront, *views.front);
    });
    // The ultraviolet view is built on a copy of the finished back, so both belong to one job; the
    // copy leaves views.back intact.
    jobs.push_back([&note, &views, bills] {
        views.back = DrawNoteSide(note, Side::Back, WholeSide(note, kNotePictureScale));
        WritePicture(bills / note.urlImgBack, *views.back);
        views.ultraviolet =
            DrawUltraviolet(note, WholeSide(note, kNotePictureScale), views.back->Copy());
        WritePicture(bills / note.urlImgUv, *views.ultraviolet);
    });
    for (const FeatureSpec& f : note.elements) {
        // Capturing f by reference binds to the element inside the note, so it stays valid after
        // the loop.
        jobs.push_back([&note, &f, out] { MakeElementPicture(note, f, out); });
    }
    return jobs;
}

} // namespace assetgen
