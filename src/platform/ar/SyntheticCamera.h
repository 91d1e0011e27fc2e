// A camera for trying AR on a desktop: one of the note pictures lying on a wooden table, moved,
// turned, tilted and brought nearer by the caller (the window maps mouse and keys onto these
// calls), optionally with a second note beside it, drawn with a little sensor noise and blur.
// It knows its own field of view, so poses over it are exact.
#pragma once

#include "platform/ar/Camera.h"
#include "platform/ar/SyntheticScene.h"

#include <filesystem>
#include <string>
#include <vector>

namespace platform {

class SyntheticCamera final : public Camera {
public:
    // The notes are the pairs NAME_Anverso / NAME_Reverso (JPEG or PNG) in `pictures`, in the
    // order of the numbers their names start with (20G before 100G).
    explicit SyntheticCamera(std::filesystem::path pictures, cv::Size frame = {640, 480});

    // False, with an error line, when the folder holds no note pictures.
    bool Start() override;
    void Stop() override;
    bool IsRunning() const override { return running; }
    // Draws the scene as it is now.
    void Update() override;
    std::shared_ptr<Texture> LatestFrame() const override { return running ? frame : nullptr; }
    float FieldOfView() const override { return defaultCameraFieldOfView; }

    // Moves the note across the picture by frame pixels.
    void Move(double dx, double dy);
    // Turns it about the camera's axis, clockwise.
    void Turn(double degrees);
    // Tilts it: its top edge away from the camera, and its right edge away (degrees, each kept
    // within 70).
    void Tilt(double topAway, double rightAway);
    // Brings it nearer (factor above 1) or farther, keeping its width within 5 and 200 % of
    // the picture's.
    void Zoom(double factor);
    // Back to the middle, facing the camera.
    void ResetPlacement();
    // By position in the order above; out of range wraps around.
    void SelectNote(int index);
    void ShowFront(bool front);
    void FlipSide() { ShowFront(!front); }
    void ShowSecondNote(bool on) { secondNote = on; }
    void ToggleSecondNote() { secondNote = !secondNote; }

    int NoteCount() const { return static_cast<int>(notes.size()); }
    int SelectedNote() const { return selected; }
    bool ShowingFront() const { return front; }
    bool ShowingSecondNote() const { return secondNote; }
    // The target names (picture names without extension) of the notes drawn, first the one
    // moved, and where their corners are in the latest picture.
    std::vector<std::string> VisibleTargets() const;
    const std::vector<Quad>& VisibleCorners() const { return visibleCorners; }
    NotePlacement Placement() const;

private:
    struct Note {
        std::string name; // without the side, "20G"
        std::filesystem::path frontPath;
        std::filesystem::path backPath;
        cv::Mat frontPicture; // BGR, loaded at Start
        cv::Mat backPicture;
    };

    const cv::Mat& PictureOf(int note, bool frontSide) const;
    std::string NameOf(int note, bool frontSide) const;

    std::filesystem::path folder;
    cv::Size size;
    std::vector<Note> notes;
    cv::Mat background;
    cv::RNG noise{20240601};
    bool running = false;
    std::shared_ptr<Texture> frame;
    std::vector<Quad> visibleCorners;

    int selected = 0;
    bool front = true;
    bool secondNote = false;
    cv::Point2d centre;
    double width = 0;
    double rotation = 0;
    double tiltTop = 0;
    double tiltRight = 0;
};

} // namespace platform
