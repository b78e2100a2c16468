// Logging for development tools.
#pragma once

namespace Daub::PDebug {

// For misuse that only an editor would report. The game itself stays silent.
template <class... Args>
void EditorLogError(const Args&... /*values*/) {}

}  // namespace Daub::PDebug
