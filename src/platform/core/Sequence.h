// Timed sequences: C++20 coroutines returning `Sequence`, run by the engine on behalf of a
// component (Component::StartSequence). Inside one, `co_await` any of:
//
//   next_frame()             resume in the next frame
//   seconds(s)               resume in the first later frame whose game time has advanced by s
//   realtime_seconds(s)      the same in real time (unaffected by the fixed frame time)
//   until(predicate)         resume in the first later frame in which predicate() is true
//   until(predicate, limit)  the same, or once `limit` (seconds(s) or realtime_seconds(s)) has
//                            passed, whichever comes first; gives true when predicate() held,
//                            false when the time ran out
//   another Sequence         run it to completion now (it may wait itself), then continue;
//                            an exception it throws is rethrown at the co_await
//   a Task<T>                the same, and the co_await gives the T the task co_returns
//   anything with IsReady()  resume in the first later frame in which IsReady() is true (the
//                            extension point for waits offered by other layers, e.g. requests)
//
// A Task<T> is a sequence that ends with a value: a coroutine returning Task<T> may wait like
// any sequence and ends with `co_return value;`. It runs only when awaited, as part of the
// sequence that awaits it, so it stops with that sequence (and its owner) like any part of it.
//
// Every wait but a nested sequence or task lasts at least until the next frame, so a loop of
// waits never stalls a frame. Waiting sequences are resumed in the frame's sequence step, in the
// order they were started. A sequence ends when its body returns, when it throws (one error line
// is written), when stopped by handle, or when its component's object is deactivated or
// destroyed.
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
#include <optional>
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

// Which clock a time limit is measured on.
enum class WaitClock { None, GameTime, RealTime };

