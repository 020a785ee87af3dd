// Builds the main window's controls at the places of its design.
#include "mainform.h"

#include "Artwork.h"
#include "BoardPaintBox.h"
#include "FlatPanel.h"
#include "Labels.h"
#include "LbBack.h"
#include "MainLayout.h"
#include "PictureBox.h"
#include "NameEdit.h"
#include "PanelKeys.h"
#include "PictureButton.h"
#include "SeparatorMenuBar.h"
#include "ShrinkToFit.h"
#include "UiFonts.h"
#include "WholeTextLabel.h"
#include "WinColor.h"
#include "WordSlot.h"
#include "buildsettings.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenuBar>

namespace {

PictureBox *makePicture(QWidget *parent, const QString &name, PictureBox::Artist artist, const QRect &place)
{
    auto *picture = new PictureBox(parent, name, std::move(artist));
    picture->setGeometry(place);
    return picture;
}

PictureButton *makeButton(QWidget *parent, const QString &name, const QString &caption, const QRect &place)
{
    auto *button = new PictureButton(caption, parent);
    button->setObjectName(name);
    button->setGeometry(place);
    return button;
}

FlatPanel *makePanel(QWidget *parent, const QString &name, const QRect &place, std::uint32_t frame)
{
    auto *panel = new FlatPanel(parent, name);
    panel->setFrameColor(winColor(frame));
    panel->setGeometry(place);
    return panel;
}

// The pop-up panels sit over the board on a solid, slightly warm face, and
// keep the keys pressed in them.
FlatPanel *makePopupPanel(QWidget *parent, const QString &name, const QRect &place)
{
    FlatPanel *panel = makePanel(parent, name, place, palette::darkBlue);
    panel->setFill(QColor(248, 244, 226));
    panelkeys::keepKeys(panel);
    panel->hide();
    return panel;
}

NameEdit *makeNameEdit(QWidget *parent, const QString &name, const QRect &place)
{
    auto *edit = new NameEdit(parent, 10);
    edit->setObjectName(name);
    edit->setGeometry(place);
    edit->setFont(uifonts::sans(16, true));
    edit->setAlignment(Qt::AlignCenter);
    edit->setAccessibleName(QCoreApplication::translate("Tmain", "Enter Your Name"));
    return edit;
}

QLabel *makeCentredTitle(QWidget *parent, const QString &name, const QString &text, int top, int pixelSize,
                         const QColor &color = Qt::black)
{
    QLabel *label = makeLabel(parent, name, text, uifonts::sans(pixelSize, true), color);
    label->setAlignment(Qt::AlignCenter);
    label->setGeometry(0, top, parent->width(), pixelSize + 8);
    return label;
}

} // namespace

void Tmain::buildControls()
{
    background = artwork::backgroundTile(devicePixelRatioF());

    auto *client = new QWidget(this);
    client->setObjectName(QStringLiteral("client"));
    setCentralWidget(client);
    client->setMinimumSize(mainlayout::client::minimum);
    ui.LbBackground1 = new TLbBackground(client);
    ui.LbBackground1->setImage(background);
    ui.LbBackground1->Loaded();

    ui.panel_board =
        makePanel(client, QStringLiteral("panel_board"), mainlayout::client::outerPanel, palette::darkBlue);
    ui.label_name =
        makeLabel(ui.panel_board, QStringLiteral("label_name"), tr("Welcome to Quarnel Solo"), uifonts::sans(13, true));
    ui.label_name->setGeometry(mainlayout::outerpanel::greeting);
    ui.panel_board1 =
        makePanel(ui.panel_board, QStringLiteral("panel_board1"), mainlayout::outerpanel::playArea, 0x804000);

    ui.Image1 = makePicture(ui.panel_board1, QStringLiteral("Image1"), artwork::wordLineBackground,
                            mainlayout::playarea::wordLine);
    for (int n = 0; n < 12; ++n) {
        ui.image_word[n] = new WordSlot(n + 1, ui.panel_board1);
        ui.image_word[n]->move(mainlayout::playarea::wordSlotLefts[n], mainlayout::playarea::wordSlotTop);
    }

    ui.button_clear =
        makeButton(ui.panel_board1, QStringLiteral("button_clear"), tr("CLEAR ALL"), mainlayout::playarea::clearButton);
    ui.Image3 =
        makePicture(ui.panel_board1, QStringLiteral("Image3"), artwork::clockFrame, mainlayout::playarea::clockFrame);
    ui.image_timer =
        makePicture(ui.panel_board1, QStringLiteral("image_timer"), artwork::clockBar, mainlayout::playarea::clockBar);
    ui.label_timer = makeLabel(ui.panel_board1, QStringLiteral("label_timer"), tr("Time: 0:00"),
                               uifonts::sans(19, true), QColor(22, 38, 64));
    ui.label_timer->setGeometry(mainlayout::playarea::clockText);
    ui.button_done =
        makeButton(ui.panel_board1, QStringLiteral("button_done"), tr("ENTER"), mainlayout::playarea::enterButton);

    ui.panel_grid = makePanel(ui.panel_board1, QStringLiteral("panel_grid"), mainlayout::playarea::boardGrid, 0x000000);
    // The board background would lie wholly under the opaque paint box, which
    // keeps the same picture itself to erase cells with; kept hidden, it costs
    // neither drawing time nor memory.
    ui.image_boardback = makePicture(ui.panel_grid, QStringLiteral("image_boardback"), artwork::boardBackground,
                                     mainlayout::boardgrid::background);
    ui.image_boardback->hide();
    ui.paintbox_board = new BoardPaintBox(ui.panel_grid, *faces);
    ui.paintbox_board->move(mainlayout::boardgrid::surface);

    ui.image_logo = makePicture(
        ui.panel_board1, QStringLiteral("image_logo"), [](qreal dpr) { return artwork::logo(dpr); },
        mainlayout::playarea::logo);
    ui.image_logo->actAsLink(tr("Quarnel Solo logo, link to %1").arg(QString::fromLatin1(buildsettings::makerSite)));
    ui.Image2 = makePicture(ui.panel_board1, QStringLiteral("Image2"), artwork::wordListBackdrop,
                            mainlayout::playarea::wordListBackdrop);
    for (int n = 0; n < 10; ++n) {
        ui.label_word[n] = new WholeTextLabel(ui.panel_board1, QStringLiteral("label_word%1").arg(n + 1),
                                              uifonts::sans(16, true), winColor(palette::cream));
        ui.label_word[n]->setGeometry(
            QRect(QPoint(mainlayout::playarea::wordLabelLeft, mainlayout::playarea::wordLabelTops[n]),
                  mainlayout::playarea::wordLabelSize));
    }
    ui.label_score = makeLabel(ui.panel_board1, QStringLiteral("label_score"), tr("TOTAL SCORE: 0"),
                               uifonts::sans(16, true), winColor(palette::cream));
    ui.label_score->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ui.label_score->setGeometry(mainlayout::playarea::totalScore);
    ui.button_start = makeButton(ui.panel_board1, QStringLiteral("button_start"), tr("START GAME"),
                                 mainlayout::playarea::startButton);

    buildNamePanel();
    buildGameOverPanel();
#if QS_SELF_UPDATE
    buildUpdatePanel();
#endif
}

