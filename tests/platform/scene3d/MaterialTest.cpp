/*
 * Checks material properties looked up by name, and how renderers share a material until one asks
 * for its own. Copying an object hands over the same material pointer. OwnMaterial and
 * OwnMaterials then put private copies in the renderer, so changes made through them leave the
 * shared original alone.
 */
#include "platform/scene3d/Material.h"

#include "platform/core/Engine.h"
#include "platform/scene3d/QuadRenderer.h"
#include "support/TestApp.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

std::shared_ptr<Texture> NamedTexture(std::string name) {
    auto texture = std::make_shared<Texture>();
    texture->name = std::move(name);
    return texture;
}

TEST(MaterialTest, PropertiesByNameWithDefaults) {
    Material material;
    EXPECT_EQ(material.MainTexture(), nullptr);
    // A texture name that was never set still has a usable scale of one.
    EXPECT_EQ(material.GetTextureScale("_Other"), Vec2::One());
    material.SetTexture(mainTextureProperty, NamedTexture("a"));
    // Set by the literal name and read back through MainTextureOffset, so both must reach the same
    // slot. Likewise, SetColor with colorProperty must write the color field.
    material.SetTextureOffset("_MainTex", {0.25f, 0.5f});
    material.SetColor(colorProperty, Color(1, 0, 0));
    material.SetColor("_EmissionColor", Color(0, 1, 0));
    EXPECT_EQ(material.MainTexture()->name, "a");
    EXPECT_EQ(material.MainTextureOffset(), (Vec2{0.25f, 0.5f}));
    EXPECT_EQ(material.color, Color(1, 0, 0));
    EXPECT_EQ(material.GetColor("_EmissionColor"), Color(0, 1, 0));
    EXPECT_FALSE(material.HasTexture("_BumpMap"));
}

TEST(MaterialTest, RenderersShareMaterialsUntilOneTakesItsOwn) {
    testsupport::TestApp app;
    auto shared = std::make_shared<Material>("BotonFamPasadas1");
    shared->SetMainTexture(NamedTexture("template"));
    SceneObject& original = app.Engine().CreateObject("item");
    QuadRenderer& first = original.Attach<QuadRenderer>();
    first.SetMainMaterial(shared);

    SceneObject& copy = app.Engine().Copy(original);
    QuadRenderer& second = *copy.FindComponent<QuadRenderer>();
    EXPECT_EQ(second.MainMaterial(), shared);
    EXPECT_FALSE(second.OwnsMaterial());

    // The first call replaces the shared pointer in this renderer with a copy that keeps the name;
    // the first renderer still shows "template".
    Material& own = second.OwnMaterial();
    own.SetMainTexture(NamedTexture("20G"));
    EXPECT_TRUE(second.OwnsMaterial());
    EXPECT_EQ(&second.OwnMaterial(), &own); // made once
    EXPECT_EQ(own.name, "BotonFamPasadas1");
    EXPECT_EQ(first.MainMaterial()->MainTexture()->name, "template");
    EXPECT_EQ(second.MainMaterial()->MainTexture()->name, "20G");

    // A copy of a renderer with its own material shares that copy again.
    SceneObject& third = app.Engine().Copy(copy);
    // Ownership is not copied along with the pointer: second still owns this material, and a
    // change made to it there shows on third too.
    EXPECT_EQ(third.FindComponent<QuadRenderer>()->MainMaterial().get(), &own);
    EXPECT_FALSE(third.FindComponent<QuadRenderer>()->OwnsMaterial());
}

TEST(MaterialTest, OwnMaterialsCopiesEveryMaterialInOrder) {
    testsupport::TestApp app;
    QuadRenderer& renderer = app.Engine().CreateObject("model").Attach<QuadRenderer>();
    // None yet: a new default one, held as the renderer's first material.
    Material& fresh = renderer.OwnMaterial();
    EXPECT_TRUE(renderer.OwnsMaterial());
    EXPECT_EQ(renderer.MainMaterial().get(), &fresh);
    EXPECT_EQ(fresh.renderQueue, renderQueueGeometry);
    auto a = std::make_shared<Material>("a");
    auto b = std::make_shared<Material>("b");
    // Replaces the default material made above with two shared ones.
    renderer.SetMaterials({a, b});
    const std::vector<Material*> own = renderer.OwnMaterials();
    ASSERT_EQ(own.size(), 2u);
    own[0]->renderQueue = 3000;
    EXPECT_EQ(own[1]->name, "b");
    // The queue was changed on the copy, so the shared material keeps its default.
    EXPECT_EQ(a->renderQueue, renderQueueGeometry);
    EXPECT_NE(own[0], a.get());
}

} // namespace
} // namespace platform
