#include "RaceTexts.h"

#include "RaceBounds.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace racetexts {

QString lineText(RaceLine line)
{
    switch (line) {
    case RaceLine::connecting:
        return QCoreApplication::translate("RaceTexts", "connecting\u2026");
    case RaceLine::reconnecting:
        return QCoreApplication::translate("RaceTexts", "reconnecting\u2026");
    case RaceLine::closed:
        return QCoreApplication::translate("RaceTexts", "line closed");
    case RaceLine::idle:
    case RaceLine::live:
        break;
    }
    return {};
}

QString invitation(const QString &room, const QString &link, const QString &page)
{
    return QStringLiteral("Quarnel Solo race: come and race me on one board, room %1.\n"
                          "Join the race: %2\n"
                          "Watch it live: %3\n")
        .arg(room, link, page);
}

QString ordinal(int place)
{
    const int lastTwo = place % 100;
    // Each English ending is a text of its own: a language that writes every
    // place alike ("1.", "2.") gives the four the same translation.
    const char *form = QT_TRANSLATE_NOOP("RaceTexts", "%1th");
    if (lastTwo < 11 || lastTwo > 13) {
        switch (place % 10) {
        case 1:
            form = QT_TRANSLATE_NOOP("RaceTexts", "%1st");
            break;
        case 2:
            form = QT_TRANSLATE_NOOP("RaceTexts", "%1nd");
            break;
        case 3:
            form = QT_TRANSLATE_NOOP("RaceTexts", "%1rd");
            break;
        default:
            break;
        }
    }
    return QCoreApplication::translate("RaceTexts", form).arg(place);
}

bool proved(const race::RacerShown &racer)
{
    return racer.done && racer.words == race::wordsPerRacer;
}

int uncheckedClocks(const race::RacerShown &racer)
{
    return static_cast<int>(std::count_if(racer.turns.begin(), racer.turns.end(),
                                          [](const race::TurnShown &turn) { return !turn.checked; }));
}

QString clockText(const race::RacerShown &racer)
{
    const int unchecked = uncheckedClocks(racer);
    if (unchecked == 0)
        return QCoreApplication::translate("RaceTexts", "clocks checked");
    return unchecked == 1 ? QCoreApplication::translate("RaceTexts", "1 clock unchecked")
                          : QCoreApplication::translate("RaceTexts", "%n clocks unchecked", nullptr, unchecked);
}

QString racerName(const race::RacerShown &racer, bool you)
{
    const QString name = QString::fromStdString(racer.name);
    return you ? QCoreApplication::translate("RaceTexts", "%1 (you)").arg(name) : name;
}

QString lobbyLine(const race::RoomSnapshot &room, const race::RacerShown &racer, std::optional<int> you)
{
    QStringList parts{racerName(racer, you == racer.racer)};
    if (room.state == race::RoomState::open) {
        // The creator starts the race rather than saying ready.
        if (racer.racer == room.creator)
            parts << QCoreApplication::translate("RaceTexts", "creator");
        if (racer.ready)
            parts << QCoreApplication::translate("RaceTexts", "ready");
        else if (racer.racer != room.creator)
            parts << QCoreApplication::translate("RaceTexts", "not ready");
        return parts.join(QStringLiteral(", "));
    }
    parts << QCoreApplication::translate("RaceTexts", "%n points", nullptr, racer.total)
          << QCoreApplication::translate("RaceTexts", "%1 of %2 words").arg(racer.words).arg(race::wordsPerRacer);
    if (racer.left)
        parts << QCoreApplication::translate("RaceTexts", "out");
    else if (racer.done)
        parts << QCoreApplication::translate("RaceTexts", "done");
    return parts.join(QStringLiteral(", "));
}

QString roomStateLine(const race::RoomSnapshot &room, std::optional<int> you)
{
    switch (room.state) {
    case race::RoomState::open:
        if (you && *you == room.creator)
            return room.racers.size() < 2
                       ? QCoreApplication::translate("RaceTexts",
                                                     "Waiting for a rival to join. Send them the invitation.")
                       : QCoreApplication::translate("RaceTexts", "Press START when everyone is in.");
        return QCoreApplication::translate("RaceTexts",
                                           "Waiting for the room's creator to start. Press READY when you are.");
    case race::RoomState::countdown:
        return QCoreApplication::translate("RaceTexts", "The race is about to start.");
    case race::RoomState::running:
        return QCoreApplication::translate("RaceTexts", "The race is on.");
    case race::RoomState::finished:
        return QCoreApplication::translate("RaceTexts", "The race is over.");
    case race::RoomState::expired:
        return QCoreApplication::translate("RaceTexts", "The room closed before a race was run.");
    }
    return {};
}

QString spokenStanding(const race::RacerShown &racer, bool you)
{
    QStringList parts{ordinal(racer.place), racerName(racer, you),
                      QCoreApplication::translate("RaceTexts", "%n points", nullptr, racer.total)};
    if (proved(racer))
        parts << QCoreApplication::translate("RaceTexts", "proved");
    else if (racer.left)
        parts << QCoreApplication::translate("RaceTexts", "left after %n words", nullptr, racer.words);
    else
        parts << QCoreApplication::translate("RaceTexts", "%1 of %2 words").arg(racer.words).arg(race::wordsPerRacer);
    parts << clockText(racer);
    return parts.join(QStringLiteral(", "));
}

QString wordText(const race::TurnShown &turn)
{
    return turn.word ? QString::fromStdString(*turn.word)
                     : QCoreApplication::translate("RaceTexts", "word %1").arg(turn.seq);
}

std::vector<const race::RacerShown *> playerFirst(const race::RoomSnapshot &room, std::optional<int> you)
{
    std::vector<const race::RacerShown *> order;
    order.reserve(room.racers.size());
    for (const race::RacerShown &racer : room.racers)
        order.push_back(&racer);
    std::stable_sort(order.begin(), order.end(), [you](const race::RacerShown *a, const race::RacerShown *b) {
        const bool aYou = you == a->racer;
        const bool bYou = you == b->racer;
        if (aYou != bYou)
            return aYou;
        if (a->place != b->place)
            return a->place < b->place;
        return a->racer < b->racer;
    });
    return order;
}

} // namespace racetexts
