/*
 * Asks the running engine to load the viewer scene by name.
 */
#include "browse/BanknoteSelector.h"

#include "app/SceneNames.h"
#include "platform/core/Engine.h"

#include <string>

void BanknoteSelector::BanknoteSelected(int) {
    platform::Engine::Current().LoadScene(std::string(scenenames::BilleteMain));
}
