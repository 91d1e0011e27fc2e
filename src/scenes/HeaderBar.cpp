/*
 * Assembles the header shared by the screens: a bar with icon buttons on its own canvas, and two
 * drop-down panels under its right end, one with the main menu and one with the help topics.
 * Buttons and entries report clicks to components attached here, and a single HeaderManager,
 * created before the buttons that bind to it, opens and closes both panels. The returned HeaderBar
 * only points at scene objects and components, so that a screen can wire its own parts to them.
 */
#include "scenes/HeaderBar.h"

#include "app/ButtonAgradecimientos.h"
#include "app/ButtonContractBehaviour.h"
#include "browse/BackButtonBehaviour.h"
#include "browse/ButtonHelpBehaviour.h"
#include "browse/CanvasHelper.h"
#include "browse/HeaderManager.h"
#include "browse/HeaderTouchHandler.h"
#include "platform/core/Scene.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ReadingScope.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SafeAreaFitter.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

namespace {

using platform::Color;
using platform::Vec2;
using scenekit::Place;

const Color barColor = Color::FromBytes(20, 44, 66);
const Color panelColor = Color::FromBytes(250, 248, 242);
const Color entryTextColor = Color::FromBytes(20, 44, 66);
const Color separatorColor = Color::FromBytes(214, 206, 188);

constexpr float iconSize = 120.0f;
constexpr float panelWidth = 700.0f;
constexpr float entryHeight = 130.0f;
// Header canvases draw above the screens' own (sort order 0).
constexpr int headerSortOrder = 10;

// Icon buttons show no text, so the spoken label is the only wording the reader gets for them.
void Speakable(platform::SceneObject& object, std::string label) {
    auto& element = object.Attach<platform::AccessibleElement>();
    element.kind = platform::AccessibleKind::Button;
    element.label = std::move(label);
}

// `right` is the gap between the bar's right edge and the button's right edge, because anchor and
// pivot both sit on the right. With 120-unit icons, 30 covers 30 to 150 and 180 covers 180 to 300,
// which leaves 30 units between the two buttons.
platform::Button& IconButton(platform::SceneObject& bar, std::string name, std::string_view icon,
                             float right, std::string spoken) {
    platform::Button& button = scenekit::MakeButton(
        bar, std::move(name), Place::At({1, 0.5f}, {-right, 0}, {iconSize, iconSize}, {1, 0.5f}),
        scenekit::LoadSprite(icon));
    Speakable(button.Object(), std::move(spoken));
    return button;
}

// The height follows from `entries`, which must match the rows the caller adds: 5 entries give 5 *
// 130 = 650 units. Nothing here adjusts the panel if rows are added later.
platform::SceneObject& Panel(platform::SceneObject& safeArea, std::string name, int entries) {
    const float height = entryHeight * static_cast<float>(entries);
    platform::Image& panel = scenekit::MakeImage(
        safeArea, std::move(name),
        Place::At({1, 1}, {-20, -headerBarHeight}, {panelWidth, height}, {1, 1}), {}, panelColor);
    panel.Object().SetTag("panel");
    return panel.Object();
}

// One entry of a panel: a row with its label, tagged so that touching it keeps the panel open.
platform::Button& Entry(platform::SceneObject& panel, int row, std::string label) {
    platform::Button& entry = scenekit::MakeButton(panel, "Entry" + std::to_string(row),
                                                   Place::Stretch({0, 1}, {1, 1}, {0, 0}, {0, 0}),
                                                   {}, {}, 40, panelColor);
    // The row hangs from the panel's top edge by its own top edge and is as wide as the panel. Row
    // 2, for example, starts 260 units down and ends at 390, where row 3 begins. The pivot is set
    // first because the offset is measured to it.
    platform::UiRect& rect = *entry.Object().FindComponent<platform::UiRect>();
    rect.SetPivot({0.5f, 1});
    rect.SetSizeOverAnchors({0, entryHeight});
    rect.SetPivotOffset({0, -entryHeight * static_cast<float>(row)});
    entry.Object().SetTag("panelItem");
    platform::Text& text = scenekit::MakeText(
        entry.Object(), "Text", Place::Stretch({0, 0}, {1, 1}, {40, 0}, {30, 0}), std::move(label),
        40, entryTextColor, platform::TextAlignment::MiddleLeft);
    // Label and separator ignore touches, so that a touch on them reaches the entry, which carries
    // both the button and the tag.
    text.raycastTarget = false;
    // The line lies on the entry's upper edge, so the first row goes without one and the panel's
    // top stays clean.
    if (row > 0) {
        platform::Image& line = scenekit::MakeImage(
            entry.Object(), "Separator", Place::Stretch({0, 1}, {1, 1}, {30, -2}, {30, 0}), {},
            separatorColor);
        line.raycastTarget = false;
    }
    auto& element = entry.Object().Attach<platform::AccessibleElement>();
    element.kind = platform::AccessibleKind::Button;
    return entry;
}

// The three help topics as entries of `panel`, from row `firstRow` on.
void HelpEntries(HeaderBar& bar, platform::SceneObject& panel, int firstRow,
                 const std::string& prefix) {
    // Pairs each label with the member function its entry calls, so one loop can build and bind
    // all three topics.
    struct Topic {
        const char* label;
        void (ButtonHelpBehaviour::*open)();
    };
    const Topic topics[] = {{"Billetes", &ButtonHelpBehaviour::OnClickHelpBills},
                            {"Realidad aumentada", &ButtonHelpBehaviour::OnClickHelpRA},
                            {"Más", &ButtonHelpBehaviour::OnClickHelpMore}};
    int row = firstRow;
    for (const Topic& topic : topics) {
        platform::Button& entry = Entry(panel, row++, prefix + topic.label);
        auto& help = entry.Object().Attach<ButtonHelpBehaviour>();
        entry.onClick.Add(help, topic.open);
        // Both panels add their entries to the same list, so after the two calls in BuildHeaderBar
        // it holds six: the main menu's three first, then the help panel's three.
        bar.helpButtons.push_back(&help);
    }
}

} // namespace

