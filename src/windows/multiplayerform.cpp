/*
 * Builds a small fixed-size window that invites the player to a web page. Two texts and a picture
 * all lead to one handler, which opens the address held by URL1; the Done button only hides the
 * window. The constructor sets that address before the picture, whose link description is made
 * from it.
 */
#include "multiplayerform.h"

#include "Artwork.h"
#include "ButtonComps.h"
#include "LinkLabel.h"
#include "PictureBox.h"
#include "ShrinkToFit.h"
#include "URL.h"
#include "UiFonts.h"
#include "WinColor.h"
#include "buildsettings.h"

namespace {
// The text wraps and starts at the top of `place`, which does not grow with it, so the callers fit
// a longer translation afterwards.
LinkLabel *addLinkText(QWidget *parent, const QString &name, const QString &text, const QRect &place, int pixels)
{
    auto *label = new LinkLabel(parent, name);
    label->setGeometry(place);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(uifonts::serif(pixels, true));
    setTextColor(label, winColor(palette::darkBlue));
    label->setText(text);
    return label;
}
} // namespace

Tmultiplayer::Tmultiplayer(const QPixmap &background, std::function<int(int code)> tileValue, QWidget *mainWindow)
    : InfoWindow(QStringLiteral("multiplayer"), tr("Quarnel Solo - Multiplayer"), QSize(569, 394), background,
                 mainWindow, Qt::Tool)
{
    // Controls stand at absolute positions: the picture ends at y = 96 + 254 = 350, 11 pixels
    // above the button at 361.
    setFixedSize(569, 394);
    setBackgroundColor(Qt::white);

    URL1 = new TURL(this);
    URL1->setObjectName(QStringLiteral("URL1"));
    URL1->setURL(QString::fromLatin1(buildsettings::multiplayerPage));

    Label6 = addLinkText(this, QStringLiteral("Label6"),
                         tr("If you enjoy this game, check out the multiplayer version at %1!")
                             .arg(QString::fromLatin1(buildsettings::makerSite)),
                         QRect(0, 16, 563, 23), 16);
    shrinktofit::label(*Label6);
    Label1 = addLinkText(this, QStringLiteral("Label1"),
                         tr("Click HERE to learn how to Play Quarnel against others in The Vexhall!"),
                         QRect(32, 48, 489, 41), 19);
    shrinktofit::label(*Label1);

    // The picture is drawn when the window is first shown, not at start-up.
    Image1 = new PictureBox(this, QStringLiteral("Image1"), [tileValue = std::move(tileValue)](qreal dpr) {
        // The closure owns `tileValue`, as the constructor's parameter is gone by the time of
        // drawing; whatever the function refers to must still exist then.
        return artwork::multiplayerPicture(dpr, tileValue);
    });
    Image1->setGeometry(88, 96, 382, 254);
    Image1->actAsLink(tr("Multiplayer Quarnel, link to %1").arg(URL1->fullAddress()));

    for (LinkLabel *link : {Label6, Label1})
        connect(link, &LinkLabel::clicked, this, &Tmultiplayer::Label6Click);
    connect(Image1, &PictureBox::clicked, this, &Tmultiplayer::Label6Click);

    button_done = addButton(this, QStringLiteral("button_done"), tr("Done"), QRect(458, 361, 95, 20), true);
    connect(button_done, &TSelButton::OnClick, this, &Tmultiplayer::button_doneClick);
}

void Tmultiplayer::Label6Click()
{
    URL1->Execute();
}

void Tmultiplayer::button_doneClick()
{
    // Hiding keeps the controls and the address, so the window can be shown again.
    hide();
}
