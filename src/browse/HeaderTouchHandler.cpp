/*
 * Closes the header panels when a touch starts away from them. OnFrame acts only in the frame the
 * first touch goes down, collects the interface elements under it and calls HidePanels unless one
 * is tagged as part of a panel.
 */
#include "browse/HeaderTouchHandler.h"

#include "browse/HeaderManager.h"
#include "platform/core/Log.h"
#include "platform/core/Services.h"
#include "platform/input/Input.h"
#include "platform/reader/ActiveScreenReader.h"
#include "platform/ui/UiRaycast.h"

void HeaderTouchHandler::OnStarted() {
    if (platform::IsScreenReaderEnabled()) {
        platform::Log("Disabled!! **********");
        SetEnabled(false);
    }
}

void HeaderTouchHandler::OnFrame() {
    const auto* input = platform::Services::TryGet<platform::Input>();
    if (!input || input->TouchCount() == 0 ||
        input->TouchAt(0).phase != platform::TouchPhase::Down) {
        return;
    }
    m_PointerEventData = PointerEventData{input->PrimaryPosition()};
    const std::vector<platform::UiHit> hits =
        m_Raycaster ? platform::RaycastCanvas(*m_Raycaster, m_PointerEventData.position)
                    : platform::RaycastUI(m_PointerEventData.position);
    for (const platform::UiHit& hit : hits) {
        // Every hit is checked, not just the first, so a panel lying under another element still
        // keeps the panels open.
        if (hit.tag == "panel" || hit.tag == "panelItem") {
            return;
        }
    }
    if (HeaderManager* header = headerManager.Get()) {
        header->HidePanels();
    }
}
