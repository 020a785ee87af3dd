#pragma once

#include "InfoWindow.h"

class LinkLabel;
class PictureBox;
class TSelButton;
class TURL;

// The invitation to the multiplayer game: both texts and the picture open
// the multiplayer page.
class Tmultiplayer : public InfoWindow {
    Q_OBJECT
public:
    explicit Tmultiplayer(const QPixmap &background, QWidget *mainWindow = nullptr);

    void Label6Click();
    void button_doneClick();

    LinkLabel *Label6 = nullptr;
    LinkLabel *Label1 = nullptr;
    PictureBox *Image1 = nullptr;
    TSelButton *button_done = nullptr;
    TURL *URL1 = nullptr; // the multiplayer page
};
