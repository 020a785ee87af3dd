#pragma once
// The game's sound effects by kind, and the one table of their names. A name
// is also the sound's resource, resources/sounds/<name>.wav; the build reads
// this table and stops when a name has no such file.

#include <array>
#include <cstddef>
#include <string_view>

enum class Sound { clear, entered, gameover, goodword, invalid, puttile, tick, turn };

struct SoundName {
    Sound sound;
    std::string_view name;
};

// One row per sound, in the order of the enum; the build's check reads the
// quoted names from the lines below.
inline constexpr std::array<SoundName, 8> soundNames{{
    {Sound::clear, "clear"},
    {Sound::entered, "entered"},
    {Sound::gameover, "gameover"},
    {Sound::goodword, "goodword"},
    {Sound::invalid, "invalid"},
    {Sound::puttile, "puttile"},
    {Sound::tick, "tick"},
    {Sound::turn, "turn"},
}};

constexpr std::string_view soundName(Sound sound)
{
    return soundNames[static_cast<std::size_t>(sound)].name;
}

// The table's rows stand at their sound's place, so soundName() is a lookup.
static_assert([] {
    for (std::size_t row = 0; row < soundNames.size(); ++row)
        if (static_cast<std::size_t>(soundNames[row].sound) != row || soundNames[row].name.empty())
            return false;
    return true;
}());

// Where a sound is heard. Whether anything is heard is the player's choice.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void playsounds(Sound sound) = 0;
};
