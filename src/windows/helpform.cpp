#include "helpform.h"

#include "ButtonComps.h"
#include "FlatPanel.h"
#include "HelpTexts.h"
#include "UiFonts.h"
#include "WinColor.h"
#include "ReleaseIdentity.h"

#include <QBoxLayout>
#include <QLabel>
#include <QStackedWidget>
#include <QTextEdit>

Thelp::Thelp(const QPixmap &background, std::function<void()> showAbout, QWidget *mainWindow)
    : InfoWindow(QStringLiteral("help"), tr("Quarnel Solo - Help File"), QSize(523, 431), background, mainWindow,
                 Qt::Window),
      showAbout(std::move(showAbout))
{
    setBackgroundColor(Qt::white);
    buildSidePanel();
    buildMainPanel();

    auto *columns = new QHBoxLayout(this);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    columns->addWidget(panel_side);
    columns->addWidget(panel_main, 1);

    FormCreate();
}

void Thelp::buildSidePanel()
{
    panel_side = new FlatPanel(this, QStringLiteral("panel_side"));
    panel_side->setFixedWidth(137);
    panel_side->setTransparent();

    struct Topic {
        TSelButton **button;
        const char *name;
        int tag;
        const char *caption;
    };
    const Topic topics[] = {
        {&SelButton1, "SelButton1", 1, QT_TR_NOOP("Overview")},
        {&SelButton3, "SelButton3", 3, QT_TR_NOOP("Game Play")},
        {&SelButton4, "SelButton4", 4, QT_TR_NOOP("Scoring")},
        {&SelButton5, "SelButton5", 5, QT_TR_NOOP("Documentation")},
        {&SelButton6, "SelButton6", 6, QT_TR_NOOP("License")},
        {&button_about, "button_about", 10, QT_TR_NOOP("About")},
    };
    int top = 8;
    for (const Topic &topic : topics) {
        TSelButton *button =
            addButton(panel_side, QString::fromLatin1(topic.name), tr(topic.caption), QRect(7, top, 122, 20), false);
        button->setTag(topic.tag);
        *topic.button = button;
        top += 24;
    }
    for (TSelButton *button : {SelButton1, SelButton3, SelButton4, SelButton5, SelButton6})
        connect(button, &TSelButton::OnClick, this, &Thelp::SelButton1Click);
    connect(button_about, &TSelButton::OnClick, this, &Thelp::button_aboutClick);

    const QFont small = uifonts::sans(11);
    const QColor black(Qt::black);
    Label1 = addLabel(panel_side, QStringLiteral("Label1"), QStringLiteral("Quarnel Solo"), {12, 336}, small, black);
    Label2 = addLabel(panel_side, QStringLiteral("Label2"),
                      tr("Version %1").arg(QString::fromLatin1(releaseidentity::version())), {12, 352}, small, black);
    Label3 = addLabel(panel_side, QStringLiteral("Label3"), tr("Copyright 2026 -"), {12, 368}, small, black);
    label_year = addLabel(panel_side, QStringLiteral("label_year"), QString(), {100, 368}, small, black);
    Label4 = addLabel(panel_side, QStringLiteral("Label4"), tr("the developers"), {12, 384}, small, black);

    button_done = addButton(panel_side, QStringLiteral("button_done"), tr("Done"), QRect(18, 404, 95, 20), true);
    connect(button_done, &TSelButton::OnClick, this, &Thelp::button_doneClick);
}

void Thelp::buildMainPanel()
{
    panel_main = new FlatPanel(this, QStringLiteral("panel_main"));
    panel_main->setTransparent();

    label_caption = new QLabel(tr("Overview"), panel_main);
    label_caption->setObjectName(QStringLiteral("label_caption"));
    label_caption->setFixedHeight(20);
    label_caption->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label_caption->setFont(uifonts::sans(16, true));
    setTextColor(label_caption, Qt::black);

    // The topic boxes share one place; only the one in front is seen.
    memos = new QStackedWidget(panel_main);
    memo1 = addMemo(QStringLiteral("memo1"), helptexts::overview());
    memo3 = addMemo(QStringLiteral("memo3"), helptexts::gamePlay());
    memo4 = addMemo(QStringLiteral("memo4"), helptexts::scoring());
    memo5 = addMemo(QStringLiteral("memo5"), helptexts::history());
    memo6 = addMemo(QStringLiteral("memo6"), helptexts::licence());
    memoForTag = {{1, memo1}, {3, memo3}, {4, memo4}, {5, memo5}, {6, memo6}};

    // One pixel in from the panel's frame.
    auto *rows = new QVBoxLayout(panel_main);
    rows->setContentsMargins(1, 1, 1, 1);
    rows->setSpacing(0);
    rows->addWidget(label_caption);
    rows->addWidget(memos, 1);
}

QTextEdit *Thelp::addMemo(const QString &name, const QString &text)
{
    auto *memo = new QTextEdit(memos);
    memo->setObjectName(name);
    memo->setReadOnly(true);
    memo->setFrameShape(QFrame::NoFrame);
    memo->document()->setDocumentMargin(5);
    memo->setFont(uifonts::arial(11));
    QPalette colours = memo->palette();
    colours.setColor(QPalette::Base, winColor(palette::memoBack));
    colours.setColor(QPalette::Text, Qt::black);
    memo->setPalette(colours);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    memo->setFocusPolicy(Qt::ClickFocus); // read, select and copy, but never tabbed into
    memo->setPlainText(helptexts::runOnLines(text));
    memos->addWidget(memo);
    return memo;
}

void Thelp::FormCreate()
{
    memos->setCurrentWidget(memo1);
    label_year->setText(currentYearText());
    label_year->adjustSize();
    flowOnOneLine({Label3, label_year});
}

void Thelp::SelButton1Click(TSelButton *sender)
{
    if (QTextEdit *memo = memoForTag.value(sender->Tag()))
        memos->setCurrentWidget(memo);
    label_caption->setText(sender->Caption());
}

void Thelp::button_aboutClick()
{
    if (showAbout)
        showAbout();
}

void Thelp::button_doneClick()
{
    hide();
}

QTextEdit *Thelp::frontMemo() const
{
    return qobject_cast<QTextEdit *>(memos->currentWidget());
}
