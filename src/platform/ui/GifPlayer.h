// Plays an animated GIF file into a UI raw image: loads and decodes it on Initialize, tells its
// listeners when it is ready or could not be loaded, and shows each frame for the frame's own
// delay while playing. The frames advance in a timed sequence of this component, so they stop
// with its object and when the player is paused.
#pragma once

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/media/GifDecoding.h"

#include <memory>
#include <string>

namespace platform {

class RawImage;

// Where the player looks for its file.
enum class GifBaseLocation {
    // The read-only shipped content directory.
    ContentDirectory,
    // The app's persistent data directory.
    DataDirectory,
};

enum class GifPlayerState { None, Loading, Ready, Playing, Paused, Error };

class GifPlayer : public Component {
public:
    GifBaseLocation baseLocation = GifBaseLocation::ContentDirectory;
    // Relative to the base location; it must stay inside it (no "..", not absolute).
    std::string fileName;
    // Start playing as soon as the file is loaded.
    bool autoplay = false;
    // Start over after the last frame; otherwise stay on it.
    bool loop = true;
    // The picture it renders into; the raw image of its own object when none is set.
    Ref<RawImage> target;

    // After a load, before autoplay starts.
    CallbackList<> onReady;
    // When the file is missing or does not decode (one error line is written too).
    CallbackList<> onLoadError;

    // Loads the file (again), shows its first frame, tells the listeners and, with autoplay,
    // plays. Whatever was playing stops first.
    void Initialize();
    // Only from Ready or Paused, on an active object; otherwise nothing happens.
    void Play();
    // Stops at the frame shown; Play continues from there.
    void Pause();

    GifPlayerState State() const { return state; }
    bool IsPlaying() const { return state == GifPlayerState::Playing; }
    // Of the loaded GIF, in pixels; 0 before a load.
    int Width() const { return gif ? gif->width : 0; }
    int Height() const { return gif ? gif->height : 0; }
    std::size_t FrameCount() const { return gif ? gif->frames.size() : 0; }
    std::size_t CurrentFrame() const { return frame; }
    RawImage* Picture() const;

    // Leaving the screen or hiding the player pauses it.
    void OnDisabled() override;

private:
    Sequence Advance();
    void Show(std::size_t index);

    GifPlayerState state = GifPlayerState::None;
    // Shared with copies: the frames never change once decoded.
    std::shared_ptr<const GifPicture> gif;
    std::size_t frame = 0;
    SequenceHandle playing;
};

} // namespace platform
