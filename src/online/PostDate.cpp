#include "PostDate.h"

#include "ScoreRequest.h"

QString dateSeparator(const QLocale &locale)
{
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
