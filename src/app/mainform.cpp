#include "mainform.h"

#include "BoardPaintBox.h"
#include "Dialogs.h"
#include "DictionaryGuard.h"
#include "FixedPalette.h"
#include "FlatPanel.h"
#include "GameCore.h"
#include "InstanceMarker.h"
#include "KeyboardButton.h"
#include "MainLayout.h"
#include "NameEdit.h"
#include "PictureBox.h"
#include "PictureButton.h"
#include "SecondTimer.h"
#include "SettingsFile.h"
#include "TileFaces.h"
#include "URL.h"
#include "UiFonts.h"
#include "WindowPlacer.h"
#include "WinColor.h"
#include "aboutform.h"
#include "buildsettings.h"

#include <QAction>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <cstdio>

Tmain::Tmain(const Options &options)
    : gamename(QStringLiteral("quarnelsolo")), installer(QString::fromLatin1(buildsettings::updateInstaller))
{
    setObjectName(QStringLiteral("main"));
    setWindowTitle(QStringLiteral("Quarnel Solo"));
    if (options.dialogs) {
        dialogs = options.dialogs;
    } else {
        ownDialogs = std::make_unique<MessageBoxDialogs>(this);
        dialogs = ownDialogs.get();
    }
    setPalette(fixedpalette::withFace(winColor(palette::cream)));
    setFont(uifonts::sans(11));
    faces = std::make_unique<TileFaces>();
    buildControls();
    buildMenus();
    connectHandlers();
    setGeometry(mainlayout::window::designed);
}

void Tmain::open(MainWindowParts given)
{
    parts = std::move(given);
    // Where the window cannot place itself the item can only ask for the
    // first start's size, and says no more than that.
    if (!parts.placer->placesItself())
        ui.ResetScreenLocation1->setText(tr("Reset Window Size"));
    connectGame();
    FormCreate();
}

Tmain::~Tmain() = default;

const QPixmap &Tmain::backgroundPicture() const
{
    return background;
}

bool Tmain::soundsWanted() const
{
    return ui.PlaySounds1->isChecked();
}

QString Tmain::name() const
{
    return ui.edit_name->text();
}

void Tmain::connectHandlers()
{
    connect(ui.StartGame1, &QAction::triggered, this, &Tmain::StartGame1Click);
    connect(ui.Exit1, &QAction::triggered, this, &Tmain::Exit1Click);
    connect(ui.PlaySounds1, &QAction::triggered, this, &Tmain::PlaySounds1Click);
#if QS_SELF_UPDATE
    connect(ui.updatecheck, &QAction::triggered, this, &Tmain::updatecheckClick);
#endif
    connect(ui.ResetScreenLocation1, &QAction::triggered, this, &Tmain::ResetScreenLocation1Click);
    connect(ui.ChangeName1, &QAction::triggered, this, &Tmain::ChangeName1Click);
    connect(ui.TallyList1, &QAction::triggered, this, &Tmain::TallyList1Click);
    connect(ui.Help2, &QAction::triggered, this, &Tmain::Help2Click);
    connect(ui.About1, &QAction::triggered, this, &Tmain::About1Click);
    connect(ui.MultiplayerQuarnel1, &QAction::triggered, this, &Tmain::MultiplayerQuarnel1Click);
    connect(ui.button_namedone, &PictureButton::clicked, this, &Tmain::button_namedoneClick);
    connect(ui.button_namecancel, &PictureButton::clicked, this, &Tmain::button_namecancelClick);
    // In the name box, Return means DONE and Escape means CANCEL.
    connect(ui.edit_aname, &QLineEdit::returnPressed, this, &Tmain::button_namedoneClick);
    connect(ui.edit_aname, &NameEdit::cancelled, this, &Tmain::button_namecancelClick);
    connect(ui.button_cancel, &PictureButton::clicked, this, &Tmain::button_cancelClick);
    // The name in the game-over box is the finished game's: its tally entry follows it.
    connect(ui.edit_name, &QLineEdit::textChanged, this, [this](const QString &typed) {
        if (ui.panel_cleared->isVisible())
            parts.core->renameFinishedGame(typed.toStdString());
    });
    connect(ui.image_logo, &PictureBox::clicked, this, &Tmain::image_logoClick);
    // What controllers follow rather than handle here.
    connect(ui.button_sendscore, &PictureButton::clicked, &windowEvents, &MainWindowEvents::sendScoreAsked);
    connect(ui.button_highscores, &PictureButton::clicked, &windowEvents, &MainWindowEvents::highScoresAsked);
    connect(ui.ViewHighScoreList1, &QAction::triggered, &windowEvents, &MainWindowEvents::highScoresAsked);
#if QS_SELF_UPDATE
    connect(ui.button_updateyes, &PictureButton::clicked, &windowEvents, &MainWindowEvents::updateAccepted);
    connect(ui.button_updatecancel, &PictureButton::clicked, &windowEvents, &MainWindowEvents::updateDeclined);
#endif
}

