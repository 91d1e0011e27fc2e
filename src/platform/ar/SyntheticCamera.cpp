/*
 * Plays the part of a camera by drawing note pictures onto a generated table top. Start pairs and
 * loads the pictures and draws a first frame; after that the caller changes the placement,
 * selection or side, and the next Update turns that state into a new frame and new corners. The
 * setters draw nothing themselves, so a change shows in LatestFrame and VisibleCorners after
 * Update. Placement gathers the stored numbers into the form PlacementHomography takes, and
 * RenderScene does the drawing.
 */
#include "platform/ar/SyntheticCamera.h"

#include "platform/ar/CvImage.h"
#include "platform/ar/PictureFolderCamera.h"
#include "platform/core/Log.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr const char* frontSuffix = "_Anverso";
constexpr const char* backSuffix = "_Reverso";

// The number a name starts with ("20G" gives 20), or a large one.
long LeadingNumber(const std::string& name) {
    long value = 0;
    std::size_t i = 0;
    // The cast keeps isdigit defined for characters outside ASCII, which may be negative as plain
    // char.
    for (; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i) {
        value = value * 10 + (name[i] - '0');
        if (value > 1000000000L) {
            break;
        }
    }
    // No leading digit gives 1000000000, so such a name sorts behind notes with ordinary numbers.
    return i == 0 ? 1000000000L : value;
}

} // namespace

SyntheticCamera::SyntheticCamera(std::filesystem::path pictures, cv::Size frame_)
    : folder(std::move(pictures)), size(frame_) {
    ResetPlacement();
}

bool SyntheticCamera::Start() {
    if (running) {
        return true;
    }
    notes.clear();
    const std::vector<std::filesystem::path> files = PicturesIn(folder);
    for (const std::filesystem::path& file : files) {
        const std::string stem = file.stem().string();
        const std::string suffix = frontSuffix;
        // A stem that is nothing but the suffix is skipped too, so a note's name is never empty
        // and the subtraction below cannot wrap around.
        if (stem.size() <= suffix.size() ||
            stem.compare(stem.size() - suffix.size(), suffix.size(), suffix) != 0) {
            continue;
        }
        const std::string note = stem.substr(0, stem.size() - suffix.size());
        // A front side without its back adds no note. The first matching back wins.
        for (const std::filesystem::path& other : files) {
            if (other.stem().string() == note + backSuffix) {
                notes.push_back({note, file, other, {}, {}});
                break;
            }
        }
    }
    // Compared as numbers, 20 comes before 100, which text order would reverse. Being stable, the
    // sort leaves notes with equal numbers in folder order.
    std::stable_sort(notes.begin(), notes.end(), [](const Note& a, const Note& b) {
        return LeadingNumber(a.name) < LeadingNumber(b.name);
    });
    try {
        for (Note& note : notes) {
            note.frontPicture = ReadBgrPicture(note.frontPath);
            note.backPicture = ReadBgrPicture(note.backPath);
        }
    } catch (const std::exception& error) {
        LogError(std::string("camera: ") + error.what());
        notes.clear();
    }
    if (notes.empty()) {
        LogError("camera: no note pictures (NAME" + std::string(frontSuffix) + " and NAME" +
                 backSuffix + ") in " + folder.string());
        return false;
    }
    // The selection outlives a Stop, and the folder may hold fewer notes at the next Start.
    selected = std::clamp(selected, 0, NoteCount() - 1);
    background = TableTopBackground(size, 7);
    // Must be set before Update, which does nothing while the camera is not running.
    running = true;
    Update();
    return true;
}

void SyntheticCamera::Stop() {
    running = false;
    frame.reset();
    visibleCorners.clear();
}

NotePlacement SyntheticCamera::Placement() const {
    NotePlacement placement;
    placement.centre = centre;
    placement.width = width;
    placement.rotation = rotation;
    // The two tilts combine into one angle and one axis: 30 and 40 give a tilt of 50 degrees.
    placement.tilt = std::hypot(tiltTop, tiltRight);
    // Top edge away is a turn about the note's width axis (direction 180), right edge away one
    // about its height (direction 270).
    placement.tiltDirection = std::atan2(-tiltRight, -tiltTop) * 180.0 / std::numbers::pi;
    return placement;
}

