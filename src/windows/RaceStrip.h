#pragma once
// The race beside the board: each racer's name, total and words done, the
// player's own first and the rivals after by place; a short mark that fades
// when a rival's word comes in; who is out (left the race) or away; and how
// the line to the server stands. It shows what it is given and nothing
// else: a snapshot, the line's state, who is away. A screen reader hears
// each rival's new total, gathered so that a burst of words is said once.

#include "RaceMessages.h"
#include "RaceTexts.h"

#include <QWidget>

#include <map>
#include <optional>
#include <vector>

class PoliteAnnouncer;
class QLabel;
class QVariantAnimation;
class WholeTextLabel;

class RaceStrip : public QWidget {
    Q_OBJECT
public:
    // The strip's whole size: as tall as the main window's board frame, to
    // stand right of it.
    static constexpr QSize designedSize{190, 528};

    // `markMs`: how long a rival's mark takes to fade; `gatherMs`: how long
    // rivals' news is gathered before a screen reader is told.
    explicit RaceStrip(QWidget *parent = nullptr, int markMs = 2500, int gatherMs = 1500);

    // One racer's row as shown, for tests and for the reader.
    struct Row {
        QWidget *frame = nullptr;
        WholeTextLabel *name = nullptr;
        QLabel *total = nullptr;
        QLabel *words = nullptr;
        QLabel *tag = nullptr;  // "out", "away", "done"
        QLabel *mark = nullptr; // "+39" for a moment after a rival's word
        int racer = 0;
    };
    int rowsShown() const { return shown; }
    const Row &row(int index) const { return rows.at(static_cast<std::size_t>(index)); }
    QLabel *lineLabel() const { return line; }
    PoliteAnnouncer &announcer() const { return *news; }

public slots:
    // The room as the player sees it; `you` the player's racer number
    // (none for an onlooker).
    void showRoom(const race::RoomSnapshot &room, std::optional<int> you);
    // How the line to the server stands.
    void showLine(RaceLine state);
    // The line's state in words of the caller's own.
    void showLineText(const QString &text);
    // Marks a racer as away (their line to the room is down) or back, until
    // the next room shown says otherwise: the room's snapshot carries each
    // racer's mark, and showRoom shows it.
    void setAway(int racer, bool away);
    // Forgets the race: no rows, no line.
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fill(Row &row, const race::RacerShown &racer, bool you, bool running);
    void markWord(int racer, int points);
    void showMarks();
    void dropMarks();
    void tellAwayChanges(const race::RoomSnapshot &before, const race::RoomSnapshot &after);

    // A rival's mark while it fades.
    struct Mark {
        QString text;
        int alpha = 255;
        QVariantAnimation *fade = nullptr;
    };

    std::vector<Row> rows;
    std::map<int, Mark> marks; // by racer
    int fadeMs = 0;
    int shown = 0;
    QLabel *title = nullptr;
    QLabel *line = nullptr;
    QWidget *speaker = nullptr;
    PoliteAnnouncer *news = nullptr;

    std::string room;
    std::optional<int> you;
    std::map<int, std::pair<int, int>> known; // racer: total, words
    race::RoomSnapshot last;
};
