// The sound module's entry point: the C table of SoundModule.h over
// MultimediaSounds.
#include "MultimediaSounds.h"
#include "SoundModule.h"

#include <QtGlobal>

namespace {

void *openSounds(const char *const *sources, int count)
{
    QStringList list;
    // fromUtf8 copies each string, so the caller's array need not outlive this call; a count of
    // zero gives an empty list.
    for (int i = 0; i < count; ++i)
        list.append(QString::fromUtf8(sources[i]));
    return new MultimediaSounds(list);
}

void playSound(void *sounds, int index)
{
    static_cast<MultimediaSounds *>(sounds)->play(index);
}

// Takes a pointer from openSounds, at most once; null does nothing.
void closeSounds(void *sounds)
{
    delete static_cast<MultimediaSounds *>(sounds);
}

const QsSoundModuleV1 table{openSounds, playSound, closeSounds};

} // namespace

// C linkage keeps the name unmangled for lookup by name.
extern "C" Q_DECL_EXPORT const QsSoundModuleV1 *qs_sound_module_v1()
{
    return &table;
}
