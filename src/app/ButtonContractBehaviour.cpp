/*
 * Clears viewContract before opening the terms screen, because ContractButtonScript reads it on
 * start to choose review mode.
 */
#include "app/ButtonContractBehaviour.h"

#include "app/DataValuesBetweenScenes.h"
#include "app/SceneManagerClass.h"
#include "app/SceneNames.h"

#include <string>

void ButtonContractBehaviour::OnClickButtonBehaviour() {
    DataValuesBetweenScenes::instance().viewContract = false;
    SceneManagerClass::OpenScene(std::string(scenenames::ContractScene));
}
