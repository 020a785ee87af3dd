#include "RaceStrip.h"

#include "Accessible.h"
#include "Labels.h"
#include "PoliteAnnouncer.h"
#include "UiFonts.h"
#include "WholeTextLabel.h"
#include "WinColor.h"

#include <QLinearGradient>
#include <QPainter>
#include <QVariantAnimation>

#include <algorithm>

namespace {

constexpr int margin = 6;
constexpr int headTop = 6;
constexpr int rowsTop = 56;
constexpr int rowHeight = 57;
constexpr int rowWidth = RaceStrip::designedSize.width() - 2 * margin;
constexpr int inner = rowWidth - 2 * margin;

const QColor cream(236, 230, 198);
const QColor markColour(255, 208, 64);
const QColor ownFill(24, 96, 168);
const QColor rivalFill(0, 44, 94);

QLabel *rowLabel(QWidget *parent, const char *name, const QRect &place, const QFont &font, Qt::Alignment align)
{
    QLabel *label = makeLabel(parent, QString::fromLatin1(name), QString(), font, cream);
    label->setGeometry(place);
    label->setAlignment(align | Qt::AlignVCenter);
    return label;
}

// A row's frame: its fill and a one-pixel cream edge, the own row brighter.
class RowFrame : public QWidget {
public:
    explicit RowFrame(QWidget *parent) : QWidget(parent) {}
    void setOwn(bool own)
    {
        mine = own;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(mine ? cream : QColor(cream.red(), cream.green(), cream.blue(), 110), 1));
        painter.setBrush(mine ? ownFill : rivalFill);
        painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
    }

private:
    bool mine = false;
};

} // namespace

RaceStrip::RaceStrip(QWidget *parent, int markMs, int gatherMs) : QWidget(parent)
{
    setObjectName(QStringLiteral("race_strip"));
    setFixedSize(designedSize);
    accessible::markAsText(this, tr("Race standings"));

    title =
        rowLabel(this, "race_title", QRect(margin, headTop, rowWidth, 22), uifonts::sans(15, true), Qt::AlignHCenter);
    title->setText(tr("LIVE RACE"));
    line = rowLabel(this, "race_line", QRect(margin, headTop + 24, rowWidth, 18), uifonts::sans(12, true),
                    Qt::AlignHCenter);
    setTextColor(line, markColour);

    // The reader's news comes from a text of its own, over the heading,
    // so that a change of the heading's words is never taken for news.
    speaker = new QWidget(this);
    speaker->setObjectName(QStringLiteral("race_news"));
    speaker->setAttribute(Qt::WA_TransparentForMouseEvents);
    speaker->setGeometry(margin, headTop, rowWidth, 42);
    accessible::markAsText(speaker, QString());
    news = new PoliteAnnouncer(speaker, gatherMs);
    fadeMs = markMs;

    for (int i = 0; i < race::maxRacers; ++i) {
        Row row;
        auto *frame = new RowFrame(this);
        frame->setObjectName(QStringLiteral("race_row%1").arg(i + 1));
        frame->setGeometry(margin, rowsTop + i * rowHeight, rowWidth, rowHeight - 4);
        row.frame = frame;
        row.name = new WholeTextLabel(frame, QStringLiteral("name"), uifonts::sans(14, true), cream);
        row.name->setGeometry(margin, 3, inner, 20);
        row.total = rowLabel(frame, "total", QRect(margin, 24, 60, 24), uifonts::sans(19, true), Qt::AlignLeft);
        setTextColor(row.total, Qt::white);
        row.words = rowLabel(frame, "words", QRect(margin + 60, 26, 52, 22), uifonts::sans(12), Qt::AlignLeft);
        row.tag =
            rowLabel(frame, "tag", QRect(inner - 52 + margin, 26, 52, 22), uifonts::sans(12, true), Qt::AlignRight);
        row.mark =
            rowLabel(frame, "mark", QRect(inner - 56 + margin, 24, 56, 24), uifonts::sans(17, true), Qt::AlignRight);
        row.mark->hide();
        accessible::markAsText(frame, QString());
        frame->hide();
        rows.push_back(row);
    }
}

void RaceStrip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    QLinearGradient shade(0, 0, 0, height());
    shade.setColorAt(0, winColor(palette::darkBlue).lighter(125));
    shade.setColorAt(1, winColor(palette::darkBlue).darker(130));
    painter.fillRect(rect(), shade);
    painter.setPen(cream);
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    painter.setPen(winColor(palette::darkBlue));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void RaceStrip::showRoom(const race::RoomSnapshot &snapshot, std::optional<int> player)
{
    // Another room (a rematch) starts afresh: its totals are no rival's news.
    const bool sameRoom = snapshot.room == room && player == you;
    if (!sameRoom) {
        known.clear();
        news->discard();
        dropMarks();
    }
    if (sameRoom)
        tellAwayChanges(last, snapshot);
    room = snapshot.room;
    you = player;
    last = snapshot;
    const bool running = snapshot.state != race::RoomState::open;

    const std::vector<const race::RacerShown *> order = racetexts::playerFirst(snapshot, player);
    shown = std::min<int>(static_cast<int>(order.size()), race::maxRacers);
    std::map<int, std::pair<int, int>> now;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Row &row = rows[i];
        if (static_cast<int>(i) >= shown) {
            row.frame->hide();
            row.racer = 0;
            continue;
        }
        const race::RacerShown &racer = *order[i];
        const bool own = player == racer.racer;
        row.racer = racer.racer;
        fill(row, racer, own, running);
        now[racer.racer] = {racer.total, racer.words};
        const auto before = known.find(racer.racer);
        if (!own && before != known.end() && racer.words > before->second.second) {
            markWord(racer.racer, racer.total - before->second.first);
            news->say(QString::number(racer.racer), tr("%1 %2 points, %3 of %4 words.")
                                                        .arg(QString::fromStdString(racer.name))
                                                        .arg(racer.total)
                                                        .arg(racer.words)
                                                        .arg(race::wordsPerRacer));
        }
        row.frame->show();
    }
    known = std::move(now);
    showMarks();
}

