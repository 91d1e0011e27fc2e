// An outline drawn on a canvas: straight segments of a set width through a list of points in the
// object's own space (relative to its pivot, y up), coloured by its colour times its material's.
// Nothing shows until Draw() is called; changing the points or material later shows at once.
// Like any graphic it takes presses over its whole rectangle.
#pragma once

#include "platform/math/Vec2.h"
#include "platform/ui/Graphic.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {

class Material;

class VectorLine : public Graphic {
public:
    // In the object's own units (canvas units for an unscaled object).
    float lineWidth = 4.0f;

    void SetPoints(std::vector<Vec2> value) { points = std::move(value); }
    const std::vector<Vec2>& Points() const { return points; }
    // Its main texture (if any) is laid along each segment; its colour tints the line.
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    const std::shared_ptr<Material>& GetMaterial() const { return material; }
    // Makes the line visible.
    void Draw() { drawn = true; }
    bool IsDrawn() const { return drawn; }

    // The corners of each segment's quad in the object's own space: the segment widened by
    // lineWidth and lengthened by half of it at both ends, so that corners close. Segments of
    // zero length are left out.
    std::vector<std::array<Vec2, 4>> SegmentQuads() const;

    void Draw(Renderer& renderer, float groupAlpha) const override;

private:
    std::vector<Vec2> points;
    std::shared_ptr<Material> material;
    bool drawn = false;
};

} // namespace platform
