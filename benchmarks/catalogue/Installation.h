#pragma once

#include <memory>

#include "platform/base/TempFolder.h"
#include "platform/scene/HeadlessApplication.h"
#include "support/FakeServer.h"

namespace narvelle::bench {

/// A device that has run the game once on a generated catalogue, so that its cache and its save are filled. The
/// catalogue at scale n holds n times the chapters, characters and texts of the plain one.
class Installation {
public:
    explicit Installation(int scale);

    /// Gives the milliseconds from a launch until every engine is initialised.
    double Start();
    /// Launches the game and runs it until every engine is initialised; nothing else.
    void Launch();
    /// Throws unless the running game holds the whole catalogue.
    void CheckCatalogue() const;

    /// Gives the milliseconds that it takes to store a change. It is the mean of a series, because the store does its
    /// housekeeping only every few saves.
    static double Save();

    /// Closes the game, so that another installation can start.
    void Quit() { _app.reset(); }

private:
    int _scale;
    TempFolder _folder;
    std::shared_ptr<FakeServer> _server = std::make_shared<FakeServer>();
    std::unique_ptr<HeadlessApplication> _app;
};

}  // namespace narvelle::bench
