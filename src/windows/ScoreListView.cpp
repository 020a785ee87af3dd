#include "ScoreListView.h"

#include "Accessible.h"
#include "KeyboardButton.h"
#include "UiFonts.h"
#include "WinColor.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace {
constexpr std::uint32_t pageBackground = 0xE7F5F4; // pale cream
constexpr std::uint32_t pageText = 0x804000;       // dark blue
constexpr std::uint32_t linkColour = 0x000080;     // maroon
constexpr int rowHeight = 22;
// The table's designed column widths; the name takes what is left.
constexpr int bestWordColumn = 4;
constexpr int designedWidths[scorelist::columnCount] = {50, 0, 72, 56, 92, 92};
// The widest word the game can play: twelve of its widest letter.
const QString widestWord = QString(12, QLatin1Char('W'));

// The column headings as the table shows them, in the player's language; the
// list page names its columns in English, and these are those names.
constexpr const char *columnHeadings[scorelist::columnCount] = {
    QT_TRANSLATE_NOOP("ScoreListView", "Place"),     QT_TRANSLATE_NOOP("ScoreListView", "Name"),
    QT_TRANSLATE_NOOP("ScoreListView", "Date"),      QT_TRANSLATE_NOOP("ScoreListView", "Score"),
    QT_TRANSLATE_NOOP("ScoreListView", "Best Word"), QT_TRANSLATE_NOOP("ScoreListView", "Word Score")};

constexpr bool headingsMatchPage()
{
    for (std::size_t i = 0; i < scorelist::columnCount; ++i)
        if (std::string_view(columnHeadings[i]) != scorelist::columns[i])
            return false;
    return true;
}
static_assert(headingsMatchPage(), "the English headings are the page's column names");

QString columnHeading(std::size_t column)
{
    return QCoreApplication::translate("ScoreListView", columnHeadings[column]);
}

QString text(const std::string &utf8)
{
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

QLabel *plainLabel(QWidget *parent, const QString &name, const QFont &font)
{
    auto *label = new QLabel(parent);
    label->setObjectName(name);
    // Plain text only: a label would otherwise take text that looks like
    // markup for markup.
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFont(font);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}
} // namespace

// The rows as the table view reads them: cells turned into text only when
// shown, so a long list costs no more than its strings.
class ScoreRowsModel : public QAbstractTableModel {
public:
    using QAbstractTableModel::QAbstractTableModel;

    void setRows(std::vector<scorelist::Row> rows)
    {
        beginResetModel();
        shown = std::move(rows);
        endResetModel();
    }
    const std::vector<scorelist::Row> &rows() const { return shown; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(shown.size());
    }
    int columnCount(const QModelIndex &parent = {}) const override
    {
        return parent.isValid() ? 0 : static_cast<int>(scorelist::columnCount);
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.isValid() && role == Qt::FontRole)
            return headsAPart(shown[static_cast<std::size_t>(index.row())]) ? uifonts::serif(16, true) : QVariant();
        if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::ToolTipRole && role != Qt::TextAlignmentRole))
            return {};
        if (role == Qt::TextAlignmentRole)
            return numeric(index.column()) ? int(Qt::AlignRight | Qt::AlignVCenter)
                                           : int(Qt::AlignLeft | Qt::AlignVCenter);
        const QString cell =
            text(shown[static_cast<std::size_t>(index.row())][static_cast<std::size_t>(index.column())]);
        // A tool tip takes text that looks like markup for markup; a cell is
        // the server's (or a player's) text, shown as written.
        return role == Qt::ToolTipRole ? Qt::convertFromPlainText(cell, Qt::WhiteSpaceNormal) : cell;
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        if (orientation == Qt::Vertical)
            return section + 1;
        return columnHeading(static_cast<std::size_t>(section));
    }

private:
    // Place, Score and Word Score line up on the right, as on the page.
    static bool numeric(int column) { return column == 0 || column == 3 || column == 5; }
    // A row that names a part of the list rather than a result (the page's
    // "Not proved" above those it could not prove): a name and no
    // other cell. It is shown in bold, like the header.
    static bool headsAPart(const scorelist::Row &row)
    {
        for (std::size_t column = 0; column < row.size(); ++column)
            if (row[column].empty() != (column != 1))
                return false;
        return true;
    }

    std::vector<scorelist::Row> shown;
};

