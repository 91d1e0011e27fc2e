/*
 * Loads pictures by name through one process-wide cache, either at once or on a background thread.
 * The cache has no lock, so loading, Take and clearing belong on one thread; the background task
 * only reads, decodes and returns an Outcome. Take then puts that result into the cache or logs
 * its error. Failures are not cached, so a later load looks for the file again.
 */
#include "platform/media/ResourceTextures.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/ImageDecoding.h"

#include <chrono>
#include <deque>
#include <exception>
#include <map>
#include <string>

namespace platform {
namespace {

constexpr std::string_view textureExtensions[] = {".png", ".jpg", ".jpeg"};
// Screens come back to the same few pictures; keep that many alive after their last user.
constexpr std::size_t recentCount = 8;

// The map finds any texture that is still alive without owning it, and the deque owns the latest
// few so that they stay alive between users.
struct Cache {
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> byName;
    std::deque<std::shared_ptr<Texture>> recent;

    void Remember(const std::shared_ptr<Texture>& texture) {
        // Removing the texture first moves it to the front instead of listing it twice. With eight
        // entries held, a ninth different texture pushes out the least recently used one.
        std::erase(recent, texture);
        recent.push_front(texture);
        if (recent.size() > recentCount) {
            recent.pop_back();
        }
    }
};

Cache& TheCache() {
    static Cache cache;
    return cache;
}

std::shared_ptr<Texture> Cached(std::string_view name) {
    Cache& cache = TheCache();
    if (const auto found = cache.byName.find(name); found != cache.byName.end()) {
        if (std::shared_ptr<Texture> texture = found->second.lock()) {
            cache.Remember(texture);
            return texture;
        }
        // The texture died with its last owner, so the stale entry goes and the caller loads it
        // afresh.
        cache.byName.erase(found);
    }
    return nullptr;
}

void Keep(const std::shared_ptr<Texture>& texture) {
    Cache& cache = TheCache();
    cache.byName.insert_or_assign(texture->name, texture);
    cache.Remember(texture);
}

} // namespace

std::shared_ptr<Texture> LoadResourceTexture(std::string_view name) {
    if (std::shared_ptr<Texture> texture = Cached(name)) {
        return texture;
    }
    const std::optional<std::filesystem::path> path = FindResource(name, textureExtensions);
    if (!path) {
        return nullptr;
    }
    try {
        auto texture = std::make_shared<Texture>(DecodeImage(ReadFile(*path)));
        // Must be set before Keep, which files the texture under its own name.
        texture->name = std::string(name);
        Keep(texture);
        return texture;
    } catch (const std::exception& error) {
        LogError("cannot load the picture " + path->string() + ": " + error.what());
        return nullptr;
    }
}

bool PendingTexture::Ready() const {
    // A wait of zero seconds only polls.
    return !decode.valid() || decode.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

std::shared_ptr<Texture> PendingTexture::Take() {
    if (!decode.valid()) {
        return nullptr;
    }
    // The future is shared, so get can be called again and Take may be repeated.
    const Outcome& outcome = decode.get();
    if (!outcome.texture) {
        // The flag belongs to this object, so each copy of a PendingTexture logs a failure once
        // for itself.
        if (!reported && !outcome.error.empty()) {
            LogError(outcome.error);
        }
        reported = true;
        return nullptr;
    }
    // A picture loaded meanwhile by name stays the one shared.
    if (std::shared_ptr<Texture> texture = Cached(name)) {
        return texture;
    }
    Keep(outcome.texture);
    return outcome.texture;
}

PendingTexture LoadResourceTextureInBackground(std::string_view name) {
    PendingTexture pending;
    pending.name = std::string(name);
    if (std::shared_ptr<Texture> texture = Cached(name)) {
        // An already fulfilled promise lets a cached picture take the same path through Ready and
        // Take as a decoded one.
        std::promise<PendingTexture::Outcome> done;
        done.set_value({std::move(texture), {}});
        pending.decode = done.get_future().share();
        return pending;
    }
    // The lookup reads the resources directory, which belongs to this thread.
    std::optional<std::filesystem::path> path = FindResource(name, textureExtensions);
    // The async policy matters: a deferred task would never poll as ready and would run inside
    // Take. The last copy of such a future waits for the task when it is destroyed.
    pending.decode =
        std::async(std::launch::async,
                   [path = std::move(path), name = pending.name]() -> PendingTexture::Outcome {
                       if (!path) {
                           return {nullptr, "missing picture: " + name};
                       }
                       try {
                           auto texture = std::make_shared<Texture>(DecodeImage(ReadFile(*path)));
                           texture->name = name;
                           return {std::move(texture), {}};
                       } catch (const std::exception& error) {
                           return {nullptr, "cannot load the picture " + path->string() + ": " +
                                                error.what()};
                       }
                   })
            .share();
    return pending;
}

void ClearResourceTextureCache() {
    // Textures that callers still hold live on, but the next load by name decodes a new one.
    TheCache() = {};
}

} // namespace platform
