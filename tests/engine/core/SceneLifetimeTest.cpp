#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Templates.h"

using namespace engine;

namespace {

// Run under the address sanitizer in CI: a scene that remembered "the current scene" would read
// freed memory here once the older scene went first.
TEST(SceneLifetimeTest, ScenesDestroyedOldestFirstLeaveEachCopyInItsParentsScene) {
    Templates::Register("Tests/Probe", [](SceneObject* parent) { return parent->GetScene().CreateObject("Probe", parent); });
    auto older = std::make_unique<Scene>();
    auto newer = std::make_unique<Scene>();
    older->CreateObject("Root");
    SceneObject* newerRoot = newer->CreateObject("Root");
    older.reset();

    SceneObject* copy = Templates::Instantiate("Tests/Probe", newerRoot);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(&copy->GetScene(), newer.get());
    EXPECT_EQ(newer->Find("Root/Probe"), copy);
    newer.reset();

    Scene later;
    SceneObject* laterCopy = Templates::Instantiate("Tests/Probe", later.CreateObject("Root"));
    ASSERT_NE(laterCopy, nullptr);
    EXPECT_EQ(&laterCopy->GetScene(), &later);
}

} // namespace
