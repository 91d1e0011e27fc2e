/*
 * Writes the topic to the shared typeHelp value before taking either route, so that it is already
 * set when the work area reloads or the help scene opens.
 */
#include "browse/ButtonHelpBehaviour.h"

#include "app/DataValuesBetweenScenes.h"
#include "app/SceneManagerClass.h"
#include "app/SceneNames.h"
#include "browse/WorkAreaBehaviour.h"

void ButtonHelpBehaviour::OnClickHelpBills() {
    Show(1);
}
void ButtonHelpBehaviour::OnClickHelpRA() {
    Show(2);
}
void ButtonHelpBehaviour::OnClickHelpMore() {
    Show(3);
}

void ButtonHelpBehaviour::Show(int topic) {
    DataValuesBetweenScenes::instance().typeHelp = topic;
    if (WorkAreaBehaviour* area = wa.Get()) {
        area->ReloadScene();
        return;
    }
    SceneManagerClass::OpenScene(std::string(scenenames::HelpMain));
}
