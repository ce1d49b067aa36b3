/*
 * Checks list helpers that step around a list, add or remove conditionally, and cut a list into
 * chunks. The chunks are read from the source list only while they are enumerated, so the list has
 * to outlive the enumeration, and changes made to it in between show up.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/Extensions/ContainerExtension.h"

using Engine::ArgumentOutOfRangeException;
using Strings = std::vector<std::string>;

TEST(ContainerExtensionTest, CircularSteps) {
    // Stepping works from the first match: in red, green, red, blue the value "red" is taken at
    // index 0, giving next "green" and, wrapping round, previous "blue". A value not in the list,
    // such as "white", gives the first element as next and the last as previous.
    struct Case {
        Strings list;
        std::string now, next, prev;
    } cases[] = {
        {{"red", "green", "blue"}, "blue", "red", "green"},
        {{"red", "green", "blue"}, "red", "green", "blue"},
        {{"red", "green", "blue"}, "green", "blue", "red"},
        {{"red", "green", "blue"}, "white", "red", "blue"},
        {{"red", "green", "red", "blue"}, "red", "green", "blue"},
        {{"only"}, "only", "only", "only"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ContainerExtension::CircularNext(c.list, c.now), c.next) << c.now;
        EXPECT_EQ(ContainerExtension::CircularPrev(c.list, c.now), c.prev) << c.now;
    }
    const Strings empty;
    EXPECT_THROW(ContainerExtension::CircularNext(empty, "x"), ArgumentOutOfRangeException);
    EXPECT_THROW(ContainerExtension::CircularPrev(empty, "x"), ArgumentOutOfRangeException);
}

TEST(ContainerExtensionTest, RemoveTryAddTryRemove) {
    Strings list = {"red", "green", "blue", "green"};
    // Both occurrences of "green" go, and a value that is not in the list is ignored.
    ContainerExtension::Remove(list, Strings{"green", "green", "white"});
    EXPECT_EQ(list, (Strings{"red", "blue"}));
    // A list cannot be removed from itself. The call throws and leaves the content intact, as the
    // checks below still find "red" and "blue".
    EXPECT_THROW(ContainerExtension::Remove(list, list), Engine::InvalidOperationException);
    EXPECT_FALSE(ContainerExtension::TryAdd(list, "red"));
    EXPECT_TRUE(ContainerExtension::TryAdd(list, "white"));
    EXPECT_EQ(list, (Strings{"red", "blue", "white"}));
    EXPECT_FALSE(ContainerExtension::TryRemove(list, "green"));
    EXPECT_TRUE(ContainerExtension::TryRemove(list, "red"));
    EXPECT_EQ(list, (Strings{"blue", "white"}));
}

TEST(ContainerExtensionTest, SplitIsLazyAndFollowsTheCount) {
    // Runs through the whole enumeration, so a bad chunk size throws here whether the call or the
    // first read detects it.
    auto chunks = [](const std::vector<int>& list, int size) {
        std::vector<std::vector<int>> out;
        for (const auto& chunk : ContainerExtension::Split(list, size)) out.push_back(chunk);
        return out;
    };
    using Chunks = std::vector<std::vector<int>>;
    EXPECT_EQ(chunks({1, 2, 3, 4, 5}, 2), (Chunks{{1, 2}, {3, 4}, {5}}));
    EXPECT_EQ(chunks({}, 2), Chunks{});
    EXPECT_EQ(chunks({1, 2}, 9), (Chunks{{1, 2}}));
    // A size of 0 is an error only when there is an element to place; an empty list yields no
    // chunks and no exception.
    EXPECT_EQ(chunks({}, 0), Chunks{});
    EXPECT_THROW(chunks({1}, 0), ArgumentOutOfRangeException);
    EXPECT_THROW(chunks({1}, -1), ArgumentOutOfRangeException);

    std::vector<int> growing = {1, 2, 3};
    auto split = ContainerExtension::Split(growing, 2);
    growing.push_back(4);  // nothing was read at the call
    auto it = split.begin();
    EXPECT_EQ(*it, (std::vector<int>{1, 2}));
    // Growing the list mid-enumeration may reallocate its storage, and the enumeration must
    // survive that. The second chunk still starts at 3, and the new 5 and 6 form a third one.
    growing.push_back(5);
    growing.push_back(6);
    ++it;
    EXPECT_EQ(*it, (std::vector<int>{3, 4}));
    ++it;
    EXPECT_EQ(*it, (std::vector<int>{5, 6}));
    ++it;
    EXPECT_TRUE(it == split.end());
    EXPECT_EQ(*split.begin(), (std::vector<int>{1, 2}));  // a new enumeration starts again
}
