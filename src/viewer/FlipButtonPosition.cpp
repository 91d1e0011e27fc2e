#include "viewer/FlipButtonPosition.h"

#include "app/DataValuesBetweenScenes.h"
#include "platform/ui/RectTransform.h"

#include <stdexcept>

void FlipButtonPosition::OnStarted() {
    const auto& bill = DataValuesBetweenScenes::instance().activeBill;
    if (!bill) {
        throw std::runtime_error("the flip button has no active bill to stand beside");
    }
    rect = &platform::EnsureRectTransform(Object());
    width = static_cast<float>(bill->width / 2 + 20);
    rect->SetOffsetMin({width, rect->OffsetMin().y});
    rect->SetOffsetMax({width, rect->OffsetMax().y});
    rect->SetSizeDelta({120.0f, rect->SizeDelta().y});
}
