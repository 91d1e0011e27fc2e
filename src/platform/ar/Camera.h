// The camera the image tracker looks through: started and stopped with the AR screen, with the
// flash torch when the device has one, and its latest picture for the screen's background and
// for the tracker.
#pragma once

#include "platform/media/Texture.h"

#include <memory>
#include <utility>

namespace platform {

// What a phone camera shows from top to bottom when its source gives no figure of its own.
inline constexpr float defaultCameraFieldOfView = 60.0f;

// A picture of a camera's, marked as shown for one frame (Texture::transient).
inline std::shared_ptr<Texture> CameraPicture(Texture picture) {
    picture.transient = true;
    return std::make_shared<Texture>(std::move(picture));
}

class Camera {
public:
    virtual ~Camera() = default;

    // False when no camera could be opened (one error line).
    virtual bool Start() = 0;
    // Also switches the torch off.
    virtual void Stop() = 0;
    virtual bool IsRunning() const = 0;

    // A source without a torch (a file, a folder, a drawn scene) keeps these as they are.
    virtual bool HasTorch() const { return false; }
    // Ignored by a device without a torch.
    virtual void SetTorch(bool) {}
    virtual bool TorchOn() const { return false; }

    // Called by the frame loop once per frame on the main thread, before anyone reads the
    // picture: a source that plays pictures steps to its next one, a live camera takes the
    // newest it captured. Does nothing while stopped.
    virtual void Update() {}

    // The most recent picture while running; nullptr before the first one and when stopped. A
    // picture once handed out never changes (the next one is a new texture), so the tracker
    // may read it on its own thread while the screen draws it.
    virtual std::shared_ptr<Texture> LatestFrame() const = 0;

    // The vertical field of view of LatestFrame's pictures, in degrees, for a pinhole camera
    // centred on the picture: what the tracker's poses and the 3D view over the picture assume.
    virtual float FieldOfView() const { return defaultCameraFieldOfView; }
};

} // namespace platform
