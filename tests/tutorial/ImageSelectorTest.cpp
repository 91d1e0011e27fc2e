/*
 * Steps the tutorial's page animation through time and checks when texts, logo and caption change
 * and where the moving parts end. A test sets currentIndex, calls Animate and runs a number of
 * frames; IsReady tells whether the animation is still going, and a counter on elementUpdated
 * shows how often the content was replaced.
 */
#include "tutorial/ImageSelector.h"

#include "tutorial/TutorialFixture.h"

#include <gtest/gtest.h>

namespace {

class ImageSelectorTest : public ::testing::Test {
protected:
    ImageSelectorTest() {
        app.Open();
        // Hooked up after Open, so updates reported while the scene starts are not counted.
        app.Selector().elementUpdated = [this] { ++updates; };
    }

    platform::Image& Logo() { return *app.Selector().imageLogo; }

    tutorialtest::TutorialFixture app;
    int updates = 0;
};

TEST_F(ImageSelectorTest, SceneStartsShowingPageZero) {
    EXPECT_EQ(app.Title(), "Conoce");
    EXPECT_EQ(app.Info().descriptionText->text, "Los elementos de seguridad de tus billetes");
    EXPECT_EQ(app.Caption(), "Candado");
    EXPECT_EQ(Logo().sprite.name, app.Selector().imagesLogo[0].name);
    EXPECT_TRUE(app.Selector().IsReady());
}

TEST_F(ImageSelectorTest, ContentChangesOnceInTheSecondHalf) {
    app.Selector().currentIndex = 2;
    app.Selector().Animate();
    EXPECT_FALSE(app.Selector().IsReady());
    // At 0.45 s, 27 frames in, the logo has nearly faded out and the old texts still stand. By 0.6
    // s the new content must be there, so the swap happens while little can be seen.
    app.RunSeconds(0.45f);
    EXPECT_EQ(app.Title(), "Conoce");
    EXPECT_LT(Logo().color.a, 0.2f);
    app.RunSeconds(0.15f);
    EXPECT_EQ(app.Title(), "Observa");
    EXPECT_EQ(app.Info().descriptionText->text,
              "A tus billetes cobrar vida mediante la Realidad Aumentada a la que puedes acceder "
              "mediante tu cámara");
    EXPECT_EQ(app.Caption(), "Ojo");
    EXPECT_EQ(Logo().sprite.name, app.Selector().imagesLogo[2].name);
    EXPECT_EQ(updates, 1);
    // This brings the total to 0.95 s, still within the animation; the next 0.15 s pass its end at
    // about 1.05 s. The counter must stay at 1 through the second half.
    app.RunSeconds(0.35f);
    EXPECT_FALSE(app.Selector().IsReady());
    app.RunSeconds(0.15f);
    EXPECT_TRUE(app.Selector().IsReady());
    EXPECT_EQ(updates, 1);
}

TEST_F(ImageSelectorTest, AnimationEndsWithEverythingBackInPlace) {
    platform::SceneObject& plain = *app.Selector().plainCircle;
    platform::SceneObject& noise = *app.Selector().noiseCircle;
    app.Selector().currentIndex = 1;
    app.Selector().Animate();
    app.RunSeconds(0.5f);
    // Halfway the decorative circles are apart along the diagonal.
    EXPECT_LT(plain.LocalPosition().x, -7.0f);
    EXPECT_GT(plain.LocalPosition().y, 7.0f);
    // The circles mirror each other, so one x is the negative of the other.
    EXPECT_FLOAT_EQ(noise.LocalPosition().x, -plain.LocalPosition().x);
    app.Settle();
    EXPECT_EQ(plain.LocalPosition(), platform::Vec3{});
    EXPECT_EQ(noise.LocalPosition(), platform::Vec3{});
    EXPECT_GT(Logo().color.a, 0.95f);
    EXPECT_GT(app.Info().titleText->color.a, 0.95f);
}

TEST_F(ImageSelectorTest, PageWithoutContentIsAnErrorNotACrash) {
    // The index is beyond the tutorial's four pages, so the old title has to survive the whole
    // animation.
    app.Selector().currentIndex = 7;
    app.Selector().Animate();
    app.Settle();
    EXPECT_TRUE(app.App().HasErrorContaining("no content for page 7"));
    EXPECT_EQ(app.Title(), "Conoce");
}

} // namespace
