#include "RefusalSentences.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>
#include <string_view>

namespace {

struct Sentence {
    std::string_view code;
    const char *text; // English; the catalogues translate it in its context
};

// The contexts the translation catalogues file these sentences under.
constexpr const char *scoreContext = "ScoreRefusal";
constexpr const char *raceContext = "RaceRefusal";

// Score service: why a post (or a page) was not taken.
constexpr Sentence scoreSentences[] = {
    // A key of the post is missing: a game that sends it all never meets this.
    {"missing_key", QT_TRANSLATE_NOOP("ScoreRefusal", "The score was sent incomplete; the server did not take it.")},
    // A key of the post came twice.
    {"repeated_key", QT_TRANSLATE_NOOP("ScoreRefusal", "The score was sent garbled; the server did not take it.")},
    // The player's name breaks the list's name rules.
    {"bad_name", QT_TRANSLATE_NOOP("ScoreRefusal", "The list does not take this name; use 1 to 10 plain characters.")},
    // The date the game sent is not of the list's form.
    {"bad_date", QT_TRANSLATE_NOOP("ScoreRefusal", "The server could not read the date of this game.")},
    // The date names no day of the calendar.
    {"no_such_day", QT_TRANSLATE_NOOP("ScoreRefusal", "The date of this game is not a real day.")},
    // The best word is not 3 to 12 letters A to Z.
    {"bad_word", QT_TRANSLATE_NOOP("ScoreRefusal", "The best word of this game is not one the list can hold.")},
    // The best word is not in the server's word list.
    {"unknown_word", QT_TRANSLATE_NOOP("ScoreRefusal", "The server does not know the best word of this game.")},
    // The best word's score is not a number.
    {"bad_wordscore", QT_TRANSLATE_NOOP("ScoreRefusal", "The server could not read the best word's score.")},
    // The total is not a number.
    {"bad_score", QT_TRANSLATE_NOOP("ScoreRefusal", "The server could not read the game's score.")},
    // No play of the best word can score what was sent.
    {"impossible_wordscore", QT_TRANSLATE_NOOP("ScoreRefusal", "The best word cannot score what was sent.")},
    // No game with that best word can total what was sent.
    {"impossible_score", QT_TRANSLATE_NOOP("ScoreRefusal", "No game with this best word can reach this score.")},
    // The board number came without the game's record, or the other way.
    {"proof_keys_apart", QT_TRANSLATE_NOOP("ScoreRefusal", "The game's board and its record must be sent together.")},
    // A day's board was named without the game's board and record.
    {"daily_without_proof",
     QT_TRANSLATE_NOOP("ScoreRefusal", "A result for the day's board needs the game's board and record.")},
    // The board number is out of range.
    {"bad_board", QT_TRANSLATE_NOOP("ScoreRefusal", "The server could not read the board number of this game.")},
    // The game's record could not be read.
    {"bad_record", QT_TRANSLATE_NOOP("ScoreRefusal", "The server could not read the record of this game.")},
    // The record is of another board than the one sent.
    {"record_of_other_board", QT_TRANSLATE_NOOP("ScoreRefusal", "The record of this game belongs to another board.")},
    // Replaying the record found a move no game can make.
    {"impossible_game",
     QT_TRANSLATE_NOOP("ScoreRefusal", "The server replayed this game and could not play it through.")},
    // The replayed game's best word is another.
    {"best_word_differs",
     QT_TRANSLATE_NOOP("ScoreRefusal", "The server replayed this game and found another best word.")},
    // The replayed best word scored otherwise.
    {"wordscore_differs",
     QT_TRANSLATE_NOOP("ScoreRefusal", "The server replayed this game and its best word scored otherwise.")},
    // The replayed game's words add up to another total.
    {"total_differs", QT_TRANSLATE_NOOP("ScoreRefusal", "The server replayed this game and found another total.")},
    // The day of the day's board could not be read.
    {"bad_daily", QT_TRANSLATE_NOOP("ScoreRefusal", "The server could not read the day of this board.")},
    // The day's board is neither today's nor yesterday's.
    {"daily_not_recent", QT_TRANSLATE_NOOP("ScoreRefusal", "A day's board counts only on its day and the day after.")},
    // The game was not dealt from the day's board it names.
    {"daily_of_other_board", QT_TRANSLATE_NOOP("ScoreRefusal", "This game was not played on that day's board.")},
    {"date_not_recent",
     QT_TRANSLATE_NOOP("ScoreRefusal", "The date of this game is not today's; check the computer's date.")},
    {"game_recorded", QT_TRANSLATE_NOOP("ScoreRefusal", "This game is on its board's list already.")},
    // The operator keeps this name off the list.
    {"name_refused", QT_TRANSLATE_NOOP("ScoreRefusal", "The list keeps this name off; choose another name.")},
    // Too many posts from this address this minute.
    {"rate_limited", QT_TRANSLATE_NOOP("ScoreRefusal", "Too many scores sent from here; wait a minute and try again.")},
    // The server's database is not answering.
    {"unavailable",
     QT_TRANSLATE_NOOP("ScoreRefusal", "The high-score server cannot store scores now; try again later.")},
    // The address asked for is no page of the server.
    {"not_found", QT_TRANSLATE_NOOP("ScoreRefusal", "The high-score server has no such page.")},
    // The server takes only GET and HEAD on its score paths.
    {"method_not_allowed", QT_TRANSLATE_NOOP("ScoreRefusal", "The high-score server does not take this request.")},
    // A request came with a body, which the server never reads.
    {"body_not_accepted",
     QT_TRANSLATE_NOOP("ScoreRefusal", "The high-score server does not take a request with a body.")},
    // The request was too long for the server.
    {"target_too_long", QT_TRANSLATE_NOOP("ScoreRefusal", "The request was too long for the high-score server.")},
    // The request had too many header lines.
    {"too_many_headers", QT_TRANSLATE_NOOP("ScoreRefusal", "The request was too large for the high-score server.")},
    // The server's counters are for its operator only.
    {"metrics_refused", QT_TRANSLATE_NOOP("ScoreRefusal", "The high-score server does not show this page here.")},
    // A download asked for bytes past the file's end.
    {"range_outside", QT_TRANSLATE_NOOP("ScoreRefusal", "The download asked for more than the file holds.")},
    // A download asked for several parts at once.
    {"one_range_only", QT_TRANSLATE_NOOP("ScoreRefusal", "The download asked for several parts at once.")},
    // The address's path had letters written in percent codes.
    {"path_disguised", QT_TRANSLATE_NOOP("ScoreRefusal", "The high-score server does not take this address.")},
};

// Live races: why a room, a join, a start or a word was refused.
constexpr Sentence raceSentences[] = {
    // The request was not a well-formed form.
    {"bad_form", QT_TRANSLATE_NOOP("RaceRefusal", "The race server could not read the request.")},
    // The player's name breaks the name rules.
    {"bad_name", QT_TRANSLATE_NOOP("RaceRefusal", "The race does not take this name: use 1 to 10 characters.")},
    // The board number is out of range.
    {"bad_board", QT_TRANSLATE_NOOP("RaceRefusal", "The race server could not read the board number.")},
    // A word was sent malformed.
    {"bad_turn", QT_TRANSLATE_NOOP("RaceRefusal", "The race server could not read this word.")},
    // The server's replay refused the word.
    {"impossible_turn", QT_TRANSLATE_NOOP("RaceRefusal", "The race server could not play this word on the board.")},
    // The request needed the racer's ticket and had none.
    {"token_missing", QT_TRANSLATE_NOOP("RaceRefusal", "The race server did not see your ticket for this race.")},
    // The ticket is no racer's of this room.
    {"token_wrong", QT_TRANSLATE_NOOP("RaceRefusal", "Your ticket is not one of this race's.")},
    // The ticket is another racer's.
    {"not_your_racer", QT_TRANSLATE_NOOP("RaceRefusal", "Your ticket belongs to another racer.")},
    // Only the racer who opened the room may start it.
    {"not_creator", QT_TRANSLATE_NOOP("RaceRefusal", "Only the racer who opened the race can start it.")},
    // No room has that name.
    {"no_room", QT_TRANSLATE_NOOP("RaceRefusal", "There is no race of that name.")},
    // No such address on the race server.
    {"not_found", QT_TRANSLATE_NOOP("RaceRefusal", "The race server has no such page.")},
    // The request used a method the address does not take.
    {"method_not_allowed", QT_TRANSLATE_NOOP("RaceRefusal", "The race server does not take this request here.")},
    // The room has started or ended and takes no one new.
    {"not_open", QT_TRANSLATE_NOOP("RaceRefusal", "This race is no longer open.")},
    // Eight racers are in already.
    {"room_full", QT_TRANSLATE_NOOP("RaceRefusal", "This race is full.")},
    // A racer of the room has this name already.
    {"name_taken", QT_TRANSLATE_NOOP("RaceRefusal", "A racer in this race already has this name; choose another.")},
    // The room has had as many joins as it takes.
    {"too_many_joins", QT_TRANSLATE_NOOP("RaceRefusal", "This race takes no more joins.")},
    // A start needs another racer, or its one racer ready.
    {"too_few_racers", QT_TRANSLATE_NOOP("RaceRefusal", "The race needs more racers before it can start.")},
    // A word arrived before the race began.
    {"not_started", QT_TRANSLATE_NOOP("RaceRefusal", "The race has not started yet.")},
    // A word arrived after the race ended.
    {"race_over", QT_TRANSLATE_NOOP("RaceRefusal", "The race is over.")},
    // The racer has left the race.
    {"racer_left", QT_TRANSLATE_NOOP("RaceRefusal", "You have left this race.")},
    // The racer has played all ten words.
    {"racer_done", QT_TRANSLATE_NOOP("RaceRefusal", "You have played all your words in this race.")},
    // A word came before the one that should come first.
    {"out_of_order", QT_TRANSLATE_NOOP("RaceRefusal", "This word reached the race server out of turn.")},
    // A word was sent again, but different.
    {"turn_conflict", QT_TRANSLATE_NOOP("RaceRefusal", "This word differs from the one sent before for this turn.")},
    // A rematch before the race ended.
    {"not_finished", QT_TRANSLATE_NOOP("RaceRefusal", "A rematch waits until the race has finished.")},
    // The rematch room no longer takes this racer.
    {"rematch_closed", QT_TRANSLATE_NOOP("RaceRefusal", "The rematch no longer takes you.")},
    // The room's log of events is full.
    {"log_full", QT_TRANSLATE_NOOP("RaceRefusal", "This race can take no more events.")},
    // Two streams of the race are open for this racer already.
    {"stream_open", QT_TRANSLATE_NOOP("RaceRefusal", "This race is already open twice for you.")},
    // The request was larger than the race server takes.
    {"too_large", QT_TRANSLATE_NOOP("RaceRefusal", "The request was too large for the race server.")},
    // Too many race requests from this address.
    {"rate_limited", QT_TRANSLATE_NOOP("RaceRefusal", "Too many race requests from here; wait a minute.")},
    // The server holds as many rooms or streams as it can.
    {"server_full", QT_TRANSLATE_NOOP("RaceRefusal", "The race server is full; try again in a minute.")},
    // The room has as many watchers as it takes.
    {"spectators_full", QT_TRANSLATE_NOOP("RaceRefusal", "This race has as many watchers as it can take.")},
    // The server's database is not answering.
    {"unavailable", QT_TRANSLATE_NOOP("RaceRefusal", "The race server cannot answer now; try again shortly.")},
};

template <std::size_t N>
std::optional<QString> lookUp(const Sentence (&table)[N], const char *context, const QString &code)
{
    const QByteArray wanted = code.toUtf8();
    const std::string_view name(wanted.constData(), static_cast<std::size_t>(wanted.size()));
    for (const Sentence &sentence : table)
        if (sentence.code == name)
            return QCoreApplication::translate(context, sentence.text);
    return std::nullopt;
}

} // namespace

