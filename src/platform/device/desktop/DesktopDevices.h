#pragma once

namespace narvelle {

class Context;

/// Provides the desktop's stand-in for every device service. A host or a test provides its own afterwards.
void ProvideDesktopDevices(Context& context);

}  // namespace narvelle