const cv::Mat& SyntheticCamera::PictureOf(int note, bool frontSide) const {
    const Note& n = notes[static_cast<std::size_t>(note)];
    return frontSide ? n.frontPicture : n.backPicture;
}

std::string SyntheticCamera::NameOf(int note, bool frontSide) const {
    return notes[static_cast<std::size_t>(note)].name + (frontSide ? frontSuffix : backSuffix);
}

std::vector<std::string> SyntheticCamera::VisibleTargets() const {
    std::vector<std::string> names;
    if (!running) {
        return names;
    }
    // The selection counts at once here, but the corners change at the next Update; call that
    // first when names and corners are to be paired.
    names.push_back(NameOf(selected, front));
    if (secondNote && NoteCount() > 1) {
        names.push_back(NameOf((selected + 1) % NoteCount(), front));
    }
    return names;
}

void SyntheticCamera::Update() {
    if (!running) {
        return;
    }
    const CameraIntrinsics intrinsics = IntrinsicsFor(size.width, size.height, FieldOfView());
    // Holds pointers to pictures inside `notes`, which must not change before RenderScene and
    // ProjectCorners are done.
    std::vector<SceneNote> drawn;
    visibleCorners.clear();
    const cv::Mat& picture = PictureOf(selected, front);
    const cv::Matx33d mainNote = PlacementHomography(Placement(), picture.size(), intrinsics);
    // With a single note the next one would be the selected note itself, drawn twice.
    if (secondNote && NoteCount() > 1) {
        // The next note, lying still beside where the first one starts.
        const int other = (selected + 1) % NoteCount();
        const cv::Mat& otherPicture = PictureOf(other, front);
        NotePlacement beside;
        beside.centre = {size.width * 0.72, size.height * 0.7};
        beside.width = size.width * 0.4;
        beside.rotation = -12;
        beside.tilt = 15;
        const cv::Matx33d homography = PlacementHomography(beside, otherPicture.size(), intrinsics);
        drawn.push_back({&otherPicture, homography});
    }
    // Added last, so that the moved note covers the one beside it.
    drawn.push_back({&picture, mainNote});
    SceneLook look;
    look.noiseSigma = 2.0;
    look.blurSigma = 0.6;
    auto texture = CameraPicture(TextureFromMat(RenderScene(background, drawn, look, noise)));
    texture->name = "camera";
    frame = std::move(texture);
    // The moved note comes first, as in VisibleTargets, although it is drawn last; drawn[0] below
    // is the second note.
    visibleCorners.push_back(ProjectCorners(mainNote, picture.size()));
    if (drawn.size() > 1) {
        visibleCorners.push_back(ProjectCorners(drawn[0].homography, drawn[0].picture->size()));
    }
}

void SyntheticCamera::Move(double dx, double dy) {
    centre.x = std::clamp(centre.x + dx, 0.0, static_cast<double>(size.width));
    centre.y = std::clamp(centre.y + dy, 0.0, static_cast<double>(size.height));
}

void SyntheticCamera::Turn(double degrees) {
    // Keeps the angle bounded with its sign: 350 plus 20 gives 10, while -10 stays -10.
    rotation = std::fmod(rotation + degrees, 360.0);
}

void SyntheticCamera::Tilt(double topAway, double rightAway) {
    tiltTop = std::clamp(tiltTop + topAway, -70.0, 70.0);
    tiltRight = std::clamp(tiltRight + rightAway, -70.0, 70.0);
}

void SyntheticCamera::Zoom(double factor) {
    // Zero, negative, infinite and NaN factors are ignored, as they would spoil the width for
    // later calls.
    if (factor > 0 && std::isfinite(factor)) {
        width = std::clamp(width * factor, 0.05 * size.width, 2.0 * size.width);
    }
}

void SyntheticCamera::ResetPlacement() {
    centre = {size.width / 2.0, size.height / 2.0};
    width = size.width * 0.55;
    rotation = 0;
    tiltTop = 0;
    tiltRight = 0;
}

void SyntheticCamera::SelectNote(int index) {
    const int count = std::max(1, NoteCount());
    // The remainder of a negative number is negative, hence the second step: -1 of 4 notes gives
    // -1, then 3. Before Start there are no notes, and the count of 1 avoids dividing by zero.
    selected = ((index % count) + count) % count;
}

void SyntheticCamera::ShowFront(bool front_) {
    front = front_;
}

} // namespace platform
