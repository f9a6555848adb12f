/*
 * Checks which waiting functions a full BoundedQueue gives up and in what order the rest come out.
 * Functions are pushed under a group number and write their label into a shared list when they
 * run, so comparing that list with the pushing order shows what was dropped. Nothing runs inside
 * the queue itself: take hands the functions over and the test calls them.
 */
#include "engine/director/BoundedQueue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using engine::BoundedQueue;

namespace {

// A function that appends its label (group letter and number, "a3") to `ran`.
std::function<void()> labelled(std::vector<std::string>& ran, std::string label) {
    // The label is copied into the function, but the list is held by reference, so it must outlive
    // every function that is still to be called.
    return [&ran, label] { ran.push_back(label); };
}

struct FullQueueCase {
    const char* name;
    std::vector<std::string> pushed; // "a1": group 'a', number 1, in pushing order
    std::vector<std::string> kept;   // what runs, in order
};

class BoundedQueueFull : public ::testing::TestWithParam<FullQueueCase> {};

TEST_P(BoundedQueueFull, DropsOnlyWhatALaterOneOfItsGroupSupersedes) {
    const FullQueueCase& c = GetParam();
    BoundedQueue queue(4);
    std::vector<std::string> ran;
    for (const std::string& label : c.pushed)
        queue.push(label[0], labelled(ran, label));
    EXPECT_LE(queue.size(), 4u);
    // Asking for far more than the capacity of 4 empties the queue in one go.
    for (auto& fn : queue.take(1000))
        fn();
    EXPECT_EQ(ran, c.kept);
    // Each push beyond the capacity costs exactly one function, so the drop count must equal
    // pushed minus kept, for example 7 - 4 = 3 in the flood case.
    EXPECT_EQ(queue.dropped(), c.pushed.size() - c.kept.size());
}

// In the third case a1, b1, b2, b3 fill the queue and c1 has no older one of its group to replace.
// Group b has the most waiting, so b1 goes. In the flood case a4, a5 and a6 push out a1, a2 and a3
// in turn, and b1 stays although it is older than most of what is left.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoundedQueueFull,
    ::testing::Values(FullQueueCase{"BelowCapacityAllStayInOrder", {"a1", "b1", "a2"}, {"a1", "b1", "a2"}},
                      FullQueueCase{"FullDropsTheOldestOfItsOwnGroup",
                                    {"a1", "b1", "a2", "c1", "a3"},
                                    {"b1", "a2", "c1", "a3"}},
                      FullQueueCase{"NoneOfItsGroupWaitingDropsTheOldestOfTheFullest",
                                    {"a1", "b1", "b2", "b3", "c1"},
                                    {"a1", "b2", "b3", "c1"}},
                      FullQueueCase{"AFloodOfOneGroupKeepsItsNewest",
                                    {"a1", "b1", "a2", "a3", "a4", "a5", "a6"},
                                    {"b1", "a4", "a5", "a6"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoundedQueue, TakeHandsOutTheOldestAndLeavesTheRest) {
    BoundedQueue queue(8);
    std::vector<std::string> ran;
    for (const char* label : {"a1", "b1", "a2"})
        queue.push(label[0], labelled(ran, label));
    for (auto& fn : queue.take(2))
        fn();
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b1"}));
    EXPECT_EQ(queue.size(), 1u);
    EXPECT_FALSE(queue.empty());
    // One function is left, so asking for two returns just that one.
    for (auto& fn : queue.take(2))
        fn();
    EXPECT_EQ(ran, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_TRUE(queue.empty());
    EXPECT_TRUE(queue.take(2).empty());
}

TEST(BoundedQueue, TheLastOfEveryGroupSurvivesAnyFlood) {
    BoundedQueue queue(16);
    std::vector<std::string> ran;
    // Group a floods, b to d come now and then, e only once, early.
    std::string last[5];
    for (int i = 0; i < 5000; ++i) {
        // Seven pushes make a round: remainders 0 to 3 go to group a, and 4, 5 and 6 to b, c and
        // d. The exception is i == 3, which goes to e, so e3 has to survive nearly 5000 later
        // pushes.
        const int group = i == 3 ? 4 : (i % 7 < 4 ? 0 : i % 7 - 3);
        const std::string label = std::string(1, static_cast<char>('a' + group)) + std::to_string(i);
        // Overwritten on each push, so after the loop it holds the newest label of each group, the
        // one that must not be lost.
        last[group] = label;
        queue.push(group, labelled(ran, label));
        ASSERT_LE(queue.size(), 16u);
    }
    for (auto& fn : queue.take(1000))
        fn();
    for (const std::string& label : last) {
        if (!label.empty()) {
            EXPECT_NE(std::find(ran.begin(), ran.end(), label), ran.end()) << label;
        }
    }
    // Labels carry their push index after the group letter. It is compared as a number, because as
    // text "10" would sort before "9".
    EXPECT_TRUE(std::is_sorted(ran.begin(), ran.end(), [](const std::string& a, const std::string& b) {
        return std::stoi(a.substr(1)) < std::stoi(b.substr(1));
    })) << "the survivors keep their order";
}

} // namespace