// An empty title creates no text object, and `bar.back` is set only when the back button is
// requested. Help and menu buttons and both panels are built whatever the options say.
HeaderBar BuildHeaderBar(platform::Scene& scene, const HeaderBarOptions& options) {
    HeaderBar bar;
    platform::SceneObject& canvas = scenekit::MakeCanvas(scene, "Header", headerSortOrder);
    bar.root = &canvas;
    platform::SceneObject& safeArea = scenekit::MakeRect(canvas, "SafeArea", Place::Fill());
    safeArea.Attach<platform::SafeAreaFitter>();
    canvas.Attach<CanvasHelper>();

    // Both vertical anchors are at the top, so the negative lower inset is what gives the bar its
    // height, reaching down from the safe area's upper edge.
    platform::Image& background = scenekit::MakeImage(
        safeArea, "HeaderBar", Place::Stretch({0, 1}, {1, 1}, {0, -headerBarHeight}, {0, 0}), {},
        barColor);
    platform::SceneObject& barObject = background.Object();
    auto& manager = barObject.Attach<HeaderManager>();
    bar.manager = &manager;

    if (!options.title.empty()) {
        // The side insets keep the title off the buttons: the back button ends at 30 + 120 = 150,
        // so the text starts at 180, or at 50 without it. On the right the help button reaches 300
        // units in, so the text stops at 330.
        platform::Text& title = scenekit::MakeText(
            barObject, "Title",
            Place::Stretch({0, 0}, {1, 1}, {options.backButton ? 180.0f : 50.0f, 0}, {330, 0}),
            options.title, 48, Color::White(), platform::TextAlignment::MiddleLeft);
        title.bold = true;
        title.raycastTarget = false;
    }

    if (options.backButton) {
        platform::Button& back = scenekit::MakeButton(
            barObject, "BackButton", Place::At({0, 0.5f}, {30, 0}, {iconSize, iconSize}, {0, 0.5f}),
            scenekit::LoadSprite("Icons/Back"));
        Speakable(back.Object(), "Atrás");
        auto& behaviour = back.Object().Attach<BackButtonBehaviour>();
        behaviour.headerManager = manager;
        bar.back = &behaviour;
    }

    platform::Button& help = IconButton(barObject, "HelpButton", "Icons/Help", 180, "Ayuda");
    platform::Button& menu = IconButton(barObject, "MenuButton", "Icons/Menu", 30, "Menú");
    // Touching the buttons keeps the panels for their own handler to toggle.
    help.Object().SetTag("panel");
    menu.Object().SetTag("panel");
    bar.helpButton = &help.Object();
    bar.menuButton = &menu.Object();
    help.onClick.Add(manager, &HeaderManager::ShowHelpPanel);
    menu.onClick.Add(manager, &HeaderManager::ShowMainMenuPanel);

    // Five rows: terms, thanks and the three help topics, which therefore start at row 2. A
    // further entry needs this count and the row numbers changed together.
    platform::SceneObject& mainMenu = Panel(safeArea, "PanelMainMenu", 5);
    platform::Button& terms = Entry(mainMenu, 0, "Términos y condiciones");
    auto& contract = terms.Object().Attach<ButtonContractBehaviour>();
    terms.onClick.Add(contract, &ButtonContractBehaviour::OnClickButtonBehaviour);
    platform::Button& thanks = Entry(mainMenu, 1, "Agradecimientos");
    auto& credits = thanks.Object().Attach<ButtonAgradecimientos>();
    thanks.onClick.Add(credits, &ButtonAgradecimientos::OnClickButtonBehaviour);
    // The prefix sets the topics apart from the other main menu entries, as in "Ayuda: Billetes";
    // the help panel needs none.
    HelpEntries(bar, mainMenu, 2, "Ayuda: ");

    platform::SceneObject& helpMenu = Panel(safeArea, "PanelHelpMenu", 3);
    HelpEntries(bar, helpMenu, 0, "");

    // An entry's own action first, then the panels close (a topic switched inside the help
    // area leaves no menu open over it).
    for (platform::SceneObject* panel : {&mainMenu, &helpMenu}) {
        // This visits the panel's direct children, which are just the entries, since labels and
        // separators sit one level deeper. Each child must have a Button, because the result of
        // the lookup is used unchecked.
        for (platform::SceneObject* entry : panel->Children()) {
            entry->FindComponent<platform::Button>()->onClick.Add(manager,
                                                                  &HeaderManager::HidePanels);
        }
    }
    // An open panel keeps the reader's focus to its entries and the button that closes it.
    mainMenu.Attach<platform::ReadingScope>().alsoReadable = {&menu.Object()};
    helpMenu.Attach<platform::ReadingScope>().alsoReadable = {&help.Object()};
    // The panels start closed, once their entries, handlers and reading scopes are in place.
    SetPanelShown(mainMenu, false);
    SetPanelShown(helpMenu, false);
    manager.helpButton = &help.Object();
    manager.panelMainMenu = &mainMenu;
    manager.panelHelpMenu = &helpMenu;
    bar.panelMainMenu = &mainMenu;
    bar.panelHelpMenu = &helpMenu;

    auto& touches = canvas.Attach<HeaderTouchHandler>();
    touches.headerManager = manager;
    touches.m_Raycaster = canvas.FindComponent<platform::Canvas>();
    return bar;
}
