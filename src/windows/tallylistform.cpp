#include "tallylistform.h"

#include "Dialogs.h"
#include "FixedPalette.h"
#include "FlatPanel.h"
#include "Labels.h"
#include "LbBack.h"
#include "PictureButton.h"
#include "SecondaryWindow.h"
#include "ShrinkToFit.h"
#include "UiFonts.h"
#include "WinColor.h"

#include <QDate>
#include <QFontMetrics>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <exception>

namespace {

constexpr int labelHeight = 16;
constexpr int placeTop = 126;
constexpr int placeStep = 24;
// The panel's frame and the window's margin right of it, as designed.
constexpr int panelFrame = 1;
constexpr int windowMargin = 5;

// The widest best word the tally can hold, in a label's font: twelve of the
// widest letter and a three-digit score.
int widestBestWord(const QFont &font)
{
    return QFontMetrics(font).horizontalAdvance(QStringLiteral("WWWWWWWWWWWW (999)"));
}

QString text(const std::string &utf8)
{
    return QString::fromStdString(utf8);
}

QFont titleFont()
{
    QFont font = uifonts::sans(19, true);
    font.setUnderline(true);
    return font;
}

QLabel *placeLabel(QWidget *parent, const QString &name, const QString &caption, const QRect &place,
                   Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter,
                   const QFont &font = uifonts::sans(13, true))
{
    QLabel *label = makeLabel(parent, name, caption, font);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

PictureButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place)
{
    auto *button = new PictureButton(caption, parent, PictureButton::steelBlueStyle());
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

// A label sized to its text keeps the row's height, so its text stays on
// the line of its neighbours.
void fitToText(QLabel *label, const QString &caption)
{
    label->setText(caption);
    label->resize(label->sizeHint().width(), labelHeight);
}

QString numbered(const char *prefix, int n)
{
    return QLatin1String(prefix) + QString::number(n);
}

} // namespace

std::filesystem::path tallyFileBeside(const QString &settingsFile, const QString &gamename)
{
    const QString folder = QFileInfo(settingsFile).absolutePath();
    return QFile::encodeName(folder + QLatin1Char('/') + gamename + QStringLiteral("tally.tld")).toStdString();
}

Ttallylist::Ttallylist(const TallylistSetup &setup)
    : QWidget(nullptr, Qt::Window), storage(setup.tallyFile), background(setup.background), mainWindow(setup.mainWindow)
{
    setObjectName(QStringLiteral("tallylist"));
    setWindowTitle(tr("Quarnel Solo - Tally List"));
    setFixedSize(342, 425);
    setPalette(fixedpalette::withFace(Qt::white));
    setAutoFillBackground(true);
    if (setup.dialogs) {
        dialogs = setup.dialogs;
    } else {
        ownDialogs = std::make_unique<MessageBoxDialogs>(this, setup.mainWindow);
        dialogs = ownDialogs.get();
    }
    buildControls();
    connect(button_resettally, &PictureButton::clicked, this, &Ttallylist::button_resetClick);
    connect(button_done, &PictureButton::clicked, this, &Ttallylist::button_doneClick);
    secondarywindow::actAsDialog(this, [this] { button_doneClick(); });
    renameSave = new QTimer(this);
    renameSave->setSingleShot(true);
    renameSave->setInterval(400);
    connect(renameSave, &QTimer::timeout, this, &Ttallylist::save);
    FormCreate();
}

Ttallylist::~Ttallylist()
{
    FormDestroy();
}

void Ttallylist::buildControls()
{
    LbBackground1 = new TLbBackground(this);
    FlatPanel1 = new FlatPanel(this, QStringLiteral("FlatPanel1"));
    FlatPanel1->setFrameColor(winColor(palette::darkBlue));
    FlatPanel1->setTransparent();
    FlatPanel1->setGeometry(6, 6, 331, 413);
    QWidget *panel = FlatPanel1;

    const auto centred = Qt::AlignHCenter | Qt::AlignVCenter;
    const auto right = Qt::AlignRight | Qt::AlignVCenter;
    label_myname = placeLabel(panel, QStringLiteral("label_myname"), tr("YOUR TALLY LIST"), QRect(1, 5, 328, 24),
                              centred, titleFont());
    // Right-aligned captions end at x = 189, their values start at x = 194.
    Label9 = placeLabel(panel, QStringLiteral("Label9"), tr("Total Games:"), QRect(4, 42, 185, labelHeight), right);
    Label2 = placeLabel(panel, QStringLiteral("Label2"), tr("12 Letter Words:"), QRect(4, 59, 185, labelHeight), right);
    Label3 =
        placeLabel(panel, QStringLiteral("Label3"), tr("Highest Scoring Word:"), QRect(4, 77, 185, labelHeight), right);
    shrinktofit::label(*Label3);
    const int statisticTops[4] = {0, 42, 59, 77};
    for (int index = 1; index <= 3; ++index)
        mylabel_[index] =
            placeLabel(panel, numbered("mylabel_", index), QString(), QRect(194, statisticTops[index], 0, labelHeight));
    Label1 =
        placeLabel(panel, QStringLiteral("Label1"), tr("HIGH SCORES"), QRect(1, 96, 328, 24), centred, titleFont());
    for (int n = 1; n <= TallyBook::Places; ++n) {
        const int top = placeTop + placeStep * (n - 1);
        label_num[n] = placeLabel(panel, numbered("label_num", n), QString::number(n) + QLatin1Char('.'),
                                  QRect(5, top, 24, labelHeight), right);
        label_date[n] = placeLabel(panel, numbered("label_date", n), QString(), QRect(32, top, 101, labelHeight));
        label_name[n] = placeLabel(panel, numbered("label_name", n), QString(), QRect(136, top, 132, labelHeight));
        label_high[n] = placeLabel(panel, numbered("label_high", n), QString(), QRect(286, top, 0, labelHeight));
    }
    button_resettally =
        makeButton(panel, QStringLiteral("button_resettally"), tr("RESET TALLY"), QRect(64, 376, 125, 24));
    button_done = makeButton(panel, QStringLiteral("button_done"), tr("DONE"), QRect(200, 376, 120, 24));
}

void Ttallylist::FormCreate()
{
    LbBackground1->setImage(background);
    LbBackground1->Loaded();
    try {
        storage.load(tally);
    } catch (const std::exception &error) {
        const std::string note = storage.asideNote();
        dialogs->showError(text(error.what()) + (note.empty() ? QString() : QStringLiteral("\n\n") + text(note)));
    }
    loadtally();
}

void Ttallylist::FormDestroy()
{
    save();
}

// Each finished game is kept at once, so a crash, a kill or a lost display
// costs at most the game in play. A failed save is reported as the settings
// file's is; the old file is still in place then. When recording is off the
// player was told so at start-up, once.
void Ttallylist::save()
{
    if (!storage.recording())
        return;
    try {
        // What another copy of the game saved meanwhile comes back merged in.
        tally = storage.save(tally);
        for (int index = 1; index <= 3; ++index)
            showStatistic(index);
        showPlaces();
    } catch (const std::exception &error) {
        const QString path = QString::fromStdString(storage.path().string());
        // Standard error keeps its English line for the scripts that read it.
        const QString logged = QStringLiteral("Unable to write to %1\n%2").arg(path, text(error.what()));
        std::fprintf(stderr, "quarnelsolo: %s\n", qPrintable(logged));
        if (!quietEnd)
            dialogs->showError(tr("Unable to write to %1\n%2").arg(path, text(error.what())));
    }
}

void Ttallylist::loadtally()
{
    tally.loadtally();
    for (int index = 1; index <= 3; ++index)
        showStatistic(index);
    showPlaces();
}

int Ttallylist::addit(int column, int row)
{
    return tally.addit(column, row);
}

void Ttallylist::addtomineincrease(TallyStatistic statistic)
{
    tally.addtomineincrease(tallyColumn(statistic));
    showStatistic(tallyColumn(statistic));
}

void Ttallylist::addtomineset(TallyStatistic statistic, int score, const std::string &word)
{
    tally.addtomineset(tallyColumn(statistic), score, word);
    showStatistic(tallyColumn(statistic));
}

bool Ttallylist::checkscore(int score, const std::string &name)
{
    const QString today = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
    const bool entered = tally.checkscore(score, name, today.toStdString());
    showPlaces();
    save();
    return entered;
}

// The name is typed a letter at a time: the file is written once the typing
// pauses (or at the end), not at every letter, and a failure is told once.
void Ttallylist::renameLastEntry(const std::string &name)
{
    if (!tally.renameNewest(name))
        return;
    showPlaces();
    renameSave->start();
}

void Ttallylist::button_resetClick()
{
    if (!dialogs->confirm(tr("Are you sure you want to reset the Tally?")))
        return;
    tally.reset();
    for (int index = 1; index <= 3; ++index)
        showStatistic(index);
    showPlaces();
}

void Ttallylist::button_doneClick()
{
    hide();
}

void Ttallylist::showStatistic(int index)
{
    if (index < 1 || index > 3)
        return;
    fitToText(mylabel_[index], text(tally.statisticText(index)));
    makeRoomFor(mylabel_[index]);
}

// The window keeps its designed size while the statistics fit it; a best
// word too long for it (the longest words, in wide letters) widens the panel
// and the window to the right, up to what the widest twelve-letter word with
// a three-digit score needs, and the titles stay centred over the panel. It
// never shrinks back while the program runs.
void Ttallylist::makeRoomFor(const QLabel *label)
{
    // A label sized to its text is a little wider than the text's advance.
    constexpr int labelSlack = 8;
    const int labelWidth = std::min(label->width(), widestBestWord(label->font()) + labelSlack);
    const int extra = label->x() + labelWidth + 2 * panelFrame - FlatPanel1->width();
    if (extra <= 0)
        return;
    FlatPanel1->resize(FlatPanel1->width() + extra, FlatPanel1->height());
    for (QLabel *title : {label_myname, Label1})
        title->resize(title->width() + extra, title->height());
    setFixedSize(FlatPanel1->geometry().right() + 1 + windowMargin, height());
}

void Ttallylist::showPlaces()
{
    for (int place = 1; place <= TallyBook::Places; ++place)
        showPlace(place);
}

void Ttallylist::showPlace(int place)
{
    const TallyBook::RowLook look = tally.look(place);
    const QFont font = uifonts::sans(13, look != TallyBook::RowLook::Plain);
    const QColor color = look == TallyBook::RowLook::Newest ? winColor(palette::red) : QColor(Qt::black);
    for (QLabel *label : {label_num[place], label_date[place], label_name[place], label_high[place]}) {
        label->setFont(font);
        setTextColor(label, color);
    }
    label_date[place]->setText(text(tally.dateText(place)));
    label_name[place]->setText(text(tally.nameText(place)));
    fitToText(label_high[place], text(tally.scoreText(place)));
    // The score list lives with the score labels, as the window was designed.
    label_high[place]->setProperty("Tag", tally.score(place));
}

// Shown over the centre of the main window the first time; after that it
// stays where the player puts it.
void Ttallylist::showEvent(QShowEvent *event)
{
    if (!placedOnce && mainWindow) {
        placedOnce = true;
        move(mainWindow->frameGeometry().center() - QPoint(width() / 2, height() / 2));
    }
    // The window opens on DONE, so Return or Space closes it; RESET TALLY
    // is a Tab away, never the key a player presses without looking.
    button_done->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(event);
}
