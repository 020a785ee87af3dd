#include "BestWord.h"

#include "Ascii.h"
#include "Scoring.h"
#include "Tiles.h"
#include "WordLine.h"
#include "wordrecords.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <unordered_map>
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

// Capital letters of a word line, or nothing when it holds anything else.
std::optional<std::string> lineCapitals(std::string_view lineWord)
{
    if (lineWord.size() > static_cast<std::size_t>(longestWord))
        return std::nullopt;
    std::string capitalsOnly;
    for (const char ch : lineWord) {
        if (!ascii::isLetter(ch))
            return std::nullopt;
        capitalsOnly += ascii::toUpper(ch);
    }
    return capitalsOnly;
}

int letterSum(std::string_view capitalWord)
{
    int sum = 0;
    for (char ch : capitalWord)
        sum += letterworth(ascii::letterCode(ch));
    return sum;
}

void keepIfBetter(std::optional<BestWord> &best, BestWord candidate)
{
    if (!best || candidate.outranks(*best))
        best = std::move(candidate);
}

class RecordView {
public:
    explicit RecordView(std::span<const std::byte> bytes) : base(bytes.data()), count(bytes.size() / wordRecordSize) {}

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
        if (last - first <= 16) { // a short range is quicker read in order
            while (first < last && letter(first, position) < ch)
                ++first;
            std::size_t end = first;
            while (end < last && letter(end, position) == ch)
                ++end;
            return {first, end};
        }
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

} // namespace

// The highest score any record of a range could earn, for cutting off starts
// that cannot beat the best word found so far: one byte a record (its letter
// values plus length bonus, 0 for lengths the word line cannot hold) and the
// maximum of each block and of each run of blocks, so that a range's maximum
// is read from at most a few hundred bytes.
class RecordScores {
public:
    explicit RecordScores(const RecordView &view) : scores(view.size())
    {
        for (std::size_t i = 0; i < view.size(); ++i) {
            int length = 0, sum = 0;
            while (length < static_cast<int>(wordRecordLetters) && view.letter(i, length) != ' ')
                sum += letterworth(ascii::letterCode(static_cast<char>(view.letter(i, length++))));
            if (length >= shortestWord && length <= longestWord)
                scores[i] = static_cast<std::uint8_t>(sum + lengthBonus(length));
        }
        blocks = maxima(scores, blockSize);
        runs = maxima(blocks, blockSize);
    }

    std::size_t bytes() const { return scores.size() + blocks.size() + runs.size(); }

    // Highest score in [first, last).
    int highest(std::size_t first, std::size_t last) const { return highestIn(first, last, 0); }

private:
    static constexpr std::size_t blockSize = 64;

    static std::vector<std::uint8_t> maxima(const std::vector<std::uint8_t> &values, std::size_t size)
    {
        std::vector<std::uint8_t> result((values.size() + size - 1) / size);
        for (std::size_t i = 0; i < values.size(); ++i)
            result[i / size] = std::max(result[i / size], values[i]);
        return result;
    }

    // Level 0 reads scores, 1 blocks, 2 runs; whole blocks of a level are
    // read from the level above.
    int highestIn(std::size_t first, std::size_t last, int level) const
    {
        const std::vector<std::uint8_t> &values = level == 0 ? scores : level == 1 ? blocks : runs;
        int best = 0;
        if (level < 2) {
            const std::size_t wholeFirst = (first + blockSize - 1) / blockSize;
            const std::size_t wholeLast = last / blockSize;
            if (wholeFirst < wholeLast) {
                best = highestIn(wholeFirst, wholeLast, level + 1);
                for (std::size_t i = first; i < wholeFirst * blockSize; ++i)
                    best = std::max<int>(best, values[i]);
                for (std::size_t i = wholeLast * blockSize; i < last; ++i)
                    best = std::max<int>(best, values[i]);
                return best;
            }
        }
        for (std::size_t i = first; i < last; ++i)
            best = std::max<int>(best, values[i]);
        return best;
    }

    std::vector<std::uint8_t> scores;
    std::vector<std::uint8_t> blocks;
    std::vector<std::uint8_t> runs;
};

