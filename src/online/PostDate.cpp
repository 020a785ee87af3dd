#include "PostDate.h"

#include "ScoreRequest.h"

QString dateSeparator(const QLocale &locale)
{
    // The "C" locale (LANG=C, common on servers and in containers) spells
    // its short date with the month's name; the U.S. form is the sensible one.
    if (locale.language() == QLocale::C)
        return QStringLiteral("/");
    // The text between the first field and the second, quotes removed.
    const QString format = locale.dateFormat(QLocale::ShortFormat);
    qsizetype i = 0;
    while (i < format.size() && format[i].isLetter())
        ++i;
    QString separator;
    while (i < format.size() && !format[i].isLetter()) {
        if (format[i] != QLatin1Char('\''))
            separator += format[i];
        ++i;
    }
    return separator.isEmpty() ? QStringLiteral("/") : separator;
}

QString postDateText(const QDate &date, const QLocale &locale)
{
    return QString::fromStdString(
        scoreservice::dateText(date.year(), date.month(), date.day(), dateSeparator(locale).toStdString()));
}
