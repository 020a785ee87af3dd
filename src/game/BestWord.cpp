#include "BestWord.h"

#include "Scoring.h"
#include "Tiles.h"
#include "WordLine.h"
#include "wordrecords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>

namespace {

constexpr int shortestWord = 3;
constexpr int longestWord = WordLine::slotCount;

using ColumnMasks = std::array<std::uint16_t, BoardCells::columns + 1>;

// Bit r of a column's mask is set while row r holds a tile.
ColumnMasks occupiedRows(const BoardCells &board)
{
    ColumnMasks masks{};
    for (int c = 1; c <= BoardCells::columns; ++c)
        for (int r = 1; r <= BoardCells::rows; ++r)
            if (board[c][r] >= 1 && board[c][r] <= letterCodes)
                masks[static_cast<std::size_t>(c)] |= static_cast<std::uint16_t>(1u << r);
    return masks;
}

// Rows whose tile has nothing directly above it: the tiles that may be taken.
unsigned takeableRows(std::uint16_t occupied)
{
    return occupied & ~(static_cast<unsigned>(occupied) << 1);
}

char capitalOf(int code) { return static_cast<char>('A' + code - 1); }

// Capital letters of a word line, or nothing when it holds anything else.
std::optional<std::string> lineCapitals(std::string_view lineWord)
{
    if (lineWord.size() > static_cast<std::size_t>(longestWord))
        return std::nullopt;
    std::string capitalsOnly;
    for (char ch : lineWord) {
        if (ch >= 'a' && ch <= 'z')
            ch = static_cast<char>(ch - 'a' + 'A');
        if (ch < 'A' || ch > 'Z')
            return std::nullopt;
        capitalsOnly += ch;
    }
    return capitalsOnly;
}

int letterSum(std::string_view capitalWord)
{
    int sum = 0;
    for (char ch : capitalWord)
        sum += letterworth(ch - 'A' + 1);
    return sum;
}

void keepIfBetter(std::optional<BestWord> &best, BestWord candidate)
{
    if (!best || candidate.outranks(*best))
        best = std::move(candidate);
}

class RecordView {
public:
    explicit RecordView(std::span<const std::byte> bytes)
        : base(bytes.data()), count(bytes.size() / wordRecordSize)
    {
    }

    std::size_t size() const { return count; }

    // Letter `position` (from 0) of record `index`; a space past the word's end.
    unsigned char letter(std::size_t index, int position) const
    {
        return static_cast<unsigned char>(base[index * wordRecordSize + 1 + static_cast<std::size_t>(position)]);
    }

    // Within [first, last), whose records agree on letters 0..position-1 and
    // are therefore sorted by letter `position`, the records with `ch` there.
    std::pair<std::size_t, std::size_t> narrow(std::size_t first, std::size_t last, int position,
                                               unsigned char ch) const
    {
        std::size_t lo = first, hi = last;
        while (lo < hi) { // first record whose letter is not below ch
            const std::size_t mid = lo + (hi - lo) / 2;
            if (letter(mid, position) < ch)
                lo = mid + 1;
            else
                hi = mid;
        }
        std::size_t end = lo;
        hi = last;
        while (end < hi) { // first record whose letter is above ch
            const std::size_t mid = end + (hi - end) / 2;
            if (letter(mid, position) <= ch)
                end = mid + 1;
            else
                hi = mid;
        }
        return {lo, end};
    }

    // True when record `index`, which starts with a word of `length` letters, is that word.
    bool endsAt(std::size_t index, int length) const
    {
        return length >= static_cast<int>(wordRecordLetters) || letter(index, length) == ' ';
    }

private:
    const std::byte *base;
    std::size_t count;
};

// A depth-first walk over the board's possible takings, led by the word list:
// a letter is taken only while some word starts with the letters so far, and
// the records sharing that start are found by halving inside the range of the
// shorter start.
class PrefixSearch {
public:
    PrefixSearch(const RecordView &list, const BoardCells &cells) : view(list), board(cells), occupied(occupiedRows(cells)) {}

