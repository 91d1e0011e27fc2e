/*
 * Fills the swipe carousel from the loaded catalogue, then keeps the screen in step with its
 * scroll position. OnStarted builds the items, re-enables the carousel and only then sets built,
 * without which OnFrame does nothing. From there OnFrame asks the Menu for the centred index and
 * offset, and the colours, texts and shared state in DataValuesBetweenScenes follow from those
 * two. Child i of this object holds bill i of shown, with the item for earlier families last, so
 * building and sorting must both keep that order.
 */
#include "browse/MenuManager.h"

#include "app/DataValuesBetweenScenes.h"
#include "app/SceneManagerClass.h"
#include "app/SceneNames.h"
#include "browse/AccessibleBill.h"
#include "browse/BillSorting.h"
#include "browse/CalendarDate.h"
#include "browse/CarouselTouchHandler.h"
#include "browse/CatalogueFallback.h"
#include "browse/Menu.h"
#include "browse/MenuItem.h"
#include "browse/SortBills.h"
#include "browse/SwipeHandler.h"
#include "catalogue/DataManager.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Require.h"
#include "platform/media/ResourceTextures.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"
#include "platform/scene3d/Material.h"
#include "platform/scene3d/QuadRenderer.h"

#include <stdexcept>

namespace {

constexpr const char* previousFamiliesMaterial = "Materials/General/BotonFamPasadas1";
constexpr const char* carouselObjectName = "MenuManager";

// One divisor for both sides keeps the bills' proportions and relative sizes: a bill of 960 by 480
// gets a scale of 2 by 1.
platform::Vec3 ItemScale(const Bill& bill) {
    return {static_cast<float>(bill.width) / 480.0f, static_cast<float>(bill.height) / 480.0f,
            0.0f};
}

platform::Color WithAlphaOf(platform::Color color, float alpha) {
    return color.WithAlpha(alpha);
}

} // namespace

void MenuManager::OnStarted() {
    EnsureCatalogueLoaded();

    platform::ScreenReader* reader = platform::ActiveScreenReader();
    isAccesibilityEnabled = reader && reader->IsEnabled();
    if (isAccesibilityEnabled) {
        // Paused for the length of the build; FocusAfterBuild or ShowNoBills resumes it, and
        // pausedReader lets OnDestroyed do so when neither got there.
        reader->Pause();
        pausedReader = true;
        // Swiping and tapping are switched off while the reader is enabled. Each handler is
        // attached first if absent, so that there is one to switch off.
        auto* swipes = Object().FindComponent<Trevlin::SwipeHandler>();
        (swipes ? *swipes : Object().Attach<Trevlin::SwipeHandler>()).SetEnabled(false);
        auto* taps = Object().FindComponent<Trevlin::CarouselTouchHandler>();
        (taps ? *taps : Object().Attach<Trevlin::CarouselTouchHandler>()).handleTouches = false;
        platform::Ref<MenuManager> self(this);
        reader->SetLeftBoundHandler(*this, [self] {
            MenuManager* manager = self.Get();
            platform::ScreenReader* current = platform::ActiveScreenReader();
            if (!manager || !current) {
                return;
            }
            const platform::SceneObject* focused = current->FocusedObject();
            // The parent is matched by name, so renaming the carousel object would cut the way to
            // the help button.
            if (focused && focused->Parent() && focused->Parent()->Name() == carouselObjectName) {
                current->SetFocus(manager->buttonHelp.Get());
            }
        });
    }

    menuScript = Object().FindComponent<Trevlin::Menu>();
    Trevlin::Menu& menu = platform::Require(menuScript.Get(), "the carousel (Menu) on MenuManager");
    pastIndex = actualIndex = menu.actualIndex();

    shown = DataManager::instance().Data;
    if (!shown) {
        // Not even the shipped catalogue could be read: say so on the fallback screen.
        platform::LogError("no catalogue to show");
        SceneManagerClass::OpenScene(std::string(scenenames::LoadingScreen));
        return;
    }
    // The bills take indexes 0 to size - 1 and the extra item follows them: with 12 bills it is
    // item 12. OnFrame picks the footer by this value.
    DataValuesBetweenScenes::instance().indexBilletesFamPasadas =
        static_cast<int>(shown->bills.size());
    if (shown->bills.empty()) {
        ShowNoBills();
        return;
    }

    // A missing reference leads to the loading screen; another standard exception is logged and
    // replaced by a runtime_error. Either way built stays false, so OnFrame leaves a half-filled
    // row alone.
    try {
        if (!BuildItems()) {
            return;
        }
    } catch (const platform::MissingField& missing) {
        platform::LogError(std::string("carousel not built, missing ") + missing.what());
        SceneManagerClass::OpenScene(std::string(scenenames::LoadingScreen));
        return;
    } catch (const std::exception& error) {
        platform::LogError(std::string("carousel not built: ") + error.what());
        throw std::runtime_error("Unknown Error");
    }

    // Enabling lays the items out and centres the active bill; if the layout left the carousel
    // enabled, it is enabled again so that it takes the new items.
    if (menu.Enabled()) {
        menu.SetEnabled(false);
    }
    menu.SetEnabled(true);
    // actualIndex was read before the build, so the item now centred may be darkened too; the next
    // OnFrame lights it, as ActiveItemAtIndex sets the colour even when the index is unchanged.
    for (int i = 0; i < static_cast<int>(Object().ChildCount()); ++i) {
        if (i != actualIndex) {
            Darken(i);
        }
    }
    built = true;

    if (isAccesibilityEnabled) {
        // Without an active bill the sort button re-sorts the notes one frame from now: the focus
        // then waits a frame more, so that it never reads the note that was there before.
        StartSequence(FocusAfterBuild(!DataValuesBetweenScenes::instance().activeBill));
    }
}

