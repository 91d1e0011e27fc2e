// Runs the engine's timed sequences: starts them, resumes those whose wait is over in the
// frame's sequence step, and stops them by handle or by owner.
#pragma once

#include "platform/core/Sequence.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace platform {

class Component;
class Engine;

class SequenceRunner {
public:
    explicit SequenceRunner(Engine& engine) : engine(engine) {}
    ~SequenceRunner();
    SequenceRunner(const SequenceRunner&) = delete;
    SequenceRunner& operator=(const SequenceRunner&) = delete;

    // Runs the sequence up to its first wait; the handle names nothing if it already ended.
    SequenceHandle Start(Component& owner, Sequence sequence);
    void Stop(SequenceHandle handle);
    void StopAll(Component& owner);
    bool IsRunning(SequenceHandle handle) const;
    void ResumeReady();
    // Destroys every sequence without running anything.
    void Clear();

private:
    struct Run {
        std::uint64_t id = 0;
        Component* owner = nullptr;
        // The started sequence at the bottom, the innermost nested sequence or task on top.
        std::vector<detail::SequencePromise*> stack;
        bool running = false;
        bool finished = false;
    };

    void Drive(Run& run);
    bool IsReady(Run& run);
    void Arm(detail::SequenceWait& wait) const;
    double Now(WaitClock clock) const;
    void Finish(Run& run);
    void Prune();

    Engine& engine;
    std::vector<std::unique_ptr<Run>> runs;
    std::uint64_t lastId = 0;
    int iterating = 0;
};

} // namespace platform
