// Timed sequences: C++20 coroutines returning `Sequence`, run by the engine on behalf of a
// component (Component::StartSequence). Inside one, `co_await` any of:
//
//   next_frame()             resume in the next frame
//   seconds(s)               resume in the first later frame whose game time has advanced by s
//   realtime_seconds(s)      the same in real time (unaffected by the fixed frame time)
//   until(predicate)         resume in the first later frame in which predicate() is true
//   another Sequence         run it to completion now (it may wait itself), then continue;
//                            an exception it throws is rethrown at the co_await
//   anything with IsReady()  resume in the first later frame in which IsReady() is true (the
//                            extension point for waits offered by other layers, e.g. requests)
//
// Every wait but a nested Sequence lasts at least until the next frame, so a loop of waits never
// stalls a frame. Waiting sequences are resumed in the frame's sequence step, in the order they
// were started. A sequence ends when its body returns, when it throws (one error line is
// written), when stopped by handle, or when its component's object is deactivated or destroyed.
//
// A coroutine takes its inputs BY VALUE: reference and pointer parameters, and lambda captures,
// may be gone by the time it resumes. Member functions of the owning component may use `this`,
// since the sequence never outlives its component.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace platform {

struct FrameWait {};
struct GameTimeWait {
    float seconds;
};
struct RealTimeWait {
    float seconds;
};
// Not an aggregate on purpose: GCC 12 destroys an aggregate temporary written in a co_await
// operand twice (see until()), a constructed one only once.
struct ConditionWait {
    explicit ConditionWait(std::function<bool()> c) : condition(std::move(c)) {}
    std::function<bool()> condition;
};

inline FrameWait next_frame() {
    return {};
}
inline GameTimeWait seconds(float s) {
    return {s};
}
inline RealTimeWait realtime_seconds(float s) {
    return {s};
}
// GCC 12 destroys an aggregate temporary inside a co_await operand twice (a lambda, or a braced
// struct without constructors; objects made by a constructor or returned by a function are
// fine), so a predicate written in place must own nothing that a destructor releases (capture
// `this` or plain values only); a predicate that holds shared pointers or strings is made a
// named variable first and passed by name.
template <class Predicate>
requires std::is_invocable_r_v<bool, Predicate&> ConditionWait until(Predicate&& condition) {
    static_assert(std::is_lvalue_reference_v<Predicate> ||
                      std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>>,
                  "a predicate written inside co_await must capture nothing with a destructor");
    return ConditionWait(std::function<bool()>(std::forward<Predicate>(condition)));
}

template <class A>
concept ReadyAwaitable = requires(const A& a) {
    { a.IsReady() } -> std::convertible_to<bool>;
};

// Identifies a started sequence; the default value names none.
struct SequenceHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const SequenceHandle&) const = default;
};

class Sequence {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // What a suspended coroutine waits for; the runner arms it (start frame, deadline) right
    // after the coroutine suspends.
    struct Wait {
        enum class Kind { None, Frame, GameTime, RealTime, Condition, Nested };
        Kind kind = Kind::None;
        double duration = 0.0;
        std::function<bool()> condition;
        Handle nested;
        bool armed = false;
        std::uint64_t frame = 0;
        double deadline = 0.0;
    };

    struct promise_type {
        Wait wait;
        // Thrown out of this coroutine's body.
        std::exception_ptr error;
        // Thrown by a nested sequence; rethrown where it was awaited.
        std::exception_ptr childError;

        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }

        auto await_transform(FrameWait) { return Suspend(Wait::Kind::Frame, 0.0); }
        auto await_transform(GameTimeWait w) { return Suspend(Wait::Kind::GameTime, w.seconds); }
        auto await_transform(RealTimeWait w) { return Suspend(Wait::Kind::RealTime, w.seconds); }
        auto await_transform(ConditionWait w) {
            if (!w.condition) {
                w.condition = [] { return true; };
            }
            return Suspend(Wait::Kind::Condition, 0.0, std::move(w.condition));
        }
        auto await_transform(Sequence&& child) { return NestedAwaiter(this, child.Release()); }
        template <ReadyAwaitable A> auto await_transform(A&& awaitable) {
            return ReadyAwaiter<A>{this, std::forward<A>(awaitable)};
        }

    private:
        struct SuspendAwaiter {
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) const noexcept {}
            void await_resume() const noexcept {}
        };

        SuspendAwaiter Suspend(Wait::Kind kind, double duration,
                               std::function<bool()> condition = {}) {
            wait = Wait{};
            wait.kind = kind;
            wait.duration = duration;
            wait.condition = std::move(condition);
            return {};
        }

        // Owns the child until the runner takes it over at suspension.
        struct NestedAwaiter {
            promise_type* parent;
            Handle child;
            NestedAwaiter(promise_type* p, Handle c) : parent(p), child(c) {}
            NestedAwaiter(const NestedAwaiter&) = delete;
            NestedAwaiter& operator=(const NestedAwaiter&) = delete;
            ~NestedAwaiter() {
                if (child) {
                    child.destroy();
                }
            }
            bool await_ready() const noexcept { return !child; }
            void await_suspend(std::coroutine_handle<>) {
                parent->wait = Wait{};
                parent->wait.kind = Wait::Kind::Nested;
                parent->wait.nested = std::exchange(child, nullptr);
            }
            void await_resume() {
                if (parent->childError) {
                    std::rethrow_exception(std::exchange(parent->childError, nullptr));
                }
            }
        };

        template <class A> struct ReadyAwaiter {
            promise_type* owner;
            A awaitable;
            bool await_ready() const noexcept { return false; }
            void await_suspend(std::coroutine_handle<>) {
                owner->Suspend(Wait::Kind::Condition, 0.0,
                               [this] { return static_cast<bool>(awaitable.IsReady()); });
            }
            void await_resume() const noexcept {}
        };
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle(std::exchange(other.handle, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle = std::exchange(other.handle, nullptr);
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    // False for a default-made or moved-from sequence.
    bool Valid() const { return static_cast<bool>(handle); }

    // Hands the coroutine over to a runner, which destroys it when done.
    Handle Release() { return std::exchange(handle, nullptr); }

private:
    explicit Sequence(Handle h) : handle(h) {}
    void Reset() {
        if (handle) {
            handle.destroy();
            handle = nullptr;
        }
    }

    Handle handle;
};

} // namespace platform
