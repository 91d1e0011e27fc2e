#include "scenes/AgradecimientosScene.h"

#include "browse/CanvasHelper.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/ui/Text.h"
#include "scenes/HeaderBar.h"
#include "scenes/SceneKit.h"
#include "scenes/TopicPage.h"

void BuildAgradecimientos(platform::Scene& scene) {
    platform::SceneObject& safeArea = scenekit::MakeScreenFrame(scene, topicPaperColor);
    safeArea.Parent()->Attach<CanvasHelper>();

    const TopicText thanks = SplitTopicText(scenekit::LoadResourceText("Texts/Agradecimientos"));
    platform::SceneObject& content = scenekit::MakeRect(
        safeArea, "Contenido",
        scenekit::Place::Stretch({0, 0}, {1, 1}, {60, 40}, {60, headerBarHeight + 40}));
    const TopicPage page = MakeTopicPage(content, thanks);
    page.title.Object().Attach<platform::AccessibleElement>();
    page.body.Object().Attach<platform::AccessibleElement>();

    BuildHeaderBar(scene, {"", true});
}
