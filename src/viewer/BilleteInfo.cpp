/*
 * Shows a text about the side of the note in view by sliding a mask from its start to a goal, and
 * undoes this on closing. ShowsBillInformation activates the object, which lets OnEnabled take the
 * mask's places and the note's labels, and then opens or closes. Open picks the text, hides the
 * side's markers and starts Slide, which moves the mask frame by frame. CloseControls returns the
 * mask in one step and restores the controls. BilleteManager tells which side shows and whether it
 * is under ultraviolet.
 */
#include "viewer/BilleteInfo.h"

#include "app/DataValuesBetweenScenes.h"
#include "browse/HeaderManager.h"
#include "platform/core/Engine.h"
#include "platform/reader/AccessibleElement.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/reader/ScreenReader.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "viewer/BilleteManager.h"
#include "viewer/ElementoInfo.h"
#include "viewer/TextPanelSlide.h"

#include <stdexcept>

std::string InformationTitle(int denomination) {
    return "Información\n Billete " + std::to_string(denomination) + " pesos";
}

std::string FluorescenceTitle(int denomination) {
    return "Flourescencia Billete " + std::to_string(denomination) + " pesos";
}

void BilleteInfo::OnEnabled() {
    billManager = bill->FindComponent<BilleteManager>();
    // Child 0 is the front and child 1 the back, the order BilleteManager relies on too. Either
    // label may be missing, so later uses test for it.
    frontLabel = bill->Child(0).FindComponent<platform::AccessibleElement>();
    backLabel = bill->Child(1).FindComponent<platform::AccessibleElement>();
    const TextPanelStart start = TakeTextPanelStart(*goMaskR);
    rectR = start.rect;
    rightInitPos = rightPos = start.position;
    rightGoalPos = start.goal;
    if (platform::SceneObject* panel = OwnerEngine().FindActiveObject("ElementoInfo")) {
        if (auto* elementoInfo = panel->FindComponent<ElementoInfo>()) {
            elementoInfo->Active(false);
        }
    }
    if (info) {
        info->interactable = false;
    }
}

bool BilleteInfo::IsShowingInfo() const {
    // An exact comparison works because CloseControls writes rightInitPos itself back; once the
    // slide has moved the mask, the panel counts as showing.
    return goMaskR->LocalPosition().x != rightInitPos.x;
}

// Without the note's manager the front counts as showing, with its normal picture.
bool BilleteInfo::FrontShowing() const {
    return !billManager || billManager->IsBillObverse();
}

bool BilleteInfo::ShowingUV() const {
    return billManager && billManager->GetShowingUV();
}

void BilleteInfo::ShowsBillInformation(bool show) {
    // Activated first, because IsShowingInfo and Open use the places that OnEnabled records.
    Object().SetActive(show);
    if (headerManager) {
        headerManager->HidePanels();
    }
    if (show && !IsShowingInfo()) {
        Open();
    } else {
        CloseControls();
    }
}

void BilleteInfo::Open() {
    const auto& activeBill = DataValuesBetweenScenes::instance().activeBill;
    if (!activeBill) {
        throw std::runtime_error("the information panel opened without an active bill");
    }
    std::string title = InformationTitle(activeBill->denomination);
    std::string description;
    if (FrontShowing()) {
        bill->Child(0).Child(0).SetActive(false);
        if (frontLabel) {
            frontLabel->SetEnabled(false);
        }
        description = activeBill->infoFront;
    } else {
        bill->Child(1).Child(0).SetActive(false);
        if (backLabel) {
            backLabel->SetEnabled(false);
        }
        description = activeBill->infoBack;
        // Ultraviolet replaces both title and text, and is tested only for the back, so the front
        // keeps its normal text whatever the UV state.
        if (ShowingUV()) {
            title = FluorescenceTitle(activeBill->denomination);
            description = activeBill->infoUV;
        }
    }
    if (titleText) {
        titleText->text = title;
    }
    if (descriptionText) {
        descriptionText->text = description;
    }
    // The text block is read as one: the title, then the description.
    if (auto* block =
            combinedText ? combinedText->FindComponent<platform::AccessibleElement>() : nullptr) {
        block->label = title + ". " + description;
    }
    StartSequence(Slide(rightGoalPos));
}

void BilleteInfo::CloseControls() {
    rightPos = rightInitPos;
    goMaskR->SetLocalPosition(rightInitPos);
    // FlipTextureUV hides the back's markers while the ultraviolet picture shows, and closing must
    // not bring them back over it.
    if (!ShowingUV()) {
        bill->Child(0).Child(0).SetActive(true);
        bill->Child(1).Child(0).SetActive(true);
    }
    if (info) {
        info->interactable = true;
    }
    if (flipButton) {
        flipButton->SetActive(true);
    }
    if (ShowUVButton && !FrontShowing()) {
        ShowUVButton->SetActive(true);
    }
    if (frontLabel) {
        frontLabel->SetEnabled(true);
    }
    if (backLabel) {
        backLabel->SetEnabled(true);
    }
}

platform::Sequence BilleteInfo::Slide(platform::Vec3 goal) {
    // One step per frame until SlideTextPanel returns false; the buttons stay until then, and the
    // reader's focus moves after the slide has ended.
    while (SlideTextPanel(*rectR, rightPos, goal, speed)) {
        co_await platform::next_frame();
    }
    if (flipButton) {
        flipButton->SetActive(false);
    }
    if (ShowUVButton && ShowUVButton->ActiveFlag()) {
        ShowUVButton->SetActive(false);
    }
    if (auto* reader = platform::ActiveScreenReader(); reader && combinedText) {
        reader->SetFocus(combinedText.Get());
    }
}