namespace {

// A depth-first walk over the board's possible takings, led by the word list:
// a letter is taken only while some word starts with the letters so far, and
// the records sharing that start are found by halving inside the range of the
// shorter start.
class PrefixSearch {
public:
    PrefixSearch(const RecordView &list, const RecordScores &bounds, const BoardCells &cells)
        : view(list), highest(bounds), board(cells), occupied(occupiedRows(cells))
    {
        known.reserve(2048); // a typical board reaches several hundred starts
    }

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
        // The tiles that may be taken now, each with the records its letter
        // leads to and the best score among them; the most promising go
        // first, so that a high best word is found early and cuts off more.
        struct Move {
            int column;
            int row;
            int code;
            int bound;
            std::size_t first;
            std::size_t last;
        };
        // Left unset: only the first moveCount are read, and clearing it on every step of the search costs.
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-member-init)
        std::array<Move, BoardCells::columns * BoardCells::rows> moves;
        std::size_t moveCount = 0;
        Children &child = childrenOf(first, last);
        for (int c = 1; c <= BoardCells::columns; ++c) {
            for (unsigned rows = takeableRows(occupied[static_cast<std::size_t>(c)]); rows != 0; rows &= rows - 1) {
                const int r = __builtin_ctz(rows);
                const int code = board[c][r];
                const auto slot = static_cast<std::size_t>(code);
                if (child.bound[slot] < 0) {
                    const auto range =
                        view.narrow(first, last, length, static_cast<unsigned char>(ascii::capitalLetter(code)));
                    child.first[slot] = static_cast<std::uint32_t>(range.first);
                    child.last[slot] = static_cast<std::uint32_t>(range.second);
                    child.bound[slot] = static_cast<std::int16_t>(
                        range.first == range.second ? 0 : highest.highest(range.first, range.second));
                }
                if (child.bound[slot] > 0)
                    moves[moveCount++] = Move{c, r, code, child.bound[slot], child.first[slot], child.last[slot]};
            }
        }
        // Insertion sort: a handful of moves, and equal bounds keep column order.
        for (std::size_t i = 1; i < moveCount; ++i) {
            const Move move = moves[i];
            std::size_t j = i;
            for (; j > 0 && moves[j - 1].bound < move.bound; --j)
                moves[j] = moves[j - 1];
            moves[j] = move;
        }
        for (std::size_t i = 0; i < moveCount; ++i) {
            const Move &move = moves[i];
            if (best && move.bound < best->score)
                break; // so are all that follow
            auto &mask = occupied[static_cast<std::size_t>(move.column)];
            const auto saved = mask;
            mask = static_cast<std::uint16_t>(mask & ~(1u << move.row));
            spelled[static_cast<std::size_t>(length)] = ascii::capitalLetter(move.code);
            taken[static_cast<std::size_t>(takenCount++)] = move.column;
            ++length;
            sum += letterworth(move.code);
            visit(move.first, move.last);
            sum -= letterworth(move.code);
            --length;
            --takenCount;
            mask = saved;
        }
    }

    // What a start's records lead to per next letter, kept for every start
    // reached: many ways of taking tiles spell the same start.
    struct Children {
        std::array<std::uint32_t, letterCodes + 1> first;
        std::array<std::uint32_t, letterCodes + 1> last;
        std::array<std::int16_t, letterCodes + 1> bound; // -1 while not looked up
    };

    Children &childrenOf(std::size_t first, std::size_t last)
    {
        const std::uint64_t key =
            (static_cast<std::uint64_t>(first) << 4 | static_cast<std::uint64_t>(length)) << 20 | (last - first);
        auto [at, added] = known.try_emplace(key);
        if (added)
            at->second.bound.fill(-1);
        return at->second;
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
    const RecordScores &highest;
    const BoardCells &board;
    ColumnMasks occupied;
    std::array<char, longestWord> spelled{};
    std::array<int, longestWord> taken{};
    int length = 0;
    int takenCount = 0;
    int sum = 0;
    std::optional<BestWord> best;
    std::unordered_map<std::uint64_t, Children> known;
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
            if (ascii::capitalLetter(board[c][r]) != rest.front())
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

BestWordFinder::~BestWordFinder() = default;

const RecordScores &BestWordFinder::scores() const
{
    std::call_once(built, [this] { index = std::make_unique<RecordScores>(RecordView(records)); });
    return *index;
}

std::size_t BestWordFinder::indexBytes() const
{
    return scores().bytes();
}

std::optional<BestWord> BestWordFinder::find(const BoardCells &board, std::string_view lineWord) const
{
    const auto line = lineCapitals(lineWord);
    if (!line)
        return std::nullopt;
    const RecordView view(records);
    return PrefixSearch(view, scores(), board).run(*line);
}

bool canSpell(const BoardCells &board, std::string_view capitalWord)
{
    ColumnMasks occupied = occupiedRows(board);
    std::vector<int> columns;
    return spellable(occupied, board, capitalWord, columns);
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
