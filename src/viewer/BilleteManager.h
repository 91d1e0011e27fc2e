// The banknote viewer's note object: shows the active bill's front and back pictures, builds one
// element marker per element on its side, switches the back between its normal and ultraviolet
// pictures and tells which side faces the viewer.
#pragma once

#include "catalogue/Bill.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/SceneObject.h"
#include "platform/math/Vec2.h"
#include "platform/ui/Sprite.h"

#include <memory>

class BilleteManager : public platform::Component {
public:
    std::shared_ptr<Bill> bill;
    platform::Ref<platform::SceneObject> front;
    platform::Ref<platform::SceneObject> back;
    platform::Sprite spriteFront;
    platform::Sprite spriteBack;
    platform::Sprite spriteUVBack;
    bool showingUV = false;
    platform::Vec2 sizeDelta;

    // Editor-set: the UV button and its pictures while the ultraviolet picture is / is not shown.
    platform::Sprite onUV;
    platform::Sprite offUV;
    platform::Ref<platform::SceneObject> UV;

    // Builds both sides and their markers from the active bill.
    void OnStarted() override;
    // Gives the reader's focus back to the marker last tapped, one frame later.
    void OnEnabled() override;

    // True unless the note is turned half a turn about its vertical axis.
    bool IsBillObverse() const;
    // Switches the back between its normal and ultraviolet pictures (the UV button's click).
    void FlipTextureUV();
    bool GetShowingUV() const { return showingUV; }
    // Changes nothing on screen.
    void SetShowingUV(bool value) { showingUV = value; }

private:
    platform::Sequence FocusLastElement();
    void BuildMarkers();
};

// Whether a rotation's y angle (0..360 degrees) is 180 within a relative tolerance of 1e-6.
bool IsHalfTurnAboutY(float yDegrees);
