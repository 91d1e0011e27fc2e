// Anti-aliased vector drawing on an Image in layout units (x right, y down): the generator's
// pictures are described in the units of the note or icon they belong to and drawn at any scale.
#pragma once

#include "Image.h"

#include <vector>

namespace assetgen {

struct Vec2 {
    float x = 0, y = 0;
};

inline Vec2 operator+(Vec2 a, Vec2 b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec2 operator-(Vec2 a, Vec2 b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec2 operator*(Vec2 a, float k) {
    return {a.x * k, a.y * k};
}

// Point lists for the shapes the drawings are made of.
std::vector<Vec2> EllipsePoints(Vec2 centre, float rx, float ry, float rotation = 0,
                                int segments = 72);
std::vector<Vec2> ArcPoints(Vec2 centre, float r, float fromAngle, float toAngle,
                            int segments = 48);
std::vector<Vec2> BezierPoints(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, int segments = 32);
std::vector<Vec2> RoundRectPoints(float x, float y, float w, float h, float r);

class Painter {
public:
    // scale: pixels per unit; (offsetX, offsetY): pixel position of the unit origin.
    explicit Painter(Image& target, float scale = 1.0f, float offsetX = 0, float offsetY = 0);

    Image& Target() { return image; }
    float Scale() const { return scale; }

    // Restricts drawing to a rectangle in units; ClearClip draws everywhere again.
    void Clip(float x, float y, float w, float h);
    void ClearClip();

    void FillRect(float x, float y, float w, float h, Rgba c);
    void FillPolygon(const std::vector<Vec2>& points, Rgba c);
    void FillEllipse(Vec2 centre, float rx, float ry, Rgba c, float rotation = 0);
    void FillCircle(Vec2 centre, float r, Rgba c) { FillEllipse(centre, r, r, c); }
    void FillRoundRect(float x, float y, float w, float h, float r, Rgba c);
    void VerticalGradient(float x, float y, float w, float h, Rgba top, Rgba bottom);

    void Line(Vec2 a, Vec2 b, float width, Rgba c);
    void Polyline(const std::vector<Vec2>& points, float width, Rgba c, bool closed = false);
    void StrokeRect(float x, float y, float w, float h, float width, Rgba c);
    void StrokeEllipse(Vec2 centre, float rx, float ry, float width, Rgba c, float rotation = 0);
    void StrokeRoundRect(float x, float y, float w, float h, float r, float width, Rgba c);

private:
    Vec2 ToPixel(Vec2 p) const { return {p.x * scale + offsetX, p.y * scale + offsetY}; }

    // Points in pixels with the box around them.
    struct PixelPath {
        std::vector<Vec2> points;
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;
    };
    PixelPath ToPixels(const std::vector<Vec2>& points) const;

    Image& image;
    float scale;
    float offsetX;
    float offsetY;
    int clipX0 = 0, clipY0 = 0, clipX1 = 0, clipY1 = 0;
};

} // namespace assetgen
