#pragma once

#include "InfoWindow.h"

#include <QHash>

#include <functional>

class FlatPanel;
class QLabel;
class QStackedWidget;
class QTextEdit;
class TSelButton;

// The help window: topic buttons on the left, the chosen topic's text on the
// right. A topic button's tag picks its text box (tag 3 shows memo3); the window
// keeps the last topic for as long as the program runs.
class Thelp : public InfoWindow {
    Q_OBJECT
public:
    // `showAbout` shows the about window; the help window stays open beside it.
    Thelp(const QPixmap &background, std::function<void()> showAbout, QWidget *mainWindow = nullptr);

    void FormCreate();
    void SelButton1Click(TSelButton *sender);
    void button_aboutClick();
    void button_doneClick();

    // The topic box in front, the one the player sees.
    QTextEdit *frontMemo() const;

    FlatPanel *panel_side = nullptr;
    TSelButton *SelButton1 = nullptr;
    TSelButton *SelButton3 = nullptr;
    TSelButton *SelButton4 = nullptr;
    TSelButton *SelButton5 = nullptr;
    TSelButton *SelButton6 = nullptr;
    TSelButton *button_about = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *label_year = nullptr;
    QLabel *Label4 = nullptr;
    TSelButton *button_done = nullptr;

    FlatPanel *panel_main = nullptr;
    QLabel *label_caption = nullptr;
    QTextEdit *memo1 = nullptr;
    QTextEdit *memo3 = nullptr;
    QTextEdit *memo4 = nullptr;
    QTextEdit *memo5 = nullptr;
    QTextEdit *memo6 = nullptr;

private:
    void buildSidePanel();
    void buildMainPanel();
    QTextEdit *addMemo(const QString &name, const QString &text);

    std::function<void()> showAbout;
    QStackedWidget *memos = nullptr;
    QHash<int, QTextEdit *> memoForTag;
};
