#include "HighScoreViewer.h"

#include "LinkFilter.h"
#include "UiFonts.h"
#include "WinColor.h"

namespace {
constexpr std::uint32_t pageBackground = 0xE7F5F4; // pale cream
constexpr std::uint32_t pageText = 0x804000;       // dark blue
constexpr std::uint32_t linkColour = 0x000080;     // maroon
} // namespace

HighScoreViewer::HighScoreViewer(QWidget *parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("displayhtml"));
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextBrowserInteraction);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setFrameShape(QFrame::NoFrame);
    setFont(uifonts::serif(16));

    QPalette colours = palette();
    colours.setColor(QPalette::Base, winColor(pageBackground));
    colours.setColor(QPalette::Text, winColor(pageText));
    colours.setColor(QPalette::Link, winColor(linkColour));
    colours.setColor(QPalette::LinkVisited, QColor(Qt::lightGray));
    setPalette(colours);
    // Preformatted text in the sans face, links in maroon whatever the page says.
    document()->setDefaultStyleSheet(QStringLiteral("pre, code, tt { font-family: \"%1\"; } a { color: %2; }")
                                         .arg(uifonts::arial(13).family(), winColor(linkColour).name()));

    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        const QString target = link.toString();
        if (isPageAnchor(target))
            scrollToAnchor(link.fragment());
        emit hotSpotClicked(target);
    });
}

void HighScoreViewer::showPage(const QString &html)
{
    setHtml(html);
    clearHistory();
}

// Every picture, style sheet or other resource the page names is left out.
QVariant HighScoreViewer::loadResource(int, const QUrl &)
{
    return {};
}
