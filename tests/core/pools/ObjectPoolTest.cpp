/*
 * Checks which items the two object pools hand out, keep active and dispose of.
 */
#include <gmock/gmock.h>

#include "core/pools/ObjectPoolFF.h"

using namespace TavrinEngine;
using testing::ElementsAre;

namespace {

TEST(ObjectPoolTest, HandsOutInOrderOfReturnAndShrinksNewestFirst) {
    int made = 0;
    std::vector<int> disposed;
    ObjectPool<int> pool(
        5, [&] { return ++made; }, [&](int item) { disposed.push_back(item); });
    for (int expected : {1, 2, 3, 4, 5, 0}) EXPECT_EQ(pool.Allocate(), expected);
    // The second Free(3) changes nothing. The free items then queue as 3, 1, 5, so the next
    // Allocate gives 3.
    pool.Free(3);
    pool.Free(3);
    pool.FreeOldest(1);
    pool.FreeSome([](int item) { return item == 5; });
    EXPECT_EQ(pool.Allocate(), 3);
    EXPECT_THAT(pool.ActiveList(), ElementsAre(2, 4, 3));

    // Free items go first, the latest returned leading (5, 1), then active ones from the newest
    // (3, 4), which leaves 2.
    pool.Size(1);
    EXPECT_THAT(disposed, ElementsAre(5, 1, 3, 4));
    EXPECT_THAT(pool.ActiveList(), ElementsAre(2));
}

TEST(ObjectPoolTest, TheFastPoolIgnoresObjectsThatAreNotActive) {
    struct Line : IObjectPoolFFItem<Line*> {};
    Line lines[3];
    Line* next = lines;
    ObjectPoolFF<Line*> pool(3, [&] { return next++; });
    pool.Allocate();
    pool.Allocate();
    // lines[2] was not handed out and lines[0] is freed twice, so just one of these calls takes
    // effect.
    for (Line* line : {&lines[2], &lines[0], &lines[0]}) pool.Free(line);
    EXPECT_THAT(pool.ActiveList(), ElementsAre(&lines[1]));
    EXPECT_EQ(pool.FreeCount(), 2);
}

}  // namespace
