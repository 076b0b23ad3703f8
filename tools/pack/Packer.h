#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/base/DateTime.h"
#include "platform/base/Files.h"

namespace narvelle::pack {

/// A folder among the user's caches, so that a new checkout or build folder draws nothing again.
Path DefaultPictureCache();

struct PackOptions {
    Path Sources;
    Path Output;
    /// The game's built-in resources, for the skin's drawings and the pictures and tracks that rows name.
    Path Resources;
    Path PictureCache = DefaultPictureCache();
    /// What "today" means in the database's dates.
    DateTime Today;
    std::string Platform = "Android";
    /// A missing picture, sound or template is then only a warning.
    bool IsDraft = false;
    /// Told before each change to the output folder, so that a test can stop a pack at any of them.
    std::function<void()> BeforeEachStep;
};

struct PackReport {
    int Files = 0;
    int ChangedFiles = 0;
    int DrawnPictures = 0;
    std::vector<std::string> Warnings;
};

/// Checks the sources and writes what the game downloads. Throws a `SourceError` at the first mistake.
PackReport Pack(const PackOptions& options);

}  // namespace narvelle::pack
