/*
 * Opens the thanks screen through OpenScene, so the screen being left is recorded for the back
 * step.
 */
#include "app/ButtonAgradecimientos.h"

#include "app/SceneManagerClass.h"
#include "app/SceneNames.h"

#include <string>

void ButtonAgradecimientos::OnClickButtonBehaviour() {
    SceneManagerClass::OpenScene(std::string(scenenames::AgradecimientostScene));
}