// Not an aggregate on purpose: GCC 12 destroys an aggregate temporary written in a co_await
// operand twice (see until()), a constructed one only once.
struct ConditionWait {
    explicit ConditionWait(std::function<bool()> c) : condition(std::move(c)) {}
    ConditionWait(std::function<bool()> c, WaitClock clock, float seconds)
        : condition(std::move(c)), limitClock(clock), limitSeconds(seconds) {}
    std::function<bool()> condition;
    WaitClock limitClock = WaitClock::None;
    float limitSeconds = 0.0f;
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

namespace detail {
template <class Predicate> std::function<bool()> CheckedPredicate(Predicate&& condition) {
    static_assert(std::is_lvalue_reference_v<Predicate> ||
                      std::is_trivially_destructible_v<std::remove_cvref_t<Predicate>>,
                  "a predicate written inside co_await must capture nothing with a destructor");
    return std::function<bool()>(std::forward<Predicate>(condition));
}
} // namespace detail

// GCC 12 destroys an aggregate temporary inside a co_await operand twice (a lambda, or a braced
// struct without constructors; objects made by a constructor or returned by a function are
// fine), so a predicate written in place must own nothing that a destructor releases (capture
// `this` or plain values only); a predicate that holds shared pointers or strings is made a
// named variable first and passed by name.
template <class Predicate>
requires std::is_invocable_r_v<bool, Predicate&> ConditionWait until(Predicate&& condition) {
    return ConditionWait(detail::CheckedPredicate(std::forward<Predicate>(condition)));
}
template <class Predicate>
requires std::is_invocable_r_v<bool, Predicate&> ConditionWait until(Predicate&& condition,
                                                                     GameTimeWait limit) {
    return ConditionWait(detail::CheckedPredicate(std::forward<Predicate>(condition)),
                         WaitClock::GameTime, limit.seconds);
}
template <class Predicate>
requires std::is_invocable_r_v<bool, Predicate&> ConditionWait until(Predicate&& condition,
                                                                     RealTimeWait limit) {
    return ConditionWait(detail::CheckedPredicate(std::forward<Predicate>(condition)),
                         WaitClock::RealTime, limit.seconds);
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

class Sequence;
template <class T> class Task;

namespace detail {

struct SequencePromise;

// What a suspended coroutine waits for; the runner arms it (start frame, deadline) right after
// the coroutine suspends.
struct SequenceWait {
    enum class Kind { None, Frame, GameTime, RealTime, Condition, Nested };
    Kind kind = Kind::None;
    double duration = 0.0;
    std::function<bool()> condition;
    // A condition wait's time limit: its clock (None for no limit), and `duration` its length.
    WaitClock limitClock = WaitClock::None;
    SequencePromise* nested = nullptr;
    bool armed = false;
    std::uint64_t frame = 0;
    double deadline = 0.0;
    // Set by the runner when a condition wait ended because its time ran out.
    bool timedOut = false;
};

// What every sequence and task coroutine has: the wait it asks for, its error, and the waits it
// may await. The runner drives coroutines through this part alone.
struct SequencePromise {
    SequenceWait wait;
    // Thrown out of this coroutine's body.
    std::exception_ptr error;
    // Thrown by a nested sequence or task; rethrown where it was awaited.
    std::exception_ptr childError;
    // This coroutine; set when it is made.
    std::coroutine_handle<> self;

    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    auto await_transform(FrameWait) { return Suspend(SequenceWait::Kind::Frame, 0.0); }
    auto await_transform(GameTimeWait w) {
        return Suspend(SequenceWait::Kind::GameTime, w.seconds);
    }
    auto await_transform(RealTimeWait w) {
        return Suspend(SequenceWait::Kind::RealTime, w.seconds);
    }
    auto await_transform(ConditionWait w) {
        if (!w.condition) {
            w.condition = [] { return true; };
        }
        Suspend(SequenceWait::Kind::Condition, w.limitSeconds, std::move(w.condition));
        wait.limitClock = w.limitClock;
        return ConditionAwaiter{this};
    }
    auto await_transform(Sequence&& child);
    template <class T> auto await_transform(Task<T>&& child);
    template <ReadyAwaitable A> auto await_transform(A&& awaitable) {
        return ReadyAwaiter<A>{this, std::forward<A>(awaitable)};
    }

    struct SuspendAwaiter {
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    // True when the condition held, false when its time limit ran out first.
    struct ConditionAwaiter {
        SequencePromise* owner;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        bool await_resume() const noexcept { return !owner->wait.timedOut; }
    };

    template <class A> struct ReadyAwaiter {
        SequencePromise* owner;
        A awaitable;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) {
            owner->Suspend(SequenceWait::Kind::Condition, 0.0,
                           [this] { return static_cast<bool>(awaitable.IsReady()); });
        }
        void await_resume() const noexcept {}
    };

    SuspendAwaiter Suspend(SequenceWait::Kind kind, double duration,
                           std::function<bool()> condition = {}) {
        wait = SequenceWait{};
        wait.kind = kind;
        wait.duration = duration;
        wait.condition = std::move(condition);
        return {};
    }
};

// Where the awaiting coroutine keeps a task's value; nothing for a sequence.
template <class Result> struct ResultSlot { std::optional<Result> value; };
template <> struct ResultSlot<void> {};

// Awaits a nested sequence or task: owns the child until the runner takes it over at
// suspension, and hands the awaiting coroutine the child's error or, for a task, its value.
template <class ChildPromise, class Result> class NestedAwaiter {
public:
    NestedAwaiter(SequencePromise* p, ChildPromise* c) : parent(p), child(c) {}
    NestedAwaiter(const NestedAwaiter&) = delete;
    NestedAwaiter& operator=(const NestedAwaiter&) = delete;
    ~NestedAwaiter() {
        if (child) {
            child->self.destroy();
        }
    }

    bool await_ready() const noexcept { return !child; }
    void await_suspend(std::coroutine_handle<>) {
        if constexpr (!std::is_void_v<Result>) {
            child->destination = &result.value;
        }
        parent->wait = SequenceWait{};
        parent->wait.kind = SequenceWait::Kind::Nested;
        parent->wait.nested = std::exchange(child, nullptr);
    }
    Result await_resume() {
        if (parent->childError) {
            std::rethrow_exception(std::exchange(parent->childError, nullptr));
        }
        if constexpr (!std::is_void_v<Result>) {
            return std::move(*result.value);
        }
    }

private:
    SequencePromise* parent;
    ChildPromise* child;
    ResultSlot<Result> result;
};

} // namespace detail

class Sequence {
public:
    struct promise_type : detail::SequencePromise {
        Sequence get_return_object() {
            self = std::coroutine_handle<promise_type>::from_promise(*this);
            return Sequence(this);
        }
        void return_void() {}
    };

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            promise = std::exchange(other.promise, nullptr);
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    ~Sequence() { Reset(); }

    // False for a default-made or moved-from sequence.
    bool Valid() const { return promise != nullptr; }

    // Hands the coroutine over to a runner, which destroys it when done.
    detail::SequencePromise* Release() { return std::exchange(promise, nullptr); }

private:
    explicit Sequence(promise_type* p) : promise(p) {}
    void Reset() {
        if (promise) {
            promise->self.destroy();
            promise = nullptr;
        }
    }

    promise_type* promise = nullptr;
};

template <class T> class Task {
    static_assert(!std::is_reference_v<T> && !std::is_void_v<T>,
                  "a task gives a value; a sequence without one is a Sequence");

public:
    struct promise_type : detail::SequencePromise {
        // Where the awaiting coroutine keeps the value; set before this task first runs.
        std::optional<T>* destination = nullptr;

        Task get_return_object() {
            self = std::coroutine_handle<promise_type>::from_promise(*this);
            return Task(this);
        }
        void return_value(T value) { destination->emplace(std::move(value)); }
    };

    Task(Task&& other) noexcept : promise(std::exchange(other.promise, nullptr)) {}
    Task& operator=(Task&&) = delete;
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() {
        if (promise) {
            promise->self.destroy();
        }
    }

    // Hands the coroutine over to the awaiting sequence.
    promise_type* Release() { return std::exchange(promise, nullptr); }

private:
    explicit Task(promise_type* p) : promise(p) {}
    promise_type* promise = nullptr;
};

inline auto detail::SequencePromise::await_transform(Sequence&& child) {
    return NestedAwaiter<SequencePromise, void>(this, child.Release());
}

template <class T> auto detail::SequencePromise::await_transform(Task<T>&& child) {
    return NestedAwaiter<typename Task<T>::promise_type, T>(this, child.Release());
}

} // namespace platform
