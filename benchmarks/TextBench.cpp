#include <linebreak.h>

#include "Targets.h"
#include "platform/base/Files.h"
#include "platform/base/Strings.h"
#include "platform/base/TempFolder.h"
#include "platform/scene/HeadlessApplication.h"
#include "platform/text/LineBreaks.h"
#include "platform/text/ShapedText.h"

namespace narvelle {
namespace {

using bench::Milliseconds;

/// What the sample gives a player to read: the text of each line of its language files, with its line breaks, and
/// each line of its scripts, tags and all.
std::vector<std::string> SampleTexts() {
    std::vector<std::string> texts;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Path(NARVELLE_SOURCE_FOLDER) / "sample")) {
        const std::string extension = entry.path().extension();
        if (extension != ".txt" && extension != ".script") continue;
        for (const std::string& line : Strings::Split(Files::Read(entry.path()), "\n")) {
            std::string text(extension == ".txt" ? Strings::Cut(line, "=").second : line);
            text = Strings::Replace(Strings::Trim(text), "\\n", "\n");
            if (!text.empty()) texts.push_back(std::move(text));
        }
    }
    return texts;
}

/// Finding where the sample's texts may break, with the stand-ins that keep the library from aborting, against the
/// library alone; beside it, laying the texts out whole, which that is a part of. The fastest of several rounds.
void LayOutTheSampleTexts(benchmark::State& state) {
    constexpr int kRounds = 300;
    const TempFolder folder;
    const HeadlessApplication app{{.DataFolder = folder.Get()}};
    const std::vector<std::string> texts = SampleTexts();
    const auto findMended = [&] {
        for (const std::string& text : texts) benchmark::DoNotOptimize(LineBreaks::Find(text));
    };
    const auto findAlone = [&] {
        for (const std::string& text : texts) {
            std::string breaks(text.size(), LINEBREAK_NOBREAK);
            set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(text.data()), text.size(), nullptr, breaks.data());
            benchmark::DoNotOptimize(breaks);
        }
    };
    const auto layOut = [&] {
        for (const std::string& text : texts) benchmark::DoNotOptimize(ShapedText(text, {}).Wrap(800));
    };
    std::array<double, 2> breaks{};
    double whole = INFINITY;
    for (auto _ : state) {
        breaks = bench::FastestInTurns(kRounds, findMended, findAlone);
        whole = bench::FastestInTurns(kRounds / 30, layOut)[0];
    }
    const auto [mended, alone] = breaks;
    state.counters["texts"] = static_cast<double>(texts.size());
    state.counters["breaks_ms"] = mended;
    state.counters["library_ms"] = alone;
    state.counters["layout_ms"] = whole;
    bench::FigureTarget("Finding the sample's line breaks, against the library alone", mended / alone, 1.1, "x");
}
BENCHMARK(LayOutTheSampleTexts)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace narvelle
