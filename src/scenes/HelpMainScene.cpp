#include "scenes/HelpMainScene.h"

#include "browse/ButtonHelpBehaviour.h"
#include "browse/CanvasHelper.h"
#include "browse/HeaderManager.h"
#include "browse/ReaderManager_HelpMain.h"
#include "browse/WorkAreaBehaviour.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/ui/Text.h"
#include "scenes/HeaderBar.h"
#include "scenes/SceneKit.h"
#include "scenes/TopicPage.h"

namespace {

using scenekit::Place;

// The topic's texts read first, before the header: swiping back past the title is what leads
// to the header's help button.
void Readable(platform::SceneObject& object, int position) {
    auto& element = object.Attach<platform::AccessibleElement>();
    element.kind = platform::AccessibleKind::Label;
    element.manualPosition = position;
}

// One topic: area > "Panel" > "Marco" > "Contenido", whose first text child is the title the
// screen reader starts from; the body scrolls below it.
platform::SceneObject& Topic(platform::SceneObject& workArea, std::string name,
                             std::string_view resource) {
    const TopicText topic = SplitTopicText(scenekit::LoadResourceText(resource));
    platform::SceneObject& area = scenekit::MakeRect(workArea, std::move(name), Place::Fill());
    platform::SceneObject& panel = scenekit::MakeRect(area, "Panel", Place::Fill());
    platform::SceneObject& frame =
        scenekit::MakeRect(panel, "Marco", Place::Stretch({0, 0}, {1, 1}, {60, 40}, {60, 40}));
    platform::SceneObject& content = scenekit::MakeRect(frame, "Contenido", Place::Fill());

    const TopicPage page = MakeTopicPage(content, topic);
    Readable(page.title.Object(), 0);
    int position = 0;
    for (platform::Text* paragraph : page.paragraphs) {
        Readable(paragraph->Object(), ++position);
    }
    // The work area shows the chosen topic when it starts.
    area.SetActive(false);
    return area;
}

} // namespace

void BuildHelpMain(platform::Scene& scene) {
    platform::SceneObject& safeArea = scenekit::MakeScreenFrame(scene, topicPaperColor);
    safeArea.Parent()->Attach<CanvasHelper>();
    platform::SceneObject& workArea = scenekit::MakeRect(
        safeArea, "WorkArea", Place::Stretch({0, 0}, {1, 1}, {0, 0}, {0, headerBarHeight}));
    platform::SceneObject& bills = Topic(workArea, "AreaBills", "Texts/AyudaBilletes");
    platform::SceneObject& ra = Topic(workArea, "AreaRA", "Texts/AyudaRA");
    platform::SceneObject& more = Topic(workArea, "AreaMore", "Texts/AyudaMas");

    HeaderBar header = BuildHeaderBar(scene, {"Ayuda", true});

    auto& reader = workArea.Attach<ReaderManager_HelpMain>();
    reader.WorkArea = workArea;
    reader.headerManager = header.manager;
    auto& topics = workArea.Attach<WorkAreaBehaviour>();
    topics.areaBills = bills;
    topics.areaRA = ra;
    topics.areaMore = more;
    topics.panelMenuAyuda = header.panelHelpMenu;
    topics.readerManagerHM = reader;
    for (ButtonHelpBehaviour* button : header.helpButtons) {
        button->wa = topics;
    }
}
