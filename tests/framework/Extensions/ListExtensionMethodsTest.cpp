/*
 * Checks searching by predicate or value and swapping by index on plain vectors. A search without
 * a match reports it through a default value, an empty list or -1, whereas a bad swap index
 * throws.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "framework/Extensions/ListExtensionMethods.h"

TEST(ListExtensionMethodsTest, FindFindAllExistsIndexOf) {
    const std::vector<int> numbers = {4, 7, 10, 7};
    auto odd = [](int v) { return v % 2 != 0; };
    EXPECT_EQ(ListExtensionMethods::Find(numbers, odd), 7);
    // No match returns the element type's default, here 0, which looks the same as a found 0;
    // Exists can tell the two apart.
    EXPECT_EQ(ListExtensionMethods::Find(numbers, [](int v) { return v > 99; }), 0);
    EXPECT_EQ(ListExtensionMethods::FindAll(numbers, odd), (std::vector<int>{7, 7}));
    EXPECT_TRUE(ListExtensionMethods::Exists(numbers, odd));
    EXPECT_FALSE(ListExtensionMethods::Exists(std::vector<int>{}, odd));
    // With 7 at indexes 1 and 3, the first one is reported.
    EXPECT_EQ(ListExtensionMethods::IndexOf(numbers, 7), 1);
    EXPECT_EQ(ListExtensionMethods::IndexOf(numbers, 8), -1);
    EXPECT_EQ(ListExtensionMethods::IndexOf(std::vector<int>{}, 8), -1);
    const std::vector<std::shared_ptr<std::string>> refs = {std::make_shared<std::string>("a")};
    // For pointers the default is null. The predicate dereferences its argument, so this works
    // only because the list holds no null.
    EXPECT_EQ(ListExtensionMethods::Find(refs, [](const auto& s) { return *s == "b"; }), nullptr);
}

TEST(ListExtensionMethodsTest, Swap) {
    std::vector<std::string> list = {"a", "b", "c"};
    ListExtensionMethods::Swap(list, 0, 2);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    ListExtensionMethods::Swap(list, 1, 1);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
    // Index 3 equals the size and is already out of range. Neither failing call changes the list,
    // as the last check shows.
    EXPECT_THROW(ListExtensionMethods::Swap(list, 0, 3), Engine::ArgumentOutOfRangeException);
    EXPECT_THROW(ListExtensionMethods::Swap(list, -1, 0), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(list, (std::vector<std::string>{"c", "b", "a"}));
}
