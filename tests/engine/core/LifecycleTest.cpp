/*
 * Ticks a Scene by hand and checks which component callbacks run, in what order and in which
 * frame. Recorder components append tag.event strings to one shared list, and the callback tests
 * compare it with the expected sequence, so a missing, extra or misplaced call fails. Other checks
 * read the object tree itself: sibling order, paths, lookups and the single instance. The fixture
 * clears the list and resets the static Time and Input state before a test body runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/SingleInstance.h"
#include "engine/core/Time.h"

using namespace engine;

namespace {

// Outlives the fixtures, so SetUp must clear it or entries from an earlier test would break the
// next comparison.
std::vector<std::string> calls;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : _tag(std::move(tag)) {}
    int Updates = 0;

protected:
    void OnCreate() override { calls.push_back(_tag + ".create"); }
    void OnEnable() override { calls.push_back(_tag + ".enable"); }
    void Start() override { calls.push_back(_tag + ".start"); }
    void Update() override {
        ++Updates;
        calls.push_back(_tag + ".update");
    }
    void LateUpdate() override { calls.push_back(_tag + ".late"); }
    void OnDisable() override { calls.push_back(_tag + ".disable"); }
    void OnDestroy() override { calls.push_back(_tag + ".destroy"); }

private:
    std::string _tag;
};

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        calls.clear();
        Time::Reset();
        Input::Reset();
    }
    Scene scene;
};

// The second Tick adds only update and late: Start runs once, ahead of the component's first
// Update.
TEST_F(LifecycleTest, FrameRunsCallbacksInLifecycleOrder) {
    SceneObject* object = scene.CreateObject("A");
    object->AddComponent<Recorder>("a");
    scene.Tick(0.016f);
    scene.Tick(0.016f);
    scene.DestroyImmediate(object);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.update", "a.late",
                                               "a.update", "a.late", "a.disable", "a.destroy"}));
}

TEST_F(LifecycleTest, BuiltSceneCreatesEverythingInSceneOrderBeforeAnyStart) {
    {
        Scene::BuildScope scope(scene);
        SceneObject* root = scene.CreateObject("Root");
        SceneObject* child = scene.CreateObject("Child", root);
        // The child's component is added first, yet root.create is expected first: the order comes
        // from the tree, not from the order of adding.
        child->AddComponent<Recorder>("child");
        root->AddComponent<Recorder>("root");
        EXPECT_TRUE(calls.empty()) << "creation waits for the build to finish";
    }
    scene.Tick(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"root.create", "root.enable", "child.create", "child.enable",
                                               "root.start", "child.start", "root.update", "child.update",
                                               "root.late", "child.late"}));
}

TEST_F(LifecycleTest, EnablingFollowsTheActiveFlagsOfAncestors) {
    SceneObject* parent = scene.CreateObject("P");
    SceneObject* child = scene.CreateObject("C", parent);
    parent->SetActive(false);
    auto* recorder = child->AddComponent<Recorder>("c");
    EXPECT_TRUE(calls.empty()) << "creation waits for the object to be active";
    child->SetActive(false);
    // The parent is active again but the child's own flag is still off, so creation has to wait
    // for the child's SetActive(true) below.
    parent->SetActive(true);
    EXPECT_FALSE(recorder->IsActiveAndEnabled());
    child->SetActive(true);
    EXPECT_TRUE(recorder->IsActiveAndEnabled());
    parent->SetActive(false);
    // Deactivating the parent already gave c.disable, so this adds no second one. Reactivating the
    // parent then gives no c.enable, because the component's own flag is off.
    recorder->SetEnabled(false);
    parent->SetActive(true);
    EXPECT_EQ(calls, (std::vector<std::string>{"c.create", "c.enable", "c.disable"}));
    SceneObject* never = scene.CreateObject("Never");
    never->SetActive(false);
    never->AddComponent<Recorder>("never");
    scene.DestroyImmediate(never);
    EXPECT_EQ(calls.back(), "c.disable") << "a component never created is not destroyed either";
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject* object = scene.CreateObject("A");
    auto* recorder = object->AddComponent<Recorder>("a");
    // The Ref turns false once its target is destroyed, while the raw recorder pointer dangles
    // after the next Tick and must not be used there.
    Ref<Recorder> ref(recorder);
    scene.Tick(0.016f);
    scene.Destroy(object);
    EXPECT_TRUE(ref) << "still alive until the frame ends";
    scene.Tick(0.016f);
    EXPECT_FALSE(ref);
    EXPECT_EQ(scene.Find("A"), nullptr);
    calls.clear();
    scene.Tick(0.016f);
    EXPECT_TRUE(calls.empty()) << "a destroyed object receives no updates";
}

TEST_F(LifecycleTest, DestroyedDuringUpdateGetsNoFurtherCallsInThatFrame) {
    SceneObject* first = scene.CreateObject("First");
    SceneObject* second = scene.CreateObject("Second");
    struct Killer : Component {
        SceneObject* Victim;
        explicit Killer(SceneObject* v) : Victim(v) {}
        // First precedes Second in the tree, so this runs before the victim's turn to update. The
        // victim's Start has already run by then, which is why the expected list holds
        // victim.start but neither victim.update nor victim.late.
        void Update() override { GetSceneObject().GetScene().DestroyImmediate(Victim); }
    };
    first->AddComponent<Killer>(second);
    second->AddComponent<Recorder>("victim");
    scene.Tick(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"victim.create", "victim.enable", "victim.start", "victim.disable",
                                               "victim.destroy"}));
}

TEST_F(LifecycleTest, SiblingIndexMovesReorderChildren) {
    SceneObject* parent = scene.CreateObject("P");
    SceneObject* a = scene.CreateObject("a", parent);
    SceneObject* b = scene.CreateObject("b", parent);
    SceneObject* c = scene.CreateObject("c", parent);
    c->SetSiblingIndex(0);
    EXPECT_EQ(parent->Children(), (std::vector<SceneObject*>{c, a, b}));
    c->SetAsLastSibling();
    // The index is the position after the move: taking a out of [a, b, c] leaves [b, c], and
    // putting it back at 1 gives [b, a, c].
    a->SetSiblingIndex(1);
    EXPECT_EQ(parent->Children(), (std::vector<SceneObject*>{b, a, c}));
    EXPECT_EQ(scene.Find("P/a"), a);
    EXPECT_EQ(a->Path(), "P/a");
}

// The frame keeps its component order between frames; every change to the tree must still show.
TEST_F(LifecycleTest, UpdatesFollowTheTreeAsItChangesBetweenAndDuringFrames) {
    SceneObject* a = scene.CreateObject("a");
    SceneObject* b = scene.CreateObject("b");
    a->AddComponent<Recorder>("a");
    b->AddComponent<Recorder>("b");
    scene.Tick(0.016f);
    calls.clear();

    b->SetSiblingIndex(0);
    SceneObject* c = scene.CreateObject("c", a);
    struct Spawner : Component {
        void Update() override {
            // A component added in mid-frame gets create and enable at once, but its start, update
            // and late wait for the next Tick. The guard keeps later frames from adding another.
            if (!Spawned) Spawned = GetSceneObject().AddComponent<Recorder>("spawned");
        }
        Recorder* Spawned = nullptr;
    };
    c->AddComponent<Spawner>();
    scene.Tick(0.016f);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.update", "a.update", "spawned.create", "spawned.enable", "b.late",
                                               "a.late"}));
    calls.clear();
    scene.Tick(0.016f);
    // spawned.start precedes b.update although b comes first in the tree: a pending start runs
    // before the frame's updates.
    EXPECT_EQ(calls, (std::vector<std::string>{"spawned.start", "b.update", "a.update", "spawned.update", "b.late",
                                               "a.late", "spawned.late"}));
}

class Unique : public Component, public SingleInstance<Unique> {
protected:
    void OnCreate() override { Register(this); }
};

// The first registration wins. The later object is gone after one Tick, and the kept one survives
// scene loads without the test asking for it.
TEST_F(LifecycleTest, SecondSingleInstanceDestroysItsOwnObject) {
    SceneObject* first = scene.CreateObject("First");
    auto* kept = first->AddComponent<Unique>();
    SceneObject* second = scene.CreateObject("Second");
    second->AddComponent<Unique>();
    scene.Tick(0.016f);
    EXPECT_EQ(Unique::Instance(), kept);
    EXPECT_TRUE(first->SurvivesSceneLoads());
    EXPECT_EQ(scene.Find("Second"), nullptr);
}

} // namespace
