#pragma once

#include "InfoWindow.h"

#include <functional>

class LinkLabel;
class PictureBox;
class TSelButton;
class TURL;

// The invitation to the multiplayer game: both texts and the picture open
// the multiplayer page.
class Tmultiplayer : public InfoWindow {
    Q_OBJECT
public:
    // `tileValue` gives the points a tile code is worth, for the picture's tiles.
    Tmultiplayer(const QPixmap &background, std::function<int(int code)> tileValue, QWidget *mainWindow = nullptr);

    void Label6Click();
    void button_doneClick();

    LinkLabel *Label6 = nullptr;
    LinkLabel *Label1 = nullptr;
    PictureBox *Image1 = nullptr;
    TSelButton *button_done = nullptr;
    TURL *URL1 = nullptr; // the multiplayer page
};
