#include "aboutform.h"

#include "Artwork.h"
#include "ButtonComps.h"
#include "LinkLabel.h"
#include "PictureBox.h"
#include "URL.h"
#include "UiFonts.h"
#include "WinColor.h"
#include "ReleaseIdentity.h"
#include "buildsettings.h"

#include <QLabel>

namespace {
// The window lays out a version as its first three numbers in red and any
// fourth one in a label of its own just after; both come from the release's
// one version text, which is also what the update check compares.
QString firstThreeNumbers()
{
    return QString::fromLatin1(releaseidentity::version()).section(QLatin1Char('.'), 0, 2);
}

QString fourthNumber()
{
    const QString fourth = QString::fromLatin1(releaseidentity::version()).section(QLatin1Char('.'), 3);
    return fourth.isEmpty() ? QString() : QStringLiteral(".") + fourth;
}
} // namespace

Tabout::Tabout(const QPixmap &background, QWidget *mainWindow)
    : InfoWindow(QStringLiteral("about"), tr("Quarnel Solo - About"), QSize(304, 193), background, mainWindow,
                 Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(304, 193);
    setBackgroundColor(winColor(palette::cream));

    URL1 = new TURL(this);
    URL1->setObjectName(QStringLiteral("URL1"));
    URL1->setURL(QString::fromLatin1(buildsettings::makerSite));

    // The logo is drawn when the window is first shown, not at start-up.
    Image1 = new PictureBox(this, QStringLiteral("Image1"), [](qreal dpr) { return artwork::logo(dpr, {252, 52}); });
    Image1->setGeometry(26, 10, 252, 52);

    Label7 = new LinkLabel(this, QStringLiteral("Label7"));
    Label7->setGeometry(8, 72, 289, 20);
    Label7->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    QFont linkFont = uifonts::sans(16, true);
    linkFont.setUnderline(true);
    Label7->setFont(linkFont);
    Label7->setText(URL1->fullAddress());
    connect(Label7, &LinkLabel::clicked, this, &Tabout::Label7Click);

    const QFont notice = uifonts::serif(13, true);
    const QColor black(Qt::black);
    Label6 = addLabel(this, QStringLiteral("Label6"), tr("Programmed by the Quarnel Solo developers"), {4, 122}, notice,
                      black);
    Label3 = addLabel(this, QStringLiteral("Label3"), tr("Copyright 2026 -"), {4, 138}, notice, black);
    label_year = addLabel(this, QStringLiteral("label_year"), QString(), {108, 138}, notice, black);
    Label4 = addLabel(this, QStringLiteral("Label4"), tr("the developers"), {146, 138}, notice, black);
    Label2 =
        addLabel(this, QStringLiteral("Label2"), tr("Free software under the MIT License."), {4, 154}, notice, black);

    Label1 = addLabel(this, QStringLiteral("Label1"), tr("Version"), {48, 171}, notice, black);
    const QColor red = winColor(palette::red);
    version = addLabel(this, QStringLiteral("version"), firstThreeNumbers(), {96, 171}, notice, red);
    Label9 = addLabel(this, QStringLiteral("Label9"), fourthNumber(), {123, 171}, notice, red);

    button_done = addButton(this, QStringLiteral("button_done"), tr("Done"), QRect(202, 169, 95, 20), true);
    connect(button_done, &TSelButton::OnClick, this, &Tabout::Button1Click);

    FormCreate();
}

void Tabout::FormCreate()
{
    label_year->setText(currentYearText());
    label_year->adjustSize();
    flowOnOneLine({Label3, label_year, Label4});
}

void Tabout::Label7Click()
{
    URL1->Execute();
}

void Tabout::Button1Click()
{
    hide();
}