void Tmain::FormCreate()
{
    // The letter draw was seeded once when the game core was built.
    loadinifile();
    parts.sounds->playsounds(Sound::entered);
    showNamePanel();
    parts.core->programStart();
}

void Tmain::FormShow()
{
    emit windowEvents.firstShown();
}

// Show events also arrive when a hidden or minimised window comes back; the flag keeps firstShown,
// and with it the update check, to one time per run. It is set before FormShow() so that a show
// event nested in a handler cannot repeat it.
void Tmain::showEvent(QShowEvent *event)
{
    QMainWindow::showEvent(event);
    if (!shownOnce) {
        shownOnce = true;
        FormShow();
    }
}

// A window manager keeps the window from shrinking below its minimum size;
// without one the window can be made smaller from outside, so the client
// area is enlarged again here.
void Tmain::FormResize()
{
    parts.placer->keepMinimumClient();
}

void Tmain::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    FormResize();
}

void Tmain::FormClose()
{
    WindowBounds bounds = parts.placer->current();
    // Where the window cannot place itself its bounds are not the player's
    // to keep (see WindowPlacer), and no size of the compositor's is fitted.
    if (parts.placer->placesItself() && bounds != savedbounds) {
        // A window larger than the work area is made 3 pixels smaller, not
        // fitted: that is enough to keep it from reopening over the task bar
        // edge on every start.
        const QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            const QRect area = screen->availableGeometry();
            if (bounds.width > area.width())
                bounds.width -= 3;
            if (bounds.height > area.height())
                bounds.height -= 3;
            if (bounds != parts.placer->current())
                parts.placer->apply(bounds);
        }
    }
    saveinifile();
}

void Tmain::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

void Tmain::loadinifile()
{
    const StoredSettings settings = settingsfile::read(settingsPath(), gamename);
    savedbounds = parts.placer->place({settings.left, settings.top, settings.width, settings.height});
    ui.PlaySounds1->setChecked(settings.sounds);
#if QS_SELF_UPDATE
    ui.updatecheck->setChecked(settings.update);
#else
    keptUpdateSwitch = settings.update;
#endif
    showBestWord = settings.showBestWord;
    ui.edit_name->setName(settings.name);
    ui.edit_aname->setName(ui.edit_name->text());
}

void Tmain::saveinifile()
{
    StoredSettings settings;
    const WindowBounds bounds = parts.placer->toStore();
    settings.left = bounds.left;
    settings.top = bounds.top;
    settings.width = bounds.width;
    settings.height = bounds.height;
    settings.name = ui.edit_name->text();
    settings.sounds = ui.PlaySounds1->isChecked();
#if QS_SELF_UPDATE
    settings.update = ui.updatecheck->isChecked();
#else
    settings.update = keptUpdateSwitch;
#endif
    settings.showBestWord = showBestWord;
    try {
        settingsfile::write(settingsPath(), gamename, settings);
    } catch (const SettingsWriteError &error) {
        std::fprintf(stderr, "quarnelsolo: %s\n", qPrintable(error.message()));
        if (!quietEnd)
            dialogs->showError(error.message());
    }
}

