#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/Utilities/ReactiveStack.h"

using Tarn::ReactiveStack;

TEST(ReactiveStackTest, PushPeekAndPopAtTheEndAsAddsAndRemoves) {
    ReactiveStack<std::string> stack;
    std::vector<std::string> seen;
    stack.ObserveAdd().Subscribe([&](const auto& e) { seen.push_back("+" + e.Value); });
    stack.ObserveRemove().Subscribe([&](const auto& e) { seen.push_back("-" + e.Value); });
    EXPECT_FALSE(stack.Peek().has_value());
    for (const char* s : {"A", "B", "A"}) stack.Push(s);
    EXPECT_EQ("A", stack.Peek());
    EXPECT_EQ("A", stack.Pop());
    EXPECT_EQ((std::vector<std::string>{"A", "B"}), stack.Items());
    EXPECT_EQ((std::vector<std::string>{"+A", "+B", "+A", "-A"}), seen);
}

TEST(ReactiveStackTest, PopOnAnEmptyStackThrows) {
    ReactiveStack<int> empty;
    try {
        empty.Pop();
        FAIL() << "expected a throw";
    } catch (const Engine::ArgumentOutOfRangeException& e) {
        EXPECT_STREQ("Stack is empty and you are trying to pop", e.what());
    }
    // An empty handle on top reads as an empty stack.
    ReactiveStack<std::shared_ptr<int>> handles;
    handles.Push(nullptr);
    EXPECT_FALSE(handles.Peek().has_value());
    EXPECT_THROW(handles.Pop(), Engine::ArgumentOutOfRangeException);
    EXPECT_EQ(1, handles.Count());
}
