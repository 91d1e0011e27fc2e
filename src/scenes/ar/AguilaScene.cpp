// 200 back: the desert of El Pinacate, its craters and dunes, saguaros and ocotillos; a golden
// eagle rises from the ground in wide circles, passes through the clouds and soars above them,
// calling now and then; the clouds' shadows drift over the desert.
#include "ar_scenes/AnimatedProjector.h"
#include "ar_scenes/EagleAnimation.h"
#include "platform/anim/Animator.h"
#include "platform/scene3d/MeshRenderer.h"
#include "platform/scene3d/Projector.h"
#include "scenes/ar/ArtScenes.h"

#include <cmath>

using namespace artscene;
using platform::AnimationClip;
using platform::FrameTrack;

namespace {

// Two craters and the dunes between them, in the note's green-washed desert colours.
float DesertHeight(float x, float z) {
    // Height of one crater, with d the distance from its centre in radii. The wall peaks at 0.035
    // where d = 1, and inside d = 0.8 the floor sinks, by 0.0096 at the centre. Past d = 1.6 the
    // wall has dropped to about 0.002 and is cut to nothing, so a crater of radius 0.09 ends 0.144
    // from its centre.
    const auto crater = [](float x, float z, float cx, float cz, float r) {
        const float d = std::sqrt((x - cx) * (x - cx) + (z - cz) * (z - cz)) / r;
        // A ring wall round a sunken floor.
        return d < 1.6f ? 0.035f * std::exp(-(d - 1.0f) * (d - 1.0f) * 8.0f) -
                              (d < 0.8f ? 0.012f * (0.8f - d) : 0.0f)
                        : 0.0f;
    };
    // Two crossing waves, together at most 0.01 up or down.
    const float dunes =
        0.006f * std::sin(x * 23.0f + z * 9.0f) + 0.004f * std::sin(x * 41.0f - z * 17.0f);
    // The 0.006 lifts most of the dunes above zero; the clamp flattens what remains below, such as
    // the deepest troughs and crater floors, so no height is negative.
    return std::max(0.0f, crater(x, z, -0.28f, 0.08f, 0.09f) + crater(x, z, 0.3f, 0.12f, 0.07f) +
                              dunes + 0.006f);
}

// Only the height counts. Level ground gets the greenish sand, 0.015 is halfway to basalt, and
// from 0.03 up it is all basalt. A crater's crest reaches at least 0.035 + 0.006 - 0.01 = 0.031,
// so it is dark all round.
platform::Color DesertColour(float, float, float y) {
    const Color sand = Color::FromBytes(214, 190, 140);
    const Color basalt = Color::FromBytes(92, 86, 80);
    const Color green = Color::FromBytes(150, 176, 120);
    const Color base = platform::Lerp(sand, green, 0.25f);
    return platform::Lerp(base, basalt, std::min(1.0f, y / 0.03f));
}

AnimationClip Rise(const Pictures& wings) {
    AnimationClip clip;
    clip.name = "Ascenso";
    clip.length = 10.0f;
    // Wide circles, higher each time, through the clouds at about 0.26.
    std::vector<PositionKey> keys;
    // 21 keys, half a second apart. The angle reaches 13 radians, a little over two turns, while
    // the height climbs from 0.04 to 0.34, passing the clouds' 0.26 after about 7.3 seconds.
    for (int i = 0; i <= 20; ++i) {
        const float t = clip.length * i / 20;
        const float a = t * 1.3f;
        keys.push_back({t, {0.28f * std::sin(a), 0.04f + 0.03f * t, 0.05f + 0.1f * std::cos(a)}});
    }
    MoveKeys(clip, "", keys);
    clip.frameTracks.push_back(FrameTrack::Cycle("Figura", wings, 10.0f, 0.0f, 10.0f, true));
    clip.events = {{0.8f, "PlayEagleSound"}, {6.5f, "PlayEagleSound"}};
    return clip;
}

AnimationClip Soar(const Pictures& wings) {
    AnimationClip clip;
    clip.name = "Planeo";
    clip.length = 12.0f;
    clip.loop = true;
    // Gliding in a figure of eight over the clouds, beating its wings now and then.
    std::vector<PositionKey> keys;
    // The angle makes exactly one full turn in the clip, so the last key equals the first and the
    // loop has no jump. Depth swings twice while x swings once, which draws the eight; the height
    // stays between 0.32 and 0.36.
    for (int i = 0; i <= 24; ++i) {
        const float t = clip.length * i / 24;
        const float a = 2 * 3.14159265f * t / clip.length;
        keys.push_back({t,
                        {0.28f * std::sin(a), 0.34f + 0.02f * std::sin(2 * a),
                         0.12f + 0.06f * std::sin(2 * a)}});
    }
    MoveKeys(clip, "", keys);
    FrameTrack beat = FrameTrack::Cycle("Figura", wings, 8.0f, 0.0f, 2.0f, true);
    FrameTrack again = FrameTrack::Cycle("Figura", wings, 8.0f, 6.0f, 8.0f, true);
    // Holds picture 1 from second 2 to 6, between the two bouts of wing beats, and again from 8 to
    // the end. The keys are appended in time order.
    beat.keys.push_back({2.0f, 1.0f});
    beat.keys.insert(beat.keys.end(), again.keys.begin(), again.keys.end());
    beat.keys.push_back({8.0f, 1.0f});
    clip.frameTracks.push_back(std::move(beat));
    clip.events = {{4.0f, "PlayEagleSound"}};
    return clip;
}

} // namespace

