// The city and canal scenes: their timelines from each showing, and back home when hidden.
#include "SceneTestKit.h"
#include "ar_scenes/CiudadManager.h"
#include "ar_scenes/CiudadMovableEscalable.h"
#include "ar_scenes/VolcanMovableEscalable.h"
#include "ar_scenes/XochimilcoManager.h"
#include "platform/scene3d/Light.h"

namespace scenetest {
namespace {

using platform::Vec3;

// The city tree with its beam and light. The members are built in the order they are declared, so
// `city` has to stay first: the others take it as parent. The constructor body then fills in the
// fields while the root is still hidden, and nothing starts before Show().
class CityTest : public SceneTest {
protected:
    CityTest() {
        rayo.escInicial = {1, 1, 1};
        rayo.escFinal = {1, 3, 1};
        rayo.speed = 0.01f;
        luz.posInicial = {0, 2, 0};
        luz.posFinal = {0, 0, 0};
        luz.speed = 0.01f;
        manager.rayo = rayo;
        manager.luz = luz;
        manager.islote = islote;
        manager.ciudad = ciudad;
        manager.particleNubes = nubes;
        manager.canales = canales;
        manager.tenoch = tenoch;
        // With these four off, the islet alone is visible, which is the "10000" the tests expect
        // at the start and again after hiding.
        for (SceneObject* hidden : {&ciudad, &nubes, &canales, &tenoch}) {
            hidden->SetActive(false);
        }
    }

    // One digit per object, in the order islet, clouds, city, canals, tenoch. It reads each
    // object's own flag, not whether its parents are shown, so it also works after Hide().
    std::string Visible() const {
        std::string shown;
        for (const SceneObject* o : {&islote, &nubes, &ciudad, &canales, &tenoch}) {
            shown += o->ActiveFlag() ? "1" : "0";
        }
        return shown;
    }

