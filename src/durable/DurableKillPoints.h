#pragma once
// The steps of a save that reach the disk, for the crash test. A build of
// DurableFile.cpp with QS_DURABLE_KILL_POINTS defined (qs_durable_kill_points
// in tests/durable, linked by that test alone) calls the hook just before
// each step, so that the test can end the process there; the library the
// programs link has neither the hook nor a call to it.

namespace durable::killpoints {

enum class Step {
    create,     // the temporary file beside the target
    write,      // each write(2) of the new bytes
    syncData,   // fsync of the temporary file
    rename,     // the temporary file put in the target's place
    syncFolder, // fsync of the folder that holds the new entry
};

using Hook = void (*)(Step);

#ifdef QS_DURABLE_KILL_POINTS
// Null: no hook.
void setHook(Hook hook);
#endif

} // namespace durable::killpoints
