#pragma once

#include "Sound.h"
#include "SoundOutput.h"

#include <QString>
#include <functional>
#include <memory>

class QAction;

// The game's sound effects. The "Play Sounds" switch is asked at every call,
// so a change of the check mark counts from the very next sound. Creating
// one is cheap: no sound is loaded and no audio device is opened until the
// first sound is played with the switch on.
class GameSounds : public SoundPlayer {
public:
    using Switch = std::function<bool()>;

    // `output` null: the real audio output.
    explicit GameSounds(Switch playSounds, std::unique_ptr<SoundOutput> output = nullptr);
    // Follows the check mark of the menu item; silent once the item is gone.
    explicit GameSounds(const QAction *playSounds1, std::unique_ptr<SoundOutput> output = nullptr);
    ~GameSounds() override;

    // Returns at once.
    void playsounds(Sound sound) override;

private:
    Switch playSounds;
    std::unique_ptr<SoundOutput> output;
};
