#include "GameLanguage.h"

#include <QCoreApplication>
#include <QFile>
#include <QTranslator>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Choice {
    const char *requested;
    QStringList desktop;
    const char *expected;
};

void PrintTo(const Choice &choice, std::ostream *out)
{
    *out << '"' << choice.requested << "\" over " << choice.desktop.join(QLatin1Char(',')).toStdString();
}

class ChooseTest : public testing::TestWithParam<Choice> {};

TEST_P(ChooseTest, PicksTheFirstPreferenceWithACatalogue)
{
    const Choice &choice = GetParam();
    EXPECT_EQ(gamelanguage::choose(QString::fromUtf8(choice.requested), choice.desktop),
              QString::fromUtf8(choice.expected));
}

INSTANTIATE_TEST_SUITE_P(Preferences, ChooseTest,
                         testing::Values(
                             // The desktop's order holds, matched by the whole name first.
                             Choice{"", {"de-DE", "de", "en-US"}, "de"}, Choice{"", {"pt-BR", "pt"}, "pt_BR"},
                             // By the language alone where no catalogue has the region.
                             Choice{"", {"fr-CA"}, "fr"}, Choice{"", {"pt-PT"}, "pt_BR"}, Choice{"", {"nl-BE"}, "nl"},
                             // A language without a catalogue gives way to the next preference...
                             Choice{"", {"ja-JP", "ja", "pl-PL"}, "pl"},
                             // ...but English, asked for first, is English, not the second choice.
                             Choice{"", {"en-GB", "de-DE"}, ""}, Choice{"", {"C"}, ""}, Choice{"", {}, ""},
                             // An explicit request replaces the desktop's list, written either way.
                             Choice{"es", {"de-DE"}, "es"}, Choice{"pt-BR", {}, "pt_BR"},
                             Choice{"de_AT.UTF-8", {}, "de"}, Choice{"en", {"de-DE"}, ""}, Choice{"xx", {"de-DE"}, ""},
                             Choice{"pseudo", {"de-DE"}, "pseudo"}));

// Every shipped language's catalogue is in the program, so that the desktop's
// choice never falls back to English for a missing file.
TEST(GameLanguageTest, EveryShippedCatalogueIsInTheProgram)
{
    for (const QString &language : gamelanguage::shipped()) {
        QTranslator catalogue;
        EXPECT_TRUE(catalogue.load(QStringLiteral(":/i18n/quarnelsolo_") + language)) << language.toStdString();
    }
}

TEST(GameLanguageTest, ThePseudoLanguageReachesEveryTranslatedText)
{
    EXPECT_TRUE(gamelanguage::install(QString::fromLatin1(gamelanguage::pseudoName)).isEmpty());
    const QString text = QCoreApplication::translate("ScoreRefusal", "Done");
    EXPECT_NE(text, QStringLiteral("Done"));
    EXPECT_TRUE(text.startsWith(QStringLiteral("Döñé"))) << text.toStdString();
    // The other tests of this program read the English texts.
    for (QTranslator *installed : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
    }
}

} // namespace
