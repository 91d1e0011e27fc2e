/*
 * Switches the help area to the topic held in the shared app state, on start and whenever
 * ReloadScene is called. It hides the menu panel and all topics before showing at most one, so a
 * previous topic cannot stay visible.
 */
#include "browse/WorkAreaBehaviour.h"

#include "app/DataValuesBetweenScenes.h"
#include "browse/ReaderManager_HelpMain.h"
#include "platform/reader/ActiveScreenReader.h"

namespace {

void SetShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* o = object.Get()) {
        o->SetActive(shown);
    }
}

} // namespace

void WorkAreaBehaviour::ReloadScene() {
    SetShown(panelMenuAyuda, false);
    SetShown(areaBills, false);
    SetShown(areaRA, false);
    SetShown(areaMore, false);
    switch (DataValuesBetweenScenes::instance().typeHelp) {
    case 3:
        SetShown(areaMore, true);
        break;
    case 2:
        SetShown(areaRA, true);
        break;
    case 1:
        SetShown(areaBills, true);
        break;
    default:
        break;
    }
    // Comes after the switch, since FocusArea looks for the first text of the topic shown.
    if (platform::IsScreenReaderEnabled()) {
        if (ReaderManager_HelpMain* manager = readerManagerHM.Get()) {
            manager->FocusArea();
        }
    }
}