void Tmain::buildNamePanel()
{
    ui.panel_name = makePopupPanel(ui.panel_board1, QStringLiteral("panel_name"), mainlayout::playarea::namePanel);
    makeCentredTitle(ui.panel_name, QStringLiteral("label_entername"), tr("ENTER YOUR NAME"),
                     mainlayout::namepanel::titleTop, 19, winColor(palette::darkBlue));
    ui.edit_aname = makeNameEdit(ui.panel_name, QStringLiteral("edit_aname"), mainlayout::namepanel::nameBox);
    ui.button_namedone =
        makeButton(ui.panel_name, QStringLiteral("button_namedone"), tr("DONE"), mainlayout::namepanel::doneButton);
    ui.button_namecancel = makeButton(ui.panel_name, QStringLiteral("button_namecancel"), tr("CANCEL"),
                                      mainlayout::namepanel::cancelButton);
}

void Tmain::buildGameOverPanel()
{
    ui.panel_cleared =
        makePopupPanel(ui.panel_board1, QStringLiteral("panel_cleared"), mainlayout::playarea::gameOverPanel);
    const QColor red = winColor(palette::red);
    ui.Label1 = makeCentredTitle(ui.panel_cleared, QStringLiteral("Label1"), tr("GAME OVER"),
                                 mainlayout::gameover::titleTop, 19, winColor(palette::darkBlue));
    ui.label_score1 = makeCentredTitle(ui.panel_cleared, QStringLiteral("label_score1"), tr("Your Score: "),
                                       mainlayout::gameover::scoreTop, 16, red);
    ui.label_bestword = makeCentredTitle(ui.panel_cleared, QStringLiteral("label_bestword"), tr("Best Word: "),
                                         mainlayout::gameover::bestWordTop, 16, red);
    makeCentredTitle(ui.panel_cleared, QStringLiteral("label_entername2"), tr("Enter Your Name"),
                     mainlayout::gameover::nameTitleTop, 13);
    ui.edit_name = makeNameEdit(ui.panel_cleared, QStringLiteral("edit_name"), mainlayout::gameover::nameBox);
    ui.button_sendscore = makeButton(ui.panel_cleared, QStringLiteral("button_sendscore"), tr("SEND SCORE"),
                                     mainlayout::gameover::sendScoreButton);
    ui.button_highscores = makeButton(ui.panel_cleared, QStringLiteral("button_highscores"), tr("HIGH SCORE"),
                                      mainlayout::gameover::highScoresButton);
    ui.button_cancel =
        makeButton(ui.panel_cleared, QStringLiteral("button_cancel"), tr("CANCEL"), mainlayout::gameover::cancelButton);
    ui.label_note = makeLabel(ui.panel_cleared, QStringLiteral("label_note"), QString(), uifonts::sans(10, true), red);
    ui.label_note->setTextFormat(Qt::PlainText);
    ui.label_note->setAlignment(Qt::AlignCenter);
    ui.label_note->setWordWrap(true);
    ui.label_note->setGeometry(mainlayout::gameover::note);
    ui.panel_wait = makePopupPanel(ui.panel_cleared, QStringLiteral("panel_wait"), mainlayout::gameover::waitPanel);
    ui.label_wait = makeLabel(ui.panel_wait, QStringLiteral("label_wait"), tr("Posting Score, Please Wait......"),
                              uifonts::sans(19));
    ui.label_wait->setGeometry(mainlayout::waitpanel::caption);
    shrinktofit::label(*ui.label_wait);
    orderGameOverFocus();
}

