// One drawn frame of the 3D world: the camera's matrices and the scene's lights, and the pieces
// the drawables add (quads and triangles, each with its render queue). Draw sorts them by
// render queue, then from far to near (there is no depth buffer: nearer things come later),
// ties in the order they were added, and draws them.
#pragma once

#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/media/Texture.h"
#include "platform/render/Renderer.h"
#include "platform/scene3d/SceneLighting.h"

#include <array>
#include <memory>
#include <vector>

namespace platform {

class SceneCamera;

struct WorldVertex {
    Vec3 position;
    Color color = Color::White();
    Vec2 uv;
};

class WorldFrame {
public:
    WorldFrame(const SceneCamera& camera, Vec2 screenSize, SceneLighting lighting);

    const Mat4& View() const { return view; }
    const Mat4& ViewProjection() const { return viewProjection; }
    Vec3 Eye() const { return eye; }
    // The camera's right and up axes in the world, for pieces that face the camera.
    Vec3 CameraRight() const { return right; }
    Vec3 CameraUp() const { return up; }
    const SceneLighting& Lighting() const { return lighting; }
    float NearDistance() const { return nearDistance; }
    // Distance in front of the camera (negative behind it).
    float DepthOf(Vec3 world) const { return view.LocalToWorldPoint(world).z; }

    // A textured quad (corners top-left, top-right, bottom-right, bottom-left of the picture),
    // its texture repeating from `offset` over `scale`, sorted by the depth of `position`. With
    // `cullBackFace` it is skipped when its front (the side the corners turn clockwise on)
    // faces away from the camera. No texture draws the colour alone.
    void AddQuad(int queue, const QuadCorners3& corners, Vec3 position,
                 std::shared_ptr<Texture> texture, Vec2 offset, Vec2 scale, Color color,
                 bool cullBackFace = false);
    // A triangle, sorted by the depth of its centre. Its texture is mapped without perspective
    // (keep textured triangles small on screen).
    void AddTriangle(int queue, const std::array<WorldVertex, 3>& vertices,
                     std::shared_ptr<Texture> texture = nullptr);
    std::size_t PieceCount() const { return pieces.size(); }

    void Draw(Renderer& renderer);

private:
    struct Piece {
        int queue;
        float depth;
        std::size_t order;
        bool triangle;
        bool cull;
        std::array<Vec3, 4> corners;
        std::array<Color, 3> colors;
        std::array<Vec2, 3> uvs;
        Vec2 offset;
        Vec2 scale;
        Texture* texture;
    };

    void DrawTriangles(Renderer& renderer, std::size_t from, std::size_t to);

    Mat4 view;
    Mat4 viewProjection;
    Vec3 eye;
    Vec3 right;
    Vec3 up;
    Vec2 screen;
    float nearDistance;
    SceneLighting lighting;
    std::vector<Piece> pieces;
    // Keeps every texture alive while the frame is drawn.
    std::vector<std::shared_ptr<Texture>> held;
};

} // namespace platform
