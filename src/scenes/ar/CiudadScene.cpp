// 50 front: the lake of Mexico with its island seen from the sky; a beam of sunlight grows and
// the sun sinks while a warm light pulses over the valley; at 10 s clouds gather and open, at
// 12 s the city of Tenochtitlan stands in place of the island, at 13 s its canals and the eagle
// on the prickly pear over the stone of the Sacred War; the small volcano gives way to the two
// great ones, which swell behind the city.
#include "ar_scenes/CiudadManager.h"
#include "ar_scenes/CiudadMovableEscalable.h"
#include "ar_scenes/SetRenderQueue.h"
#include "ar_scenes/TextureOffset.h"
#include "ar_scenes/VolcanMovableEscalable.h"
#include "platform/anim/Animator.h"
#include "platform/scene3d/Light.h"
#include "platform/scene3d/MeshRenderer.h"
#include "scenes/ar/ArtScenes.h"

#include <cmath>

using namespace artscene;
using platform::AnimationClip;

namespace {

// White houses with flat roofs round the temple, in rings along the island's shore.
void Houses(SceneObject& city) {
    auto box = std::make_shared<platform::Mesh>(
        platform::MakeBox({1, 1, 1}, Color::FromBytes(236, 228, 214)));
    auto material = PictureMaterial("Casas", nullptr, figureQueue);
    material->cullBackFace = true;
    for (int ring = 0; ring < 3; ++ring) {
        const int count = 12 + ring * 6;
        for (int i = 0; i < count; ++i) {
            const float a = 2 * 3.14159265f * (i + 0.5f * ring) / count;
            const float r = 0.13f + ring * 0.045f;
            const float w = 0.018f + 0.005f * ((i * 7 + ring) % 3);
            const float h = 0.008f + 0.004f * ((i * 5 + ring) % 2);
            SceneObject& house =
                Group(city, "Casa_" + std::to_string(ring) + "_" + std::to_string(i),
                      {r * std::cos(a) * 1.4f, h * 0.5f, r * std::sin(a) * 0.8f}, {w, h, w});
            house.SetLocalEuler({0.0f, a * 57.3f, 0.0f});
            platform::MeshRenderer& mesh = house.Attach<platform::MeshRenderer>();
            mesh.mesh = box;
            mesh.SetMainMaterial(material);
        }
    }
}

} // namespace

