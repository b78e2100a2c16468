// How the programs meet the process around them: its standard streams and its signals.
#pragma once

namespace Daub {

// After this, writing to a stream that is closed or that nobody reads any more merely fails. Call it first of all.
void GuardStandardStreams();

// Turns SIGINT and SIGTERM into a request to quit, however often they come: `timeout` sends its signal twice.
void CatchQuitSignals();
bool HasCaughtQuitSignal();

}  // namespace Daub
