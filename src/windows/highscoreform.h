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

// The online high-score window. It only shows: what to show comes from
// HighScoreController, which posts and fetches. Modeless, shown over the
// main window, only hidden by DONE; what was shown last stays until the
// controller gives something new.
class Thighscore : public InfoWindow {
    Q_OBJECT
public:
    Thighscore(const QPixmap &background, QWidget *mainWindow = nullptr);
    ~Thighscore() override;

    void showList(const scorelist::ScoreList &list);
    void showNotice(const QString &notice);
    // Where the last proved post stands on its board ("3rd of 41 on board
    // 4242"), under the list; empty hides it.
    void showPlace(const QString &place);
    // Where the page shown came from; its relative links resolve against it.
    void setPageAddress(const QUrl &address) { pageAddress = address; }

    void displayhtmlHotSpotClick(const QString &target);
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
