/*
 * Runs a chain of phases held in boolean flags: a timed sequence raises the first, and each later
 * phase is raised by the one before it as that one ends. OnFrame runs at most one phase per frame.
 * Home positions are taken at start, stored working positions carry the movement between frames,
 * and disabling restores everything through Init.
 */
#include "ar_scenes/XochimilcoManager.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Require.h"

#include <sstream>

using platform::Require;
using platform::Vec3;

namespace {

std::string Written(Vec3 v) {
    std::ostringstream text;
    text << "(" << v.x << ", " << v.y << ", " << v.z << ")";
    return text.str();
}

} // namespace

void XochimilcoManager::OnStarted() {
    originalPos = actualPos = Object().LocalPosition();
    originalPosCayuco = actualPosCayuco = Require(cayuco, *this, "cayuco").LocalPosition();
    originalPosParticulasAjolotes = actualPosParticulasAjolotes =
        Require(particulasAjolotes, *this, "particulasAjolotes").LocalPosition();
    homeTaken = true;
    ResetPhases();
}

void XochimilcoManager::ResetPhases() {
    shakeOverAll = false;
    moveOverY = false;
    stopMovingOverY = false;
    moveParticulasAjolotes = false;
    // Starting at true makes the very first shake frame a jump.
    shake = true;
    controlNumberAllShakes = 0;
}

void XochimilcoManager::OnEnabled() {
    StartSequence(WaitThenShake());
}

platform::Sequence XochimilcoManager::WaitThenShake() {
    co_await platform::seconds(9.0f);
    shakeOverAll = true;
}

void XochimilcoManager::OnFrame() {
    if (shakeOverAll) {
        Shake();
    } else if (moveOverY) {
        Rise();
    } else if (stopMovingOverY) {
        CanoeLeaves();
    } else if (moveParticulasAjolotes) {
        AxolotlsSink();
    }
}

void XochimilcoManager::Shake() {
    // With numberZShakes 2, frames 1, 3 and 5 jump and bring the counter to 3; frame 6 finds 3 >
    // 2, goes home and hands over to Rise.
    if (controlNumberAllShakes > numberZShakes) {
        Object().SetLocalPosition(originalPos);
        // The stored position must go home too, or Rise would start from the last random jump.
        actualPos = originalPos;
        shakeOverAll = false;
        moveOverY = true;
    } else {
        // Drawn every frame, used every second frame.
        const Vec3 drawn{platform::Random::Range(shakePosF.x, shakePosS.x),
                         platform::Random::Range(shakePosF.y, shakePosS.y),
                         platform::Random::Range(shakePosF.z, shakePosS.z)};
        if (shake) {
            controlNumberAllShakes += 1;
            // The halved draw is the local position itself, not an offset from home: bounds of
            // -0.2 and 0.2 on an axis keep it within 0.1 of zero there.
            actualPos = drawn * 0.5f;
            Object().SetLocalPosition(actualPos);
            platform::Log(Written(actualPos));
        }
    }
    shake = !shake;
}

void XochimilcoManager::Rise() {
    // The limit is tested before the step, so the scene can end up to one step above it. The frame
    // that finds it passed only switches the phase.
    if (Object().LocalPosition().y <= finalAllYPos.y) {
        actualPos.y += moveSpeed;
        Object().SetLocalPosition(actualPos);
    } else {
        moveOverY = false;
        stopMovingOverY = true;
    }
}

void XochimilcoManager::CanoeLeaves() {
    platform::SceneObject& canoe = Require(cayuco, *this, "cayuco");
    // Read back from the canoe each frame, unlike the other phases, which step their stored copy.
    actualPosCayuco = canoe.LocalPosition();
    if (actualPosCayuco.x >= finalCayucoPos.x) {
        actualPosCayuco.x -= moveSpeed;
        canoe.SetLocalPosition(actualPosCayuco);
    } else {
        moveParticulasAjolotes = true;
        canoe.SetActive(false);
        stopMovingOverY = false;
    }
}

void XochimilcoManager::AxolotlsSink() {
    platform::SceneObject& swarm = Require(particulasAjolotes, *this, "particulasAjolotes");
    platform::Log(std::to_string(finalParticulasAjolotesPos.y));
    if (swarm.LocalPosition().y >= finalParticulasAjolotesPos.y) {
        platform::Log(Written(swarm.LocalPosition()));
        actualPosParticulasAjolotes.y -= moveSpeed;
        swarm.SetLocalPosition(actualPosParticulasAjolotes);
    } else {
        // The last phase raises no flag, so OnFrame then does nothing until a wait started by a
        // later enable ends.
        moveParticulasAjolotes = false;
        swarm.SetActive(false);
    }
}

void XochimilcoManager::Init() {
    // A disable can come before the start; the home positions are then still unset and must not be
    // applied.
    if (homeTaken) {
        Object().SetLocalPosition(originalPos);
        Require(cayuco, *this, "cayuco").SetLocalPosition(originalPosCayuco);
        Require(particulasAjolotes, *this, "particulasAjolotes")
            .SetLocalPosition(originalPosParticulasAjolotes);
        actualPos = originalPos;
        actualPosCayuco = originalPosCayuco;
        // AxolotlsSink steps this copy without reading the swarm's position, so a stale value
        // would make the next sinking begin at the depth where the last one ended.
        actualPosParticulasAjolotes = originalPosParticulasAjolotes;
    }
    ResetPhases();
    // Undoes the hiding done by CanoeLeaves and AxolotlsSink; otherwise the next showing would run
    // without them.
    Require(cayuco, *this, "cayuco").SetActive(true);
    Require(particulasAjolotes, *this, "particulasAjolotes").SetActive(true);
}

void XochimilcoManager::OnDisabled() {
    Init();
}