void MenuManager::ShowNoBills() {
    platform::LogError("the catalogue has no bills to show");
    for (platform::SceneObject* item : Object().Children()) {
        item->SetParent(nullptr);
        item->Destroy();
    }
    if (auto* swipes = Object().FindComponent<Trevlin::SwipeHandler>()) {
        swipes->SetEnabled(false);
    }
    if (auto* taps = Object().FindComponent<Trevlin::CarouselTouchHandler>()) {
        taps->handleTouches = false;
    }
    for (platform::Text* text : {upperText.Get(), footerText.Get()}) {
        if (text) {
            text->text.clear();
        }
    }
    if (platform::Image* highlight = image.Get()) {
        highlight->Object().SetActive(false);
    }
    platform::SceneObject* message = noBillsMessage.Get();
    if (message) {
        message->SetActive(true);
    }
    // OnStarted returns after this, so FocusAfterBuild never runs and the reader has to be resumed
    // here. Clearing pausedReader keeps OnDestroyed from resuming it a second time.
    if (isAccesibilityEnabled) {
        if (platform::ScreenReader* reader = platform::ActiveScreenReader()) {
            reader->Resume();
            pausedReader = false;
            reader->AnnounceScreen("Billetes", message);
        }
    }
}

// Copies the first child once per bill, in catalogue order, and once more for the earlier
// families, then removes that template.
bool MenuManager::BuildItems() {
    const auto& bills = shown->bills;
    platform::SceneObject& templateItem = platform::Require(
        Object().ChildCount() > 0 ? &Object().Child(0) : nullptr, "the template item");
    auto* templateRenderer = templateItem.FindComponent<platform::QuadRenderer>();
    const std::shared_ptr<platform::Material> templateMaterial =
        platform::Require(templateRenderer, "the template item's renderer").MainMaterial();

    for (const auto& bill : bills) {
        platform::Require(bill.get(), "a bill of the catalogue");
        platform::SceneObject& copy = platform::Copy(templateItem, &Object());
        platform::Require(copy.FindComponent<Trevlin::MenuItem>(), "the item's MenuItem").billete =
            bill;
        auto& renderer =
            platform::Require(copy.FindComponent<platform::QuadRenderer>(), "the item's renderer");
        // Each item needs a material of its own: texture and colour are set per item, and with a
        // shared one Darken would dim the whole row.
        auto material = templateMaterial ? std::make_shared<platform::Material>(*templateMaterial)
                                         : std::make_shared<platform::Material>();
        material->SetMainTexture(bill->frontTexture);
        renderer.SetMainMaterial(std::move(material));
        copy.SetLocalScale(ItemScale(*bill));
        if (isAccesibilityEnabled) {
            auto& element = platform::Require(copy.FindComponent<AccessibleBill>(),
                                              "the item's AccessibleBill");
            element.AutoInitialize();
            element.SetEnabled(true);
            element.manualPosition = 0;
            element.label = bill->nameBill;
        }
    }

    // Created after the bills so that its index equals their number. It gets no bill here and
    // keeps the template's.
    platform::SceneObject& extra = platform::Copy(templateItem, &Object());
    auto material = std::make_shared<platform::Material>(previousFamiliesMaterial);
    material->SetMainTexture(platform::LoadResourceTexture(previousFamiliesMaterial));
    if (!material->MainTexture()) {
        platform::LogError(std::string("missing picture: ") + previousFamiliesMaterial);
    }
    platform::Require(extra.FindComponent<platform::QuadRenderer>(), "the extra item's renderer")
        .SetMainMaterial(std::move(material));
    extra.SetLocalScale({0.5f, 0.5f, 0.0f});
    if (isAccesibilityEnabled) {
        auto& element = platform::Require(extra.FindComponent<AccessibleBill>(),
                                          "the extra item's AccessibleBill");
        element.AutoInitialize();
        element.SetEnabled(true);
        element.label = "Familias anteriores";
    }

    // Detaching takes the template out of the child list at once, whenever Destroy takes effect,
    // so child 0 is now the first bill. With 3 bills, they sit at 0 to 2 and the extra item at 3.
    templateItem.SetParent(nullptr);
    templateItem.Destroy();
    return true;
}

