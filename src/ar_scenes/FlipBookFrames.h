// The frame lookup the flip-books share: a frame by index, kept within the frames, none when
// there are no frames (a flip-book needs at least two; with fewer it shows what it has rather
// than reading past the end).
#pragma once

#include "platform/media/Texture.h"

#include <memory>
#include <vector>

std::shared_ptr<platform::Texture>
FlipBookFrame(const std::vector<std::shared_ptr<platform::Texture>>& frames, int index);
