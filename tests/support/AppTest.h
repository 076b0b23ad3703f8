#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/base/TempFolder.h"
#include "platform/scene/HeadlessApplication.h"
#include "platform/scene/Template.h"

namespace narvelle {

/// Runs a headless application on a data folder of its own. An exception that the application logs fails the test,
/// unless the test takes it with `TakeExceptions`.
class AppTest : public testing::Test, public Owner {
protected:
    /// Starts the application. A fixture that changes `setup` first calls this from its own `SetUp`.
    void SetUp() override { Restart(); }
    void TearDown() override;

    /// Quits the application, if it runs, and starts a new one on the same data after that much time.
    void Restart(TimeSpan closedFor = {});
    /// Adds a file to the resources of the next start.
    void AddResource(const std::string& path, std::string_view content);
    /// Makes the objects that an XML text describes.
    static SceneObject* Make(std::string xml, SceneObject* parent = nullptr);

    /// Every line logged so far, over restarts too.
    const std::string& LogText() const { return _log; }
    std::vector<std::string> TakeExceptions() { return std::exchange(_exceptions, {}); }

    TempFolder folder;
    ApplicationSetup setup{.DataFolder = folder / "data"};
    /// The date at the first start.
    DateTime startTime = SystemClock().LocalNow();
    std::unique_ptr<HeadlessApplication> app;

private:
    std::string _log;
    std::vector<std::string> _exceptions;
};

}  // namespace narvelle
