// The text-fit check that the layout tests rely on: it names every visible
// label and button whose text the player cannot read whole, and nothing else.
#include "ButtonComps.h"
#include "PictureButton.h"
#include "TextFit.h"
#include "UiFonts.h"

#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <gtest/gtest.h>

#include <set>

namespace {

const QString longText = QStringLiteral("A sentence far too long for the room it was given");

template <class W>
W *place(QWidget &window, W *widget, const char *name, QRect where)
{
    widget->setParent(&window);
    widget->setObjectName(QString::fromLatin1(name));
    widget->setGeometry(where);
    return widget;
}

QLabel *label(QWidget &window, const char *name, const QString &text, QRect where, bool wrap = false)
{
    auto *made = place(window, new QLabel(text), name, where);
    made->setWordWrap(wrap);
    made->setFont(uifonts::sans(13));
    return made;
}

TSelButton *selButton(QWidget &window, const char *name, const QString &caption, QRect where)
{
    auto *made = place(window, new TSelButton(nullptr, caption), name, where);
    made->applyGameStyle();
    made->setCaption(caption);
    return made;
}

std::set<std::string> reported(const QWidget &window)
{
    std::set<std::string> names;
    for (const textfit::Misfit &misfit : textfit::misfits(window))
        names.insert(misfit.widget.toStdString() + " " + misfit.why.toStdString());
    return names;
}

TEST(TextFit, AWindowWhoseTextsFitReportsNothing)
{
    QWidget window;
    window.resize(600, 400);
    label(window, "plain", QStringLiteral("Go"), {0, 0, 100, 20});
    label(window, "lines", QStringLiteral("Go\nStop"), {0, 20, 100, 40});
    label(window, "wrapped", longText, {0, 60, 200, 80}, true);
    label(window, "rich", QStringLiteral("<b>Go</b> on"), {0, 140, 100, 20});
    label(window, "mnemonic", QStringLiteral("&&"), {0, 160, 30, 20});
    place(window, new PictureButton(QStringLiteral("DONE")), "done", {0, 180, 120, 24});
    selButton(window, "about", QStringLiteral("About"), {0, 210, 105, 20});
    place(window, new QPushButton(QStringLiteral("Proved")), "push", {0, 240, 200, 30});
    // Hidden texts are not the player's to read.
    label(window, "hidden", longText, {0, 280, 20, 20})->hide();
    window.show();
    EXPECT_EQ(textfit::describe(textfit::misfits(window)), "");
}

TEST(TextFit, NamesEachTextThatIsCutAndHow)
{
    QWidget window;
    window.resize(600, 400);
    auto *panel = place(window, new QWidget, "panel", {0, 0, 600, 400});
    label(*panel, "plain", longText, {0, 0, 100, 20});
    label(*panel, "lines", QStringLiteral("Go\n") + longText, {0, 20, 100, 40});
    label(*panel, "wrapped", longText, {0, 60, 100, 20}, true);
    label(*panel, "rich", QStringLiteral("<b>") + longText + QStringLiteral("</b>"), {0, 80, 100, 20});
    auto *richWrapped = label(*panel, "richWrapped", QStringLiteral("<i>") + longText + QStringLiteral("</i>"),
                              {0, 100, 100, 16}, true);
    richWrapped->setTextFormat(Qt::RichText);
    place(*panel, new PictureButton(QStringLiteral("COPY INVITATION")), "copy", {0, 120, 60, 24});
    selButton(*panel, "sel", longText, {0, 150, 105, 20});
    place(*panel, new QPushButton(longText), "push", {0, 180, 60, 30});
    auto *elided = place(*panel, new QPushButton(QStringLiteral("A sentence…")), "elided", {0, 220, 300, 30});
    elided->setToolTip(longText);
    window.show();

    const std::set<std::string> expected{"panel/plain wider", "panel/lines wider",        "panel/wrapped taller",
                                         "panel/rich wider",  "panel/richWrapped taller", "panel/copy wider",
                                         "panel/sel wider",   "panel/push wider",         "panel/elided elided"};
    EXPECT_EQ(reported(window), expected) << textfit::describe(textfit::misfits(window));
}

// A caption that only just fits is no misfit; one pixel less room and it is.
TEST(TextFit, TheBorderIsTheTextsOwnWidth)
{
    QWidget window;
    window.resize(600, 100);
    QLabel *exact = label(window, "exact", QStringLiteral("Best Word: "), {0, 0, 10, 20});
    const int width = QFontMetrics(exact->font()).horizontalAdvance(exact->text());
    exact->resize(width, 20);
    window.show();
    EXPECT_TRUE(textfit::misfits(window).empty()) << textfit::describe(textfit::misfits(window));
    exact->resize(width - 1, 20);
    EXPECT_EQ(reported(window), std::set<std::string>{"exact wider"});
}

} // namespace
