/*
 * Runs a GIF through a small set of states: Initialize loads it and reaches Ready or Error, Play
 * starts the Advance sequence, and Pause stops that sequence but keeps the frame index for
 * resuming. Advance waits out each delay and has Show put the next picture into the raw image.
 * Play judges by the state alone whether it may start a sequence, so `state` and `playing` must
 * change together.
 */
#include "platform/ui/GifPlayer.h"

#include "platform/core/Log.h"
#include "platform/core/SceneObject.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/ui/RawImage.h"

#include <exception>
#include <filesystem>
#include <stdexcept>

namespace platform {
namespace {

std::filesystem::path BaseDirectory(GifBaseLocation location) {
    switch (location) {
    case GifBaseLocation::DataDirectory:
        return DataDirectory();
    case GifBaseLocation::ContentDirectory:
        break;
    }
    return ContentDirectory();
}

} // namespace

RawImage* GifPlayer::Picture() const {
    if (RawImage* set = target.Get()) {
        return set;
    }
    return Object().FindComponent<RawImage>();
}

void GifPlayer::Initialize() {
    // Must come before the reset below: a sequence still running would read its frames through a
    // null pointer.
    Pause();
    state = GifPlayerState::Loading;
    gif.reset();
    frame = 0;
    try {
        // The name may come from downloaded data: it must not lead out of the base directory.
        if (!IsSafeResourceName(fileName)) {
            throw std::runtime_error("refused GIF file name \"" + fileName + "\"");
        }
        const Bytes bytes = ReadFile(BaseDirectory(baseLocation) / fileName);
        gif = std::make_shared<const GifPicture>(DecodeGif(bytes, fileName));
    } catch (const std::exception& error) {
        state = GifPlayerState::Error;
        LogError("GIF " + fileName + " not loaded: " + error.what());
        onLoadError.Invoke();
        return;
    }
    state = GifPlayerState::Ready;
    // Comes before the listeners are told, so they find the first frame in place.
    Show(0);
    onReady.Invoke();
    // A listener may have played, paused or reloaded the player; the second look at the state
    // leaves its choice standing.
    if (autoplay && state == GifPlayerState::Ready) {
        Play();
    }
}

void GifPlayer::Play() {
    if ((state != GifPlayerState::Ready && state != GifPlayerState::Paused) ||
        !Object().IsActiveInTree()) {
        return;
    }
    state = GifPlayerState::Playing;
    playing = StartSequence(Advance());
}

void GifPlayer::Pause() {
    if (playing) {
        StopSequence(playing);
        playing = {};
    }
    // Ready and Error stay as they are, so hiding a player that has not started does not mark it
    // paused.
    if (state == GifPlayerState::Playing) {
        state = GifPlayerState::Paused;
    }
}

void GifPlayer::OnDisabled() {
    Pause();
}

Sequence GifPlayer::Advance() {
    // Initialize stops this sequence before it replaces the frames.
    while (true) {
        // The wait precedes the step, so a resumed player shows its current frame for the full
        // delay again.
        co_await seconds(gif->frames[frame].delaySeconds);
        if (frame + 1 < gif->frames.size()) {
            Show(frame + 1);
        } else if (loop) {
            Show(0);
        } else {
            state = GifPlayerState::Paused;
            // The sequence ends by itself here, so the handle is dropped and a later Pause has
            // nothing to stop.
            playing = {};
            co_return;
        }
    }
}

void GifPlayer::Show(std::size_t index) {
    // Set even when there is no raw image to fill, so playback keeps advancing without one.
    frame = index;
    if (RawImage* picture = Picture(); picture && gif) {
        picture->texture = gif->frames[index].picture;
        picture->uvRect = UvRect{};
    }
}

} // namespace platform
