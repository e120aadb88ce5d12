/*
 * Checks the corners, centre and size that Rect derives from a minimum corner, a width and a
 * height, and which edges count as inside.
 */
#include "engine/math/Rect.h"

#include "tests/engine/math/MathPrinters.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(RectTest, EdgesCentreAndSize) {
    const Rect rect{10.0f, 20.0f, 30.0f, 40.0f};
    EXPECT_EQ(rect.Min(), Vector2(10.0f, 20.0f));
    EXPECT_EQ(rect.Max(), Vector2(40.0f, 60.0f));
    EXPECT_EQ(rect.Center(), Vector2(25.0f, 40.0f));
    EXPECT_EQ(rect.Size(), Vector2(30.0f, 40.0f));
}

TEST(RectTest, ContainsIncludesTheMinimumEdgesOnly) {
    // Because the maximum edges are left out, two rects side by side cannot both claim a point on
    // their common edge.
    const Rect rect{10.0f, 20.0f, 30.0f, 40.0f};
    const struct {
        Vector2 Point;
        bool Expected;
    } cases[] = {
        {{10.0f, 20.0f}, true},  {{25.0f, 40.0f}, true},  {{39.999f, 59.999f}, true},
        {{40.0f, 30.0f}, false}, {{20.0f, 60.0f}, false}, {{9.999f, 30.0f}, false}, {{20.0f, 19.999f}, false},
    };
    for (const auto& c : cases) EXPECT_EQ(rect.Contains(c.Point), c.Expected) << c.Point;
}
