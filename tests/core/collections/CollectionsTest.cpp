/*
 * Checks the list helpers at their edges: random picks, copies that do not fit, missing arrays,
 * resizing and a read-only view whose list can be swapped.
 */
#include <set>

#include "core/collections/ListExtensions.h"
#include "core/collections/ReadOnlyListWrapper.h"
#include "support/EngineTest.h"

using namespace CollectionExtensions;
using testing::ElementsAre;

namespace {

using Collections = EngineTest;
// The gap at 0 would show a pick made from the range of numbers instead of the named values.
ENGINE_ENUM(Side, Left = -1, Right = 1);

// Collects the different results of 200 draws. With six equally likely results, the chance of
// missing one is about 6 * (5/6)^200, far below one in a trillion.
template <class Draw>
auto Outcomes(Draw draw) {
    std::set<decltype(draw())> seen;
    for (int i = 0; i < 200; ++i) seen.insert(draw());
    return seen;
}

TEST_F(Collections, RandomPicksReachAllThatIsAllowed) {
    std::vector list = {1, 2, 3};
    EXPECT_THAT(Outcomes([&] { return GetRandom(list, 2); }), ElementsAre(1, 3));
    EXPECT_THAT(Outcomes([&] { return GetRandom(list, [](int n) { return n > 1; }); }), ElementsAre(2, 3));
    EXPECT_THAT(Outcomes(Extensions::GetRandom<Side>), ElementsAre(Side::Left, Side::Right));
    // The only element is excluded, which leaves the default value.
    EXPECT_EQ(GetRandom(std::vector{7}, 7), 0);
    const auto shuffled = [&] {
        auto copy = list;
        Extensions::Shuffle(copy);
        return copy;
    };
    EXPECT_EQ(Outcomes(shuffled).size(), 6u);
    // Each pick is removed from the list. After three draws it is empty, and the others give 0.
    EXPECT_THAT(Outcomes([&] { return GetRandom(list, true); }), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(list.empty());
}

TEST_F(Collections, CopiesStayWithinBothSides) {
    std::vector list = {1, 2, 3, 2, 5};
    std::array<int, 4> target{};
    // Copies 2 and 5, where the source ends. The next call has room for one value, and a negative
    // start copies nothing.
    SafeCopyTo(list, 3, target, 0, 10);
    SafeCopyTo(list, 0, target, 3, 10);
    SafeCopyTo(list, -1, target, 0, 10);
    EXPECT_THAT(target, ElementsAre(2, 5, 0, 1));

    int common = 0;
    EXPECT_TRUE(Utils::TryGetCommonListElement(list, std::vector{5, 3}, common));
    // The first list's order decides, so 3 comes before 5.
    EXPECT_EQ(common, 3);
    Remove(list, {2, 9});
    // Only the first 2 is removed, and the absent 9 is ignored.
    EXPECT_EQ(Extensions::StringJoin(list, ", "), "1, 3, 2, 5");

    std::optional<std::vector<int>> missing;
    SetLength(missing, 2, 7, false);
    EXPECT_EQ(TakeErrors("array is null"), 1);
    EXPECT_EQ(Extensions::StringJoin(missing, ","), "NULL");
    SetLength(missing, 2, 7, true);
    EXPECT_EQ(Extensions::StringJoin(missing, ","), "7,7");
}

TEST_F(Collections, ResizingReportsEachIndex) {
    std::vector list = {0, 0, 0};
    std::string calls;
    const auto note = [&](char mark) { return [&calls, mark](int index) { calls += mark + std::to_string(index); }; };
    // Growth reports indices upwards and shrinking downwards, each with a pair of calls.
    for (const int count : {5, 3}) SetCount(list, count, 0, note('a'), note('A'), note('r'), note('R'));
    EXPECT_EQ(calls, "a3A3a4A4r4R4r3R3");
    EXPECT_THROW(SetCountAtMost(list, -1), std::out_of_range);
}

TEST_F(Collections, ReadOnlyViewFollowsItsFunctionAndRefusesChanges) {
    const std::vector first = {1}, second = {2, 3};
    const auto* current = &first;
    TavrinEngine::ReadOnlyListWrapper<int> view([&] { return current; });
    EXPECT_EQ(Last(view), 1);
    current = &second;
    EXPECT_THAT(ToArray(view), ElementsAre(2, 3));
    EXPECT_THROW(view.Remove(2), std::logic_error);
}

}  // namespace
