/*
 * Holds named calls in one list, runs those whose time has come, and keeps a finished call as a
 * flagged entry until it can be erased. Running a one-off and cancelling both go through Finish,
 * which keeps an owner's callCount equal to its unfinished entries, so a count of zero ends a
 * search at once. RunDue works on raw pointers to the entries, so Prune erases nothing while the
 * running flag is set.
 */
#include "platform/core/CallScheduler.h"

#include "platform/core/Component.h"
#include "platform/core/ErrorBoundary.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Time.h"

#include <algorithm>
#include <tuple>

namespace platform {
namespace {

// A repeating call catches up at most this often in one frame, then resumes from now: a long
// stall must not turn into a flood of calls.
constexpr int kMaxCatchUp = 64;

std::string Where(const Component& owner, const std::string& name) {
    return "call \"" + name + "\" of " + owner.TypeName() + " on \"" + owner.Object().Name() + "\"";
}

} // namespace

void CallScheduler::Add(Component& owner, std::string name, double due, double period,
                        std::function<void()> function) {
    calls.push_back(std::make_unique<Call>(
        Call{&owner, std::move(name), due, period, std::move(function), ++lastOrder, false}));
    ++owner.callCount;
}

// The done check lets a call be finished twice, as when a one-off cancels its own name while it
// runs, with the owner's count dropping just once.
void CallScheduler::Finish(Call& call) {
    if (!call.done) {
        call.done = true;
        --call.owner->callCount;
    }
}

void CallScheduler::Cancel(Component& owner, std::string_view name) {
    if (owner.callCount == 0) {
        return;
    }
    for (auto& call : calls) {
        if (call->owner == &owner && call->name == name) {
            Finish(*call);
        }
    }
    Prune();
}

void CallScheduler::CancelAll(Component& owner) {
    if (owner.callCount == 0) {
        return;
    }
    for (auto& call : calls) {
        if (call->owner == &owner) {
            Finish(*call);
        }
    }
    Prune();
}

bool CallScheduler::IsPending(const Component& owner, std::string_view name) const {
    if (owner.callCount == 0) {
        return false;
    }
    return std::any_of(calls.begin(), calls.end(), [&](const auto& call) {
        return !call->done && call->owner == &owner && call->name == name;
    });
}

void CallScheduler::RunDue(double now) {
    // Calls added while running wait for the next frame's step.
    std::vector<Call*> due;
    for (auto& call : calls) {
        if (!call->done && call->due <= now + kTimeTolerance) {
            due.push_back(call.get());
        }
    }
    // Calls due at the same time run in the order they were added, which std::sort alone would not
    // keep.
    std::sort(due.begin(), due.end(), [](const Call* a, const Call* b) {
        return std::tie(a->due, a->order) < std::tie(b->due, b->order);
    });
    running = true;
    for (Call* call : due) {
        // Tolerance aside, a call due at 1.0 with period 0.5 runs three times when now is 2.1 (for
        // 1.0, 1.5 and 2.0) and is left due at 2.5.
        for (int runs = 0; !call->done && call->due <= now + kTimeTolerance; ++runs) {
            if (runs == kMaxCatchUp) {
                call->due = now + call->period;
                break;
            }
            // Settled before the function runs, so a call that throws is not run again for the
            // same due time, and one that cancels its own name ends the loop through done.
            if (call->period <= 0.0) {
                Finish(*call);
            } else {
                call->due += call->period;
            }
            // Calls are not erased while this step runs, so the function stays put.
            try {
                call->function();
            } catch (...) {
                LogException(Where(*call->owner, call->name), std::current_exception());
            }
        }
    }
    running = false;
    Prune();
}

void CallScheduler::Prune() {
    if (!running) {
        std::erase_if(calls, [](const auto& call) { return call->done; });
    }
}

// The owners must still exist here, because Finish writes to their counts.
void CallScheduler::Clear() {
    for (auto& call : calls) {
        Finish(*call);
    }
    calls.clear();
}

} // namespace platform
