// The names of the app's screens, used verbatim by navigation and the scene registry.
#pragma once

#include <array>
#include <string_view>

namespace scenenames {
// Scenes are looked up by these exact texts, so a value and its registration must change together.
// They are string views; callers that need a std::string convert explicitly.
inline constexpr std::string_view SplashScreen = "SplashScreen";
inline constexpr std::string_view ContractScene = "ContractScene";
inline constexpr std::string_view Tutorial = "Tutorial";
inline constexpr std::string_view MainUI = "MainUI";
inline constexpr std::string_view BilleteMain = "BilleteMain";
inline constexpr std::string_view ARScene = "ARScene";
inline constexpr std::string_view HelpMain = "HelpMain";
inline constexpr std::string_view AgradecimientostScene = "AgradecimientostScene";
inline constexpr std::string_view LoadingScreen = "LoadingScreen";

// A constant added above must be added here by hand. Ten names with the size left at 9 do not
// compile, while a size raised too far leaves an empty name at the end.
inline constexpr std::array<std::string_view, 9> all = {
    SplashScreen, ContractScene, Tutorial,  MainUI,       BilleteMain,
    ARScene,      HelpMain,      AgradecimientostScene, LoadingScreen};
} // namespace scenenames
