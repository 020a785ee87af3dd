#pragma once

#include "InfoWindow.h"
#include "TextFetcher.h"

#include <QUrl>
#include <memory>

class FlatPanel;
class HighScoreViewer;
class NetworkTextFetcher;
class PictureBox;
class PictureButton;
class QLabel;
class QNetworkAccessManager;
class TURL;

// The online high-score window: posts a finished game's result and shows
// the list page. Modeless, shown over the main window, only hidden by DONE;
// the page last shown stays until a new one arrives.
class Thighscore : public InfoWindow {
    Q_OBJECT
public:
    struct Setup {
        QString serviceBase;        // absolute http(s) address ending in "/"
        QString gamename = QStringLiteral("quarnelsolo");
        TextFetcher *sendit = nullptr; // null: over the network
        TextFetcher *getit = nullptr;
    };

    Thighscore(const Setup &setup, const QPixmap &background, QWidget *mainWindow = nullptr);
    ~Thighscore() override;

    // Starts posting one result and returns at once; false when it could not
    // be started (a post still under way, an unusable address).
    bool sendscore(const QString &name, const QString &date, const QString &score, const QString &word,
                   const QString &wordscore);
    // Starts fetching the list page; ignored while a fetch is under way.
    void loadit();

    void senditDoneString(const FetchResult &result);
    void getitDoneString(const FetchResult &result);
    void displayhtmlHotSpotClick(const QString &target);
    void FormCreate();
    void button_doneClick();

    // Where the list page is fetched from; relative links resolve against it.
    QUrl listAddress() const;

    // Bounds on the replies; tests shorten the times.
    FetchLimits postLimits;
    FetchLimits listLimits;

    PictureBox *Image1 = nullptr;
    FlatPanel *panel_main = nullptr;
    HighScoreViewer *displayhtml = nullptr;
    PictureButton *button_done = nullptr;
    QLabel *Label1 = nullptr;
    TURL *URL1 = nullptr;
    TextFetcher *sendit = nullptr;
    TextFetcher *getit = nullptr;

signals:
    // A post was answered with a 2xx status.
    void scorePosted();
    // A post was refused (an error status) or could not be delivered.
    void postRefused();

private:
    QString serviceBase;
    QString gamename;
    QNetworkAccessManager *network = nullptr;
    std::unique_ptr<NetworkTextFetcher> ownSendit;
    std::unique_ptr<NetworkTextFetcher> ownGetit;
};
