#include "RaceWindow.h"

#include "Accessible.h"
#include "BoardLink.h"
#include "FlatPanel.h"
#include "KeyboardButton.h"
#include "Labels.h"
#include "LinkLabel.h"
#include "NameEdit.h"
#include "PictureButton.h"
#include "PoliteAnnouncer.h"
#include "RaceTexts.h"
#include "RoomName.h"
#include "ShrinkToFit.h"
#include "URL.h"
#include "UiFonts.h"
#include "WholeTextLabel.h"
#include "WinColor.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QHideEvent>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTreeWidget>

#include <QTreeWidgetItemIterator>

#include <array>
#include <limits>

namespace {

constexpr int windowWidth = RaceWindow::designedSize.width();
constexpr int windowHeight = RaceWindow::designedSize.height();
constexpr int pagesTop = 50;
constexpr int pagesHeight = 408;
constexpr int racerRowHeight = 24;
constexpr int panelLeft = 30;
constexpr int panelWidth = windowWidth - 2 * panelLeft;
constexpr int columnCount = 6;
constexpr int nameColumn = 1;
// Room each cell leaves around its text, as the style draws it.
constexpr int cellPadding = 12;
constexpr int smallestNamePixels = 9;

QColor blue()
{
    return winColor(palette::darkBlue);
}

QColor refusalRed()
{
    return {170, 0, 0};
}

// A framed, pale panel on the tiled background, as the game's panels are.
FlatPanel *addPanel(QWidget *parent, const char *name, const QRect &place)
{
    auto *panel = new FlatPanel(parent, QString::fromLatin1(name));
    panel->setFrameColor(blue());
    panel->setFill(QColor(255, 255, 255, 215));
    panel->setGeometry(place);
    return panel;
}

PictureButton *addPictureButton(QWidget *parent, const QString &caption, const char *name, const QRect &place,
                                const QString &description)
{
    auto *button = new PictureButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAccessibleDescription(description);
    button->setToolTip(description);
    return button;
}

LinkLabel *addLink(QWidget *parent, const char *name, const QRect &place)
{
    auto *link = new LinkLabel(parent, QString::fromLatin1(name));
    link->setGeometry(place);
    link->setFont(uifonts::sans(13, true));
    setTextColor(link, QColor(128, 0, 0));
    QObject::connect(link, &LinkLabel::clicked, link, [link] { LaunchFile(link->toolTip()); });
    return link;
}

void pointLink(LinkLabel *link, const QString &caption, const QString &address)
{
    link->setText(caption);
    link->setToolTip(address);
    link->setAccessibleDescription(address);
    link->setVisible(!address.isEmpty());
}

QLineEdit *addBox(QWidget *parent, const char *name, const QRect &place, const QString &spoken)
{
    auto *box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setGeometry(place);
    box->setFont(uifonts::sans(14));
    box->setAccessibleName(spoken);
    return box;
}

// The list of racers in the lobby: read by Tab as one text, so a player
// who cannot see it still has it read out whenever they want.
class ReadingPanel : public FlatPanel {
public:
    ReadingPanel(QWidget *parent, const QString &name) : FlatPanel(parent, name)
    {
        keyboardbutton::allowFocus(this);
        accessible::markAsText(this, QString());
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        FlatPanel::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        keyboardbutton::drawFocusMark(painter, rect(), blue());
    }
};

// A board number as the post takes it: 0 to 4294967295, no sign, no
// leading zero.
std::optional<std::uint32_t> readBoard(const QString &text)
{
    if (text.isEmpty() || text.size() > 10 || (text.size() > 1 && text.front() == QLatin1Char('0')))
        return std::nullopt;
    bool ok = false;
    const qulonglong value = text.toULongLong(&ok);
    if (!ok || value > std::numeric_limits<std::uint32_t>::max())
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

// The widest text of one column in the fonts its cells have.
int widestIn(QTreeWidget *table, int column)
{
    int widest = QFontMetrics(table->header()->font()).horizontalAdvance(table->headerItem()->text(column));
    for (QTreeWidgetItemIterator it(table); *it; ++it)
        widest = std::max(widest, QFontMetrics((*it)->font(column)).horizontalAdvance((*it)->text(column)));
    return widest;
}

// Every column as wide as its widest text and the racers' names given
// what is left; a name too long for that is drawn smaller, as the game's
// labels shrink a text rather than cut it, so the table is never wider
// than its view.
void fitColumns(QTreeWidget *table)
{
    int others = 0;
    for (int column = 0; column < columnCount; ++column) {
        if (column == nameColumn)
            continue;
        const int wide = widestIn(table, column) + cellPadding;
        table->setColumnWidth(column, wide);
        others += wide;
    }
    const int room = table->viewport()->width() - others;
    for (QTreeWidgetItemIterator it(table); *it; ++it) {
        QFont font = (*it)->font(nameColumn);
        while (font.pixelSize() > smallestNamePixels
               && QFontMetrics(font).horizontalAdvance((*it)->text(nameColumn)) + cellPadding > room) {
            font.setPixelSize(font.pixelSize() - 1);
        }
        (*it)->setFont(nameColumn, font);
    }
    table->setColumnWidth(nameColumn, std::max(room, widestIn(table, nameColumn) + cellPadding));
}

QString racersSpoken(const race::RoomSnapshot &room, std::optional<int> you)
{
    QStringList lines;
    for (const race::RacerShown *racer : racetexts::playerFirst(room, you))
        lines << racetexts::lobbyLine(room, *racer, you);
    return QCoreApplication::translate("RaceWindow", "Racers: %1.").arg(lines.join(QStringLiteral("; ")));
}

} // namespace

RaceWindow::RaceWindow(const QPixmap &background, QString base, QWidget *mainWindow)
    : InfoWindow(QStringLiteral("race"), tr("Quarnel Solo - Race"), designedSize, background, mainWindow,
                 Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      serviceBase(std::move(base))
{
    setFixedSize(designedSize);
    setFont(uifonts::sans(13));

    QLabel *title =
        makeLabel(this, QStringLiteral("race_title"), tr("Quarnel Solo Race"), uifonts::serif(28, true), blue());
    title->setGeometry(0, 8, windowWidth, 38);
    title->setAlignment(Qt::AlignCenter);
    // The reader's news comes from a text of its own over the title.
    speaker = new QWidget(this);
    speaker->setObjectName(QStringLiteral("race_news"));
    speaker->setAttribute(Qt::WA_TransparentForMouseEvents);
    speaker->setGeometry(title->geometry());
    accessible::markAsText(speaker, QString());
    news = new PoliteAnnouncer(speaker);

    pages = new QStackedWidget(this);
    pages->setGeometry(0, pagesTop, windowWidth, pagesHeight);
    for (int i = 0; i < 3; ++i)
        pages->addWidget(new QWidget(pages));
    buildStart(pages->widget(static_cast<int>(Page::start)));
    buildLobby(pages->widget(static_cast<int>(Page::lobby)));
    buildFinish(pages->widget(static_cast<int>(Page::finish)));

    message = makeLabel(this, QStringLiteral("race_message"), QString(), uifonts::sans(13, true), refusalRed());
    message->setGeometry(16, pagesTop + pagesHeight + 4, windowWidth - 16 - 140,
                         windowHeight - pagesTop - pagesHeight - 8);
    message->setWordWrap(true);
    message->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    button_close = addPictureButton(this, tr("CLOSE"), "button_close",
                                    QRect(windowWidth - 126, windowHeight - 34, 110, 24), tr("Close the race window"));
    connect(button_close, &PictureButton::clicked, this, &QWidget::hide);

    keyboardbutton::chainFocus(
        {name, freshBoard, chosenBoard, boardNumber, button_create, roomName, button_join, button_close});
    keyboardbutton::chainFocus({lobbyPage, button_copy, racers, button_start, button_ready, button_close});
    keyboardbutton::chainFocus({table, finishPage, finishBoard, button_rematch, button_close});
    pages->setCurrentIndex(static_cast<int>(Page::start));
}

RaceWindow::Page RaceWindow::page() const
{
    return static_cast<Page>(pages->currentIndex());
}

void RaceWindow::buildStart(QWidget *page)
{
    QLabel *nameTitle =
        makeLabel(page, QStringLiteral("name_title"), tr("Your name:"), uifonts::sans(15, true), blue());
    nameTitle->setGeometry(panelLeft + 14, 8, 120, 28);
    name = new NameEdit(page);
    name->setObjectName(QStringLiteral("race_name"));
    name->setGeometry(panelLeft + 140, 6, 200, 30);
    name->setFont(uifonts::sans(15));
    name->setAccessibleName(tr("Your name"));
    name->setAccessibleDescription(tr("The name the other racers see, up to 10 characters"));

    FlatPanel *create = addPanel(page, "panel_create", QRect(panelLeft, 48, panelWidth, 164));
    QLabel *createTitle =
        makeLabel(create, QStringLiteral("create_title"), tr("Start a race"), uifonts::sans(16, true), blue());
    createTitle->setGeometry(14, 8, 300, 24);
    freshBoard = new QRadioButton(tr("On a fresh board, dealt at random"), create);
    freshBoard->setObjectName(QStringLiteral("fresh_board"));
    freshBoard->setGeometry(24, 40, 420, 26);
    chosenBoard = new QRadioButton(tr("On board number:"), create);
    chosenBoard->setObjectName(QStringLiteral("chosen_board"));
    chosenBoard->setGeometry(24, 72, 180, 26);
    for (QRadioButton *choice : {freshBoard, chosenBoard}) {
        choice->setFont(uifonts::sans(14));
        setTextColor(choice, Qt::black);
        shrinktofit::button(*choice);
    }
    freshBoard->setChecked(true);
    boardNumber = addBox(create, "board_number", QRect(210, 70, 150, 30), tr("Board number"));
    boardNumber->setAccessibleDescription(tr("A board number from 0 to 4294967295"));
    boardNumber->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,10}")), boardNumber));
    // Typing a number means that board.
    connect(boardNumber, &QLineEdit::textEdited, chosenBoard, [this] { chosenBoard->setChecked(true); });
    connect(boardNumber, &QLineEdit::returnPressed, this, &RaceWindow::create);
    button_create = addPictureButton(create, tr("CREATE RACE"), "button_create", QRect(panelWidth - 170, 124, 156, 24),
                                     tr("Open a race room for others to join"));
    connect(button_create, &PictureButton::clicked, this, &RaceWindow::create);

    FlatPanel *join = addPanel(page, "panel_join", QRect(panelLeft, 228, panelWidth, 126));
    QLabel *joinTitle =
        makeLabel(join, QStringLiteral("join_title"), tr("Join a race"), uifonts::sans(16, true), blue());
    joinTitle->setGeometry(14, 8, 300, 24);
    QLabel *roomTitle =
        makeLabel(join, QStringLiteral("room_title"), tr("Room name or link:"), uifonts::sans(14), Qt::black);
    roomTitle->setGeometry(24, 42, 150, 26);
    shrinktofit::label(*roomTitle);
    roomName = addBox(join, "room_name", QRect(178, 40, panelWidth - 178 - 14, 30), tr("Room name or link"));
    roomName->setAccessibleDescription(tr("The room's name, such as amber-otter-482913, or its link"));
    roomName->setPlaceholderText(QStringLiteral("amber-otter-482913"));
    connect(roomName, &QLineEdit::returnPressed, this, &RaceWindow::join);
    button_join = addPictureButton(join, tr("JOIN RACE"), "button_join", QRect(panelWidth - 170, 86, 156, 24),
                                   tr("Join the room named above"));
    connect(button_join, &PictureButton::clicked, this, &RaceWindow::join);
}

void RaceWindow::buildLobby(QWidget *page)
{
    lobbyRoom = new WholeTextLabel(page, QStringLiteral("room_label"), uifonts::serif(34, true), blue());
    lobbyRoom->setGeometry(10, 0, windowWidth - 20, 46);
    lobbyRoom->setAlignment(Qt::AlignCenter);
    lobbyState = makeLabel(page, QStringLiteral("state_label"), QString(), uifonts::sans(14, true), Qt::black);
    lobbyState->setGeometry(10, 46, windowWidth - 20, 22);
    lobbyState->setAlignment(Qt::AlignCenter);

    lobbyLink = makeLabel(page, QStringLiteral("link_label"), QString(), uifonts::sans(13), Qt::black);
    lobbyLink->setGeometry(panelLeft, 74, panelWidth, 20);
    lobbyLink->setAlignment(Qt::AlignCenter);
    lobbyLink->setTextInteractionFlags(Qt::TextSelectableByMouse);
    lobbyPage = addLink(page, "page_link", QRect(panelLeft, 96, panelWidth, 20));
    lobbyPage->setAlignment(Qt::AlignCenter);
    button_copy =
        addPictureButton(page, tr("COPY INVITATION"), "button_copy", QRect(windowWidth / 2 - 90, 122, 180, 24),
                         tr("Copy an invitation to this race to the clipboard"));
    connect(button_copy, &PictureButton::clicked, this, &RaceWindow::copyInvitation);

    racers = new ReadingPanel(page, QStringLiteral("racers_panel"));
    racers->setGeometry(panelLeft, 158, panelWidth, race::maxRacers * racerRowHeight + 12);
    static_cast<FlatPanel *>(racers)->setFrameColor(blue());
    static_cast<FlatPanel *>(racers)->setFill(QColor(255, 255, 255, 215));
    for (int i = 0; i < race::maxRacers; ++i) {
        auto *row = new WholeTextLabel(racers, QStringLiteral("racer%1").arg(i + 1), uifonts::sans(15), Qt::black);
        row->setGeometry(14, 6 + i * racerRowHeight, panelWidth - 28, racerRowHeight);
        row->hide();
        racerRows.push_back(row);
    }

    const QRect action(windowWidth / 2 - 70, 376, 140, 26);
    button_start = addPictureButton(page, tr("START"), "button_start", action,
                                    tr("Start the race's countdown; needs two racers or more"));
    connect(button_start, &PictureButton::clicked, this, &RaceWindow::startRequested);
    button_ready =
        addPictureButton(page, tr("READY"), "button_ready", action, tr("Tell the room you are ready to race"));
    connect(button_ready, &PictureButton::clicked, this, &RaceWindow::readyRequested);
}

void RaceWindow::buildFinish(QWidget *page)
{
    finishRoom = makeLabel(page, QStringLiteral("finish_room"), QString(), uifonts::serif(22, true), blue());
    finishRoom->setGeometry(10, 0, windowWidth - 20, 30);
    finishRoom->setAlignment(Qt::AlignCenter);
    finishState = makeLabel(page, QStringLiteral("finish_state"), QString(), uifonts::sans(14, true), Qt::black);
    finishState->setGeometry(10, 30, windowWidth - 20, 22);
    finishState->setAlignment(Qt::AlignCenter);

    table = new QTreeWidget(page);
    table->setObjectName(QStringLiteral("standings"));
    table->setGeometry(12, 56, windowWidth - 24, 272);
    table->setColumnCount(columnCount);
    table->setHeaderLabels({tr("Place"), tr("Racer / word"), tr("Points"), tr("Secs"), tr("Proof"), tr("Clock")});
    table->headerItem()->setToolTip(3, tr("Seconds left on the word's clock"));
    table->setRootIsDecorated(false);
    table->setIndentation(0);
    // The scroll bar always there keeps the view's width the same for the
    // columns fitted to it, however many rows there are.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    table->setItemsExpandable(false);
    table->setUniformRowHeights(true);
    table->setFont(uifonts::serif(14));
    table->header()->setFont(uifonts::serif(14, true));
    table->header()->setSectionsMovable(false);
    table->setAccessibleName(tr("Standings"));
    table->setAccessibleDescription(tr("Every racer by place, each with their words"));
    table->setStyleSheet(QStringLiteral("QTreeWidget { background: #fdfaee; color: #004080; }"
                                        "QHeaderView::section { background: #ece6c6; color: #004080; }"));

    finishPage = addLink(page, "race_page_link", QRect(20, 336, (windowWidth - 40) / 2, 22));
    finishBoard = addLink(page, "board_page_link", QRect(windowWidth / 2, 336, (windowWidth - 40) / 2, 22));
    finishBoard->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    button_rematch = addPictureButton(page, tr("REMATCH"), "button_rematch", QRect(windowWidth / 2 - 70, 376, 140, 26),
                                      tr("Race the same rivals again on a new board"));
    connect(button_rematch, &PictureButton::clicked, this, &RaceWindow::rematchRequested);
}

std::vector<QLabel *> RaceWindow::racerLines() const
{
    return {racerRows.begin(), racerRows.begin() + racerRowsShown};
}

void RaceWindow::showStart(const QString &playerName)
{
    clearMessage();
    name->setName(playerName);
    shownRoom.clear();
    shownState.reset();
    shownRacers.clear();
    shownStateLine.clear();
    pages->setCurrentIndex(static_cast<int>(Page::start));
    news->sayNow(tr("Start a race, or join one."));
}

void RaceWindow::showRoom(const race::RoomSnapshot &room, std::optional<int> you, const QString &link,
                          const QString &page)
{
    const bool newRoom = room.room != shownRoom;
    if (newRoom)
        clearMessage();
    lobbyLink->setText(link);
    lobbyLink->setAccessibleName(tr("Room link %1").arg(link));
    pointLink(lobbyPage, page, page);
    pointLink(finishPage, tr("This race's page"), page);
    invitationText = racetexts::invitation(QString::fromStdString(room.room), link, page);
    if (room.state == race::RoomState::finished || room.state == race::RoomState::expired)
        showFinish(room, you);
    else
        showLobby(room, you);
    shownRoom = room.room;
    shownState = room.state;
}

void RaceWindow::showLobby(const race::RoomSnapshot &room, std::optional<int> you)
{
    const QString roomName = QString::fromStdString(room.room);
    lobbyRoom->setWholeText(roomName);
    lobbyRoom->setAccessibleName(tr("Room %1").arg(roomName));
    const QString state = racetexts::roomStateLine(room, you);
    lobbyState->setText(state);
    shrinktofit::label(*lobbyState);

    const bool open = room.state == race::RoomState::open;
    const std::vector<const race::RacerShown *> order = racetexts::playerFirst(room, you);
    racerRowsShown = std::min<int>(static_cast<int>(order.size()), race::maxRacers);
    for (std::size_t i = 0; i < racerRows.size(); ++i) {
        WholeTextLabel *row = racerRows[i];
        const bool used = static_cast<int>(i) < racerRowsShown;
        row->setVisible(used);
        if (!used)
            continue;
        const race::RacerShown &racer = *order[i];
        // A tick beside the ready, for the eye; the reader hears "ready".
        QString line = racetexts::lobbyLine(room, racer, you);
        if (open && racer.ready)
            line += QStringLiteral("  \u2713");
        row->setWholeText(line);
    }
    const QString spokenRacers = racersSpoken(room, you);
    racers->setAccessibleName(spokenRacers);

    const bool creator = you && *you == room.creator;
    const auto joined = std::count_if(room.racers.begin(), room.racers.end(),
                                      [](const race::RacerShown &racer) { return !racer.left; });
    button_start->setVisible(open && creator);
    button_start->setEnabled(joined >= 2);
    const race::RacerShown *me = nullptr;
    for (const race::RacerShown &racer : room.racers)
        if (you == racer.racer)
            me = &racer;
    button_ready->setVisible(open && !creator && me != nullptr);
    button_ready->setEnabled(me != nullptr && !me->ready);
    button_copy->setEnabled(open);

    const bool arrived = page() != Page::lobby || room.room != shownRoom;
    pages->setCurrentIndex(static_cast<int>(Page::lobby));
    if (arrived) {
        news->discard();
        news->sayNow(tr("Room %1. %2 %3").arg(roomName, state, spokenRacers));
    } else {
        if (state != shownStateLine)
            news->say(QStringLiteral("state"), state);
        if (spokenRacers != shownRacers && open)
            news->say(QStringLiteral("racers"), spokenRacers);
    }
    shownRacers = spokenRacers;
    shownStateLine = state;
}

void RaceWindow::showFinish(const race::RoomSnapshot &room, std::optional<int> you)
{
    const QString roomName = QString::fromStdString(room.room);
    finishRoom->setText(tr("Standings of %1").arg(roomName));
    const bool expired = room.state == race::RoomState::expired;
    QString state = racetexts::roomStateLine(room, you);
    if (room.next)
        state += tr(" A rematch is open: %1.").arg(QString::fromStdString(*room.next));
    finishState->setText(state);
    shrinktofit::label(*finishState);

    table->clear();
    table->setVisible(!expired);
    QStringList spoken;
    for (const race::RacerShown *racer : racetexts::playerFirst(room, std::nullopt)) {
        const bool mine = you == racer->racer;
        auto *item = new QTreeWidgetItem(table);
        const int unchecked = racetexts::uncheckedClocks(*racer);
        item->setText(0, racetexts::ordinal(racer->place));
        item->setText(1, racetexts::racerName(*racer, mine));
        item->setText(2, QString::number(racer->total));
        item->setText(3, racer->left ? tr("out") : QString());
        item->setText(4, racetexts::proved(*racer) ? tr("\u2713 proved") : QString());
        item->setText(5, unchecked == 0 ? tr("\u2713 all") : tr("%n unchecked", nullptr, unchecked));
        item->setToolTip(5, racetexts::clockText(*racer));
        QFont bold = table->font();
        bold.setBold(true);
        for (int column = 0; column < columnCount; ++column)
            item->setFont(column, bold);
        for (const race::TurnShown &turn : racer->turns) {
            auto *word = new QTreeWidgetItem(item);
            word->setText(0, QString::number(turn.seq) + QLatin1Char('.'));
            word->setText(1, racetexts::wordText(turn));
            word->setText(2, turn.score ? QString::number(*turn.score) : QString());
            word->setText(3, QString::number(turn.seconds));
            word->setText(5, turn.checked ? QStringLiteral("\u2713") : tr("unchecked"));
            word->setTextAlignment(0, Qt::AlignRight);
            // Fonts set on every cell: the columns are fitted to them.
            for (int column = 0; column < columnCount; ++column)
                word->setFont(column, table->font());
        }
        spoken << racetexts::spokenStanding(*racer, mine);
    }
    table->expandAll();
    fitColumns(table);

    const bool boardKnown = room.board.has_value() && !serviceBase.isEmpty();
    pointLink(finishBoard, boardKnown ? tr("Board %1's page").arg(*room.board) : QString(),
              boardKnown ? serviceBase + QString::fromStdString(boardlink::pagePath(*room.board)) : QString());
    button_rematch->setVisible(!expired && you.has_value());

    const bool arrived = page() != Page::finish || room.room != shownRoom || shownState != room.state;
    pages->setCurrentIndex(static_cast<int>(Page::finish));
    if (arrived) {
        news->discard();
        news->sayNow(expired ? state : tr("%1 Final standings: %2.").arg(state, spoken.join(QStringLiteral("; "))));
    }
}

void RaceWindow::showRefusal(const QString &reason)
{
    showNote(reason, true);
}

void RaceWindow::clearMessage()
{
    message->clear();
}

void RaceWindow::showNote(const QString &note, bool refusal)
{
    setTextColor(message, refusal ? refusalRed() : blue());
    message->setText(note);
    news->sayNow(note);
}

QString RaceWindow::enteredName()
{
    QString typed = name->text().trimmed();
    if (typed.isEmpty())
        showRefusal(tr("Type your name first: the other racers see it."));
    return typed;
}

void RaceWindow::create()
{
    const QString player = enteredName();
    if (player.isEmpty())
        return;
    std::optional<std::uint32_t> board;
    if (chosenBoard->isChecked()) {
        board = readBoard(boardNumber->text().trimmed());
        if (!board) {
            showRefusal(tr("A board number is a whole number from 0 to 4294967295."));
            return;
        }
    }
    clearMessage();
    emit createRequested(board, player);
}

void RaceWindow::join()
{
    const QString player = enteredName();
    if (player.isEmpty())
        return;
    const std::string typed = roomName->text().trimmed().toStdString();
    std::optional<std::string> room = race::readRaceLink(typed);
    if (!room)
        room = race::readRoomName(typed);
    if (!room) {
        showRefusal(tr("That is no room's name: a room is named like amber-otter-482913."));
        return;
    }
    clearMessage();
    emit joinRequested(QString::fromStdString(*room), player);
}

void RaceWindow::copyInvitation()
{
    QGuiApplication::clipboard()->setText(invitationText);
    showNote(tr("Invitation copied: paste it to a friend."), false);
}

void RaceWindow::hideEvent(QHideEvent *event)
{
    InfoWindow::hideEvent(event);
    // A window the system hid (minimised with its desktop) is not closed.
    if (!event->spontaneous())
        emit closed();
}
