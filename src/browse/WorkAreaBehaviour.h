// The help area's work area: shows the topic chosen in the shared app state (1 banknotes,
// 2 augmented reality, 3 more) and hides the others.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"

class ReaderManager_HelpMain;

class WorkAreaBehaviour : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::SceneObject> areaBills;
    platform::Ref<platform::SceneObject> areaRA;
    platform::Ref<platform::SceneObject> areaMore;
    // Hidden whenever a topic is shown.
    platform::Ref<platform::SceneObject> panelMenuAyuda;
    platform::Ref<ReaderManager_HelpMain> readerManagerHM;

    // Shows the topic of typeHelp (none for a value outside 1 to 3); with the screen reader on,
    // moves the focus into it.
    void ReloadScene();

    void OnStarted() override { ReloadScene(); }
};
