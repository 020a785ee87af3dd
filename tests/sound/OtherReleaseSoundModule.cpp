// A sound module as another release might build it: its entry point has a
// name this game does not know. The game must refuse it, not call into it.
#include <QtGlobal>

extern "C" Q_DECL_EXPORT const void *qs_sound_module_v0()
{
    return nullptr;
}
