// The home screen's banknote carousel: builds one item per catalogue bill plus the item that
// leads to earlier banknote families, lights the centred item and darkens the others, keeps the
// active bill and the texts above and below the row current, and re-fills the items after a
// sort. Sits on the object "MenuManager" beside the carousel; the items are its children.
#pragma once

#include "browse/SortType.h"
#include "catalogue/Bill.h"
#include "catalogue/Save.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <array>
#include <memory>
#include <string>

namespace Trevlin {
class Menu;
class MenuItem;
} // namespace Trevlin

class MenuManager : public platform::Component {
public:
    // Editor-set.
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Text> footerText;
    platform::Ref<platform::Text> upperText;
    platform::Ref<platform::SceneObject> buttonHelp;
    // Shown instead of the carousel when the catalogue has no bills: says so, with a button that
    // tries again.
    platform::Ref<platform::SceneObject> noBillsMessage;

    // False from a sort-button press until the user leaves the first item.
    bool orderShowed = true;
    platform::Ref<Trevlin::Menu> menuScript;
    int pastIndex = 0;
    int actualIndex = 0;
    platform::Color softDarkColor{0.5f, 0.5f, 0.5f, 1.0f};
    std::array<std::string, 12> months{"Ene", "Feb", "Mar", "Abr", "May", "Jun",
                                       "Jul", "Ago", "Sep", "Oct", "Nov", "Dic"};
    bool isAccesibilityEnabled = false;

    // Makes `index` the centred item: darkens the previous one, lights this one and makes its
    // bill the active bill. Indexes outside the items are ignored.
    void ActiveItemAtIndex(int index);
    // Sorts the catalogue and re-fills the items in the new order, then scrolls to the first.
    void DoSortBills(SortType sortType);
    // Scrolls to the item that holds the screen reader's focus, if a carousel item holds it.
    void CenterCurrentItem();

    // Builds the carousel (loading the catalogue first when the store holds none).
    void OnStarted() override;
    // The highlight, the centred item, the footer and the upper text.
    void OnFrame() override;
    // Clears the screen reader's bound handlers and resumes it if the build left it paused.
    void OnDestroyed() override;

private:
    // Steps 4 to 7 of the build; false when a reference was missing and "LoadingScreen" opened.
    bool BuildItems();
    // No bills: no item at all (the template goes too, so that nothing opens a viewer without a
    // bill), no touch handling, the message instead.
    void ShowNoBills();
    void Darken(int index);
    Trevlin::MenuItem* ItemAt(int index) const;
    std::string UpperTextFor(const Bill& bill) const;
    platform::Sequence FocusAfterBuild(bool afterStartSort);

    bool built = false;
    bool pausedReader = false;
    // The catalogue the items were built from: an update stored while the screen shows (the
    // start-up screen's work goes on after it) is shown from the next visit on, so sorting and
    // the texts must keep to the bills on screen.
    std::shared_ptr<Save> shown;
};
