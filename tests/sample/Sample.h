#pragma once

#include "content/records/GameDB.h"
#include "platform/base/Files.h"
#include "platform/base/Json.h"

namespace narvelle::sample {

/// A file of the sample as the build packed it.
inline Path Packed(const Path& name) { return Files::InstallFolder() / "content/Android" / name; }

inline GameDB PackedDatabase() { return Json::Parse<GameDB>(Files::Read(Packed("GameDB.json"))); }

}  // namespace narvelle::sample
