#include "NameEdit.h"

#include <QTest>
#include <gtest/gtest.h>

// Typing stops at ten characters, but a longer name set by the program is
// shown whole and can still be shortened.
TEST(NameEdit, TypingIsLimitedButStoredLongNameIsKept)
{
    NameEdit edit(nullptr, 10);
    QTest::keyClicks(&edit, QStringLiteral("ABCDEFGHIJKLMN"));
    EXPECT_EQ(edit.text(), QStringLiteral("ABCDEFGHIJ"));

    edit.setName(QStringLiteral("Maximiliana Long"));
    EXPECT_EQ(edit.text(), QStringLiteral("Maximiliana Long"));
    edit.end(false);
    QTest::keyClick(&edit, Qt::Key_X);
    EXPECT_EQ(edit.text(), QStringLiteral("Maximiliana Long"));
    QTest::keyClick(&edit, Qt::Key_Backspace);
    EXPECT_EQ(edit.text(), QStringLiteral("Maximiliana Lon"));
}
