#pragma once
// The boundary between the game and its sound module (quarnelsolo-sound.so),
// the one part of the game that links Qt Multimedia. The game loads the
// module when its first sound is played, so that Qt Multimedia, the sound
// server's client library and the codecs stay out of every start.
//
// The boundary is plain C and versioned by the entry point's name: a module
// from another release (an update replaces the program first) either offers
// the same table or is refused as missing, never half understood.

extern "C" {

// The sounds a module plays, made once by open() from `count` Qt resource
// addresses ("qrc:/sounds/tick.wav"); the resources live in the program, so
// the module carries no waves of its own. open() loads nothing and opens no
// device: that waits for the first play().
struct QsSoundModuleV1 {
    void *(*open)(const char *const *sources, int count);
    // Starts sound `index` of open()'s list at once and returns; the new
    // sound stops whatever is still playing. Quiet without an audio output.
    void (*play)(void *sounds, int index);
    void (*close)(void *sounds);
};

// The one symbol the game looks up.
using QsSoundModuleEntryV1 = const QsSoundModuleV1 *(*)();
}

// Names shared by the module and its loader.
namespace soundmodule {
inline constexpr const char *entryV1 = "qs_sound_module_v1";
inline constexpr const char *fileName = "quarnelsolo-sound.so";
} // namespace soundmodule
