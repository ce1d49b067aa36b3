#include <gtest/gtest.h>

#include "engine/core/Debug.h"
#include "game/Utilities/JsonHelper.h"

namespace Demo {
struct Point {
    int x = 0;
    std::string name;
    bool operator==(const Point&) const = default;
    static void Reflect(Engine::TypeBuilder<Point>& t) {
        t.Field("x", &Point::x);
        t.Field("name", &Point::name);
    }
};
}  // namespace Demo

namespace JsonHelper = Tarn::JsonHelper;

TEST(JsonHelperTest, ArraysTravelInsideItems) {
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{}), R"({"Items":[]})");
    EXPECT_TRUE(JsonHelper::FromJson<int>(R"({"Items":[]})").empty());
    const std::vector<Demo::Point> points{{1, "一"}, {2, "b"}};
    const std::string text = JsonHelper::ToJson(points);
    EXPECT_EQ(text, R"({"Items":[{"x":1,"name":"一"},{"x":2,"name":"b"}]})");
    EXPECT_EQ(JsonHelper::FromJson<Demo::Point>(text), points);
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2}, true),
              "{\n    \"Items\": [\n        1,\n        2\n    ]\n}");
    EXPECT_EQ(JsonHelper::ToJson(std::vector<int>{1, 2}, false), R"({"Items":[1,2]})");
}

TEST(JsonHelperTest, MalformedTextGivesAnEmptyArrayAndALogLine) {
    Engine::LogCapture log;
    EXPECT_TRUE(JsonHelper::FromJson<int>("{\"Items\":[1,").empty());
    EXPECT_EQ(log.Count(Engine::LogType::Error), 1u);
    EXPECT_TRUE(JsonHelper::FromJson<int>(R"({"Other":[1]})").empty());  // no Items: the default
}