// Lets a frame pass so that OnFrame can record the centred item in lastBillIndexSelected. The
// reader is resumed even when that index has no child; only the announcement is skipped.
platform::Sequence MenuManager::FocusAfterBuild(bool afterStartSort) {
    co_await platform::next_frame();
    if (afterStartSort) {
        co_await platform::next_frame();
    }
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    if (!reader) {
        co_return;
    }
    reader->Resume();
    pausedReader = false;
    const int index = DataValuesBetweenScenes::instance().lastBillIndexSelected;
    if (index >= 0 && index < static_cast<int>(Object().ChildCount())) {
        // The screen says where the user is, then the note that has the focus.
        reader->AnnounceScreen("Billetes", &Object().Child(static_cast<std::size_t>(index)));
    }
}

void MenuManager::OnDestroyed() {
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    if (!reader) {
        return;
    }
    if (isAccesibilityEnabled) {
        reader->ClearBoundHandlers();
    }
    // Still true when the build stopped early, for example without a catalogue, or when the screen
    // closes during FocusAfterBuild's wait.
    if (pausedReader) {
        reader->Resume();
    }
}

// Gives null outside the children; callers lean on this, since Menu::actualIndex is -1 at position
// 0.
Trevlin::MenuItem* MenuManager::ItemAt(int index) const {
    if (index < 0 || index >= static_cast<int>(Object().ChildCount())) {
        return nullptr;
    }
    return Object().Child(static_cast<std::size_t>(index)).FindComponent<Trevlin::MenuItem>();
}

void MenuManager::Darken(int index) {
    Trevlin::MenuItem* item = ItemAt(index);
    auto* renderer = item ? item->Object().FindComponent<platform::QuadRenderer>() : nullptr;
    if (renderer && renderer->MainMaterial()) {
        renderer->MainMaterial()->color = softDarkColor;
    }
}

// OnFrame calls this even when the index is unchanged, so the light follows the scroll offset and
// a re-sorted item's new bill becomes active without a further call.
void MenuManager::ActiveItemAtIndex(int index) {
    if (index != actualIndex) {
        if (actualIndex == 0) {
            orderShowed = true;
        }
        pastIndex = actualIndex;
        actualIndex = index;
        Darken(pastIndex);
    }
    // For an index without an item, the indexes have already moved and the old item is dark, but
    // lastBillIndexSelected and activeBill keep their last values.
    Trevlin::MenuItem* item = ItemAt(index);
    if (!item) {
        return;
    }
    const float offset = menuScript ? menuScript->actualOffset() : 0.0f;
    auto* renderer = item->Object().FindComponent<platform::QuadRenderer>();
    if (renderer && renderer->MainMaterial()) {
        // Offset 0 gives white, 0.25 the midpoint and 0.5 softDarkColor. That is also the colour
        // Darken sets, so there is no jump when the centred item changes.
        renderer->MainMaterial()->color =
            platform::Lerp(softDarkColor, platform::Color::White(), 1.0f - 2.0f * offset);
    }
    auto& state = DataValuesBetweenScenes::instance();
    state.lastBillIndexSelected = index;
    state.activeBill = item->billete;
}

std::string MenuManager::UpperTextFor(const Bill& bill) const {
    switch (SortBills::currentSortType) {
    case SortType::ReleaseDate:
        if (const auto date = ReadCalendarDate(bill.releaseDate)) {
            // Months count from 1 and the table from 0, so month 3 reads entry 2: day 5 of month 3
            // in 2020 becomes "5 Mar 2020". The month must lie in 1 to 12.
            return std::to_string(date->day) + " " +
                   months[static_cast<std::size_t>(date->month - 1)] + " " +
                   std::to_string(date->year);
        }
        return bill.releaseDate;
    case SortType::Denomination:
        return std::to_string(bill.denomination) + " MXN";
    case SortType::Family:
        return "Familia " + bill.family;
    }
    throw std::invalid_argument("Not specified case");
}