ScoreListView::ScoreListView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("displayhtml"));
    setAccessibleName(tr("High scores"));
    setAutoFillBackground(true);
    QPalette colours = palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Base})
        colours.setColor(role, winColor(pageBackground));
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text})
        colours.setColor(role, winColor(pageText));
    colours.setColor(QPalette::ButtonText, winColor(linkColour));
    colours.setColor(QPalette::Link, winColor(linkColour));
    setPalette(colours);
    setFont(uifonts::serif(16));

    heading = plainLabel(this, QStringLiteral("heading"), uifonts::serif(24, true));
    notes = plainLabel(this, QStringLiteral("notes"), uifonts::serif(16));
    notice = plainLabel(this, QStringLiteral("notice"), uifonts::serif(16));
    notice->setAlignment(Qt::AlignCenter);

    model = new ScoreRowsModel(this);
    rows = new QTableView(this);
    rows->setObjectName(QStringLiteral("rows"));
    rows->setAccessibleName(tr("High score table"));
    rows->setModel(model);
    rows->setFont(uifonts::serif(16));
    rows->setEditTriggers(QAbstractItemView::NoEditTriggers);
    rows->setSelectionBehavior(QAbstractItemView::SelectRows);
    rows->setSelectionMode(QAbstractItemView::SingleSelection);
    rows->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rows->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    rows->setWordWrap(false);
    rows->setTextElideMode(Qt::ElideRight);
    rows->setFrameShape(QFrame::NoFrame);
    rows->verticalHeader()->hide();
    rows->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rows->verticalHeader()->setDefaultSectionSize(rowHeight);
    rows->horizontalHeader()->setFont(uifonts::serif(16, true));
    rows->horizontalHeader()->setSectionsClickable(false);
    rows->horizontalHeader()->setHighlightSections(false);
    // Fixed widths, the name taking what is left: nothing is measured
    // against the rows, however many there are.
    rows->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    rows->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    for (int column = 0; column < static_cast<int>(scorelist::columnCount); ++column)
        if (designedWidths[column] > 0)
            rows->setColumnWidth(column, designedWidths[column]);

    auto *linkRow = new QHBoxLayout;
    linkRow->setContentsMargins(0, 0, 0, 0);
    provedOnly = new QCheckBox(tr("Proved results only"), this);
    provedOnly->setObjectName(QStringLiteral("provedOnly"));
    provedOnly->setFont(uifonts::serif(16));
    provedOnly->hide();
    connect(provedOnly, &QCheckBox::toggled, this, &ScoreListView::provedOnlyChosen);
    linkRow->addWidget(provedOnly);
    for (std::size_t i = 0; i < links.size(); ++i) {
        auto *link = new QPushButton(this);
        link->setObjectName(QStringLiteral("link%1").arg(i + 1));
        link->setFlat(true);
        link->setCursor(Qt::PointingHandCursor);
        // A link to a screen reader, named by its caption once one is shown;
        // Tab reaches it and Return or Space presses it.
        accessible::markAsLink(link, QString());
        keyboardbutton::allowFocus(link, [link] { link->click(); });
        QFont underlined = uifonts::serif(16);
        underlined.setUnderline(true);
        link->setFont(underlined);
        link->hide();
        connect(link, &QPushButton::clicked, this, [this, i] { emit hotSpotClicked(targets[i]); });
        linkRow->addWidget(link);
        links[i] = link;
    }
    linkRow->addStretch();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 8, 0, 4);
    layout->addWidget(heading);
    layout->addWidget(notes);
    layout->addWidget(notice, 1);
    layout->addWidget(rows, 1);
    layout->addLayout(linkRow);
    showNotice(QString());
}

ScoreListView::~ScoreListView() = default;

void ScoreListView::showList(const scorelist::ScoreList &list)
{
    heading->setText(text(list.heading));
    heading->setVisible(!list.heading.empty());
    QStringList paragraphs;
    for (const std::string &note : list.notes)
        paragraphs << text(note);
    notes->setText(paragraphs.join(QStringLiteral("\n")));
    notes->setVisible(!paragraphs.isEmpty());
    notice->clear();
    notice->hide();
    model->setRows(list.rows);
    fitBestWordColumn();
    rows->setVisible(!list.rows.empty());
    for (std::size_t i = 0; i < links.size(); ++i) {
        const bool used = i < list.links.size();
        targets[i] = used ? text(list.links[i].target) : QString();
        captions[i] = used ? text(list.links[i].text) : QString();
        links[i]->setAccessibleName(captions[i]);
        links[i]->setAccessibleDescription(targets[i]);
        links[i]->setVisible(used);
    }
    fitLinks();
    describe();
}

void ScoreListView::showNotice(const QString &message)
{
    heading->hide();
    notes->hide();
    rows->hide();
    model->setRows({});
    for (QPushButton *link : links)
        link->hide();
    offerProvedOnly(false);
    notice->setText(message);
    notice->setVisible(!message.isEmpty());
    describe();
}