void RaceStrip::fill(Row &row, const race::RacerShown &racer, bool own, bool running)
{
    static_cast<RowFrame *>(row.frame)->setOwn(own);
    row.name->setWholeText(racetexts::racerName(racer, own));
    row.total->setText(QString::number(racer.total));
    row.words->setText(QStringLiteral("%1/%2").arg(racer.words).arg(race::wordsPerRacer));
    QString tag;
    if (racer.left)
        tag = tr("out");
    else if (racer.away)
        tag = tr("away");
    else if (racer.done)
        tag = tr("done");
    else if (!running)
        tag = racer.ready ? tr("ready") : QString();
    row.tag->setText(tag);
    QString spoken = racetexts::racerName(racer, own)
                     + tr(", %1 points, %2 of %3 words").arg(racer.total).arg(racer.words).arg(race::wordsPerRacer);
    if (!tag.isEmpty())
        spoken += QStringLiteral(", ") + tag;
    row.frame->setAccessibleName(spoken);
}

void RaceStrip::markWord(int racer, int points)
{
    Mark &mark = marks[racer];
    mark.text = points > 0 ? QStringLiteral("+%1").arg(points) : tr("+word");
    mark.alpha = 255;
    if (!mark.fade) {
        mark.fade = new QVariantAnimation(this);
        mark.fade->setStartValue(255);
        mark.fade->setEndValue(0);
        mark.fade->setDuration(fadeMs);
        // The mark holds nearly full for a while, then fades quickly: read
        // at a glance, gone before the next word.
        mark.fade->setEasingCurve(QEasingCurve::InQuad);
        connect(mark.fade, &QVariantAnimation::valueChanged, this, [this, racer](const QVariant &alpha) {
            marks[racer].alpha = alpha.toInt();
            showMarks();
        });
        connect(mark.fade, &QVariantAnimation::finished, this, [this, racer] {
            const auto faded = marks.find(racer);
            if (faded == marks.end())
                return;
            faded->second.fade->deleteLater();
            marks.erase(faded);
            showMarks();
        });
    }
    mark.fade->stop();
    mark.fade->start();
}

// A mark belongs to its racer, not to a row: when the racer's row moves
// with the places, the mark goes with it.
void RaceStrip::showMarks()
{
    for (Row &row : rows) {
        const auto mark = marks.find(row.racer);
        const bool marked = row.racer != 0 && mark != marks.end();
        if (marked) {
            row.mark->setText(mark->second.text);
            QColor colour = markColour;
            colour.setAlpha(mark->second.alpha);
            setTextColor(row.mark, colour);
        }
        row.mark->setVisible(marked);
        row.tag->setVisible(!marked);
    }
}

void RaceStrip::dropMarks()
{
    for (auto &[racer, mark] : marks)
        delete mark.fade;
    marks.clear();
    showMarks();
}

void RaceStrip::showLine(RaceLine state)
{
    showLineText(racetexts::lineText(state));
}

void RaceStrip::showLineText(const QString &text)
{
    if (line->text() == text)
        return;
    line->setText(text);
    if (!text.isEmpty())
        news->say(QStringLiteral("line"), tr("Race line: %1.").arg(text));
}

void RaceStrip::setAway(int racer, bool isAway)
{
    if (room.empty())
        return;
    race::RoomSnapshot marked = last;
    for (race::RacerShown &each : marked.racers)
        if (each.racer == racer)
            each.away = isAway;
    if (marked != last)
        showRoom(marked, you);
}

// A rival whose line went down, or came back, is news as their words are:
// said politely under the rival's own key, so that a flapping line is said
// once as it stands.
void RaceStrip::tellAwayChanges(const race::RoomSnapshot &before, const race::RoomSnapshot &after)
{
    for (const race::RacerShown &racer : after.racers) {
        if (you == racer.racer || racer.left)
            continue;
        const auto was = std::find_if(before.racers.begin(), before.racers.end(),
                                      [&](const race::RacerShown &each) { return each.racer == racer.racer; });
        if (was == before.racers.end() || was->away == racer.away)
            continue;
        const QString name = QString::fromStdString(racer.name);
        news->say(QStringLiteral("line %1").arg(racer.racer),
                  racer.away ? tr("%1 is away, their line is down.").arg(name) : tr("%1 is back.").arg(name));
    }
}

void RaceStrip::clear()
{
    room.clear();
    you.reset();
    known.clear();
    last = {};
    shown = 0;
    news->discard();
    for (Row &row : rows) {
        row.frame->hide();
        row.racer = 0;
    }
    dropMarks();
    line->clear();
}