void MenuManager::OnFrame() {
    Trevlin::Menu* menu = menuScript.Get();
    if (!built || !menu) {
        return;
    }
    const float offset = menu->actualOffset();
    if (platform::Image* highlight = image.Get()) {
        // The offset runs from 0 to 0.5, so the highlight fades from full to 0.4 and never
        // vanishes.
        highlight->color = WithAlphaOf(highlight->color, 1.0f - 1.2f * offset);
    }

    const int centred = menu->actualIndex();
    ActiveItemAtIndex(centred);

    const int famPasadas = DataValuesBetweenScenes::instance().indexBilletesFamPasadas;
    if (platform::Text* footer = footerText.Get()) {
        if (centred == famPasadas) {
            footer->text = "Billetes de familias anteriores";
        } else if (centred != 0 || orderShowed) {
            footer->text.clear();
        } else {
            footer->text = "Ordenado por " + SortBills::GetActualSortTypeSpanish();
            // Back on the first item after a sort: this undoes the SetCanLookToClosest(false) of
            // DoSortBills.
            menu->SetCanLookToClosest(true);
        }
    }

    if (platform::Text* upper = upperText.Get()) {
        const auto& data = shown;
        const int count = data ? static_cast<int>(data->bills.size()) : 0;
        const platform::Color reference = footerText ? footerText->color : upper->color;
        const Trevlin::MenuItem* item = ItemAt(actualIndex);
        // count leaves out the extra item, so there and at -1 the old text stays but is fully
        // transparent.
        if (actualIndex >= 0 && actualIndex < count && item && item->billete) {
            upper->text = UpperTextFor(*item->billete);
            // Reaches zero at offset 0.5, where the centred index changes, so the switch to the
            // next bill's text is not seen.
            upper->color = WithAlphaOf(reference, 1.0f - 2.0f * offset);
        } else {
            upper->color = WithAlphaOf(reference, 0.0f);
        }
    }
}

void MenuManager::DoSortBills(SortType sortType) {
    Trevlin::Menu* menu = menuScript.Get();
    if (!orderShowed && menu) {
        menu->SetCanLookToClosest(false);
    }
    const auto& data = shown;
    if (!data || data->bills.empty()) {
        return;
    }
    auto& bills = data->bills;
    SortBillsDescending(bills, sortType);

    const std::size_t children = Object().ChildCount();
    // The children keep their places and child i is refilled from bill i; the extra item lies past
    // the last bill and is left alone. With too few children the method ends early, without
    // scrolling.
    for (std::size_t i = 0; i < bills.size(); ++i) {
        if (i >= children) {
            return;
        }
        const std::shared_ptr<Bill>& bill = bills[i];
        if (!bill) {
            continue;
        }
        platform::SceneObject& child = Object().Child(i);
        if (auto* item = child.FindComponent<Trevlin::MenuItem>()) {
            item->billete = bill;
        }
        bill->index = static_cast<std::int32_t>(i);
        if (isAccesibilityEnabled) {
            if (auto* element = child.FindComponent<AccessibleBill>()) {
                element->label = bill->nameBill;
            }
        }
        child.SetLocalScale(ItemScale(*bill));
        auto* renderer = child.FindComponent<platform::QuadRenderer>();
        if (renderer && renderer->MainMaterial()) {
            renderer->MainMaterial()->SetMainTexture(bill->frontTexture);
        }
    }
    // A note that holds the reader's focus now shows another bill: say which.
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    if (isAccesibilityEnabled && reader && reader->IsActive() && reader->FocusedObject() &&
        reader->FocusedObject()->Parent() == &Object()) {
        reader->ReadFocusedElement();
    }
    Trevlin::MenuItem* first = ItemAt(0);
    if (menu && first) {
        menu->AnimateToTargetItem(*first);
    }
}

// The parent is compared by identity, so focus on an object outside the row scrolls nothing. The
// extra item carries a MenuItem too and can be centred.
void MenuManager::CenterCurrentItem() {
    platform::ScreenReader* reader = platform::ActiveScreenReader();
    Trevlin::Menu* menu = menuScript.Get();
    if (!reader || !menu) {
        return;
    }
    platform::SceneObject* focused = reader->FocusedObject();
    if (!focused || focused->Parent() != &Object()) {
        return;
    }
    if (auto* item = focused->FindComponent<Trevlin::MenuItem>()) {
        menu->AnimateToTargetItem(*item);
    }
}
