/*
 * Checks access to the ends of a list and the search for the element with the least key. First and
 * Last throw on an empty list, while the OrDefault forms return the element type's default. The
 * search is also measured by counting calls, which pins it to a single pass.
 */
#include <gtest/gtest.h>

#include <array>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "framework/Extensions/QueryExtension.h"
#include "framework/Extensions/SmartEnumerableExtension.h"

using Engine::ArgumentOutOfRangeException;

TEST(QueryExtensionTest, EndsOfLists) {
    const std::vector<int> none;
    const std::vector<int> one = {7};
    const std::array<std::string, 3> three = {"a", "b", "c"};
    EXPECT_FALSE(QueryExtension::Any(none));
    EXPECT_TRUE(QueryExtension::Any(one));
    EXPECT_EQ(QueryExtension::First(one), 7);
    EXPECT_EQ(QueryExtension::Last(one), 7);
    EXPECT_EQ(QueryExtension::First(three), "a");
    EXPECT_EQ(QueryExtension::Last(three), "c");
    EXPECT_EQ(QueryExtension::FirstOrDefault(none), 0);
    EXPECT_EQ(QueryExtension::LastOrDefault(none), 0);
    EXPECT_EQ(QueryExtension::LastOrDefault(three), "c");
    EXPECT_THROW(QueryExtension::First(none), ArgumentOutOfRangeException);
    EXPECT_THROW(QueryExtension::Last(none), ArgumentOutOfRangeException);
}

TEST(QueryExtensionTest, NullReferencesAreElementsToo) {
    const std::vector<std::shared_ptr<int>> empty;
    const std::vector<std::shared_ptr<int>> holdsNull = {nullptr, std::make_shared<int>(1)};
    EXPECT_TRUE(QueryExtension::Any(holdsNull));
    // An empty list and a list that starts with null both return null here; only Any separates
    // them, because it counts elements and not their values.
    EXPECT_EQ(QueryExtension::FirstOrDefault(empty), nullptr);
    EXPECT_EQ(QueryExtension::FirstOrDefault(holdsNull), nullptr);
    EXPECT_EQ(*QueryExtension::LastOrDefault(holdsNull), 1);
    const int raw[] = {4, 5};
    EXPECT_EQ(QueryExtension::Last(raw), 5);
}

TEST(SmartEnumerableExtensionTest, LeastKeyEarliestFirstInOnePass) {
    struct Item {
        int key;
        char name;
    };
    const std::vector<Item> items = {{2, 'a'}, {1, 'b'}, {1, 'c'}};
    const std::list<Item> sequence(items.begin(), items.end());
    // Counting the calls shows the cost: three items need three keys and two comparisons, so a
    // sort or a repeated key lookup would fail the test.
    int keyCalls = 0, compareCalls = 0;
    auto key = [&](const Item& i) {
        ++keyCalls;
        return i.key;
    };
    auto compare = [&](int a, int b) {
        ++compareCalls;
        return a < b ? -1 : a > b ? 1 : 0;
    };
    // Items b and c tie on key 1, and the earlier one wins.
    EXPECT_EQ(SmartEnumerableExtension::FirstOrderElementOrDefault(items, key, compare).name, 'b');
    EXPECT_EQ(keyCalls, 3);
    EXPECT_EQ(compareCalls, 2);
    EXPECT_EQ(SmartEnumerableExtension::FirstOrderElementOrDefault(sequence, key).name, 'b');
    // Turns the order round, so the largest key, 2, comes first and 'a' is chosen.
    auto reverse = [](int a, int b) { return b - a; };
    EXPECT_EQ(SmartEnumerableExtension::FirstOrderElementOrDefault(sequence, key, reverse).name, 'a');

    // The list searches above also went through the counting key function, so the counts must be
    // reset here.
    keyCalls = compareCalls = 0;
    // With no items the result is a default Item with key 0, and the key function is never called.
    // A single item below has its key read once but is compared with nothing.
    EXPECT_EQ(SmartEnumerableExtension::FirstOrderElementOrDefault(std::vector<Item>{}, key, compare).key, 0);
    EXPECT_EQ(keyCalls, 0);
    EXPECT_EQ(
        SmartEnumerableExtension::FirstOrderElementOrDefault(std::list<Item>{{5, 'z'}}, key, compare).name,
        'z');
    EXPECT_EQ(keyCalls, 1);
    EXPECT_EQ(compareCalls, 0);
}
