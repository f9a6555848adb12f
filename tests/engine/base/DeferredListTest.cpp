/*
 * Exercises a DeferredList whose entries change while it is being walked. The tick() helper
 * brackets one walk with beginTick and endTick and calls an optional hook on each visited entry.
 * New entries wait for the end of the tick, and removed ones are only marked until then, so
 * references into the list hold during the walk.
 */
#include "engine/base/DeferredList.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

struct Item {
    int id = 0;
    std::unique_ptr<int> payload = std::make_unique<int>(0); // move-only, like the real entries
    bool removed = false;
};

// A list and a walk that records the ids one tick visits, letting a hook change the list mid-walk.
class DeferredListTest : public ::testing::Test {
protected:
    std::vector<int> tick(const std::function<void(Item&)>& during = {}) {
        std::vector<int> visited;
        list.beginTick();
        std::vector<Item>& entries = list.entries();
        // The hook holds a reference into this storage; a reallocation during the walk would leave
        // it dangling.
        const Item* first = entries.data();
        for (std::size_t i = 0, n = entries.size(); i < n; ++i) {
            // Entries removed earlier in the same walk are still in the vector and must be skipped
            // here.
            if (entries[i].removed)
                continue;
            visited.push_back(entries[i].id);
            if (during)
                during(entries[i]);
        }
        EXPECT_EQ(list.entries().data(), first) << "the walked entries never move during a tick";
        list.endTick();
        return visited;
    }
    Item* find(int id) {
        return list.findLive([id](const Item& item) { return item.id == id; });
    }

    engine::DeferredList<Item> list;
};

TEST_F(DeferredListTest, EntryAddedAndRemovedInTheSameTickNeverJoins) {
    list.add({1});
    const auto visited = tick([&](Item&) {
        list.add({2});
        EXPECT_EQ(list.liveCount(), 2u) << "pending entries count as live";
        list.markRemoved(*find(2));
        EXPECT_EQ(find(2), nullptr);
    });
    EXPECT_EQ(visited, (std::vector<int>{1}));
    EXPECT_EQ(tick(), (std::vector<int>{1}));
    // The raw size shows that entry 2 was dropped, not merely kept with its mark.
    EXPECT_EQ(list.entries().size(), 1u);
}

TEST_F(DeferredListTest, ClearDuringATickKeepsTheRunningEntryUntilItEnds) {
    list.add({1});
    list.add({2});
    int payloadSeen = -1;
    const auto visited = tick([&](Item& item) {
        list.add({3});
        // This hits three states at once: entry 1 is running, 2 is not yet visited and 3 is
        // pending.
        list.clear();
        payloadSeen = *item.payload; // the running entry is still intact
    });
    EXPECT_EQ(visited, (std::vector<int>{1}));
    EXPECT_EQ(payloadSeen, 0);
    EXPECT_EQ(list.liveCount(), 0u);
    EXPECT_TRUE(list.entries().empty());
    EXPECT_TRUE(tick().empty());
}

} // namespace
