/*
 * Times single frames of a widget screen and the drawing of one particle burst, all on a headless
 * application. The two screen benchmarks build a list of a hundred rows before the clock runs;
 * each iteration then runs one frame and takes the scene's changed flag, so the answer concerns
 * that frame alone. The particle benchmark runs no frames while it measures, and repeats the
 * drawing of one placed graphic. A result that contradicts what a benchmark is meant to measure
 * marks it as failed.
 */
#include <benchmark/benchmark.h>

#include "Targets.h"
#include "platform/base/Format.h"
#include "platform/base/TempFolder.h"
#include "platform/render/Painter.h"
#include "platform/scene/HeadlessApplication.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Template.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ParticleBurst.h"
#include "platform/widgets/Placement.h"

namespace narvelle {
namespace {

/// A scrolling list of a hundred rows with five widgets each.
class WidgetScreen {
public:
    WidgetScreen() {
        std::string xml = R"(<ScrollView name="list" stretch="0">
            <VerticalLayout name="content" anchor="top wide" size="0" stretchChildren="true" fitContent="true">)";
        for (int row = 0; row < 100; ++row) {
            // Layout, image, label, button and slider make five widgets, so a hundred rows make
            // 500. The row number goes into the label's name, by which a single label can be found
            // later, such as "text3".
            xml += Format(R"(<HorizontalLayout name="row" spacing="10">
                <Image name="icon" sprite="icon_heart"/><Label name="text{0}" text="Row {0}" fitWidth="true"/>
                <Button name="button"/><Slider name="slider"/></HorizontalLayout>)",
                          row);
        }
        Template({"list", "list.xml", xml + "</VerticalLayout></ScrollView>"}, nullptr).Instantiate();
        // The flag that building the list has set is taken here and dropped; otherwise the first
        // measured frame would count as changed.
        _app.RunFrames(2);
        Scene::Current().TakeChanged();
    }

    /// Runs a frame and tells whether a host would draw it.
    bool Frame() {
        _app.RunFrames();
        return Scene::Current().TakeChanged();
    }

private:
    TempFolder _folder;
    // Declared after the folder, because its setup reads the folder's path, and so destroyed
    // before it.
    HeadlessApplication _app{{.DataFolder = _folder.Get()}};
};

void FrameOf500StillWidgets(benchmark::State& state) {
    WidgetScreen screen;
    for (auto _ : state) {
        if (screen.Frame()) state.SkipWithError("A still screen asked to be drawn");
    }
    bench::TimeTarget(state, 0.2);
}
BENCHMARK(FrameOf500StillWidgets)->Unit(benchmark::kMicrosecond);

/// Shaping and layout; drawing is not part of it.
void FrameOf500WidgetsWithOneLabelChanging(benchmark::State& state) {
    WidgetScreen screen;
    Label* label = Scene::Find("text3")->GetComponent<Label>();
    int score = 0;
    for (auto _ : state) {
        // Neighbouring scores give different texts, 997, then 1994, and the 101st is 697, so that
        // each iteration has a label to shape anew.
        label->SetText(Format("Score {:n0}", ++score * 997 % 100'000));
        if (!screen.Frame()) state.SkipWithError("A changed label was not drawn");
    }
}
BENCHMARK(FrameOf500WidgetsWithOneLabelChanging)->Unit(benchmark::kMicrosecond);

/// One frame's drawing of a looping burst: the prologue's sparkles, and a burst whose count asks for far more.
void DrawingAParticleBurst(benchmark::State& state) {
    const TempFolder folder;
    HeadlessApplication app{{.DataFolder = folder.Get()}};
    const std::string xml = Format(
        R"(<ParticleBurst name="burst" count="{}" particleSize="36" radius="620" fall="0" seconds="4" loop="true"/>)",
        state.range(0));
    Template({"burst", "burst.xml", xml}, nullptr).Instantiate();
    // Five seconds go past the burst's own four, so it is measured once its loop has come round.
    app.RunSeconds(5);
    const std::vector<Placement> placements = Placement::All();
    const auto placed = std::ranges::find_if(placements, [](const Placement& each) { return each.Graphic; });
    if (placed == placements.end()) return state.SkipWithError("The burst is not on the screen");
    std::size_t drawn = 0;
    for (auto _ : state) {
        // A new painter for each iteration keeps the quads of earlier ones out of the count and
        // out of the time.
        Painter painter(Scene::kCanvasSize);
        painter.Place(placed->ToWorld, placed->Tint, placed->Clip);
        placed->Graphic->Draw(painter);
        drawn = painter.Quads().size();
        benchmark::DoNotOptimize(drawn);
    }
    if (drawn == 0) state.SkipWithError("The burst drew nothing");
    state.counters["particles"] = static_cast<double>(drawn);
}
BENCHMARK(DrawingAParticleBurst)->Arg(28)->Arg(100'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace narvelle
