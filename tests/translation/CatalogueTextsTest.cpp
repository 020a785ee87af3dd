// Texts made by the toolkit-free floors and read from the catalogues by the
// program: with no catalogue installed they are the floors' English to the
// byte, and with one installed every one of them is looked up, arguments kept.
#include "CatalogueGameTexts.h"
#include "DictionaryGuard.h"
#include "PseudoTranslator.h"
#include "RecordingDialogs.h"
#include "RefusalSentences.h"
#include "ScoreClient.h"
#include "TempFolder.h"
#include "builtinwordlist.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Said {
    std::string what;
    std::function<std::string(const GameTexts &)> say;
    std::vector<std::string> kept; // what a translation must carry unchanged
};

std::vector<Said> coreTexts()
{
    std::vector<Said> said;
    // A name with a marker of QString::arg must come through as typed.
    for (const std::string name : {"Ann", "%1 Bob", ""})
        said.push_back({"greeting " + name, [name](const GameTexts &t) { return t.greeting(name); }, {name}});
    for (const int seconds : {0, 9, 25, 60, 125})
        said.push_back(
            {"clock " + std::to_string(seconds),
             [seconds](const GameTexts &t) { return t.clock(seconds); },
             {std::to_string(seconds / 60) + (seconds % 60 < 10 ? ":0" : ":") + std::to_string(seconds % 60)}});
    for (const int total : {0, 45, 1234}) {
        said.push_back({"total " + std::to_string(total),
                        [total](const GameTexts &t) { return t.totalScore(total); },
                        {std::to_string(total)}});
        said.push_back({"final " + std::to_string(total),
                        [total](const GameTexts &t) { return t.finalScore(total); },
                        {std::to_string(total)}});
    }
    said.push_back({"game over", [](const GameTexts &t) { return t.gameOver(); }, {}});
    said.push_back({"too short", [](const GameTexts &t) { return t.wordTooShort(); }, {}});
    said.push_back({"internal error",
                    [](const GameTexts &t) { return t.internalError(10002, "help@example.org"); },
                    {"10002", "help@example.org"}});
    return said;
}

TEST(CatalogueGameTexts, WithoutACatalogueAreTheCoresEnglishToTheByte)
{
    const CatalogueGameTexts catalogue;
    for (const Said &said : coreTexts())
        EXPECT_EQ(said.say(catalogue), said.say(GameTexts::english())) << said.what;
}

TEST(CatalogueGameTexts, AreEachLookedUpAndKeepTheirArguments)
{
    PseudoTranslator pseudo;
    ASSERT_TRUE(QCoreApplication::installTranslator(&pseudo));
    const CatalogueGameTexts catalogue;
    for (const Said &said : coreTexts()) {
        const std::string shown = said.say(catalogue);
        EXPECT_NE(shown, said.say(GameTexts::english())) << said.what << ": not read from the catalogue";
        for (const std::string &kept : said.kept)
            EXPECT_NE(shown.find(kept), std::string::npos) << said.what << ": lost " << kept << " in " << shown;
    }
    QCoreApplication::removeTranslator(&pseudo);
}

std::string statusText(const char *format, int status)
{
    char text[160];
    std::snprintf(text, sizeof text, format, status);
    return text;
}

TEST(ShownClientText, TheGamesOwnLinesAreTranslatedAServersLineIsNot)
{
    const std::vector<std::string> own{noAnswerReason, tooLongReason, notAListNotice,
                                       statusText(errorStatusReason, 503), statusText(listErrorNotice, 404)};
    // Lines a server might write, some close to the game's own.
    const std::vector<std::string> servers{"Score not accepted: missing date.",
                                           "The high-score server answered with an error (HTTP abc).",
                                           "The high-score server answered with an error (HTTP 1234567).",
                                           "The high-score server answered with an error (HTTP ).", ""};
    for (const std::string &text : own)
        EXPECT_EQ(shownClientText(text).toStdString(), text) << "English as the client wrote it";
    for (const std::string &text : servers)
        EXPECT_EQ(shownClientText(text).toStdString(), text);

    PseudoTranslator pseudo;
    ASSERT_TRUE(QCoreApplication::installTranslator(&pseudo));
    for (const std::string &text : own)
        EXPECT_NE(shownClientText(text).toStdString(), text) << text << ": not read from the catalogue";
    EXPECT_TRUE(shownClientText(statusText(errorStatusReason, 503)).contains(QStringLiteral("503")));
    for (const std::string &text : servers)
        EXPECT_EQ(shownClientText(text).toStdString(), text) << "a server's line is shown as written";
    EXPECT_NE(shownPostRefusal({noAnswerReason, ""}).toStdString(), noAnswerReason)
        << "a post that got no answer says so in the player's language";
    QCoreApplication::removeTranslator(&pseudo);
}

// The dictionary's two messages, as the dictionary words them and as the
// game's guard words them from the catalogues.
struct Worded : DictionaryMessages {
    void showMessage(const std::string &text) override
    {
        said << QStringLiteral("message: ") + QString::fromStdString(text);
    }
    QStringList said;
};

void tellAll(DictionaryMessages &messages)
{
    messages.tellNotFound("/home/ann/.cache/quarnelsolo/English.dic");
    messages.tellCopyChanged("/home/ann/.cache/quarnelsolo/English.dic", std::nullopt);
    messages.tellCopyChanged("/home/ann/.cache/quarnelsolo/English.dic", "No space left on device");
}

TEST(DictionaryGuardTexts, AreTheDictionarysEnglishWithoutACatalogueAndTranslatedWithOne)
{
    testsupport::TempFolder folder;
    RecordingDialogs dialogs;
    DictionaryGuard guard(builtInWordList(), folder / "words", dialogs);
    ASSERT_TRUE(dialogs.said.isEmpty()) << dialogs.said.join('\n').toStdString();
    Worded english;
    tellAll(english);
    tellAll(guard);
    EXPECT_EQ(dialogs.said, english.said);

    PseudoTranslator pseudo;
    ASSERT_TRUE(QCoreApplication::installTranslator(&pseudo));
    dialogs.said.clear();
    tellAll(guard);
    QCoreApplication::removeTranslator(&pseudo);
    ASSERT_EQ(dialogs.said.size(), english.said.size());
    for (qsizetype i = 0; i < dialogs.said.size(); ++i) {
        EXPECT_NE(dialogs.said[i], english.said[i]) << "not read from the catalogue";
        EXPECT_TRUE(dialogs.said[i].contains(QStringLiteral("/home/ann/.cache/quarnelsolo/English.dic")));
    }
    EXPECT_TRUE(dialogs.said.last().contains(QStringLiteral("No space left on device")));
}

} // namespace
