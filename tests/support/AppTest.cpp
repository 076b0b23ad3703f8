/*
 * Starts, restarts and ends the headless application of a test, and collects its log over all
 * runs.
 */
#include "support/AppTest.h"

#include "platform/base/Log.h"

namespace narvelle {

void AppTest::TearDown() {
    app.reset();
    EXPECT_THAT(_exceptions, testing::IsEmpty());
}

void AppTest::Restart(TimeSpan closedFor) {
    // The clock is read while the old application still runs; that one is then destroyed before
    // its successor opens the same data. Quitting at 10:00 for two hours means a start at 12:00.
    const DateTime now = (app ? DateTime::Now() : startTime) + closedFor;
    app.reset();
    app = std::make_unique<HeadlessApplication>(setup, now);
    Service<Log>().OnLine.Subscribe(this, [this](LogLevel level, const std::string& line) {
        _log += line + "\n";
        if (level == LogLevel::Exception) _exceptions.push_back(line);
    });
}

void AppTest::AddResource(const std::string& path, std::string_view content) {
    const Path resources = folder / "resources";
    if (setup.ResourceFolders.front() != resources)
        setup.ResourceFolders.insert(setup.ResourceFolders.begin(), resources);
    Files::Write(resources / path, content);
}

SceneObject* AppTest::Make(std::string xml, SceneObject* parent) {
    const AssetSource::File file{"test", "test.xml", std::move(xml)};
    return Template(file, nullptr).Instantiate(parent);
}

}  // namespace narvelle
