#pragma once
// The best word a board still allows: the highest-scoring word of a sorted
// word-record list (see wordrecords.h) that can be spelled from the word line
// as it stands plus tiles taken off the board, each from the top of its
// column, several from one column one after another.

#include "BoardCells.h"

#include <cstddef>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

struct BestWord {
    std::string word;         // capitals, the word line's letters first
    int score = 0;            // letter values + length bonus; the clock's seconds are the same for every word
    std::vector<int> columns; // columns 1..12 the board's tiles are taken from, in order

    // The ranking of candidates: higher score, then the longer word, then the
    // word that sorts first.
    bool outranks(const BestWord &other) const;
    friend bool operator==(const BestWord &, const BestWord &) = default;
};

class RecordScores;

class BestWordFinder {
public:
    // `records` are sorted 15-byte word records; they must outlive the finder,
    // which reads them in place. On its first search it builds a small index
    // (a byte a record, see indexBytes) that lets it skip hopeless starts.
    explicit BestWordFinder(std::span<const std::byte> records);
    ~BestWordFinder();
    BestWordFinder(const BestWordFinder &) = delete;
    BestWordFinder &operator=(const BestWordFinder &) = delete;

    // The best word of 3..12 letters that starts with `lineWord` (the word
    // line's letters a..z, either case) and goes on with tiles of `board`;
    // nothing when there is none, or when `lineWord` is not 0..12 letters.
    std::optional<BestWord> find(const BoardCells &board, std::string_view lineWord = {}) const;

    // Size of the index in bytes; builds it if need be.
    std::size_t indexBytes() const;

private:
    const RecordScores &scores() const;

    std::span<const std::byte> records;
    mutable std::once_flag built;
    mutable std::unique_ptr<RecordScores> index;
};

// Whether `capitalWord` can be taken off `board` in order, from the tops of
// the columns.
bool canSpell(const BoardCells &board, std::string_view capitalWord);

// The same answer by testing every word of the list against the board, one
// by one. Slow; kept as the reference that the finder is checked and timed against.
std::optional<BestWord> bruteForceBestWord(std::span<const std::byte> records, const BoardCells &board,
                                           std::string_view lineWord = {});