void Tmain::StartGame1Click()
{
    parts.core->StartGame1Click();
    emit windowEvents.startAsked();
}

void Tmain::Exit1Click()
{
    close();
}

void Tmain::PlaySounds1Click()
{
    // The action has already flipped its check mark.
    saveinifile();
}

#if QS_SELF_UPDATE
void Tmain::updatecheckClick()
{
    saveinifile();
}
#endif

void Tmain::ResetScreenLocation1Click()
{
    const QRect firstStart = mainlayout::window::firstStart;
    parts.placer->reset({firstStart.left(), firstStart.top(), firstStart.width(), firstStart.height()});
}

void Tmain::showInFront(QWidget *panel)
{
    panel->show();
    panel->raise();
}

void Tmain::hideKeepingFocus(QWidget *panel)
{
    // Looked up before hiding, because Qt may move the focus on when the focused widget
    // disappears. isAncestorOf() is false for the panel itself, hence the separate comparison. The
    // test after hiding also catches focus left on a widget that is no longer visible; in either
    // case the board takes over the keyboard.
    const QWidget *focused = focusWidget();
    const bool heldFocus = focused && (focused == panel || panel->isAncestorOf(focused));
    panel->hide();
    if (heldFocus || (focusWidget() && !focusWidget()->isVisible()))
        ui.paintbox_board->setFocus(Qt::OtherFocusReason);
}

void Tmain::orderGameOverFocus()
{
    QList<QWidget *> order{ui.edit_name, ui.button_sendscore, ui.button_highscores};
    // Added buttons stand between high scores and cancel in the order they were added: after A and
    // B the chain ends high scores, A, B, cancel. The whole chain is rebuilt for each new button
    // so that cancel stays last.
    for (const QPointer<QWidget> &button : gameOverButtons)
        order.append(button.data());
    order.append(ui.button_cancel);
    keyboardbutton::chainFocus(order);
}

void Tmain::addGameOverButton(QWidget *button)
{
    gameOverButtons.append(button);
    orderGameOverFocus();
}

// The name shown is selected, so typing replaces it rather than adding to it.
void Tmain::showNamePanel()
{
    showInFront(ui.panel_name);
    ui.edit_aname->selectForTyping();
}

void Tmain::ChangeName1Click()
{
    showNamePanel();
}

void Tmain::button_namedoneClick()
{
    ui.edit_name->setName(ui.edit_aname->text());
    hideKeepingFocus(ui.panel_name);
    emit windowEvents.namePanelClosed();
}

void Tmain::button_namecancelClick()
{
    hideKeepingFocus(ui.panel_name);
    emit windowEvents.namePanelClosed();
}

// Asked before the window is first shown too: the panel's own state.
bool Tmain::namePanelShown() const
{
    return !ui.panel_name->isHidden();
}

void Tmain::button_cancelClick()
{
    hideKeepingFocus(ui.panel_cleared);
}

void Tmain::showModeless(const SecondaryWindows::Window &windowOf)
{
    // An unset function or a null window makes the menu item do nothing. A window that is already
    // open is brought to the front instead of being opened twice.
    QWidget *window = windowOf ? windowOf() : nullptr;
    if (!window)
        return;
    window->show();
    window->raise();
    window->activateWindow();
}

void Tmain::TallyList1Click()
{
    showModeless(secondary.tallylist);
}

void Tmain::Help2Click()
{
    showModeless(secondary.help);
}

void Tmain::About1Click()
{
    showModeless(secondary.about);
}

void Tmain::MultiplayerQuarnel1Click()
{
    showModeless(secondary.multiplayer);
}

// The logo opens the same page as the about window's link, whether or not
// that window was ever shown.
void Tmain::image_logoClick()
{
    // Asks for the about window without showing it. An unset function, a null window or one of
    // another type all give null, and the click then has no effect.
    if (auto *about = secondary.about ? qobject_cast<Tabout *>(secondary.about()) : nullptr)
        about->URL1->Execute();
}
