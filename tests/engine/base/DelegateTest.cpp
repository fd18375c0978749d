#include "engine/base/Signal.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <optional>

namespace qv {
namespace {

struct Counter : Tracked {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

using Callback = Delegate<void(int)>;

TEST(Delegate, ComparesByObjectAndMethod) {
    Counter a;
    Counter b;
    EXPECT_TRUE(Callback(&a, &Counter::Add) == Callback(&a, &Counter::Add));
    EXPECT_FALSE(Callback(&a, &Counter::Add) == Callback(&b, &Counter::Add));
    EXPECT_FALSE(Callback(&a, &Counter::Add) == Callback(&a, &Counter::Subtract));

    const auto nothing = [](int) {};
    const Callback lambda = nothing;
    EXPECT_TRUE(lambda == Callback(lambda));
    EXPECT_FALSE(lambda == Callback(nothing));
}

// Counts its calls outside itself, so that a faulty call after its destruction would be seen without reading it.
struct Witness : Tracked {
    void Note(int amount) { ms_nTotal += amount; }

    static inline int ms_nTotal = 0;
};

TEST(Delegate, EndsWithItsOwnerAsHandlesDo) {
    Witness::ms_nTotal = 0;
    // The storage outlives the object, so nothing here can reach freed memory even if a delegate failed to end.
    std::optional<Witness> witness(std::in_place);
    int calls = 0;
    const Callback method{&*witness, &Witness::Note};
    const Callback owned{&*witness, [&calls](int) { ++calls; }};
    const Handle<Witness> handle = &*witness;
    method(2);
    owned(0);
    EXPECT_EQ(Witness::ms_nTotal, 2);

    witness.reset();
    method(2);
    owned(0);
    EXPECT_EQ(std::pair(Witness::ms_nTotal, calls), std::pair(2, 1));
    EXPECT_FALSE(method || owned || handle);
    EXPECT_THROW(handle->Note(1), MissingReference);
}

TEST(Delegate, MayBeClearedDuringItsOwnCall) {
    Action action;
    std::string seen;
    action = [&action, &seen, text = std::string(40, 'x')] {
        action = nullptr;
        seen = text;
    };
    action();
    EXPECT_EQ(seen, std::string(40, 'x'));
}

TEST(Signal, SurvivesListenersThatFailOrChangeTheList) {
    LogCapture log;
    Signal<int> signal;
    Counter removed;
    Counter kept;
    Counter added;
    signal.Add([&](int) {
        signal.Remove({&removed, &Counter::Add});
        signal.Add({&added, &Counter::Add});
        throw std::runtime_error("broken listener");
    });
    signal.Add({&removed, &Counter::Add});
    signal.Add({&kept, &Counter::Add});

    signal.Emit(1);
    EXPECT_EQ(std::tuple(removed.total, kept.total, added.total), std::tuple(0, 1, 0));
    EXPECT_TRUE(log.TakeProblem("broken listener"));
}

} // namespace
} // namespace qv