BuiltScene BuildAguilaScene(SceneObject& slot) {
    const SceneArt art("200G_Reverso");
    BuiltScene built;
    SceneObject& root = Group(slot, "EscenaAguila");
    Sound(root, "Wind", true, true, built, 0.5f);

    SceneObject& desert = Group(root, "Desierto", {0.0f, 0.0f, 0.0f});
    platform::MeshRenderer& ground = desert.Attach<platform::MeshRenderer>();
    // 44 by 20 cells over 1.0 by 0.44 make nearly square cells of about 0.022.
    ground.mesh = std::make_shared<platform::Mesh>(
        platform::MakeTerrainGrid(1.0f, 0.44f, 44, 20, DesertHeight, DesertColour));
    ground.SetMainMaterial(
        PictureMaterial("Desierto", nullptr, groundQueue, Color(1.0f, 1.0f, 1.0f, 0.9f)));

    const Pictures saguaros = art.Frames("Sahuaro", 2);
    // The names serve twice: for the objects made below and as the paths of the pop-up tracks at
    // the end, which pair them by index.
    const struct {
        const char* name;
        Picture picture;
        float width, x, z;
    } plants[] = {{"Sahuaro_0", saguaros[0], 0.07f, -0.05f, 0.02f},
                  {"Sahuaro_1", saguaros[1], 0.06f, 0.12f, -0.1f},
                  {"Sahuaro_2", saguaros[0], 0.05f, 0.4f, -0.04f},
                  {"Ocotillo_0", art.Get("Ocotillo"), 0.05f, -0.4f, -0.12f},
                  {"Ocotillo_1", art.Get("Ocotillo"), 0.045f, 0.05f, 0.15f}};
    for (const auto& plant : plants) {
        // Uses the same height function as the mesh, so each plant stands on the surface at its
        // spot.
        Standing(root, plant.name, plant.picture, plant.width,
                 {plant.x, DesertHeight(plant.x, plant.z), plant.z});
    }

    // The clouds the eagle passes through, and their shadows on the desert.
    platform::ParticleSystem& clouds =
        Particles(root, "Nubes", {0.0f, 0.26f, 0.08f}, art.Get("Nube"));
    clouds.playOnEnable = true;
    // The burst fills the sky at once. At 0.5 clouds a second, each living about 16 seconds, some
    // 8 are in the air later on, close to the 7 it starts with.
    clouds.bursts = {{0.0f, 7}};
    clouds.rateOverTime = 0.5f;
    clouds.shape.kind = platform::ParticleShape::Kind::Box;
    clouds.shape.size = {0.9f, 0.05f, 0.35f};
    clouds.startSpeed = {0.005f, 0.015f};
    clouds.shape.direction = Vec3::Right();
    clouds.startLifetime = {14.0f, 18.0f};
    clouds.startSize = {0.14f, 0.22f};
    clouds.fadeIn = 0.1f;
    clouds.fadeOut = 0.2f;
    clouds.material->renderQueue = airQueue;

    SceneObject& shade = Group(root, "Sombras", {0.0f, 0.25f, 0.0f});
    // Turned a quarter about x so that it points down at the desert from just below the clouds.
    shade.SetLocalEuler({90.0f, 0.0f, 0.0f});
    platform::Projector& shadows = shade.Attach<platform::Projector>();
    shadows.fieldOfView = 75.0f;
    // Close to the terrain's own proportions, 1.0 / 0.44 = 2.27.
    shadows.aspectRatio = 2.3f;
    shadows.drawDistance = 0.24f;
    // Ten past the ground's queue, so the shadows are drawn after the surface they fall on.
    shadows.material = PictureMaterial("Sombras", art.Get("SombraNube_00"), groundQueue + 10);
    AnimatedProjector& drift = shade.Attach<AnimatedProjector>();
    drift.frames = art.Frames("SombraNube", 2);
    drift.fps = 2.0f;

    const Pictures wings = art.Frames("Aguila", 4);
    SceneObject& eagle = Standing(root, "Aguila", wings[0], 0.2f, {0.0f, 0.05f, 0.05f});
    Sound(eagle, "EagleCall", false, false, built);
    eagle.Attach<EagleAnimation>();
    platform::Animator& flight = eagle.Attach<platform::Animator>();
    flight.AddClip(Rise(wings));
    flight.AddClip(Soar(wings));
    // The names must match those set in Rise and Soar. The climb plays once for 10 seconds and
    // hands over to the looping glide, which calls once every 12 seconds.
    flight.AddExitTransition("Ascenso", "Planeo");

    AnimationClip rise;
    rise.name = "Levantar";
    rise.length = 1.5f;
    // Plants start 0.1 seconds apart, the last at 0.4. The bound is the number of rows in `plants`
    // and has to change with it.
    for (int i = 0; i < 5; ++i) {
        rise.tracks.push_back(PopUp(plants[i].name, 0.1f * i, 0.8f + 0.1f * i));
    }
    // A second animator, on the root, so the plants rise independently of the eagle's flight.
    root.Attach<platform::Animator>().AddClip(std::move(rise));
    return built;
}
