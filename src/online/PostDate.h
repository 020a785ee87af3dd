#pragma once

#include <QDate>
#include <QLocale>
#include <QString>

// The separator between the fields of `locale`'s short date: "/" in the
// U.S., "." in Germany, ". " in Hungary; "/" when the format shows none.
QString dateSeparator(const QLocale &locale);

// `date` as a score post sends it: "m/d/yy" with the locale's separator.
QString postDateText(const QDate &date, const QLocale &locale);
