/*
 * These tests drive an engine tree through initialising, starting, pausing, stopping and
 * resetting, and check in which order the engines report. The root engine of the app gets two
 * probes as sub-engines, and every event becomes a line of text in a shared list that the tests
 * take and compare. Time passes only as the tests run the app, so counts of updates follow from
 * the seconds run. The event queue is then tested as a sub-engine of the same root, with one
 * listener noting the names delivered.
 */
#include "core/G.h"
#include "core/engine/AbstractEngine.h"
#include "core/engine/EventQueueEngine.h"
#include "core/engine/GameEngine.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// With an update interval of half a second, one second of running adds two to Updates, which is
// how the tests see whether the probe is running.
class Probe : public EngineBase {
public:
    using EngineBase::InitializeAfter;
    using EngineBase::StartAfter;

    bool UseUpdate() const override { return true; }
    double UpdateInterval() const override { return 0.5; }
    void InitializeEngine() override {
        // A call made while Ready is false is simply dropped, so a test that sets Ready later must
        // call InitializeEngine again itself.
        if (Ready && CanInitialize()) EngineBase::InitializeEngine();
    }
    void StartEngine() override {
        if (CanStart()) EngineBase::StartEngine();
    }
    void UpdateEngine() override { ++Updates; }

    bool Ready = true;
    int Updates = 0;
};

class EngineTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        Watch(first, "first");
        Watch(second, "second");
        Watch(*G::Engine(), "root");
        // The order of adding shows in the expected reports, where first comes before second
        // unless a dependency turns them round.
        G::Engine()->AddSubEngine(&first);
        G::Engine()->AddSubEngine(&second);
    }

    void Watch(IEngine& engine, const std::string& name) {
        const auto note = [&](EventEngine& event, const char* what) {
            // The subscription outlives this call, so the inner lambda copies the name; holding it
            // by reference would leave it dangling.
            event.Subscribe(this, [=, this] { _reports.push_back(name + " " + what); });
        };
        note(engine.OnInitialized, "initialized");
        note(engine.OnStarted, "started");
        note(engine.OnPaused, "paused");
        note(engine.OnStopped, "stopped");
        note(engine.OnReset, "reset");
    }
    // Taking also empties the list, so the next comparison holds just what was reported since.
    std::vector<std::string> TakeReports() { return std::exchange(_reports, {}); }

    Probe first;
    Probe second;

private:
    std::vector<std::string> _reports;
};

TEST_F(EngineTest, EnginesWaitForEachOtherAndTheRootForAll) {
    // Since first waits for second, holding back second blocks both probes and with them the root.
    first.InitializeAfter(&second);
    first.StartAfter(&second);
    second.Ready = false;
    std::vector<int> progress;
    G::Engine()->OnSubEngineInitialized.Subscribe(this, [&](IEngine*, int done, int) { progress.push_back(done); });
    G::Engine()->InitializeEngine();
    // A pause and a resume before anything is initialised must neither start an engine nor leave a
    // report.
    app->SetPaused(true);
    app->SetPaused(false);
    app->RunSeconds(1);
    EXPECT_THAT(TakeReports(), IsEmpty());
    EXPECT_EQ(first.Updates, 0);

    second.Ready = true;
    // This one call releases the whole chain: second, then first which waited for it, then the
    // root, and after that the starts in the same order.
    second.InitializeEngine();
    EXPECT_THAT(progress, ElementsAre(1, 2));
    EXPECT_THAT(TakeReports(), ElementsAre("second initialized", "first initialized", "root initialized",
                                           "second started", "first started", "root started"));
}

TEST_F(EngineTest, PauseStopsTimeAndResumeStartsEveryEngineAgain) {
    G::Engine()->InitializeEngine();
    const auto firstStart = G::Engine()->StartTime();
    app->RunSeconds(2);
    // Two seconds at an interval of 0.5 make four updates, and the two paused seconds below add
    // none.
    EXPECT_EQ(first.Updates, 4);
    TakeReports();

    app->SetPaused(true);
    app->RunSeconds(2);
    EXPECT_EQ(first.Updates, 4);
    app->SetPaused(false);
    EXPECT_GT(G::Engine()->StartTime(), firstStart);
    // Destroying the app pauses the engines once more, which gives the last three of the nine
    // reports.
    app.reset();
    EXPECT_THAT(TakeReports(),
                ElementsAre("first paused", "second paused", "root paused", "first started", "second started",
                            "root started", "first paused", "second paused", "root paused"));
}

TEST_F(EngineTest, AResetStopsResetsAndInitialisesAgain) {
    G::Engine()->InitializeEngine();
    TakeReports();
    // Each phase runs through both probes and the root before the next begins, so no engine is
    // reset while another has yet to stop.
    G::Engine()->ResetEngine();
    EXPECT_THAT(TakeReports(), ElementsAre("first stopped", "second stopped", "root stopped", "first reset",
                                           "second reset", "root reset", "first initialized", "second initialized",
                                           "root initialized", "first started", "second started", "root started"));
}

