/*
 * These tests cover helpers that depend on a running scene: singletons, the routine runner, worker
 * threads, object pools, label animations and screenshots. Much of what they do completes only in
 * a later frame, so a test starts something, checks that it has not happened yet, runs frames and
 * checks again. The probe types and the small XML resources stand in for real scene content.
 */
#include <latch>

#include "core/AnimationUtil.h"
#include "core/GameUtil.h"
#include "core/LumoThread.h"
#include "core/Util.h"
#include "core/WorkerThreads.h"
#include "core/collections/ObjectPool.h"
#include "core/time/ODateTime.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Animator.h"
#include "platform/widgets/Label.h"
#include "support/AppTest.h"

namespace narvelle {

struct SceneProbe : SingletonBehaviour<SceneProbe> {
    // Asking for the instance during creation must give this same object, not null and not a
    // second one.
    void OnCreate() override { SelfAtCreation = Instance(); }
    SceneProbe* SelfAtCreation = nullptr;
};
struct PrefabProbe : SingletonPrefab<PrefabProbe> {};
struct PrefablessProbe : SingletonPrefab<PrefablessProbe> {};
REFLECT(PrefabProbe) {}

namespace {

using testing::ElementsAre;

class SceneSupportTest : public AppTest {
protected:
    // The constructor runs before SetUp, so both resources are present by then. PrefablessProbe
    // gets none on purpose, and asking for it throws.
    SceneSupportTest() {
        AddResource("Scenes/Empty.xml", R"(<Scene><Object name="other"/></Scene>)");
        AddResource("Prefabs/PrefabProbe.xml", R"(<PrefabProbe name="probe"/>)");
    }
    static TemplatePtr Row() {
        return std::make_shared<Template>(AssetSource::File{"row", "row.xml", R"(<Label name="row"/>)"}, nullptr);
    }
};

TEST_F(SceneSupportTest, OnlyPersistentSingletonsOutliveTheirSceneAndNoneIsGivenWhileQuitting) {
    // Handles are used because the scene change destroys one of the objects; a handle then gives
    // null where a raw pointer would dangle.
    const Handle<SceneProbe> passing = SceneProbe::Instance();
    const Handle<LumoThread> kept = LumoThread::Instance();
    const Handle<PrefabProbe> copied = PrefabProbe::Instance();
    EXPECT_EQ(passing->SelfAtCreation, passing.Get());
    EXPECT_THROW(PrefablessProbe::Instance(), std::logic_error);

    Scene::LoadAsync("Empty");
    app->RunFrames(3);
    EXPECT_EQ(passing.Get(), nullptr);
    // The old object went with its scene, and asking again creates a new one.
    EXPECT_NE(SceneProbe::Instance(), nullptr);
    EXPECT_EQ(LumoThread::Instance(), kept.Get());
    EXPECT_EQ(PrefabProbe::Instance(), copied.Get());

    bool refused = false;
    // Quitting must not bring a singleton back to life, so both calls are expected to return null
    // although the objects existed before.
    app->OnQuitting.Subscribe(this, [&] { refused = !LumoThread::Instance() && !PrefabProbe::Instance(); });
    app.reset();
    EXPECT_TRUE(refused);
}

Routine CountTwice(int* count) {
    ++*count;
    // Run normally, the second count would come only after a hundred seconds.
    co_await Seconds(100);
    ++*count;
}

TEST_F(SceneSupportTest, TheRunnerDelaysActionsAndCanRushARoutine) {
    int count = 0;
    LumoThread::Instance()->ExecuteAsync([&] { count += 10; });
    LumoThread::Instance()->ExecuteAsync(Routine());
    // Execute runs the routine to its end at once without its wait, so the count is 2 straight
    // away. The delayed action adds its 10 in the next frame, and the empty routine is accepted
    // without effect.
    LumoThread::Instance()->Execute(CountTwice(&count));
    EXPECT_EQ(count, 2);
    app->RunFrames();
    EXPECT_EQ(count, 12);
}

TEST_F(SceneSupportTest, AWorkersEndIsHeardOnTheMainThread) {
    // The latch holds the worker back until the main thread has seen that no end is reported yet.
    std::latch go(1);
    std::thread::id heardOn;
    NativeThread worker([&] { go.wait(); }, [&] { heardOn = std::this_thread::get_id(); });
    StartRoutine(worker.WaitUntilDone());
    app->RunFrames(3);
    // A default thread id belongs to no thread, so it means that the callback has not run.
    EXPECT_EQ(heardOn, std::thread::id());
    go.count_down();
    while (!worker.Done()) std::this_thread::yield();
    app->RunFrames();
    EXPECT_EQ(heardOn, std::this_thread::get_id());
}

TEST_F(SceneSupportTest, APoolReusesFreeCopiesAndSkipsDestroyedOnes) {
    SceneObject* list = SceneObject::Create("list");
    ObjectPool<Label> pool;
    pool.Init("Row", Row(), list, 2);
    // A copy counts as free until it is activated, so two requests in a row return the same one.
    EXPECT_EQ(pool.GetNewObject(), pool.GetNewObject());
    EXPECT_EQ(pool.CountActiveObject(), 0);

    const auto show = [&](const std::vector<int>& numbers) {
        pool.Refill(numbers, [](Label* label, int number) { label->SetText(ToText(number)); });
        std::vector<std::string> shown;
        // With true, only active copies are visited, which is why a refill with fewer items shows
        // fewer lines.
        pool.Iterate([&](Label* label) { shown.push_back(label->Object()->Name() + "=" + label->Text()); }, true);
        return shown;
    };
    EXPECT_THAT(show({1, 2, 3}), ElementsAre("Row 0=1", "Row 1=2", "Row 2=3"));
    pool.GetList()[0]->Object()->Destroy();
    app->RunFrames();
    // The destroyed copy is passed over and the next free one takes the number, while the pool's
    // array still has three places.
    EXPECT_THAT(show({4}), ElementsAre("Row 1=4"));
    EXPECT_EQ(pool.ToArray().size(), 3u);
    pool.DestroyAll();
    app->RunFrames();
    EXPECT_TRUE(list->Children().empty());

    // The row has no Animator, so the pool returns null instead of an object of the wrong type.
    ObjectPool<Animator> wrongType;
    wrongType.Init("Row", Row(), list);
    EXPECT_EQ(wrongType.GetNewObject(), nullptr);
}

TEST_F(SceneSupportTest, LabelsCountUpAndDown) {
    auto* label = Row()->Instantiate<Label>();
    bool completed = false;
    // The last text is rounded and grouped, so 1234.6 ends as "1,235".
    AnimationUtil::AnimateScore(
        0, 1234.6, label, [&] { completed = true; }, 1);
    ASSERT_TRUE(app->RunUntil([&] { return completed; }));
    EXPECT_EQ(label->Text(), "1,235");

    // From a day upwards the text names days and drops the leading zeros. A time already reached
    // empties the label and returns true.
    for (const auto& [hours, text] : {std::pair(26.0, "1 Days, 2:0:0"), {1.5, "01:30:00"}, {0, ""}}) {
        EXPECT_EQ(AnimationUtil::RefreshTimeEnd(label, ODateTime::Now() + TimeSpan::FromHours(hours)), hours == 0);
        EXPECT_EQ(label->Text(), text);
    }
}

TEST_F(SceneSupportTest, AScreenshotIsAJpgOfTheFramesEnd) {
    Bytes picture;
    StartRoutine(Util::GetScreenshot([&](const Bytes& jpg) { picture = jpg; }));
    EXPECT_TRUE(picture.empty());
    app->RunFrames();
    // A JPEG begins with these two bytes.
    EXPECT_TRUE(picture.starts_with("\xFF\xD8"));
}

}  // namespace
}  // namespace narvelle
