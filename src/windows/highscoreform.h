#pragma once

#include "InfoWindow.h"

#include <QUrl>

class FlatPanel;
class PictureBox;
class PictureButton;
class QLabel;
class ScoreListView;
class TURL;
namespace scorelist {
struct ScoreList;
}

// What the list's pane says while it has no list to show, in English; the
// window shows them through its catalogue.
inline constexpr const char *listFetchingNotice = QT_TRANSLATE_NOOP("Thighscore", "Fetching the high-score list...");
inline constexpr const char *listFetchFailedNotice =
    QT_TRANSLATE_NOOP("Thighscore", "The high-score list could not be fetched. Check the connection and try again.");

// The online high-score window. It only shows: what to show comes from
// HighScoreController, which posts and fetches. Modeless, shown over the
// main window, only hidden by DONE; what was shown last stays until the
// controller gives something new.
class Thighscore : public InfoWindow {
    Q_OBJECT
public:
    Thighscore(const QPixmap &background, QWidget *mainWindow = nullptr);
    ~Thighscore() override;

    // Shows the list. Links the window would refuse to open, or that lead
    // nowhere (an anchor), are left out; the page's link to its proved
    // results is answered by the window's own choice, shown once.
    void showList(const scorelist::ScoreList &list);
    void showNotice(const QString &notice);
    // A fetch is under way, or brought nothing: said in the pane while it
    // shows no list; a list already shown stays.
    void showFetching();
    void showFetchFailed();
    // Where the last proved post stands on its board ("3rd of 41 on board
    // 4242"), under the list; empty hides it.
    void showPlace(const QString &place);
    // Where the page shown came from; its relative links resolve against it.
    void setPageAddress(const QUrl &address) { pageAddress = address; }

    void displayhtmlHotSpotClick(const QString &target);

signals:
    // The player chose all results (false) or the proved ones only; the
    // list of that choice is to be fetched.
    void provedOnlyAsked(bool provedOnly);

public:
    void FormCreate();
    void button_doneClick();

    PictureBox *Image1 = nullptr;
    FlatPanel *panel_main = nullptr;
    ScoreListView *displayhtml = nullptr;
    PictureButton *button_done = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *label_place = nullptr;
    TURL *URL1 = nullptr;

private:
    void widenBy(int pixels);

    QUrl pageAddress;
    int widenedBy = 0;
};
