#include "ListPage.h"

namespace listpage {

namespace {
void cell(std::string &page, std::string_view text, const char *align)
{
    page += "<td align=\"";
    page += align;
    page += "\">";
    page += htmlEscape(text);
    page += "</td>";
}
} // namespace

namespace {
// The board and day pages, relative to the list page's own address
// (".../counter/quarnelsolo.shtml"): a browser and the game both resolve
// them against it, so they stay right under a service base with a path.
constexpr std::string_view pagesUp = "../";

// A proved result's score cell: the score and the mark, linking to its board.
void provedScoreCell(std::string &page, const ScoreEntry &entry)
{
    const std::string board = std::to_string(*entry.board);
    page += "<td align=\"right\"><a href=\"";
    page += htmlEscape(std::string(pagesUp) + "board/" + board);
    page += "\" title=\"";
    page += htmlEscape("Board " + board);
    page += "\">";
    page += htmlEscape(std::to_string(entry.score) + " " + std::string(provedMark));
    page += "</a></td>";
}

bool anyProved(const std::vector<ScoreEntry> &best)
{
    for (const ScoreEntry &entry : best)
        if (entry.verified())
            return true;
    return false;
}
} // namespace

std::string render(const std::vector<ScoreEntry> &best, Shown shown)
{
    std::string page =
        "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\"><title>Quarnel Solo High Scores</title></head>\n"
        "<body>\n<h2 align=\"center\">Quarnel Solo High Scores</h2>\n";
    // Not a paragraph: the game shows a page's paragraphs as its notes, and
    // this is a link, which it shows as one.
    page += "<div align=\"center\"><a href=\"";
    page += htmlEscape(std::string(pagesUp) + "daily");
    page += "\">";
    page += htmlEscape(todaysBoardLink);
    page += "</a></div>\n";
    if (best.empty()) {
        page += shown == Shown::provedOnly
                    ? "<p align=\"center\">No proved scores yet. Play a numbered board and press SEND SCORE to be the "
                      "first.</p>\n"
                    : "<p align=\"center\">No scores yet. Finish a game and press SEND SCORE to be the first.</p>\n";
    } else {
        page += "<p align=\"center\">The best ";
        page += std::to_string(best.size());
        if (shown == Shown::provedOnly)
            page += " proved";
        page += best.size() == 1 ? " result" : " results";
        page += ".</p>\n";
        if (shown == Shown::provedOnly || anyProved(best)) {
            page += "<p align=\"center\">";
            page += provedMark;
            page += htmlEscape(" after a score: the server replayed that game and proved it; the score links to its "
                               "board. Proved results come first.");
            page += " <a href=\"?verified=1\">Proved results only</a></p>\n";
        }
        page +=
            "<table width=\"100%\" border=\"1\" cellspacing=\"0\" cellpadding=\"3\">\n"
            "<tr><th>Place</th><th>Name</th><th>Date</th><th>Score</th><th>Best Word</th><th>Word Score</th></tr>\n";
        int place = 0;
        bool provedBefore = false;
        for (const ScoreEntry &entry : best) {
            if (!entry.verified() && provedBefore) {
                page += "<tr><th></th><th align=\"left\">";
                page += htmlEscape(unprovedHeading);
                page += "</th><th></th><th></th><th></th><th></th></tr>\n";
            }
            provedBefore = entry.verified();
            page += "<tr>";
            cell(page, std::to_string(++place), "right");
            cell(page, entry.name, "left");
            cell(page, entry.date, "left");
            if (entry.verified())
                provedScoreCell(page, entry);
            else
                cell(page, std::to_string(entry.score), "right");
            cell(page, entry.word, "left");
            cell(page, std::to_string(entry.wordscore), "right");
            page += "</tr>\n";
        }
        page += "</table>\n";
    }
    page += "</body></html>\n";
    return page;
}

} // namespace listpage
