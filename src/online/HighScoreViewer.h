#pragma once

#include <QTextBrowser>

// The list page's viewer. It shows what it is given and fetches nothing
// itself: no pictures, style sheets or frames from the network, no
// navigation of its own and so no history. A clicked link is reported with
// its target as written; a "#name" link scrolls within the page.
class HighScoreViewer : public QTextBrowser {
    Q_OBJECT
public:
    explicit HighScoreViewer(QWidget *parent = nullptr);

    // Replaces the page shown.
    void showPage(const QString &html);

    QVariant loadResource(int type, const QUrl &name) override;

signals:
    void hotSpotClicked(const QString &target);
};
