// The outline component the app's markers use: a Polyline that is set up through points and a
// material and shows nothing until Draw() is called, so a half-made outline never flashes on
// screen. Line width and colour are its own settings (the Polyline's).
#pragma once

#include "platform/ui/Polyline.h"

#include <memory>
#include <vector>

namespace platform {

class VectorLine : public Polyline {
public:
    void SetPoints(std::vector<Vec2> value) { points = std::move(value); }
    const std::vector<Vec2>& Points() const { return points; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    // Makes the line visible; later changes of points or material show at once.
    void Draw() { drawn = true; }
    bool IsDrawn() const { return drawn; }

    void Draw(Renderer& renderer, const UiPlacement& placement, float groupAlpha) const override;

private:
    bool drawn = false;
};

} // namespace platform
