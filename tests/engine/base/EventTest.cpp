/*
 * Checks the base types that let objects refer to each other without owning each other. A Ref
 * notices the end of its target, an Event drops listeners whose owner is gone, even while it is
 * being called, and the log may be used from its own listeners. Enum names are converted both ways
 * as well.
 */
#include "engine/base/Event.h"

#include "engine/base/Enum.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

struct Counter : Object {
    void Add(int amount) { total += amount; }
    void Subtract(int amount) { total -= amount; }

    int total = 0;
};

ENGINE_ENUM(Sparse, Unknown = -1, First, Far = 1000, Next);

}  // namespace

TEST(Ref, ReadsAsNullOnceItsTargetIsGoneEvenWhenTheSlotIsReused) {
    auto counter = std::make_unique<Counter>();
    const Ref<Counter> ref = counter.get();
    const int id = counter->InstanceId();
    counter = nullptr;
    // The new object may take over the slot of the old one. The reference must still read as null
    // and must not point to the newcomer, though it keeps the old id.
    const Counter successor;

    EXPECT_FALSE(ref);
    EXPECT_EQ(ref, nullptr);
    EXPECT_NE(ref, &successor);
    EXPECT_EQ(ref.Id(), id);
    EXPECT_THROW(ref->Add(1), std::logic_error);
}

TEST(Event, RemovesByOwnerAndMethodAndForgetsDeadOwners) {
    Event<int> event;
    Counter kept;
    auto dying = std::make_unique<Counter>();
    event.Add(&kept, &Counter::Add);
    event.Add(&kept, &Counter::Subtract);
    event.Add(dying.get(), &Counter::Add);
    // Removal needs both owner and method to match, so Add on the same owner stays. The total of 5
    // shows this; with both in place it would be 0.
    event.Remove(&kept, &Counter::Subtract);
    dying = nullptr;

    event(5);
    EXPECT_EQ(kept.total, 5);
    EXPECT_EQ(event.Count(), 1);
}

TEST(Event, ListenersMayChangeOrDestroyTheEventAndTheirOwnersDuringACall) {
    auto event = std::make_unique<Event<int>>();
    auto victim = std::make_unique<Counter>();
    Counter late, last;
    // The first listener adds one, destroys its own owner and then the event that is calling it.
    // The running call must hold on to what it still needs: the dead owner's second listener is
    // skipped, the late one is not called, and the last still is.
    event->Add(victim.get(), [&](int) {
        event->Add(&late, &Counter::Add);
        victim = nullptr;
        event = nullptr;
    });
    event->Add(victim.get(), [](int) { ADD_FAILURE() << "called after its owner died"; });
    event->Add(&last, &Counter::Add);

    (*event)(1);
    EXPECT_EQ(late.total, 0);
    EXPECT_EQ(last.total, 1);
}

TEST(Enum, KnowsSparseValuesBothWays) {
    EXPECT_EQ(EnumName(Sparse::Next), "Next");
    // A value without a name is written as its number. Next follows Far and so is 1001.
    EXPECT_EQ(EnumName(static_cast<Sparse>(7)), "7");
    EXPECT_EQ(TryParseEnum<Sparse>(" First "), Sparse::First);
    EXPECT_EQ(TryParseEnum<Sparse>("1001"), Sparse::Next);
    EXPECT_EQ(TryParseEnum<Sparse>("far", true), Sparse::Far);
    EXPECT_EQ(TryParseEnum<Sparse>("far"), std::nullopt);
}

using LogTest = EngineTest;

TEST_F(LogTest, TracesTellCallSitesApartAndListenersMayLog) {
    // Logging from a listener would call it again without end if nested messages were passed on to
    // it. The two entries expected below also show that they are not recorded here.
    Log::OnMessage().Add([](const LogEntry&) { Log::Info("from a listener"); });
    Log::Info("same");
    Log::Info("same");
    ASSERT_EQ(Logged().size(), 2u);
    // The texts are equal, so just the place of the call can tell the two traces apart.
    EXPECT_NE(Logged()[0].trace, Logged()[1].trace);
    EXPECT_THAT(Logged()[0].trace, testing::HasSubstr("EventTest.cpp"));
}
