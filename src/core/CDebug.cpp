/*
 * Gates logging on the configuration, asking for a context first because `GameConfig::Instance()`
 * needs one.
 */
#include "core/CDebug.h"

#include "core/GameConfig.h"

namespace narvelle {

bool CDebug::IsEnabled() { return Context::Exists() && GameConfig::Instance()->isUsingDebugConsole; }

}  // namespace narvelle
