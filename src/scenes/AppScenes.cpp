/*
 * Fills the engine's table of scenes by name in two passes: a placeholder for each listed name,
 * then the real builders for the finished screens. Builders are only handed over here; none is
 * called by this function itself.
 */
#include "scenes/AppScenes.h"

#include "app/SceneNames.h"
#include "platform/core/Engine.h"
#include "scenes/ARScene.h"
#include "scenes/AgradecimientosScene.h"
#include "scenes/BilleteMainScene.h"
#include "scenes/ContractSceneScene.h"
#include "scenes/HelpMainScene.h"
#include "scenes/LoadingScreenScene.h"
#include "scenes/MainUIScene.h"
#include "scenes/PlaceholderScene.h"
#include "scenes/SplashScreenScene.h"
#include "scenes/TestPatternScene.h"
#include "scenes/TutorialScene.h"

#include <string>

void RegisterAppScenes(platform::Engine& engine) {
    // The loop has to run first: the registrations below reuse its names and count on the later
    // builder taking the place of the placeholder. A listed name without a line below keeps the
    // placeholder.
    for (std::string_view name : scenenames::all) {
        engine.RegisterScene(std::string(name), BuildPlaceholderScene);
    }
    engine.RegisterScene(std::string(scenenames::SplashScreen), BuildSplashScreen);
    engine.RegisterScene(std::string(scenenames::ContractScene), BuildContractScene);
    engine.RegisterScene(std::string(scenenames::Tutorial), BuildTutorial);
    engine.RegisterScene(std::string(scenenames::BilleteMain), BuildBilleteMain);
    engine.RegisterScene(std::string(scenenames::MainUI), BuildMainUI);
    engine.RegisterScene(std::string(scenenames::HelpMain), BuildHelpMain);
    engine.RegisterScene(std::string(scenenames::AgradecimientostScene), BuildAgradecimientos);
    engine.RegisterScene(std::string(scenenames::LoadingScreen), BuildLoadingScreen);
    engine.RegisterScene(std::string(scenenames::ARScene), BuildARScene);
    engine.RegisterScene(std::string(testPatternSceneName), BuildTestPatternScene);
}
