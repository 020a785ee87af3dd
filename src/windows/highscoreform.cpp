#include "highscoreform.h"

#include "Artwork.h"
#include "FlatPanel.h"
#include "LinkFilter.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ScoreListView.h"
#include "URL.h"
#include "UiFonts.h"
#include "WinColor.h"

#include <QLabel>
#include <QPainter>

namespace {
// The window's 90 x 90 logo: the Q and S tiles of the main logo, stacked.
QPixmap squareLogo(qreal dpr)
{
    QPixmap picture(QSize(90, 90) * dpr);
    picture.setDevicePixelRatio(dpr);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setRenderHint(QPainter::Antialiasing);
    const struct {
        int code, value;
        qreal x, y, angle;
    } tiles[] = {{17, 10, 30, 30, -8}, {19, 1, 58, 58, 6}};
    for (const auto &tile : tiles) {
        painter.save();
        painter.translate(tile.x, tile.y);
        painter.rotate(tile.angle);
        painter.drawPixmap(QPointF(-19.5, -19.5), artwork::tileFace(tile.code, tile.value, dpr));
        painter.restore();
    }
    return picture;
}
} // namespace

Thighscore::Thighscore(const QPixmap &background, QWidget *mainWindow)
    : InfoWindow(QStringLiteral("highscore"), tr("Quarnel Solo - High Scores"), QSize(603, 546), background, mainWindow,
                 Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(603, 546);
    setBackgroundColor(Qt::white);
    setFont(uifonts::sans(11));

    Image1 = new PictureBox(this, QStringLiteral("Image1"), squareLogo);
    Image1->setGeometry(11, 8, 90, 90);

    panel_main = new FlatPanel(this, QStringLiteral("panel_main"));
    panel_main->setFrameColor(Qt::white);
    panel_main->setFill(winColor(palette::darkBlue));
    panel_main->setGeometry(112, 1, 481, 514);
    displayhtml = new ScoreListView(panel_main);
    displayhtml->setGeometry(1, 1, 479, 512);
    connect(displayhtml, &ScoreListView::hotSpotClicked, this, &Thighscore::displayhtmlHotSpotClick);
    connect(displayhtml, &ScoreListView::provedOnlyChosen, this, &Thighscore::provedOnlyAsked);

    button_done = new PictureButton(tr("DONE"), this);
    button_done->setObjectName(QStringLiteral("button_done"));
    button_done->setGeometry(471, 518, 120, 24);
    connect(button_done, &PictureButton::clicked, this, &Thighscore::button_doneClick);

    Label1 = addLabel(this, QStringLiteral("Label1"), QStringLiteral("Brisvane Software"), {8, 528}, uifonts::sans(11),
                      Qt::black);

    label_place = addLabel(this, QStringLiteral("label_place"), QString(), {112, 521}, uifonts::sans(13, true),
                           winColor(palette::darkBlue));
    label_place->setFixedWidth(350);
    label_place->hide();

    URL1 = new TURL(this);
    URL1->setObjectName(QStringLiteral("URL1"));
    URL1->setURLType(TURLType::utnone);
    FormCreate();
}

Thighscore::~Thighscore() = default;

// The background was copied from the main window when the window was made.
void Thighscore::FormCreate() {}

void Thighscore::button_doneClick()
{
    hide();
}

namespace {
// `note` without `caption` at its end, and the blanks before it.
std::string withoutTrailing(const std::string &note, const std::string &caption)
{
    if (caption.empty() || note.size() < caption.size()
        || note.compare(note.size() - caption.size(), caption.size(), caption) != 0)
        return note;
    std::string kept = note.substr(0, note.size() - caption.size());
    while (!kept.empty() && kept.back() == ' ')
        kept.pop_back();
    return kept;
}
} // namespace

void Thighscore::showFetching()
{
    if (!displayhtml->showsList())
        displayhtml->showNotice(tr(listFetchingNotice));
}

void Thighscore::showFetchFailed()
{
    if (!displayhtml->showsList())
        displayhtml->showNotice(tr(listFetchFailedNotice));
}

void Thighscore::showList(const scorelist::ScoreList &page)
{
    scorelist::ScoreList list = page;
    list.links.clear();
    bool offersProvedOnly = false;
    for (const scorelist::Link &link : page.links) {
        const QString target = QString::fromStdString(link.target);
        if (isProvedOnlyLink(target, pageAddress))
            offersProvedOnly = true;
        else if (!openableLink(target, pageAddress).isEmpty())
            list.links.push_back(link);
    }
    // Links that end a note are read out of it: each is shown once, as a
    // control of its own (or not at all, when refused).
    for (auto link = page.links.rbegin(); link != page.links.rend(); ++link)
        for (std::string &note : list.notes)
            note = withoutTrailing(note, link->text);
    std::erase_if(list.notes, [](const std::string &note) { return note.empty(); });
    displayhtml->showList(list);
    displayhtml->offerProvedOnly(offersProvedOnly);
    widenBy(displayhtml->extraWidthWanted() - widenedBy);
}

// The window keeps its designed size until a list needs more room for its
// words; then it grows to the right by that much, the list's pane with it,
// so the names keep their room. It never shrinks back, so it does not jump
// from one list to the next.
void Thighscore::widenBy(int pixels)
{
    if (pixels <= 0)
        return;
    widenedBy += pixels;
    setFixedSize(width() + pixels, height());
    panel_main->resize(panel_main->width() + pixels, panel_main->height());
    displayhtml->resize(displayhtml->width() + pixels, displayhtml->height());
    button_done->move(button_done->x() + pixels, button_done->y());
}

void Thighscore::showNotice(const QString &notice)
{
    displayhtml->showNotice(notice);
}

void Thighscore::showPlace(const QString &place)
{
    label_place->setText(place);
    label_place->setVisible(!place.isEmpty());
}

void Thighscore::displayhtmlHotSpotClick(const QString &target)
{
    const QUrl link = openableLink(target, pageAddress);
    if (link.isEmpty())
        return;
    URL1->setURL(link.toString(QUrl::FullyEncoded));
    URL1->Execute();
}
