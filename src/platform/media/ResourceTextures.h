// Built-in pictures by resource name ("Textures/Bills/20G_Anverso"), decoded once and shared.
#pragma once

#include "platform/media/Texture.h"

#include <memory>
#include <string_view>

namespace platform {

// The picture of the PNG or JPEG resource `name` (tried as .png, .jpg, .jpeg), named `name`;
// nullptr when there is none, when the name is refused, or when it does not decode (one error
// line). The same texture is returned while it is in use or among the last few loaded, so
// callers that change its pixels must copy it first.
std::shared_ptr<Texture> LoadResourceTexture(std::string_view name);

// Forgets every cached texture (for tests, and after the resources directory changes).
void ClearResourceTextureCache();

} // namespace platform
