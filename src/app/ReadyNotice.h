#pragma once
// The game's readiness for whoever started it: when NOTIFY_SOCKET names a
// Unix datagram socket (the service-manager convention: a path, or an
// abstract name written with a leading "@"), one datagram "READY=1" goes
// there once the main window is shown and its event loop runs. Supervisors
// and tests wait for it instead of guessing how long a start takes.

// Sends the notice (at most once per process) and removes NOTIFY_SOCKET from
// the environment, so that programs the game starts later (an installer) do
// not speak for it. Does nothing when the variable is unset or unusable.
void announceReady();
