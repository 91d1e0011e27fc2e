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
#include <vector>

using namespace artscene;
using platform::AnimationClip;

namespace {

// The island the city stands on, and its houses with flat roofs in blocks between the
// causeways, white, ochre and red, round the temple.
void Houses(SceneObject& city) {
    SceneObject& ground = Group(city, "Isla", {0.0f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.6f});
    platform::MeshRenderer& earth = ground.Attach<platform::MeshRenderer>();
    earth.mesh = std::make_shared<platform::Mesh>(platform::MakeCylinder(
        0.21f, 0.004f, 32, Color::FromBytes(150, 120, 86), Color::FromBytes(186, 160, 120)));
    earth.SetMainMaterial(PictureMaterial("Isla", nullptr, groundQueue + 20));
    const Color walls[] = {Color::FromBytes(240, 234, 222), Color::FromBytes(220, 186, 120),
                           Color::FromBytes(196, 110, 80)};
    std::vector<std::shared_ptr<platform::Mesh>> boxes;
    for (const Color& wall : walls) {
        boxes.push_back(std::make_shared<platform::Mesh>(platform::MakeBox({1, 1, 1}, wall)));
    }
    auto material = PictureMaterial("Casas", nullptr, figureQueue);
    material->cullBackFace = true;
    int index = 0;
    for (float z = -0.11f; z <= 0.11f; z += 0.022f) {
        for (float x = -0.19f; x <= 0.19f; x += 0.024f) {
            const float u = x / 0.2f, v = z / 0.12f;
            const bool onIsland = u * u + v * v < 0.85f;
            const bool temple = std::fabs(x) < 0.07f && z > -0.04f && z < 0.07f;
            // Causeways run through the middle both ways.
            const bool causeway = std::fabs(x) < 0.012f || std::fabs(z) < 0.01f;
            if (!onIsland || temple || causeway) {
                continue;
            }
            const int kind = (index * 7 + static_cast<int>(x * 100)) % 3;
            const float w = 0.013f + 0.003f * static_cast<float>(index % 3);
            const float h = 0.006f + 0.003f * static_cast<float>((index / 3) % 2);
            SceneObject& house = Group(city, "Casa_" + std::to_string(index),
                                       {x, 0.004f + h * 0.5f, z * 0.6f}, {w, h, w * 0.8f});
            platform::MeshRenderer& mesh = house.Attach<platform::MeshRenderer>();
            mesh.mesh = boxes[static_cast<std::size_t>(kind)];
            mesh.SetMainMaterial(material);
            ++index;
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
