#include "scenes/AgradecimientosScene.h"

#include "app/ScrollPanel.h"
#include "browse/CanvasHelper.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Text.h"
#include "scenes/HeaderBar.h"
#include "scenes/SceneKit.h"
#include "scenes/TopicText.h"

namespace {

using platform::Color;
using scenekit::Place;

const Color backgroundColor = Color::FromBytes(244, 241, 234);
const Color titleColor = Color::FromBytes(20, 44, 66);
const Color bodyColor = Color::FromBytes(40, 40, 40);

} // namespace

void BuildAgradecimientos(platform::Scene& scene) {
    platform::SceneObject& safeArea = scenekit::MakeScreenFrame(scene, backgroundColor);
    safeArea.Parent()->AddComponent<CanvasHelper>();

    const TopicText thanks = SplitTopicText(scenekit::LoadResourceText("Texts/Agradecimientos"));
    platform::SceneObject& content =
        scenekit::MakeRect(safeArea, "Contenido",
                           Place::Stretch({0, 0}, {1, 1}, {60, 40}, {60, headerBarHeight + 40}));
    platform::Text& title =
        scenekit::MakeText(content, "TitleText", Place::Stretch({0, 1}, {1, 1}, {0, -110}, {0, 0}),
                           thanks.title, 60, titleColor, platform::TextAlignment::MiddleLeft);
    title.bold = true;
    title.Object().AddComponent<platform::AccessibleElement>();

    platform::SceneObject& scroll =
        scenekit::MakeRect(content, "Scroll", Place::Stretch({0, 0}, {1, 1}, {0, 0}, {0, 140}));
    scroll.AddComponent<platform::RectMask>();
    platform::Text& body =
        scenekit::MakeText(scroll, "BodyText", Place::Stretch({0, 1}, {1, 1}, {0, -100}, {0, 0}),
                           thanks.body, 40, bodyColor, platform::TextAlignment::UpperLeft);
    body.Rect().SetPivot({0.5f, 1});
    body.lineSpacing = 1.15f;
    body.Object().AddComponent<platform::AccessibleElement>();
    scroll.AddComponent<ScrollPanel>().content = body;

    BuildHeaderBar(scene, {"", true});
}