std::optional<QString> scoreRefusalSentence(const QString &code)
{
    return lookUp(scoreSentences, scoreContext, code);
}

QString shownPostRefusal(const PostRefusal &refusal)
{
    return scoreRefusalSentence(QString::fromStdString(refusal.code)).value_or(shownClientText(refusal.reason));
}

QString shownClientText(const std::string &text)
{
    // The English sources are ScoreClient.h's texts, written out here for
    // the catalogues to find; the tests hold the two alike.
    if (text == noAnswerReason)
        return QCoreApplication::translate("ScoreClient", "No answer from the high-score server.");
    if (text == tooLongReason)
        return QCoreApplication::translate("ScoreClient", "The high-score server's answer was too long.");
    if (text == notAListNotice)
        return QCoreApplication::translate("ScoreClient",
                                           "The high-score server sent a page that is not a high-score list.");
    // errorStatusReason and listErrorNotice, with the status in its place.
    constexpr std::string_view statusFront = "The high-score server answered with an error (HTTP ";
    constexpr std::string_view statusBack = ").";
    const std::string_view seen(text);
    if (seen.size() > statusFront.size() + statusBack.size() && seen.starts_with(statusFront)
        && seen.ends_with(statusBack)) {
        const std::string_view status =
            seen.substr(statusFront.size(), seen.size() - statusFront.size() - statusBack.size());
        if (status.size() <= 3
            && std::all_of(status.begin(), status.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return QCoreApplication::translate("ScoreClient", "The high-score server answered with an error (HTTP %1).")
                .arg(QLatin1String(status.data(), static_cast<qsizetype>(status.size())));
    }
    return QString::fromStdString(text);
}

std::optional<QString> raceRefusalSentence(const QString &code)
{
    return lookUp(raceSentences, raceContext, code);
}
