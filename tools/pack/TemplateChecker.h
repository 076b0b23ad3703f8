#pragma once

#include "pack/BundleSet.h"
#include "pack/Diagnostics.h"

namespace narvelle::pack {

/// Reads the templates of the bundles as the game will. Refuses one that it could not read and a hidden-object
/// picture with nothing to find; a sprite that a template names and neither its bundle nor the game's resources hold
/// is missing. `resources` holds the sources of the game's resources.
void CheckTemplates(const BundleSet& bundles, const Path& resources, Diagnostics& diagnostics);

}  // namespace narvelle::pack
