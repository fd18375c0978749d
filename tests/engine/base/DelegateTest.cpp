#include "engine/base/Signal.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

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

TEST(Delegate, EndsWithItsOwnerAsHandlesDo) {
    auto counter = std::make_unique<Counter>();
    int calls = 0;
    const Callback method{counter.get(), &Counter::Add};
    const Callback owned{counter.get(), [&calls](int) { ++calls; }};
    const Handle<Counter> handle = counter.get();
    method(2);
    owned(0);
    EXPECT_EQ(handle->total, 2);

    counter.reset();
    method(2);
    owned(0);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(method || owned || handle);
    EXPECT_THROW(handle->Add(1), MissingReference);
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
