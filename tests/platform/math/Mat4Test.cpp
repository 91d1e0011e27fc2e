/*
 * Checks the matrix type through points and directions whose images can be worked out by hand.
 * Composition, inversion, projection and the view matrix each get a test, with small tolerances
 * because the results come from float arithmetic. The expected values fix the conventions: vectors
 * are multiplied on the right, and +Z is ahead both in view space and before projection.
 */
#include "platform/math/Mat4.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

namespace mathtest {
namespace {

using platform::Mat4;
using platform::Quat;
using platform::Vec3;
using platform::Vec4;

void ExpectIdentity(const Mat4& m) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            EXPECT_NEAR(m.At(row, column), row == column ? 1.0f : 0.0f, 1e-5f);
        }
    }
}

TEST(Mat4Test, TrsScalesThenRotatesThenTranslates) {
    // Scaling takes (1,0,0) to (2,0,0), the quarter turn about Y takes that to (0,0,-2), and the
    // translation ends at (1,2,1). A direction goes through the first two steps only, so it stays
    // (0,0,-2).
    const Mat4 m = Mat4::TRS({1, 2, 3}, Quat::AngleAxis(90, Vec3::Up()), {2, 1, 1});
    ExpectNear(m.LocalToWorldPoint({1, 0, 0}), {1, 2, 1});
    ExpectNear(m.LocalToWorldDirection({1, 0, 0}), {0, 0, -2});
    ExpectNear(m.GetTranslation(), {1, 2, 3});
    const Mat4 composed = Mat4::Translation({1, 2, 3}) *
                          Mat4::Rotation(Quat::AngleAxis(90, Vec3::Up())) *
                          Mat4::Scaling({2, 1, 1});
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(m.m[i], composed.m[i], 1e-5f);
    }
}

TEST(Mat4Test, InverseUndoesTheTransform) {
    const Mat4 m = Mat4::TRS({4, -2, 7}, Quat::FromEuler(10, 70, -30), {2, 3, 0.5f});
    bool invertible = false;
    const Mat4 inverse = m.Inverse(&invertible);
    EXPECT_TRUE(invertible);
    ExpectIdentity(m * inverse);
    ExpectIdentity(inverse * m);
    ExpectNear(inverse.LocalToWorldPoint(m.LocalToWorldPoint({1, 2, 3})), {1, 2, 3});

    // A zero Y scale flattens space, so no inverse exists. The flag is still true from the call
    // above, so the check passes only if Inverse writes false.
    const Mat4 singular = Mat4::Scaling({1, 0, 1});
    singular.Inverse(&invertible);
    EXPECT_FALSE(invertible);
}

TEST(Mat4Test, PerspectiveMapsNearAndFarToTheDepthRange) {
    const Mat4 p = Mat4::Perspective(90, 2.0f, 1.0f, 10.0f);
    ExpectNear(p.LocalToWorldPoint({0, 0, 1}), {0, 0, -1});
    ExpectNear(p.LocalToWorldPoint({0, 0, 10}), {0, 0, 1});
    // At 90 degrees the top edge at depth d is at height d; the side edge at 2d.
    ExpectNear(p.LocalToWorldPoint({0, 5, 5}), {0, 1, p.LocalToWorldPoint({0, 0, 5}).z});
    // With aspect 2 the half width at depth 5 is 5 * 2 = 10, so x = 10 lands on the edge at 1.
    ExpectNear(p.LocalToWorldPoint({10, 0, 5}), {1, 0, p.LocalToWorldPoint({0, 0, 5}).z});
    // The undivided product keeps the view depth in w, the divisor that puts the points above into
    // range.
    EXPECT_NEAR((p * Vec4(0, 0, 5, 1)).w, 5.0f, 1e-5f);
}

TEST(Mat4Test, LookAtPutsTheTargetStraightAhead) {
    const Vec3 eye{1, 2, -5};
    const Vec3 target{3, 0, 4};
    const Mat4 view = Mat4::LookAt(eye, target);
    ExpectNear(view.LocalToWorldPoint(eye), {0, 0, 0});
    ExpectNear(view.LocalToWorldPoint(target), {0, 0, Distance(eye, target)});
    // Up stays up for a level gaze; looking straight up still gives a valid matrix.
    ExpectNear(Mat4::LookAt({0, 0, 0}, {0, 0, 1}).LocalToWorldDirection(Vec3::Up()), Vec3::Up());
    ExpectNear(Mat4::LookAt({0, 0, 0}, {0, 5, 0}).LocalToWorldPoint({0, 5, 0}), {0, 0, 5});
}

} // namespace
} // namespace mathtest
