#pragma once

#include "TallyBook.h"
#include "TallyStatistic.h"
#include "TallyFile.h"

#include <QPixmap>
#include <QPointer>
#include <QWidget>
#include <filesystem>
#include <memory>

class Dialogs;
class FlatPanel;
class PictureButton;
class QLabel;
class QTimer;
class TLbBackground;

// The tally file: in the folder of the settings file, named gamename + "tally.tld".
std::filesystem::path tallyFileBeside(const QString &settingsFile, const QString &gamename);

// What the tally list needs from the main window, which is built first.
struct TallylistSetup {
    std::filesystem::path tallyFile; // folder of the settings file + gamename + "tally.tld"
    QPixmap background;              // the main window's background picture
    Dialogs *dialogs = nullptr;      // null: real message boxes
    QWidget *mainWindow = nullptr;   // the window is first shown over its centre
};

// The tally list window: the player's statistics and local top ten. The data
// lives in a TallyBook that the labels mirror; the game reports to it through
// TallyRecorder, also while the window is hidden. Creation restores the tally
// from its file; every finished game (checkscore) and the destruction write
// it back.
class Ttallylist : public QWidget, public TallyRecorder {
    Q_OBJECT
public:
    explicit Ttallylist(const TallylistSetup &setup);
    ~Ttallylist() override;

    // The game's reports. A statistic that is no number counts from 0, so
    // none of them throws for damaged data.
    void addtomineincrease(TallyStatistic statistic) override;
    void addtomineset(TallyStatistic statistic, int score, const std::string &word) override;
    bool checkscore(int score, const std::string &name) override;
    void renameLastEntry(const std::string &name) override;
    int addit(int column, int row);

    // Refreshes every label from the tally.
    void loadtally();

    // Handlers.
    void FormCreate();
    void FormDestroy();
    void button_resetClick();
    void button_doneClick();

    // Writes the tally now; a failure is shown to the player (and printed on
    // standard error) as "Unable to write to <path>" with the reason below.
    void save();
    // From now on a failed save is only printed, not shown in a box: the
    // session is ending and nobody may be there to close it.
    void setQuietEnd() { quietEnd = true; }

    const TallyBook &book() const { return tally; }
    const TallyFile &file() const { return storage; }

    // Controls, named as designed; the numbered families are indexed 1..10
    // (1..3 for mylabel_), index 0 unused.
    TLbBackground *LbBackground1 = nullptr;
    FlatPanel *FlatPanel1 = nullptr;
    QLabel *label_myname = nullptr;
    QLabel *Label9 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *mylabel_[4] = {};
    QLabel *Label1 = nullptr;
    QLabel *label_num[11] = {};
    QLabel *label_date[11] = {};
    QLabel *label_name[11] = {};
    QLabel *label_high[11] = {};
    PictureButton *button_resettally = nullptr;
    PictureButton *button_done = nullptr;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildControls();
    void showStatistic(int index);
    void makeRoomFor(const QLabel *label);
    void showPlace(int place);
    void showPlaces();

    TallyBook tally;
    TallyFile storage;
    QPixmap background;
    std::unique_ptr<Dialogs> ownDialogs;
    Dialogs *dialogs = nullptr;
    QPointer<QWidget> mainWindow;
    bool placedOnce = false;
    bool quietEnd = false;
    QTimer *renameSave = nullptr; // a renamed entry is kept once the typing pauses
};
