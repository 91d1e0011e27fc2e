/*
 * Pins down the rotation conventions: axis directions, the order of Euler angles, the range they
 * are read back in, and interpolation. Vectors are compared by component, while rotations are
 * compared by the angle between them, because one rotation can be written as two opposite
 * quaternions.
 */
#include "platform/math/Quat.h"

#include "MathTestUtil.h"

#include <gtest/gtest.h>

namespace mathtest {
namespace {

using platform::Quat;
using platform::Vec3;

TEST(QuatTest, RotatesVectorsInTheEngineFrame) {
    struct Case {
        Vec3 euler;
        Vec3 in;
        Vec3 out;
    };
    const Case cases[] = {
        {{0, 90, 0}, Vec3::Forward(), Vec3::Right()}, // turning right about Y
        {{90, 0, 0}, Vec3::Forward(), -Vec3::Up()},   // pitching down about X
        {{0, 0, 90}, Vec3::Right(), Vec3::Up()},      // rolling about Z
        {{0, -180, 0}, Vec3(1, 2, 3), Vec3(-1, 2, -3)}, {{0, 0, 0}, Vec3(1, 2, 3), Vec3(1, 2, 3)},
    };
    for (const Case& c : cases) {
        ExpectNear(Quat::FromEuler(c.euler) * c.in, c.out);
    }
}

TEST(QuatTest, EulerAnglesApplyZThenXThenY) {
    // Three different angles make the order matter: swapping any two factors would give another
    // rotation. The rightmost factor acts first, so the nested form below turns v by 50 about Z,
    // then 30 about X, then 40 about Y.
    const Quat q = Quat::FromEuler(30, 40, 50);
    const Quat composed = Quat::AngleAxis(40, Vec3::Up()) * Quat::AngleAxis(30, Vec3::Right()) *
                          Quat::AngleAxis(50, Vec3::Forward());
    ExpectSameRotation(q, composed);
    const Vec3 v(0.3f, -1, 2);
    ExpectNear(q * v,
               Quat::AngleAxis(40, Vec3::Up()) * (Quat::AngleAxis(30, Vec3::Right()) *
                                                  (Quat::AngleAxis(50, Vec3::Forward()) * v)));
}

TEST(QuatTest, EulerAnglesRoundTripInZeroTo360) {
    struct Case {
        Vec3 in;
        Vec3 out;
    };
    // Negative angles come back with a full turn added, so -45 reads as 315 and -10 as 350.
    const Case cases[] = {
        {{10, 20, 30}, {10, 20, 30}}, {{-45, 0, 0}, {315, 0, 0}}, {{0, 270, 0}, {0, 270, 0}},
        {{0, 0, -10}, {0, 0, 350}},   {{90, 0, 0}, {90, 0, 0}}, // straight down: the turn stays in
                                                                // Y
    };
    for (const Case& c : cases) {
        ExpectNear(Quat::FromEuler(c.in).ToEuler(), c.out, 0.02f);
    }
    // At a pitch of 90 the Y and Z turns act about the same line, so many angle pairs give one
    // rotation. The angles read back may therefore differ from 30 and 20, and only the rotation is
    // compared.
    ExpectSameRotation(Quat::FromEuler(Quat::FromEuler(90, 30, 20).ToEuler()),
                       Quat::FromEuler(90, 30, 20));
}

TEST(QuatTest, AngleAxisRoundTripsAndInverts) {
    // The axis is deliberately not of unit length: AngleAxis has to normalise it, and the axis
    // read back is the unit one.
    const Quat q = Quat::AngleAxis(120, Vec3(1, 1, 0));
    float degrees = 0;
    Vec3 axis;
    q.ToAngleAxis(degrees, axis);
    EXPECT_NEAR(degrees, 120, 1e-3f);
    ExpectNear(axis, Vec3(1, 1, 0).Normalized());
    ExpectSameRotation(q * q.Inverse(), Quat::Identity());
    // A zero axis has no direction to turn about and gives exactly the identity, not NaN.
    EXPECT_EQ(Quat::AngleAxis(30, Vec3()), Quat::Identity());
    EXPECT_NEAR(platform::Angle(Quat::Identity(), q), 120, 1e-3f);
}

TEST(QuatTest, SlerpFollowsTheShorterArcAndClampsT) {
    const Quat from = Quat::Identity();
    const Quat to = Quat::AngleAxis(90, Vec3::Up());
    ExpectSameRotation(Slerp(from, to, 0.5f), Quat::AngleAxis(45, Vec3::Up()));
    ExpectSameRotation(Slerp(from, to, 0.0f), from);
    ExpectSameRotation(Slerp(from, to, 1.0f), to);
    // A factor of 3 stops at the end rotation; without the clamp the turn would run on past 90
    // degrees.
    ExpectSameRotation(Slerp(from, to, 3.0f), to);
    // -to is the same rotation; the path must still be the 90-degree one.
    const Quat negated{-to.x, -to.y, -to.z, -to.w};
    ExpectSameRotation(Slerp(from, negated, 0.5f), Quat::AngleAxis(45, Vec3::Up()));
    ExpectSameRotation(Slerp(to, to, 0.5f), to);
}

} // namespace
} // namespace mathtest