bool ScoreListView::showsList() const
{
    return !notice->isVisibleTo(this)
           && (heading->isVisibleTo(this) || notes->isVisibleTo(this) || !model->rows().empty());
}

void ScoreListView::offerProvedOnly(bool offered)
{
    provedOnly->setVisible(offered || provedOnly->isChecked());
    describe();
}

void ScoreListView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitLinks();
}

// The page's links share the row under the table. Each caption is shown
// whole when the row has room for it; one that has not is cut with an
// ellipsis and read whole from its tool tip and by a screen reader.
void ScoreListView::fitLinks()
{
    std::vector<std::size_t> shown;
    for (std::size_t i = 0; i < links.size(); ++i)
        if (!captions[i].isEmpty() && links[i]->isVisibleTo(this))
            shown.push_back(i);
    if (shown.empty())
        return;
    const QMargins margins = layout() ? layout()->contentsMargins() : QMargins();
    int room = width() - margins.left() - margins.right();
    const int spacing = layout() ? layout()->spacing() : 6;
    if (provedOnly->isVisibleTo(this))
        room -= provedOnly->sizeHint().width() + spacing;
    const int each =
        std::max(0, (room - spacing * (static_cast<int>(shown.size()) - 1)) / static_cast<int>(shown.size()));
    for (const std::size_t i : shown) {
        QPushButton *link = links[i];
        const QFontMetrics metrics(link->font());
        // A button reads "&" as the mark of its shortcut key; the page's
        // text is shown as it is, and gives the window no shortcuts.
        const auto asCaption = [](QString caption) { return caption.replace(u'&', QStringLiteral("&&")); };
        link->setText(asCaption(captions[i]));
        const int padding = link->sizeHint().width() - metrics.horizontalAdvance(captions[i]);
        const bool whole = link->sizeHint().width() <= each;
        if (!whole)
            link->setText(asCaption(metrics.elidedText(captions[i], Qt::ElideRight, std::max(0, each - padding))));
        // A tool tip takes text that looks like markup for markup.
        link->setToolTip(whole ? QString() : Qt::convertFromPlainText(captions[i], Qt::WhiteSpaceNormal));
        link->setMinimumWidth(std::min(link->sizeHint().width(), each));
    }
}

// The Best Word column as wide as its widest word in the table's own font,
// no narrower than designed and no wider than the widest word the game can
// play (a longer cell, which no game makes, is cut as before). Only this
// column's cells are measured, each a short text.
void ScoreListView::fitBestWordColumn()
{
    const QFontMetrics metrics(rows->font());
    const int longest = metrics.horizontalAdvance(widestWord);
    int widest = 0;
    for (const scorelist::Row &row : model->rows())
        widest = std::max(widest, std::min(longest, metrics.horizontalAdvance(text(row[bestWordColumn]))));
    // The room the item delegate keeps on either side of a cell's text, a
    // pixel or two for rounding, and the grid line.
    const int margins = 2 * (rows->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, rows) + 1) + 4;
    const int wanted = std::max(designedWidths[bestWordColumn], widest + margins);
    bestWordExtra = std::max(bestWordExtra, wanted - designedWidths[bestWordColumn]);
    rows->setColumnWidth(bestWordColumn, designedWidths[bestWordColumn] + bestWordExtra);
}

// A screen reader reads the whole page as the view's description, so the
// list is heard even by a reader that does not walk into the table.
void ScoreListView::describe()
{
    const QString shown = shownText();
    setAccessibleDescription(shown.isEmpty() ? tr("No high-score list has arrived yet.") : shown);
}

QString ScoreListView::shownText() const
{
    if (notice->isVisibleTo(this))
        return notice->text();
    QStringList lines;
    if (heading->isVisibleTo(this))
        lines << heading->text();
    if (notes->isVisibleTo(this))
        lines << notes->text();
    if (!model->rows().empty()) {
        QStringList header;
        for (std::size_t column = 0; column < scorelist::columnCount; ++column)
            header << columnHeading(column);
        lines << header.join(QLatin1Char('\t'));
        for (const scorelist::Row &row : model->rows()) {
            QStringList cells;
            for (const std::string &cell : row)
                cells << text(cell);
            lines << cells.join(QLatin1Char('\t'));
        }
    }
    if (provedOnly->isVisibleTo(this))
        lines << provedOnly->text();
    for (std::size_t i = 0; i < links.size(); ++i)
        if (links[i]->isVisibleTo(this))
            lines << captions[i];
    return lines.join(QLatin1Char('\n'));
}
