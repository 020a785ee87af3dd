#include "highscoreform.h"

#include "Artwork.h"
#include "FlatPanel.h"
#include "HighScoreViewer.h"
#include "LinkFilter.h"
#include "NetworkTextFetcher.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "ScoreRequest.h"
#include "URL.h"
#include "UiFonts.h"
#include "WinColor.h"

#include <QLabel>
#include <QNetworkAccessManager>
#include <QNetworkProxyFactory>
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

Thighscore::Thighscore(const Setup &setup, const QPixmap &background, QWidget *mainWindow)
    : InfoWindow(QStringLiteral("highscore"), QStringLiteral("Quarnel Solo - High Scores"), QSize(603, 546), background,
                 mainWindow, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint),
      serviceBase(setup.serviceBase), gamename(setup.gamename)
{
    setFixedSize(603, 546);
    setBackgroundColor(Qt::white);
    setFont(uifonts::sans(11));
    postLimits = {scoreservice::postReplyLimit, std::chrono::seconds(scoreservice::postTimeoutSeconds)};
    listLimits = {scoreservice::listReplyLimit, std::chrono::seconds(scoreservice::listTimeoutSeconds)};

    Image1 = new PictureBox(this, QStringLiteral("Image1"), squareLogo);
    Image1->setGeometry(11, 8, 90, 90);

    panel_main = new FlatPanel(this, QStringLiteral("panel_main"));
    panel_main->setFrameColor(Qt::white);
    panel_main->setFill(winColor(palette::darkBlue));
    panel_main->setGeometry(112, 1, 481, 514);
    displayhtml = new HighScoreViewer(panel_main);
    displayhtml->setGeometry(1, 1, 479, 512);
    connect(displayhtml, &HighScoreViewer::hotSpotClicked, this, &Thighscore::displayhtmlHotSpotClick);

    button_done = new PictureButton(QStringLiteral("DONE"), this);
    button_done->setObjectName(QStringLiteral("button_done"));
    button_done->setGeometry(471, 518, 120, 24);
    connect(button_done, &PictureButton::clicked, this, &Thighscore::button_doneClick);

    Label1 = addLabel(this, QStringLiteral("Label1"), QStringLiteral("Brisvane Software"), {8, 528}, uifonts::sans(11),
                      Qt::black);

    URL1 = new TURL(this);
    URL1->setObjectName(QStringLiteral("URL1"));
    URL1->setURLType(TURLType::utnone);

    sendit = setup.sendit;
    getit = setup.getit;
    if (!sendit || !getit) {
        // Through whatever proxy the desktop is set to use.
        QNetworkProxyFactory::setUseSystemConfiguration(true);
        network = new QNetworkAccessManager(this);
        if (!sendit) {
            ownSendit = std::make_unique<NetworkTextFetcher>(*network);
            sendit = ownSendit.get();
        }
        if (!getit) {
            ownGetit = std::make_unique<NetworkTextFetcher>(*network);
            getit = ownGetit.get();
        }
    }
    FormCreate();
}

Thighscore::~Thighscore() = default;

// The background was copied from the main window when the window was made.
void Thighscore::FormCreate() {}

void Thighscore::button_doneClick()
{
    hide();
}

QUrl Thighscore::listAddress() const
{
    return QUrl(serviceBase + QString::fromLatin1(scoreservice::listPath));
}

bool Thighscore::sendscore(const QString &name, const QString &date, const QString &score, const QString &word,
                           const QString &wordscore)
{
    const scoreservice::ScorePost post{name.toStdString(), date.toStdString(), score.toStdString(),
                                       word.toStdString(), wordscore.toStdString()};
    const std::string url = serviceBase.toStdString() + scoreservice::postPath(gamename.toStdString(), post);
    return sendit->fetch(url, postLimits, [this](const FetchResult &result) { senditDoneString(result); });
}

void Thighscore::senditDoneString(const FetchResult &result)
{
    // Only a 2xx reply means the server took the result; an error page or
    // a reply cut off for its size does not.
    if (result.success())
        emit scorePosted();
    else
        emit postRefused();
}

void Thighscore::loadit()
{
    getit->fetch(listAddress().toString().toStdString(), listLimits,
                 [this](const FetchResult &result) { getitDoneString(result); });
}

void Thighscore::getitDoneString(const FetchResult &result)
{
    // A failed, empty or oversized fetch keeps the page shown before.
    if (result.outcome != FetchResult::Outcome::reply || result.body.empty())
        return;
    displayhtml->showPage(QString::fromUtf8(result.body.data(), static_cast<qsizetype>(result.body.size())));
}

void Thighscore::displayhtmlHotSpotClick(const QString &target)
{
    const QUrl link = openableLink(target, listAddress());
    if (link.isEmpty())
        return;
    URL1->setURL(link.toString(QUrl::FullyEncoded));
    URL1->Execute();
}