#if QS_SELF_UPDATE
void Tmain::buildUpdatePanel()
{
    ui.panel_update =
        makePopupPanel(ui.panel_board1, QStringLiteral("panel_update"), mainlayout::playarea::updatePanel);
    ui.panel_update->setFrameColor(Qt::black);
    ui.Label15 = makeCentredTitle(ui.panel_update, QStringLiteral("Label15"), tr("Update Available"),
                                  mainlayout::updatepanel::titleTop, 19);
    ui.Label17 = makeCentredTitle(ui.panel_update, QStringLiteral("Label17"), tr("Would you like to update now?"),
                                  mainlayout::updatepanel::questionTop, 16);
    shrinktofit::label(*ui.Label17);
    ui.button_updateyes =
        makeButton(ui.panel_update, QStringLiteral("button_updateyes"), tr("OK"), mainlayout::updatepanel::okButton);
    ui.button_updatecancel = makeButton(ui.panel_update, QStringLiteral("button_updatecancel"), tr("CANCEL"),
                                        mainlayout::updatepanel::cancelButton);
    ui.label_update = makeLabel(ui.panel_update, QStringLiteral("label_update"), QString(), uifonts::sans(16));
    ui.label_update->setAlignment(Qt::AlignCenter);
    ui.label_update->setGeometry(mainlayout::updatepanel::status);
}
#endif

void Tmain::buildMenus()
{
    // The bar draws the separator item it carries before the multiplayer item.
    auto *bar = new SeparatorMenuBar(this);
    setMenuBar(bar);
    auto addItem = [this](QMenu *menu, const QString &name, const QString &caption) {
        QAction *action = menu->addAction(caption);
        action->setObjectName(name);
        action->setParent(this);
        return action;
    };

    ui.file1 = bar->addMenu(tr("&File"));
    ui.file1->setObjectName(QStringLiteral("file1"));
    ui.StartGame1 = addItem(ui.file1, QStringLiteral("StartGame1"), tr("Start Game"));
    ui.StartGame1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ui.file1->addSeparator()->setObjectName(QStringLiteral("N1"));
    ui.Exit1 = addItem(ui.file1, QStringLiteral("Exit1"), tr("Exit"));

    ui.Options1 = bar->addMenu(tr("&Options"));
    ui.Options1->setObjectName(QStringLiteral("Options1"));
    ui.PlaySounds1 = addItem(ui.Options1, QStringLiteral("PlaySounds1"), tr("Play Sounds"));
    ui.PlaySounds1->setCheckable(true);
    ui.PlaySounds1->setChecked(true);
    ui.ResetScreenLocation1 = addItem(ui.Options1, QStringLiteral("ResetScreenLocation1"), tr("Reset Screen Location"));
    ui.ChangeName1 = addItem(ui.Options1, QStringLiteral("ChangeName1"), tr("Change  Name"));
#if QS_SELF_UPDATE
    ui.updatecheck = addItem(ui.Options1, QStringLiteral("updatecheck"), tr("Automatically Check for Updates"));
    ui.updatecheck->setCheckable(true);
    ui.updatecheck->setChecked(true);
#endif

    ui.View1 = bar->addMenu(tr("&View"));
    ui.View1->setObjectName(QStringLiteral("View1"));
    ui.TallyList1 = addItem(ui.View1, QStringLiteral("TallyList1"), tr("Tally List"));
    ui.ViewHighScoreList1 = addItem(ui.View1, QStringLiteral("ViewHighScoreList1"), tr("View High Score List"));

    ui.Help1 = bar->addMenu(tr("&Help"));
    ui.Help1->setObjectName(QStringLiteral("Help1"));
    ui.Help2 = addItem(ui.Help1, QStringLiteral("Help2"), tr("Help"));
    ui.Help2->setShortcut(QKeySequence(Qt::Key_F1));
    ui.Help1->addSeparator()->setObjectName(QStringLiteral("N2"));
    ui.About1 = addItem(ui.Help1, QStringLiteral("About1"), tr("About"));

    bar->addSeparator()->setObjectName(QStringLiteral("N3"));
    ui.MultiplayerQuarnel1 = bar->addAction(tr("Check Out Multiplayer Quarnel!"));
    ui.MultiplayerQuarnel1->setObjectName(QStringLiteral("MultiplayerQuarnel1"));
}
