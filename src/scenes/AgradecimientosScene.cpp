/*
 * Builds a plain reading screen: one resource text is split into a title and paragraphs, laid out
 * as a topic page below the shared header. Title and paragraphs each become a separate screen
 * reader stop, and the title takes the first focus on arrival.
 */
#include "scenes/AgradecimientosScene.h"

#include "browse/CanvasHelper.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ScreenArrival.h"
#include "platform/ui/Text.h"
#include "scenes/HeaderBar.h"
#include "scenes/SceneKit.h"
#include "scenes/TopicPage.h"

void BuildAgradecimientos(platform::Scene& scene) {
    platform::SceneObject& safeArea = scenekit::MakeScreenFrame(scene, topicPaperColor);
    safeArea.Parent()->Attach<CanvasHelper>();

    const TopicText thanks = SplitTopicText(scenekit::LoadResourceText("Texts/Agradecimientos"));
    // The top inset is the bar's height plus 40, so the text starts 40 units below the header.
    platform::SceneObject& content = scenekit::MakeRect(
        safeArea, "Contenido",
        scenekit::Place::Stretch({0, 0}, {1, 1}, {60, 40}, {60, headerBarHeight + 40}));
    const TopicPage page = MakeTopicPage(content, thanks);
    page.title.Object().Attach<platform::AccessibleElement>();
    for (platform::Text* paragraph : page.paragraphs) {
        paragraph->Object().Attach<platform::AccessibleElement>();
    }

    BuildHeaderBar(scene, {"", true});

    auto& arrival = scene.CreateObject("ReaderArrival").Attach<platform::ScreenArrival>();
    arrival.where = "Agradecimientos";
    arrival.firstFocus = page.title.Object();
}
