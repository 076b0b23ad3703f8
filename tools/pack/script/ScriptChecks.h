#pragma once

#include "pack/script/ScriptCompiler.h"
#include "pack/script/ScriptFlow.h"

namespace narvelle::pack {

/// Throws unless every node can be reached, and the end can be reached from every node without paying.
void CheckPaths(const CompiledScript& script, const ScriptFlow& flow);

}  // namespace narvelle::pack