    SceneObject& city = Create("CiudadManager");
    CiudadManager& manager = city.Attach<CiudadManager>();
    EscalableObject& rayo = Create("rayo", &city).Attach<EscalableObject>();
    MovableLight& luz = Create("luz", &city).Attach<MovableLight>();
    SceneObject& islote = Create("islote", &city);
    SceneObject& ciudad = Create("ciudad", &city);
    SceneObject& nubes = Create("nubes", &city);
    SceneObject& canales = Create("canales", &city);
    SceneObject& tenoch = Create("tenoch", &city);
};

TEST_F(CityTest, CloudsAtTenCityAtTwelveCanalsAtThirteenSeconds) {
    Show();
    // Each check stands 0.1 s away from a mark, so that rounding in the clock cannot decide it:
    // 9.9 s, then 10.1, 12.1 and 13.1 s. At twelve seconds the islet goes off as the city comes
    // on.
    Seconds(9.9f);
    EXPECT_EQ(Visible(), "10000");
    // At 0.01 a frame the beam needs about 51 frames to pass 1.5 and the light about 101 to sink
    // below 1, far fewer than the 594 run so far.
    EXPECT_GT(rayo.Object().LocalScale().y, 1.5f); // the beam grows meanwhile
    EXPECT_LT(luz.Object().LocalPosition().y, 1.0f);
    Seconds(0.2f);
    EXPECT_EQ(Visible(), "11000");
    Seconds(2.0f);
    EXPECT_EQ(Visible(), "01100");
    Seconds(1.0f);
    EXPECT_EQ(Visible(), "01111");
}

TEST_F(CityTest, HiddenAtElevenSecondsAndShownAgainItStartsFromZero) {
    Show();
    // Eleven seconds lie between the clouds and the city, so hiding has to cancel steps that are
    // still waiting. If one survived, the city would appear about a second into the second showing
    // and spoil the "10000" at 9.9 s.
    Seconds(11.0f);
    EXPECT_EQ(Visible(), "11000");
    Hide();
    EXPECT_EQ(Visible(), "10000");
    EXPECT_EQ(rayo.Object().LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(luz.Object().LocalPosition(), Vec3(0, 2, 0));
    Show();
    Seconds(9.9f);
    EXPECT_EQ(Visible(), "10000");
    Seconds(0.2f);
    EXPECT_EQ(Visible(), "11000");
    Seconds(3.0f);
    EXPECT_EQ(Visible(), "01111");
}

// The city and the volcano inside it each grow and move by themselves, while the city's component
// also drives the light and holds the volcano's component. All limits lie one or two steps from
// the start, so both are done well within a second of the nine-second wait.
class VolcanoTest : public SceneTest {
protected:
    VolcanoTest() {
        light.intensity = 2.0f;
        grow.minIntensity = 1.0f;
        grow.maxIntensity = 2.0f;
        grow.speedLuz = 0.25f;
        grow.escInicial = {1, 1, 1};
        // Y alone carries the limit for the scale, though all three axes grow by the same step;
        // the zeros in X and Z are not limits. For the position it is Z alone, in `posFinal`.
        grow.escFinal = {0, 1.1f, 0};
        grow.speed = 0.05f;
        grow.posInicial = {0, 0, 1};
        grow.posFinal = {0, 0, 0.9f};
        grow.speedPos = 0.05f;
        grow.volcan = volcano;
        grow.luz = light;
        volcano.escInicial = {0.5f, 0.5f, 0.5f};
        volcano.escFinal = {0, 0.6f, 0};
        volcano.speed = 0.1f;
        volcano.posInicial = {0, 0, 2};
        volcano.posFinal = {0, 0, 1.9f};
        volcano.speedPos = 0.1f;
        volcano.volcanPeque = small;
        volcano.volcanGrande = large;
    }

    SceneObject& city = Create("city");
    CiudadMovableEscalable& grow = city.Attach<CiudadMovableEscalable>();
    platform::Light& light = Create("light", &city).Attach<platform::Light>();
    SceneObject& volcanoObject = Create("volcano", &city);
    VolcanMovableEscalable& volcano = volcanoObject.Attach<VolcanMovableEscalable>();
    SceneObject& small = Create("small", &volcanoObject);
    SceneObject& large = Create("large", &volcanoObject);
};

TEST_F(VolcanoTest, TheLightPulsesBetweenItsBoundsFromTheFirstFrame) {
    Show();
    std::vector<float> intensities;
    for (int i = 0; i < 10; ++i) {
        Frames(1);
        intensities.push_back(light.intensity);
    }
    // From 2.0 four steps of 0.25 lead down to 1.0 and four lead back, a cycle of eight frames in
    // which each bound shows once. Quarters are exact in binary, so the lists can be compared
    // without a tolerance.
    EXPECT_EQ(intensities, (std::vector<float>{1.75f, 1.5f, 1.25f, 1.0f, 1.25f, 1.5f, 1.75f, 2.0f,
                                               1.75f, 1.5f}));
}

TEST_F(VolcanoTest, EqualBoundsMakeTheStepChangeSignEveryFrame) {
    grow.minIntensity = grow.maxIntensity = 2.0f;
    Show();
    std::vector<float> intensities;
    for (int i = 0; i < 4; ++i) {
        Frames(1);
        intensities.push_back(light.intensity);
    }
    // At the bound, "at or below the lower bound" is asked first: up, then down, and so on.
    EXPECT_EQ(intensities, (std::vector<float>{2.25f, 2.0f, 2.25f, 2.0f}));
}

TEST_F(VolcanoTest, NineSecondsOnTheVolcanoSwellsInPlaceOfTheSmallOneAndHidingResetsAll) {
    Show();
    Frames(1);
    // The volcano's own start hid the small volcano shown on enabling (the first showing only).
    EXPECT_FALSE(small.ActiveFlag());
    EXPECT_FALSE(large.ActiveFlag());
    // With the single frame before, this makes 535 frames, just short of nine seconds; the 60 that
    // follow end at about 9.9 s, when growing and moving are over.
    Seconds(8.9f);
    EXPECT_EQ(city.LocalScale(), Vec3(1, 1, 1));
    EXPECT_FALSE(volcano.isCiudadEnabled);
    Seconds(1.0f);
    EXPECT_TRUE(volcano.isCiudadEnabled);
    EXPECT_FALSE(small.ActiveFlag());
    EXPECT_TRUE(large.ActiveFlag());
    // Both past their limits by less than a step: all three axes grew, Z went down.
    EXPECT_GT(city.LocalScale().y, 1.1f);
    // Steps of 0.05 from 1 give 1.05, 1.1 and 1.15, and rounding decides whether 1.1 already
    // counts as past the limit. The test therefore accepts a range one step wide, here and for Z
    // below.
    EXPECT_LT(city.LocalScale().y, 1.15f + 1e-5f);
    EXPECT_FLOAT_EQ(city.LocalScale().x, city.LocalScale().y);
    EXPECT_LT(city.LocalPosition().z, 0.9f);
    EXPECT_GT(city.LocalPosition().z, 0.85f - 1e-5f);
    EXPECT_GT(volcanoObject.LocalScale().y, 0.6f);
    EXPECT_LT(volcanoObject.LocalPosition().z, 1.9f);

    Hide();
    EXPECT_EQ(city.LocalScale(), Vec3(1, 1, 1));
    EXPECT_EQ(city.LocalPosition(), Vec3(0, 0, 1));
    EXPECT_FLOAT_EQ(light.intensity, 2.0f);
    EXPECT_FALSE(volcano.isCiudadEnabled);
    EXPECT_EQ(volcanoObject.LocalScale(), Vec3(0.5f, 0.5f, 0.5f));
    EXPECT_EQ(volcanoObject.LocalPosition(), Vec3(0, 0, 2));
    // Hiding leaves both volcanoes off. The small one comes on with the next enabling, and as the
    // volcano's start runs once only, nothing hides it this time.
    EXPECT_FALSE(small.ActiveFlag());
    EXPECT_FALSE(large.ActiveFlag());

    // Shown again: the small volcano until the next nine seconds have passed.
    Show();
    Seconds(8.5f);
    EXPECT_TRUE(small.ActiveFlag());
    EXPECT_FALSE(large.ActiveFlag());
    Seconds(1.0f);
    EXPECT_FALSE(small.ActiveFlag());
    EXPECT_TRUE(large.ActiveFlag());
}

TEST_F(VolcanoTest, WithALimitBelowItsStartScaleTheCityOnlyMovesBack) {
    // The scale of 1 is already above 0.5, so not one step of growth is made. Position has its own
    // limit and still goes from 1 to below 0.9, which shows that neither waits for the other.
    grow.escFinal = {0, 0.5f, 0};
    Show();
    Seconds(10.0f);
    EXPECT_EQ(city.LocalScale(), Vec3(1, 1, 1));
    EXPECT_LT(city.LocalPosition().z, 0.9f);
}

// The manager moves the object it sits on and then the two children. Their home positions are
// given nowhere but in the local positions set here before the first showing, and hiding must
// bring them back to exactly these.
class CanalTest : public SceneTest {
protected:
    CanalTest() {
        scene.SetLocalPosition({0, 1, 0});
        canoe.SetLocalPosition({1, 0, 0});
        swarm.SetLocalPosition({0, 0.5f, 0});
        manager.finalAllYPos = {0, 1.1f, 0};
        manager.finalCayucoPos = {0.9f, 0, 0};
        manager.finalParticulasAjolotesPos = {0, 0.38f, 0};
        manager.shakePosF = {-0.2f, -0.2f, -0.2f};
        manager.shakePosS = {0.2f, 0.2f, 0.2f};
        // The count is one less than the shakes made: 2 gives three shakes and 0 gives one.
        manager.numberZShakes = 2;
        manager.moveSpeed = 0.05f;
        manager.cayuco = canoe;
        manager.particulasAjolotes = swarm;
    }

    SceneObject& scene = Create("Xochimilco");
    XochimilcoManager& manager = scene.Attach<XochimilcoManager>();
    SceneObject& canoe = Create("cayuco", &scene);
    SceneObject& swarm = Create("ajolotes", &scene);
};

TEST_F(CanalTest, NineSecondsThenShakeRiseCanoeAndAxolotlsEachInTurn) {
    Show();
    Seconds(8.95f);
    EXPECT_EQ(scene.LocalPosition(), Vec3(0, 1, 0));
    // Stops at the first frame that moves the scene, so the indices below count from the first
    // shake and not from an assumed frame number.
    ASSERT_TRUE(app.RunUntil([&] { return scene.LocalPosition() != Vec3(0, 1, 0); }, 10));
    EXPECT_NEAR(app.Engine().Time(), 9.0f, 2.5f / 60);
    // Three shakes, one every second frame, each a jump inside the half-size box.
    std::vector<Vec3> positions{scene.LocalPosition()};
    for (int i = 1; i < 6; ++i) {
        Frames(1);
        positions.push_back(scene.LocalPosition());
    }
    // The jumps are absolute local positions around the origin, not offsets from home: Y falls
    // from 1 to within 0.1 of zero. The corners at 0.2 are halved, hence the bound of 0.1.
    for (int i = 0; i < 5; i += 2) {
        EXPECT_LE(std::fabs(positions[i].x), 0.1f);
        EXPECT_LE(std::fabs(positions[i].y), 0.1f);
        EXPECT_LE(std::fabs(positions[i].z), 0.1f);
    }
    // No shake on the frames between; all different jumps.
    EXPECT_EQ(positions[1], positions[0]);
    EXPECT_EQ(positions[3], positions[2]);
    EXPECT_NE(positions[0], positions[2]);
    EXPECT_NE(positions[2], positions[4]);
    // The frame after the last shake: home.
    EXPECT_EQ(positions[5], Vec3(0, 1, 0));
    Frames(1); // rising
    EXPECT_FLOAT_EQ(scene.LocalPosition().y, 1.05f);
    // After two steps Y is about 1.1, not yet above the limit, so a third step takes it to 1.15.
    // The check comes before the step, and the frame that finds the limit passed moves nothing and
    // only hands over.
    Frames(2);
    EXPECT_FLOAT_EQ(scene.LocalPosition().y, 1.15f);
    Frames(1); // above: the canoe's turn
    EXPECT_FLOAT_EQ(scene.LocalPosition().y, 1.15f);
    EXPECT_EQ(canoe.LocalPosition(), Vec3(1, 0, 0));
    // The canoe goes by X, 0.95, 0.9, 0.85 against a limit of 0.9; the axolotls after it go by Y,
    // 0.45, 0.4, 0.35 against 0.38. Each takes three steps and one more frame to be hidden.
    Frames(3);
    EXPECT_NEAR(canoe.LocalPosition().x, 0.85f, 1e-5);
    Frames(1); // past its mark: hidden, the axolotls' turn
    EXPECT_FALSE(canoe.ActiveFlag());
    Frames(3);
    EXPECT_NEAR(swarm.LocalPosition().y, 0.35f, 1e-5);
    EXPECT_TRUE(swarm.ActiveFlag());
    Frames(1);
    EXPECT_FALSE(swarm.ActiveFlag());
    Frames(30); // at rest
    EXPECT_FLOAT_EQ(scene.LocalPosition().y, 1.15f);
}

TEST_F(CanalTest, OneShakeWhenTheCountIsZeroAndNoRiseWhenAlreadyHighEnough) {
    manager.numberZShakes = 0;
    // Home is at Y 1, already above 0.5. The rise still uses up a frame to find that out, so the
    // canoe first moves three frames after the shake.
    manager.finalAllYPos = {0, 0.5f, 0};
    Show();
    Seconds(9.0f);
    Frames(1);
    EXPECT_NE(scene.LocalPosition(), Vec3(0, 1, 0)); // the one shake
    Frames(1);
    EXPECT_EQ(scene.LocalPosition(), Vec3(0, 1, 0)); // home
    Frames(1);                                       // the rise ends at once
    EXPECT_EQ(scene.LocalPosition(), Vec3(0, 1, 0));
    Frames(1); // and the canoe starts
    EXPECT_NEAR(canoe.LocalPosition().x, 0.95f, 1e-5);
}

TEST_F(CanalTest, HiddenInAnyPhaseItIsHomeAndStillForNineSecondsWhenShownAgain) {
    // The first shake comes at frame 541. So 5 s falls in the wait, 9.05 s (frame 543) among the
    // shakes, 9.3 s (frame 558) where the axolotls are hidden, and 9.6 s at rest.
    for (float hideAt : {5.0f, 9.05f, 9.3f, 9.6f}) {
        SCOPED_TRACE(hideAt);
        Show();
        Seconds(hideAt);
        Hide();
        EXPECT_EQ(scene.LocalPosition(), Vec3(0, 1, 0));
        EXPECT_EQ(canoe.LocalPosition(), Vec3(1, 0, 0));
        EXPECT_EQ(swarm.LocalPosition(), Vec3(0, 0.5f, 0));
        // In the later rounds both had been switched off at the end of their turn, so hiding has
        // to switch them on again as well as move them.
        EXPECT_TRUE(canoe.ActiveFlag());
        EXPECT_TRUE(swarm.ActiveFlag());
        Show();
        // Just short of nine seconds: anything left over from the phase cut off would move the
        // scene or the canoe in this time. The fixture is kept for all four rounds, so each one
        // also starts from the reset of the one before.
        Seconds(8.9f);
        EXPECT_EQ(scene.LocalPosition(), Vec3(0, 1, 0));
        EXPECT_EQ(canoe.LocalPosition(), Vec3(1, 0, 0));
        Hide();
    }
}

} // namespace
} // namespace scenetest
