/*
 * Puts a switch in front of a sound output: a sound is turned into its name and handed on only
 * while the switch says yes.
 */
#include "GameSounds.h"

#include "LoadedSoundOutput.h"

#include <QAction>
#include <QPointer>

GameSounds::GameSounds(Switch playSounds, std::unique_ptr<SoundOutput> output)
    : playSounds(std::move(playSounds)), output(std::move(output))
{
    // Without this-> the test would read the parameter, already moved from.
    if (!this->output)
        this->output = std::make_unique<LoadedSoundOutput>();
}

GameSounds::GameSounds(const QAction *playSounds1, std::unique_ptr<SoundOutput> output)
    : GameSounds([item = QPointer<const QAction>(playSounds1)] { return item && item->isChecked(); }, std::move(output))
{
}

GameSounds::~GameSounds() = default;

void GameSounds::playsounds(Sound sound)
{
    if (!playSounds || !playSounds())
        return;
    const std::string_view name = soundName(sound);
    output->play(QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())));
}