    std::optional<BestWord> run(const std::string &line)
    {
        std::size_t first = 0, last = view.size();
        for (char ch : line) {
            std::tie(first, last) = view.narrow(first, last, length, static_cast<unsigned char>(ch));
            spelled[static_cast<std::size_t>(length++)] = ch;
        }
        sum = letterSum(line);
        if (first < last)
            visit(first, last);
        return best;
    }

private:
    void visit(std::size_t first, std::size_t last)
    {
        if (length >= shortestWord && view.endsAt(first, length))
            consider();
        if (length == longestWord)
            return;
        // Child ranges per letter, found once for all columns showing it.
        std::array<std::pair<std::size_t, std::size_t>, letterCodes + 1> child;
        std::array<bool, letterCodes + 1> known{};
        for (int c = 1; c <= BoardCells::columns; ++c) {
            auto &mask = occupied[static_cast<std::size_t>(c)];
            for (unsigned rows = takeableRows(mask); rows != 0; rows &= rows - 1) {
                const int r = __builtin_ctz(rows);
                const int code = board[c][r];
                const auto slot = static_cast<std::size_t>(code);
                if (!known[slot]) {
                    child[slot] = view.narrow(first, last, length, static_cast<unsigned char>(capitalOf(code)));
                    known[slot] = true;
                }
                if (child[slot].first == child[slot].second)
                    continue;
                const auto saved = mask;
                mask = static_cast<std::uint16_t>(mask & ~(1u << r));
                spelled[static_cast<std::size_t>(length)] = capitalOf(code);
                taken[static_cast<std::size_t>(takenCount++)] = c;
                ++length;
                sum += letterworth(code);
                visit(child[slot].first, child[slot].second);
                sum -= letterworth(code);
                --length;
                --takenCount;
                mask = saved;
            }
        }
    }

    void consider()
    {
        const int score = sum + lengthBonus(length);
        if (best && (score < best->score || (score == best->score && length < static_cast<int>(best->word.size()))))
            return; // the common case, decided without building the candidate
        keepIfBetter(best, BestWord{std::string(spelled.data(), static_cast<std::size_t>(length)), score,
                                    std::vector<int>(taken.begin(), taken.begin() + takenCount)});
    }

    const RecordView &view;
    const BoardCells &board;
    ColumnMasks occupied;
    std::array<char, longestWord> spelled{};
    std::array<int, longestWord> taken{};
    int length = 0;
    int takenCount = 0;
    int sum = 0;
    std::optional<BestWord> best;
};

// Whether `rest` can be taken off the board in order; fills `columns` with one way.
bool spellable(ColumnMasks &occupied, const BoardCells &board, std::string_view rest, std::vector<int> &columns)
{
    if (rest.empty())
        return true;
    for (int c = 1; c <= BoardCells::columns; ++c) {
        auto &mask = occupied[static_cast<std::size_t>(c)];
        for (unsigned rows = takeableRows(mask); rows != 0; rows &= rows - 1) {
            const int r = __builtin_ctz(rows);
            if (capitalOf(board[c][r]) != rest.front())
                continue;
            const auto saved = mask;
            mask = static_cast<std::uint16_t>(mask & ~(1u << r));
            columns.push_back(c);
            const bool found = spellable(occupied, board, rest.substr(1), columns);
            mask = saved;
            if (found)
                return true;
            columns.pop_back();
        }
    }
    return false;
}

} // namespace

bool BestWord::outranks(const BestWord &other) const
{
    if (score != other.score)
        return score > other.score;
    if (word.size() != other.word.size())
        return word.size() > other.word.size();
    return word < other.word;
}

BestWordFinder::BestWordFinder(std::span<const std::byte> list) : records(list) {}

std::optional<BestWord> BestWordFinder::find(const BoardCells &board, std::string_view lineWord) const
{
    const auto line = lineCapitals(lineWord);
    if (!line)
        return std::nullopt;
    const RecordView view(records);
    return PrefixSearch(view, board).run(*line);
}

std::optional<BestWord> bruteForceBestWord(std::span<const std::byte> records, const BoardCells &board,
                                           std::string_view lineWord)
{
    const auto line = lineCapitals(lineWord);
    if (!line)
        return std::nullopt;
    const RecordView view(records);
    const ColumnMasks start = occupiedRows(board);
    std::optional<BestWord> best;
    for (std::size_t i = 0; i < view.size(); ++i) {
        std::string word;
        for (int p = 0; p < static_cast<int>(wordRecordLetters) && view.letter(i, p) != ' '; ++p)
            word += static_cast<char>(view.letter(i, p));
        if (word.size() < shortestWord || word.size() > static_cast<std::size_t>(longestWord)
            || !word.starts_with(*line))
            continue;
        ColumnMasks occupied = start;
        std::vector<int> columns;
        if (!spellable(occupied, board, std::string_view(word).substr(line->size()), columns))
            continue;
        const int score = letterSum(word) + lengthBonus(static_cast<int>(word.size()));
        keepIfBetter(best, BestWord{word, score, std::move(columns)});
    }
    return best;
}
