/*
 * Plays parsed commands one after another: each command's table row holds a handler that is given
 * the runner, queues input or reads state, and steps the frame loop through the helpers here.
 * Waits are loops over frames measured on the engine's clock. Handlers report trouble by throwing,
 * and RunCommands turns what they throw into output lines and the count that decides Run's result.
 */
#include "platform/script/ScriptRunner.h"

#include "platform/core/Engine.h"
#include "platform/script/ScriptVerbs.h"

#include <ostream>
#include <sstream>

namespace platform {

void RequireOnScreen(Vec2 point, Vec2 screen) {
    // Negating the whole test also turns away NaN, for which these comparisons are false. The far
    // edges are excluded: on a screen 1080 wide, x = 1079.5 passes and x = 1080 does not.
    if (!(point.x >= 0.0f && point.y >= 0.0f && point.x < screen.x && point.y < screen.y)) {
        std::ostringstream text;
        text << point.x << ", " << point.y << " is off the " << screen.x << " x " << screen.y
             << " screen";
        throw std::runtime_error(text.str());
    }
}

ScriptRunner::ScriptRunner(FrameLoop& loop, std::ostream& out, ScriptWitnesses witnesses)
    : loop(loop), out(out), witnesses(witnesses) {}

bool ScriptRunner::Run(const std::vector<ScriptCommand>& commands) {
    // Preferences set at the top of a script are stored before the first scene starts, the way
    // a later start of the app finds them.
    std::size_t first = 0;
    // Only the unbroken run of such commands at the top counts; one placed after another kind of
    // command runs in its turn, after the two frames.
    while (first < commands.size() && commands[first].verb->beforeStart) {
        ++first;
    }
    RunCommands(commands.begin(), commands.begin() + static_cast<std::ptrdiff_t>(first));
    // The first frame builds the first scene, the second starts its components.
    while (loop.GetEngine().FrameCount() < 2) {
        loop.Step();
    }
    RunCommands(commands.begin() + static_cast<std::ptrdiff_t>(first), commands.end());
    return failures == 0;
}

void ScriptRunner::RunCommands(std::vector<ScriptCommand>::const_iterator begin,
                               std::vector<ScriptCommand>::const_iterator end) {
    for (auto it = begin; it != end; ++it) {
        const ScriptCommand& command = *it;
        // The expectation handler has to come first: ScriptExpectationFailure is a std::exception
        // too and would otherwise be printed as an error.
        try {
            command.verb->run(*this, command);
        } catch (const ScriptExpectationFailure& failure) {
            ++failures;
            out << "expectation failed (line " << command.line << "): " << command.source << ": "
                << failure.what() << std::endl;
        } catch (const std::exception& error) {
            ++failures;
            out << "error (line " << command.line << "): " << command.source << ": " << error.what()
                << std::endl;
        } catch (...) {
            ++failures;
            out << "error (line " << command.line << "): " << command.source << ": failed"
                << std::endl;
        }
    }
}

void ScriptRunner::FinishInput() {
    Backend& backend = loop.GetBackend();
    while (!backend.Script().Idle() || backend.Collector().HasPending()) {
        loop.Step();
    }
}

void ScriptRunner::RunFor(float seconds) {
    const Engine& engine = loop.GetEngine();
    const double end = engine.TimePrecise() + seconds;
    // The margin keeps float frame times that sum to a hair under `end` from adding a frame.
    while (engine.TimePrecise() + 1e-6 < end) {
        loop.Step();
    }
}

bool ScriptRunner::RunUntil(const std::function<bool()>& done, float seconds) {
    const Engine& engine = loop.GetEngine();
    const double end = engine.TimePrecise() + seconds;
    while (!done()) {
        // The condition is tested before the clock, so a limit of 0 still gets one test, and a
        // condition met by the last frame counts.
        if (engine.TimePrecise() + 1e-6 >= end) {
            return false;
        }
        loop.Step();
    }
    return true;
}

Vec2 ScriptRunner::Screen() const {
    const ScreenSize size = loop.GetBackend().Screen();
    return {static_cast<float>(size.width), static_cast<float>(size.height)};
}

void ScriptRunner::Tap(Vec2 point) {
    RequireOnScreen(point, Screen());
    loop.GetBackend().Script().Tap(point);
    FinishInput();
}

} // namespace platform
