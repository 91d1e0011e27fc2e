// Keeps the delayed and repeating calls of components, by name, and runs the due ones in the
// frame's call step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Component;

class CallScheduler {
public:
    // A period of 0 makes a one-off call.
    void Add(Component& owner, std::string name, double due, double period,
             std::function<void()> function);
    void Cancel(Component& owner, std::string_view name);
    void CancelAll(Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;
    void RunDue(double now);
    void Clear();

private:
    struct Call {
        Component* owner;
        std::string name;
        double due;
        double period;
        std::function<void()> function;
        std::uint64_t order;
        bool done;
    };

    void Finish(Call& call);
    void Prune();

    std::vector<std::unique_ptr<Call>> calls;
    std::uint64_t lastOrder = 0;
    bool running = false;
};

} // namespace platform
