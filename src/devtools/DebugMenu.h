#pragma once

namespace narvelle {

class DebugConsole;

/// Puts the test buttons on the console. They may be pressed before the engines are ready.
void AddDebugMenu(DebugConsole& console);

}  // namespace narvelle
