/*
 * Turns the scene list into drawing jobs, one per piece, and lays the finished pictures out on a
 * labelled sheet. Both functions walk the same static list in the same order, so a running index
 * is all that ties a piece to its slot in the store. Building the jobs only sizes the store; the
 * slots fill as the jobs run, so the sheet has to be made afterwards.
 */
#include "arscenes/SceneArtJobs.h"

#include "arscenes/ArtKit.h"
#include "draw/Text.h"
#include "io/ImageFiles.h"

#include <algorithm>
#include <memory>

namespace assetgen {

namespace {

// The scenes are described once; every job and the sheet read the same list.
const std::vector<SceneArt>& Scenes() {
    // Jobs keep references into this list, so it has to live until the program ends.
    static const std::vector<SceneArt> scenes = AllSceneArt();
    return scenes;
}

} // namespace

std::vector<std::function<void()>> SceneArtJobs(const OutputDirs& out, SceneArtStore& store) {
    std::vector<std::function<void()>> jobs;
    std::size_t count = 0;
    for (const SceneArt& scene : Scenes()) {
        count += scene.pieces.size();
    }
    // Sized in full before a job takes the address of its slot, since a later resize could move
    // the slots.
    store.pictures.clear();
    store.pictures.resize(count);
    std::size_t index = 0;
    for (const SceneArt& scene : Scenes()) {
        const std::filesystem::path dir = out.resources / "Textures/ARScenes" / scene.folder;
        for (const ArtPiece& piece : scene.pieces) {
            // `dir` is copied because it dies with the loop turn.
            jobs.push_back([&scene, &piece, dir, slot = &store.pictures[index]] {
                Canvas picture = RenderPiece(piece, scene.inks);
                WritePng(dir / (piece.name + ".png"), picture.ToPixels());
                slot->emplace(std::move(picture));
            });
            ++index;
        }
    }
    return jobs;
}

Canvas MakeSceneArtSheet(const SceneArtStore& store) {
    constexpr int cell = 150;
    constexpr int label = 16;
    constexpr int columns = 12;
    int rows = 0;
    for (const SceneArt& scene : Scenes()) {
        // One heading row plus the pieces rounded up to whole rows: 13 pieces take 1 + 2.
        rows += 1 + static_cast<int>((scene.pieces.size() + columns - 1) / columns);
    }
    Canvas sheet(columns * cell, rows * (cell + label));
    cairo_t* cr = sheet.Cr();
    RectPath(cr, {0, 0, static_cast<double>(sheet.Width()), static_cast<double>(sheet.Height())});
    Fill(cr, Rgb(120, 124, 128));
    std::size_t index = 0;
    int row = 0;
    for (const SceneArt& scene : Scenes()) {
        TextPath(cr, scene.folder, {Typeface::SansBold, 22, 0}, {8, row * (cell + label) + 40.0});
        Fill(cr, kWhite);
        ++row;
        for (std::size_t i = 0; i < scene.pieces.size(); ++i, ++index) {
            const int x = static_cast<int>(i % columns) * cell;
            const int y = (row + static_cast<int>(i / columns)) * (cell + label);
            if (index < store.pictures.size() && store.pictures[index]) {
                const Canvas& picture = *store.pictures[index];
                // A 284 x 100 picture shrinks by 0.5 to 142 x 50; one that already fits keeps its
                // size.
                const double scale =
                    std::min(1.0, (cell - 8.0) / std::max(picture.Width(), picture.Height()));
                const int w = std::max(1, static_cast<int>(picture.Width() * scale));
                const int h = std::max(1, static_cast<int>(picture.Height() * scale));
                sheet.Paint(picture.Scaled(w, h), x + (cell - w) / 2.0, y + (cell - h) / 2.0);
            }
            TextPath(cr, scene.pieces[i].name,
                     Fitted(cr, scene.pieces[i].name, {Typeface::Sans, 11, 0}, cell - 6),
                     {x + 3.0, y + cell + label - 4.0});
            Fill(cr, kWhite);
        }
        row += static_cast<int>((scene.pieces.size() + columns - 1) / columns);
    }
    return sheet;
}

} // namespace assetgen