BuiltScene BuildCiudadScene(SceneObject& slot) {
    const SceneArt art("50G_Anverso");
    BuiltScene built;
    SceneObject& root = Group(slot, "EscenaCiudad");
    Sound(root, "Wind", true, true, built, 0.5f);

    // The valley: the lake and what stands in it; it swells towards the viewer after 9 s.
    SceneObject& valley = Group(root, "Valle", {0.0f, 0.0f, 0.02f});
    platform::QuadRenderer& lake =
        Lying(valley, "Lago", art.Get("Lago"), 1.0f, 0.42f, {0.0f, 0.002f, 0.0f}, groundQueue,
              Color(1.0f, 1.0f, 1.0f, 0.8f));
    lake.Object().Attach<TextureOffset>().scrollSpeed = 0.01f;
    SceneObject& island = Standing(valley, "Islote", art.Get("Islote"), 0.26f, {0.0f, 0.0f, 0.0f});

    SceneObject& city = Group(valley, "Ciudad");
    Standing(city, "Templo", art.Get("Templo"), 0.24f, {0.0f, 0.0f, 0.04f});
    FigureOf(*city.FindChild("Templo")).OwnMaterial().lit = true;
    Houses(city);
    Sound(city, "Conch", false, true, built, 0.8f);
    city.SetActive(false);

    SceneObject& canals = Group(valley, "Canales");
    for (int i = 0; i < 4; ++i) {
        platform::QuadRenderer& canal =
            Lying(canals, "Canal_" + std::to_string(i), art.Get("Canal"), 0.42f, 0.03f,
                  {0.0f, 0.004f, 0.0f}, groundQueue + 5);
        canal.Object().SetLocalEuler({90.0f, 45.0f * i, 0.0f});
        canal.Object().SetLocalPosition({0.0f, 0.004f, 0.0f});
    }
    Standing(canals, "Canoa", art.Get("Canoa"), 0.06f, {-0.2f, 0.0f, -0.1f});
    canals.SetActive(false);
    SceneObject& tenoch =
        Standing(valley, "Tenoch", art.Get("Tenoch"), 0.14f, {0.27f, 0.0f, -0.1f});
    FigureOf(tenoch).OwnMaterial().lit = true;
    tenoch.SetActive(false);

    // The warm light over the valley, pulsing from the first frame; the valley grows after 9 s.
    SceneObject& glowObject = Group(valley, "LuzCiudad", {0.0f, 0.25f, -0.1f});
    platform::Light& glow = glowObject.Attach<platform::Light>();
    glow.type = platform::Light::Type::Point;
    glow.color = Color::FromBytes(255, 214, 160);
    glow.range = 0.9f;
    glow.intensity = 1.3f;
    platform::Light& sky = Group(root, "Cielo").Attach<platform::Light>();
    sky.type = platform::Light::Type::Ambient;
    sky.intensity = 0.55f;

    // The volcanoes behind the valley.
    SceneObject& volcanoes = Group(root, "Volcanes", {0.0f, 0.0f, 0.19f});
    Standing(volcanoes, "VolcanPeque", art.Get("VolcanPeque"), 0.3f, {0.22f, 0.0f, 0.0f})
        .SetActive(false);
    Standing(volcanoes, "VolcanGrande", art.Get("VolcanGrande"), 0.7f, {0.0f, 0.0f, 0.0f})
        .SetActive(false);
    VolcanMovableEscalable& volcano = volcanoes.Attach<VolcanMovableEscalable>();
    volcano.escInicial = {1.0f, 1.0f, 1.0f};
    volcano.escFinal = {0.0f, 1.3f, 0.0f};
    volcano.speed = 0.0015f;
    volcano.posInicial = {0.0f, 0.0f, 0.19f};
    volcano.posFinal = {0.0f, 0.0f, 0.16f};
    volcano.speedPos = 0.0002f;
    volcano.volcanPeque = *volcanoes.FindChild("VolcanPeque");
    volcano.volcanGrande = *volcanoes.FindChild("VolcanGrande");

    CiudadMovableEscalable& grow = valley.Attach<CiudadMovableEscalable>();
    grow.escInicial = {1.0f, 1.0f, 1.0f};
    grow.escFinal = {0.0f, 1.15f, 0.0f};
    grow.speed = 0.0008f;
    grow.posInicial = {0.0f, 0.0f, 0.02f};
    grow.posFinal = {0.0f, 0.0f, -0.03f};
    grow.speedPos = 0.0003f;
    grow.minIntensity = 0.6f;
    grow.maxIntensity = 1.3f;
    grow.speedLuz = 0.008f;
    grow.volcan = volcano;
    grow.luz = glow;

    // The beam of sunlight that grows down from the sky, and the sun that sinks.
    SceneObject& beam = Group(root, "Rayo", {0.16f, 0.62f, 0.06f});
    platform::QuadRenderer& ray =
        Upright(beam, "Luz", art.Get("Rayo"), 0.09f, {0.0f, -0.18f, 0.0f}, airQueue);
    ray.Object().SetLocalScale({0.09f, 0.36f, 1.0f});
    ray.Object().SetLocalEuler({0.0f, 0.0f, -12.0f});
    EscalableObject& rayo = beam.Attach<EscalableObject>();
    rayo.escInicial = {1.0f, 0.1f, 1.0f};
    rayo.escFinal = {0.0f, 1.0f, 0.0f};
    rayo.speed = 0.002f;

    SceneObject& sunObject = Group(root, "Sol", {0.3f, 0.7f, 0.22f});
    Upright(sunObject, "Disco", art.Get("Sol"), 0.16f, {}, airQueue);
    platform::Light& sunLight = sunObject.Attach<platform::Light>();
    sunLight.type = platform::Light::Type::Directional;
    sunLight.intensity = 0.45f;
    sunObject.SetLocalEuler({50.0f, -20.0f, 0.0f});
    MovableLight& sinking = sunObject.Attach<MovableLight>();
    sinking.posInicial = {0.3f, 0.7f, 0.22f};
    sinking.posFinal = {0.0f, 0.42f, 0.0f};
    sinking.speed = 0.0004f;

    // The clouds that gather at 10 s and part to show the city.
    SceneObject& cloudsObject = Group(root, "Nubes", {0.0f, 0.3f, 0.0f});
    platform::ParticleSystem& clouds =
        Particles(cloudsObject, "NubesParticulas", {}, art.Get("Nube"), airQueue);
    clouds.playOnEnable = true;
    clouds.looping = false;
    clouds.duration = 0.5f;
    clouds.bursts = {{0.0f, 14}};
    clouds.shape.kind = platform::ParticleShape::Kind::Box;
    clouds.shape.size = {0.6f, 0.12f, 0.3f};
    clouds.shape.direction = Vec3::Up();
    clouds.shape.spread = 180.0f;
    clouds.startSpeed = {0.04f, 0.09f};
    clouds.startLifetime = {3.0f, 4.2f};
    clouds.startSize = {0.15f, 0.24f};
    clouds.fadeIn = 0.15f;
    clouds.fadeOut = 0.45f;
    cloudsObject.SetActive(false);

    CiudadManager& manager = root.Attach<CiudadManager>();
    manager.rayo = rayo;
    manager.luz = sinking;
    manager.islote = island;
    manager.ciudad = city;
    manager.particleNubes = cloudsObject;
    manager.canales = canals;
    manager.tenoch = tenoch;

    AnimationClip rise;
    rise.name = "Levantar";
    rise.length = 1.2f;
    rise.tracks = {PopUp("Valle/Islote", 0.0f, 1.2f)};
    // The volcano's first start hides the small volcano that the valley shows on enabling; the
    // first frames show it again, so that the first showing looks like every later one.
    rise.sample = [](SceneObject& scene, float time) {
        if (time > 0.0f && time < 0.1f) {
            if (SceneObject* small = scene.FindChild("Volcanes/VolcanPeque")) {
                small->SetActive(true);
            }
        }
    };
    root.Attach<platform::Animator>().AddClip(std::move(rise));
    return built;
}
