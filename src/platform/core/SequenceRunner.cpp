/*
 * Runs each started sequence as a stack of suspended coroutine frames. Start and ResumeReady both
 * go through Drive, which resumes the top frame until it suspends on a wait that takes time; Arm
 * then notes the frame number and deadline that IsReady tests in later frames. A step may start or
 * stop sequences while Drive or ResumeReady still refers to the list, so Finish only marks and
 * empties a run, and Prune erases it once it is no longer in use.
 */
#include "platform/core/SequenceRunner.h"

#include "platform/core/Component.h"
#include "platform/core/Engine.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace platform {
namespace {

std::string Where(const Component& owner) {
    return "sequence of " + owner.TypeName() + " on \"" + owner.Object().Name() + "\"";
}

} // namespace

SequenceRunner::~SequenceRunner() {
    Clear();
}

SequenceHandle SequenceRunner::Start(Component& owner, Sequence sequence) {
    auto run = std::make_unique<Run>();
    run->id = ++lastId;
    run->owner = &owner;
    run->stack.push_back(sequence.Release());
    ++owner.sequenceCount;
    // This reference survives growth of the list, because the vector holds pointers and the first
    // step may itself start more sequences.
    Run& started = *run;
    runs.push_back(std::move(run));
    Drive(started);
    // Must be read before Prune, which frees a run that has already ended. Ids begin at 1, so 0
    // can mean no sequence.
    const SequenceHandle handle{started.finished ? 0 : started.id};
    Prune();
    return handle;
}

void SequenceRunner::Drive(Run& run) {
    run.running = true;
    while (!run.finished) {
        detail::SequencePromise& top = *run.stack.back();
        top.self.resume();
        if (run.finished) {
            break; // stopped from inside its own step
        }
        if (top.self.done()) {
            // Copied first, because destroying the frame also destroys the promise that holds the
            // error.
            std::exception_ptr error = top.error;
            top.self.destroy();
            run.stack.pop_back();
            if (run.stack.empty()) {
                // Only an error that leaves the outermost sequence is logged; a nested one is
                // handed to its caller below.
                if (error) {
                    LogException(Where(*run.owner), error);
                }
                run.finished = true;
                break;
            }
            // The awaiting coroutine continues at once and sees the error at its co_await.
            run.stack.back()->childError = error;
            continue;
        }
        if (top.wait.kind == detail::SequenceWait::Kind::Nested) {
            // The nested sequence takes its first step in this same frame, on the next turn of the
            // loop.
            run.stack.push_back(std::exchange(top.wait.nested, nullptr));
            continue;
        }
        Arm(top.wait);
        break;
    }
    // Cleared before Finish, which would otherwise return early and leave the frames undestroyed.
    run.running = false;
    if (run.finished) {
        Finish(run);
    }
}

double SequenceRunner::Now(WaitClock clock) const {
    return clock == WaitClock::RealTime ? engine.RealTimePrecise() : engine.TimePrecise();
}

void SequenceRunner::Arm(detail::SequenceWait& wait) const {
    using Kind = detail::SequenceWait::Kind;
    wait.armed = true;
    wait.frame = engine.FrameCount();
    if (wait.kind == Kind::GameTime) {
        wait.deadline = Now(WaitClock::GameTime) + wait.duration;
    } else if (wait.kind == Kind::RealTime) {
        wait.deadline = Now(WaitClock::RealTime) + wait.duration;
    } else if (wait.kind == Kind::Condition && wait.limitClock != WaitClock::None) {
        // Here the duration is the time limit of the condition; without a limit clock no deadline
        // is set.
        wait.deadline = Now(wait.limitClock) + wait.duration;
    }
}

bool SequenceRunner::IsReady(Run& run) {
    using Kind = detail::SequenceWait::Kind;
    detail::SequenceWait& wait = run.stack.back()->wait;
    // A wait lasts at least until the next frame, even with zero duration: armed in frame 7, it is
    // first tested in frame 8.
    if (engine.FrameCount() <= wait.frame) {
        return false;
    }
    switch (wait.kind) {
    case Kind::GameTime:
        return Now(WaitClock::GameTime) + kTimeTolerance >= wait.deadline;
    case Kind::RealTime:
        return Now(WaitClock::RealTime) + kTimeTolerance >= wait.deadline;
    case Kind::Condition: {
        bool ready = false;
        if (!RunGuarded(Where(*run.owner), [&] { ready = wait.condition(); })) {
            // A failed condition ends the whole sequence without resuming it. Returning false
            // keeps ResumeReady from driving the now empty stack.
            run.finished = true;
            Finish(run);
            return false;
        }
        // The condition is tested before the limit, so one that turns true in the frame where the
        // time runs out counts as met.
        if (!ready && wait.limitClock != WaitClock::None &&
            Now(wait.limitClock) + kTimeTolerance >= wait.deadline) {
            wait.timedOut = true;
            return true;
        }
        return ready;
    }
    default:
        return true;
    }
}

void SequenceRunner::ResumeReady() {
    // Holds off Prune while the loop runs, since steps can call Start or Stop and erasing would
    // shift the indices.
    ++iterating;
    // Sequences started during this step have just run and wait for a later frame.
    const std::size_t count = runs.size();
    for (std::size_t i = 0; i < count; ++i) {
        Run& run = *runs[i];
        if (!run.finished && IsReady(run)) {
            Drive(run);
        }
    }
    --iterating;
    Prune();
}

// Calling this again on a finished run does nothing more: the stack is empty and the owner null,
// so the owner's count drops only once.
void SequenceRunner::Finish(Run& run) {
    run.finished = true;
    if (run.running) {
        return; // Drive finishes it once the running step returns
    }
    // Innermost first: a frame may hold locals that refer to its caller's.
    while (!run.stack.empty()) {
        if (run.stack.back()) {
            run.stack.back()->self.destroy();
        }
        run.stack.pop_back();
    }
    if (run.owner) {
        --run.owner->sequenceCount;
        run.owner = nullptr;
    }
}

void SequenceRunner::Stop(SequenceHandle handle) {
    if (!handle) {
        return;
    }
    for (auto& run : runs) {
        if (run->id == handle.id && !run->finished) {
            Finish(*run);
            break;
        }
    }
    Prune();
}

void SequenceRunner::StopAll(Component& owner) {
    if (owner.sequenceCount == 0) {
        return;
    }
    for (auto& run : runs) {
        if (run->owner == &owner && !run->finished) {
            Finish(*run);
        }
    }
    Prune();
}

bool SequenceRunner::IsRunning(SequenceHandle handle) const {
    return handle && std::any_of(runs.begin(), runs.end(), [&](const auto& run) {
               return run->id == handle.id && !run->finished;
           });
}

void SequenceRunner::Prune() {
    if (iterating == 0) {
        // A finished run that is still inside its own step is kept, because Drive goes on using
        // it.
        std::erase_if(runs, [](const auto& run) { return run->finished && !run->running; });
    }
}

void SequenceRunner::Clear() {
    for (auto& run : runs) {
        // With the flag cleared, Finish destroys the frames now instead of leaving them to Drive.
        run->running = false;
        Finish(*run);
    }
    runs.clear();
}

} // namespace platform
