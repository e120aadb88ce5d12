/*
 * Checks that RecentItems, a buffer of fixed capacity, returns its latest items oldest first and
 * is empty after Take or Clear.
 */
#include "engine/core/RecentItems.h"

#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RecentItemsTest, KeepsTheLatestOldestFirstAcrossTakesAndWraps) {
    RecentItems<std::string, 3> items;
    for (const char* item : {"a", "b", "c", "d"}) items.Add(item);
    EXPECT_EQ(items.Take(), (std::vector<std::string>{"b", "c", "d"}));
    EXPECT_EQ(items.Size(), 0u);
    items.Add("e");
    items.Add("f");
    EXPECT_EQ(items.Take(), (std::vector<std::string>{"e", "f"}));
    // Five items for three places push out "g" and "h", this time after two takes have emptied the
    // buffer.
    for (const char* item : {"g", "h", "i", "j", "k"}) items.Add(item);
    EXPECT_EQ(items.Take(), (std::vector<std::string>{"i", "j", "k"}));
}

TEST(RecentItemsTest, ClearDropsWhatWasKept) {
    RecentItems<int, 2> items;
    items.Add(1);
    items.Clear();
    items.Add(2);
    EXPECT_EQ(items.Take(), (std::vector<int>{2}));
}

} // namespace
} // namespace engine
