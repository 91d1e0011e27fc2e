#include "platform/media/ResourceTextures.h"

#include "platform/core/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/media/ImageDecoding.h"

#include <deque>
#include <exception>
#include <map>
#include <string>

namespace platform {
namespace {

constexpr std::string_view textureExtensions[] = {".png", ".jpg", ".jpeg"};
// Screens come back to the same few pictures; keep that many alive after their last user.
constexpr std::size_t recentCount = 8;

struct Cache {
    std::map<std::string, std::weak_ptr<Texture>, std::less<>> byName;
    std::deque<std::shared_ptr<Texture>> recent;

    void Remember(const std::shared_ptr<Texture>& texture) {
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

} // namespace

std::shared_ptr<Texture> LoadResourceTexture(std::string_view name) {
    Cache& cache = TheCache();
    if (const auto found = cache.byName.find(name); found != cache.byName.end()) {
        if (std::shared_ptr<Texture> texture = found->second.lock()) {
            cache.Remember(texture);
            return texture;
        }
        cache.byName.erase(found);
    }
    const std::optional<std::filesystem::path> path = FindResource(name, textureExtensions);
    if (!path) {
        return nullptr;
    }
    try {
        auto texture = std::make_shared<Texture>(DecodeImage(ReadFile(*path)));
        texture->name = std::string(name);
        cache.byName.insert_or_assign(std::string(name), texture);
        cache.Remember(texture);
        return texture;
    } catch (const std::exception& error) {
        LogError("cannot load the picture " + path->string() + ": " + error.what());
        return nullptr;
    }
}

void ClearResourceTextureCache() {
    TheCache() = {};
}

} // namespace platform
