// The keys of the stored preferences that the start-up flow, the terms screen and the tutorial
// share.
#pragma once

#include <string_view>

namespace preferencekeys {
// 1 once the terms of use are accepted, 0 (or missing) while they are not.
inline constexpr std::string_view AcceptContract = "AcceptContract";
// 1: go straight to the carousel at start-up; 0 (or missing): show the tutorial.
inline constexpr std::string_view TutorialSeen = "TutorialSeen";
// 1 once this app version was confirmed supported (the stored catalogue is dropped once before).
inline constexpr std::string_view actualizado = "actualizado";
} // namespace preferencekeys
