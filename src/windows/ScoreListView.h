#pragma once

#include "ScoreListPage.h"

#include <QWidget>
#include <array>

class QCheckBox;
class QLabel;
class QPushButton;
class QTableView;
class ScoreRowsModel;

// The high-score list as the window shows it: a heading, the page's notes,
// the table of results and the page's links, in widgets made once and only
// filled with plain text, never with the server's markup. Or, in place of
// all that, one short notice. The look is the list page's: pale cream, dark
// blue serif text, maroon links, a vertical scroll bar only.
class ScoreListView : public QWidget {
    Q_OBJECT
public:
    explicit ScoreListView(QWidget *parent = nullptr);
    ~ScoreListView() override;

    // Replaces what is shown.
    void showList(const scorelist::ScoreList &list);
    void showNotice(const QString &notice);
    // Whether a list is shown (not a notice, not nothing).
    bool showsList() const;

    // The choice between all results and the proved ones only, under the
    // table: shown while the page offers it or while it is chosen.
    void offerProvedOnly(bool offered);
    QCheckBox *provedOnlyChoice() const { return provedOnly; }

    // Everything shown, as plain text, one part a line: heading, notes, the
    // header and rows with cells split by tabs, links; or the notice.
    QString shownText() const;

    QTableView *table() const { return rows; }
    // How much wider than designed the view wants to be for the list shown,
    // so that its Best Word column shows every word whole, up to the
    // widest twelve-letter word; 0 when the designed width does.
    int extraWidthWanted() const { return bestWordExtra; }
    // The button of the page's link `index` (from 0); hidden when unused.
    QPushButton *link(std::size_t index) const { return links.at(index); }

signals:
    // A link was pressed; target as the page wrote it.
    void hotSpotClicked(const QString &target);
    // The player chose all results (false) or the proved ones only.
    void provedOnlyChosen(bool provedOnly);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void describe();
    void fitLinks();
    void fitBestWordColumn();

    QLabel *heading = nullptr;
    QLabel *notes = nullptr;
    QLabel *notice = nullptr;
    QTableView *rows = nullptr;
    ScoreRowsModel *model = nullptr;
    std::array<QPushButton *, scorelist::mostLinks> links{};
    std::array<QString, scorelist::mostLinks> targets;
    std::array<QString, scorelist::mostLinks> captions; // as the page wrote them
    QCheckBox *provedOnly = nullptr;
    int bestWordExtra = 0;
};
