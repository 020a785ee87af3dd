#pragma once
// The game's sound effects by kind, and the table of their names. The sounds
// are listed once, in resources/sounds/sounds.txt; the build makes
// SoundList.inc from the list (one QS_SOUND(<name>) a line) and stops when a
// name has no resource resources/sounds/<name>.wav.

#include <array>
#include <cstddef>
#include <string_view>

enum class Sound {
#define QS_SOUND(name) name,
#include "SoundList.inc"
#undef QS_SOUND
};

struct SoundName {
    Sound sound;
    std::string_view name;
};

// One row per sound, made from the same list as the enum and in its order,
// so that soundName() is a lookup.
inline constexpr std::array soundNames{
#define QS_SOUND(name) SoundName{Sound::name, #name},
#include "SoundList.inc"
#undef QS_SOUND
};

constexpr std::string_view soundName(Sound sound)
{
    return soundNames[static_cast<std::size_t>(sound)].name;
}

// Where a sound is heard. Whether anything is heard is the player's choice.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playsounds(Sound sound) = 0;
};
