// Built-in pictures by resource name ("Textures/Bills/20G_Anverso"), decoded once and shared.
#pragma once

#include "platform/media/Texture.h"

#include <future>
#include <memory>
#include <string>
#include <string_view>

namespace platform {

// The picture of the PNG or JPEG resource `name` (tried as .png, .jpg, .jpeg), named `name`;
// nullptr when there is none, when the name is refused, or when it does not decode (one error
// line). The same texture is returned while it is in use or among the last few loaded, so
// callers that change its pixels must copy it first.
std::shared_ptr<Texture> LoadResourceTexture(std::string_view name);

// A built-in picture being read and decoded on a thread of its own, so that frames go on meanwhile
// (a large backdrop takes longer than a frame). Copies share the one decode.
class PendingTexture {
public:
    // Nothing pending: Take gives nullptr at once.
    PendingTexture() = default;

    // Whether there is a picture to take.
    bool Started() const { return decode.valid(); }
    // Whether Take would return without waiting.
    bool Ready() const;
    // Waits for the decode and returns what LoadResourceTexture would have (it is cached from
    // then on): nullptr, with one error line, when the picture is missing or does not decode.
    std::shared_ptr<Texture> Take();

private:
    friend PendingTexture LoadResourceTextureInBackground(std::string_view name);

    struct Outcome {
        std::shared_ptr<Texture> texture;
        std::string error;
    };
    std::string name;
    std::shared_future<Outcome> decode;
    bool reported = false;
};

// Starts reading and decoding the resource picture `name` off this thread; a picture already
// cached is ready at once. The decode touches no engine state: the cache learns of the picture
// only when it is taken, on the caller's thread.
PendingTexture LoadResourceTextureInBackground(std::string_view name);

// Forgets every cached texture (for tests, and after the resources directory changes).
void ClearResourceTextureCache();

} // namespace platform
