// How the programs meet the process around them: its standard streams and its signals.
#pragma once

namespace Daub {

// After this, writing to a stream that is closed or that nobody reads any more merely fails. Call it first of all.
void GuardStandardStreams();

// Turns the first SIGINT and the first SIGTERM into a request to quit. A second one ends a program that hangs.
void CatchQuitSignals();
bool HasCaughtQuitSignal();

}  // namespace Daub
