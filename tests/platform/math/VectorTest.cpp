/*
 * Checks vector and colour arithmetic with small numbers that floats hold exactly, so nearly
 * everything is compared with plain equality. Interpolation has two rules: the scalar form runs on
 * past its ends, while the colour form stops at them.
 */
#include "platform/math/Color.h"
#include "platform/math/MathUtil.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"
#include "platform/math/Vec4.h"

#include <gtest/gtest.h>

namespace mathtest {
namespace {

using platform::Color;
using platform::Vec2;
using platform::Vec3;
using platform::Vec4;

TEST(VectorTest, ArithmeticIsComponentWise) {
    // Being a static_assert, this also requires construction, addition and comparison to work in
    // constant expressions.
    static_assert(Vec3{1, 2, 3} + Vec3{4, 5, 6} == Vec3{5, 7, 9});
    EXPECT_EQ(Vec3(1, 2, 3) - Vec3(3, 2, 1), Vec3(-2, 0, 2));
    EXPECT_EQ(2.0f * Vec3(1, 2, 3), Vec3(2, 4, 6));
    EXPECT_EQ(Vec2(2, 4) / 2.0f, Vec2(1, 2));
    EXPECT_EQ(Scale(Vec3(1, 2, 3), Vec3(2, 3, 4)), Vec3(2, 6, 12));
    EXPECT_EQ(Vec4(Vec3(1, 2, 3), 4).Xyz(), Vec3(1, 2, 3));
}

TEST(VectorTest, ProductsLengthsAndInterpolation) {
    // 1*4 + 2*(-5) + 3*6 = 4 - 10 + 18 = 12.
    EXPECT_EQ(Dot(Vec3(1, 2, 3), Vec3(4, -5, 6)), 12.0f);
    // Left-handed: right x up = forward.
    EXPECT_EQ(Cross(Vec3::Right(), Vec3::Up()), Vec3::Forward());
    EXPECT_EQ(Vec3(3, 4, 0).Length(), 5.0f);
    EXPECT_EQ(Vec2(0, 5).Normalized(), Vec2(0, 1));
    EXPECT_EQ(Vec3().Normalized(), Vec3()); // no NaN from the zero vector
    EXPECT_EQ(Distance(Vec2(1, 1), Vec2(4, 5)), 5.0f);
    EXPECT_EQ(Lerp(Vec3(0, 0, 0), Vec3(2, 4, 6), 0.5f), Vec3(1, 2, 3));
    // 1 + (3 - 1) * 1.5 = 4, beyond the end value 3.
    EXPECT_EQ(platform::Lerp(1.0f, 3.0f, 1.5f), 4.0f); // scalar lerp extrapolates
}

TEST(ColorTest, ColoursCarryAlphaAndClampWhenBlended) {
    static_assert(Color().a == 1.0f);
    EXPECT_EQ(Color::White().WithAlpha(0.25f), Color(1, 1, 1, 0.25f));
    EXPECT_EQ(Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_EQ(Lerp(Color::Black(), Color::White(), 2.0f), Color::White());
    EXPECT_EQ(Lerp(Color::Black(), Color::Clear(), -1.0f), Color::Black());
    // Bytes are divided by 255, so 51 becomes 0.2 and 255 becomes exactly 1.
    EXPECT_EQ(Color::FromBytes(255, 0, 51, 0), Color(1, 0, 0.2f, 0));
}

} // namespace
} // namespace mathtest
