/*
 * Compares CachedCast with dynamic_cast, which serves as the reference, over classes that differ
 * in layout. The answers are remembered, so the casts are repeated in rounds: the first finds
 * them, and later ones may reuse them. Many extra classes crowd the store, so that forgotten
 * answers have to be found again.
 */
#include "engine/base/Cast.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {

struct Base {
    virtual ~Base() = default;
};
// Unrelated to Base, so getting here from a Base pointer is a cast across the object, possible
// only where its full class has both.
struct Listener {
    virtual ~Listener() = default;
    int heard = 0;
};
struct Plain : Base {};
struct Heard : Base, Listener {};  // its Listener lies past its Base
struct Louder : Heard {};
// Two of Part, each with its Base: which one a pointer is to decides which Part a cast finds.
struct Part : Base {};
struct LeftPart : Part {};
struct RightPart : Part {};
struct Pair : LeftPart, RightPart {};
// More classes than the answers kept, to push one another out.
template <int N>
struct Numbered : Base {};

template <int... N>
std::vector<Base*> Numbers(std::integer_sequence<int, N...>) {
    // The objects are static because the returned pointers outlive the call. Each number makes a
    // class of its own.
    static std::tuple<Numbered<N>...> objects;
    return {&std::get<Numbered<N>>(objects)...};
}

}  // namespace

TEST(CastTest, FindsWhatDynamicCastFindsForEachClassAndEachBase) {
    Plain plain;
    Heard heard;
    Louder louder;
    Pair pair;
    // The two pointers into pair have the same full class but different places in it. An answer
    // remembered by class alone would give the wrong Part for one of them. The null pointer must
    // simply give null.
    std::vector<Base*> objects = {&plain,
                                  &heard,
                                  &louder,
                                  static_cast<Base*>(static_cast<LeftPart*>(&pair)),
                                  static_cast<Base*>(static_cast<RightPart*>(&pair)),
                                  nullptr};
    std::ranges::copy(Numbers(std::make_integer_sequence<int, 80>()), std::back_inserter(objects));
    for (int round = 0; round < 3; ++round) {
        for (Base* object : objects) {
            EXPECT_EQ(CachedCast<Listener>(object), dynamic_cast<Listener*>(object));
            EXPECT_EQ(CachedCast<const Heard>(object), dynamic_cast<const Heard*>(object));
            EXPECT_EQ(CachedCast<Part>(object), dynamic_cast<Part*>(object));
            EXPECT_EQ(CachedCast<LeftPart>(object), dynamic_cast<LeftPart*>(object));
            EXPECT_EQ(CachedCast<Numbered<7>>(object), dynamic_cast<Numbered<7>*>(object));
        }
    }
    // Names the expected address outright: from the right-hand Base, the Part found must be the
    // right-hand one.
    EXPECT_EQ(CachedCast<Part>(objects[4]), static_cast<Part*>(static_cast<RightPart*>(&pair)));

    // This pointer does not lie at the start of the object, so the way back to Louder needs an
    // offset, and Plain must be refused.
    Listener* listener = &louder;
    for (int round = 0; round < 2; ++round) {
        EXPECT_EQ(CachedCast<Louder>(listener), &louder);
        EXPECT_EQ(CachedCast<Base>(listener), static_cast<Base*>(&louder));
        EXPECT_EQ(CachedCast<Plain>(listener), nullptr);
    }
}