TEST_F(EngineTest, TheReadyEnginesRunWhileAnotherWaitsAndTheRootStartsWithIt) {
    second.Ready = false;
    G::Engine()->InitializeEngine();
    // Only first is initialised, so it alone starts; the root stays unstarted as long as second is
    // missing.
    G::Engine()->StartReadyEngines();
    app->RunSeconds(1);
    EXPECT_EQ(first.Updates, 2);
    EXPECT_FALSE(G::Engine()->Started());

    app->SetPaused(true);
    // Asking for a start during the pause must not run anything. First starts again on the resume,
    // and the last second brings its updates from 2 to 4.
    G::Engine()->StartReadyEngines();
    app->RunSeconds(1);
    app->SetPaused(false);
    app->RunSeconds(1);
    EXPECT_EQ(first.Updates, 4);
    EXPECT_THAT(TakeReports(), ElementsAre("first initialized", "first started", "first paused", "second paused",
                                           "root paused", "first started"));

    // First is already running and so is not started a second time when second and the root
    // follow.
    second.Ready = true;
    second.InitializeEngine();
    EXPECT_THAT(TakeReports(), ElementsAre("second initialized", "root initialized", "second started", "root started"));
}

TEST_F(EngineTest, ALongFrameIsWorkedOffOneUpdateAFrame) {
    std::vector<int> updates;
    // Time left over is kept, but a call makes one update at most. After 2.0 seconds one update
    // leaves 1.5, the three empty frames use that up, and the two quarters together make the fifth
    // update.
    for (const double seconds : {2.0, 0.0, 0.0, 0.0, 0.25, 0.25}) {
        first.UpdateTimeElapsed(seconds);
        updates.push_back(first.Updates);
    }
    EXPECT_THAT(updates, ElementsAre(1, 2, 3, 4, 4, 5));
}

class EventQueueTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        queue = G::EventQueue();
        // This listener is subscribed before those of the tests, so an item's name is already in
        // the list when they run.
        queue->OnEventCalled.Subscribe(this, [this](EventItem* item) { heard.push_back(item->EventName); });
        G::Engine()->AddSubEngine(queue);
    }

    EventQueueEngine* queue;
    std::vector<std::string> heard;
};

TEST_F(EventQueueTest, ItemsWaitForTheStartAndKeepTheirOrder) {
    // Reading a parameter as a type it does not hold gives null, here for the bool at index 1. An
    // event called during a delivery goes to the end, so "nested" comes after "b".
    queue->OnEventCalled.Subscribe(this, [this](EventItem* item) {
        if (item->EventName != "a") return;
        EXPECT_EQ(*item->Param<std::string>(0), "text");
        EXPECT_EQ(item->Param<std::string>(1), nullptr);
        queue->CallEvent("nested");
    });
    queue->CallEvent("a", {"text", true});
    queue->CallEvent("b");
    G::Engine()->InitializeEngine();
    // Initialising delivers nothing by itself; the items go out as the app runs.
    EXPECT_THAT(heard, IsEmpty());
    app->RunSeconds(10);
    EXPECT_THAT(heard, ElementsAre("a", "b", "nested"));
}

TEST_F(EventQueueTest, AnItemIsSentEveryThreeSecondsUntilItIsDone) {
    G::Engine()->InitializeEngine();
    // The name is noted first, so the list's size is the number of the current delivery. Two fall
    // within the first five seconds, the third sets Done, and the remaining time brings no more.
    queue->OnEventCalled.Subscribe(this, [this](EventItem* item) { item->Done = heard.size() == 3; });
    queue->CallEvent("login", {}, false);
    app->RunSeconds(5);
    EXPECT_EQ(heard.size(), 2u);
    app->RunSeconds(20);
    EXPECT_EQ(heard.size(), 3u);
}

TEST_F(EventQueueTest, AFailingListenerEndsOnlyThatDelivery) {
    G::Engine()->InitializeEngine();
    queue->OnEventCalled.Subscribe(this, [](EventItem* item) {
        if (item->EventName == "bad") throw std::runtime_error("listener failed");
    });
    // Subscribed after the throwing listener, this one is not reached for "bad" but is for "good".
    queue->OnEventCalled.Subscribe(this, [this] { heard.push_back("last listener"); });
    queue->CallEvent("bad", {}, false);
    queue->CallEvent("good");
    app->RunSeconds(10);
    EXPECT_THAT(heard, ElementsAre("bad", "good", "last listener"));
    // The exception is collected instead of ending the run, and "bad" is not sent again although
    // it was queued with false, like the repeated item above.
    EXPECT_EQ(TakeExceptions().size(), 1u);
}

TEST_F(EventQueueTest, AnItemsTextHoldsNoToken) {
    // The token is masked even though it sits inside a text parameter that is JSON itself.
    EXPECT_EQ(queue->CreateEvent("On", {R"({"Token":"abc"})", true})->ToString(),
              R"({"EventName":"On", "EventParams":[{"Token":"***"},True], "EventCallBack":})");
}

}  // namespace
}  // namespace narvelle
