// The animals and people of the AR scenes, drawn in poses so that several frames make them walk,
// leap, fly, swim or paddle: each is engraved (shapes shaded by hatching) over its own colours,
// with an outline, facing right unless told otherwise. Sizes are in the picture's units.
#pragma once

#include "arscenes/ArtKit.h"
#include "draw/Rng.h"

#include <span>

namespace assetgen {

// A smooth limb through the joints, `widths` across at each joint, rounded at both ends.
void LimbPath(cairo_t* cr, const std::vector<Vec2>& joints, const std::vector<double>& widths);

struct FelinePose {
    double back = 0.42;   // height of the back above the ground, in body lengths
    double tilt = 0.0;    // the body turned nose down (radians)
    double stretch = 1.0; // body length factor
    // Shoulder or hip angle and knee angle of each leg, radians, 0 straight down, + forward.
    double frontNear[2] = {0.1, -0.1};
    double frontFar[2] = {-0.15, 0.1};
    double hindNear[2] = {-0.2, 0.35};
    double hindFar[2] = {0.15, 0.2};
    double head = 0.0;  // head raised (+) or lowered (-), in body lengths
    double mouth = 0.0; // 0 closed .. 1 roaring
    double tail = 0.3;  // tail raised
    bool lying = false; // at rest on the ground, forelegs stretched out
};

// A jaguar (rosettes on gold) or, with `horse`, a horse (bay coat, mane); `base` is the ground
// under its middle, `length` its body length.
void DrawFeline(cairo_t* cr, Vec2 base, double length, const FelinePose& pose, const SceneInks& k,
                bool horse = false);
// The horse's trot: leg angles of frame `phase` of 4.
FelinePose TrotPose(int phase);

enum class BirdKind { Eagle, Heron };
// A big bird flying to the right; `wing` 0 (wings up) .. 1 (wings down).
void DrawFlyingBird(cairo_t* cr, Vec2 centre, double span, double wing, BirdKind kind,
                    const SceneInks& k);
// A golden eagle seen from the front, wings spread across `span`; `wing` 0 (tips raised high) ..
// 1 (tips below the body); its head turned to the right.
void DrawSpreadEagle(cairo_t* cr, Vec2 centre, double span, double wing, const SceneInks& k);
// A heron standing on `base`, `height` tall, its neck stretched (`alert`) or drawn in.
void DrawStandingHeron(cairo_t* cr, Vec2 base, double height, bool alert, const SceneInks& k);

enum class MonkeyPose { Sit, Call, Scared, Climb, Hang };
// A spider monkey, `size` tall when sitting, its feet on `base`.
void DrawMonkey(cairo_t* cr, Vec2 base, double size, MonkeyPose pose, const SceneInks& k);

// A grey whale swimming right, `length` long; `tail` -1 (fluke down) .. 1 (up).
void DrawWhale(cairo_t* cr, Vec2 centre, double length, double tail, const SceneInks& k);
// An axolotl swimming right, `length` long, its tail and legs at `phase` (0..1 of a stroke).
void DrawAxolotl(cairo_t* cr, Vec2 centre, double length, double phase, const SceneInks& k);
// A crocodile lying right, `length` long, its jaw open by `jaw` (0..1) and head raised by it.
void DrawCrocodile(cairo_t* cr, Vec2 base, double length, double jaw, const SceneInks& k);

struct PersonLook {
    Colour coat = Rgb(60, 80, 140);
    Colour trousers = Rgb(230, 226, 210);
    Colour skin = Rgb(196, 140, 100);
    int hat = 0; // 0 none, 1 shako, 2 sombrero, 3 rebozo (scarf over the head)
    bool rifle = false;
    bool skirt = false;
};
// A person standing or marching on `base`, `height` tall; `stride` -1 .. 1 swings the legs
// (and the arms the other way).
void DrawPerson(cairo_t* cr, Vec2 base, double height, double stride, const PersonLook& look,
                const SceneInks& k);
// A crowd of two rows of 14 people across `r`, dressed from `coats`, each leaning at most `lean`.
void DrawCrowd(cairo_t* cr, Region r, Rng& rng, std::span<const Colour> coats, double lean,
               const SceneInks& k);

// A bronze bell hanging from `top`, `height` tall, with its yoke.
void DrawBell(cairo_t* cr, Vec2 top, double height, const SceneInks& k);

} // namespace assetgen
