#include "PseudoTranslator.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <ostream>

namespace {

struct Pseudo {
    const char *english;
    const char *expected;
};

void PrintTo(const Pseudo &pseudo, std::ostream *out)
{
    *out << pseudo.english;
}

class PseudoTextTest : public testing::TestWithParam<Pseudo> {};

// What a text's reader acts on comes through untouched; the letters around
// it are accented and each line grows by the share of its letters.
TEST_P(PseudoTextTest, KeepsWhatTheReaderActsOn)
{
    EXPECT_EQ(pseudotext::of(QString::fromUtf8(GetParam().english)).toStdString(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Markers, PseudoTextTest,
                         testing::Values(Pseudo{"Done", "Döñéĕx"},
                                         // The mnemonic's letter stays the letter Alt takes.
                                         Pseudo{"&File", "&Fîléĕx"},
                                         // Arguments, plural counts, tags and entities.
                                         Pseudo{"%1 won", "%1 wöñĕx"}, Pseudo{"%n words", "%n wördšĕxţ"},
                                         Pseudo{"%L1 a", "%L1 åĕ"}, Pseudo{"<b>Go</b>", "<b>Ğö</b>ĕ"},
                                         Pseudo{"Tom &amp; Jo", "Töm &amp; Jöĕxţ"},
                                         // A lone percent sign is a letter like the others.
                                         Pseudo{"100%", "100%ĕx"},
                                         // Lines grow one by one; a blank line stays blank.
                                         Pseudo{"Ab\n\nCd", "Åbĕ\n\nÇdĕ"}));

TEST(PseudoTextGrowthTest, EveryLineGrowsByAtLeastTheShare)
{
    const QString english = QStringLiteral("Click on the top tile of a column to place it in the word.\nScoring");
    const QStringList before = english.split(QLatin1Char('\n'));
    const QStringList after = pseudotext::of(english).split(QLatin1Char('\n'));
    ASSERT_EQ(before.size(), after.size());
    for (qsizetype i = 0; i < before.size(); ++i)
        EXPECT_GE(double(after[i].size()), double(before[i].size()) * (1.0 + pseudotext::growth) - 0.5);
}

} // namespace
