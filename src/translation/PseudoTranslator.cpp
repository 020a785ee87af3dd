#include "PseudoTranslator.h"

#include <QStringList>
#include <cmath>

namespace pseudotext {

namespace {

// Each ASCII letter's accented twin, for the letters that have one in Latin-1
// or Latin Extended-A; the others stay.
QChar accented(QChar letter)
{
    static const QString plain = QStringLiteral("AaCcEeIiNnOoUuYyZzSsGg");
    static const QString marked = QStringLiteral("ÅåÇçÉéÎîÑñÖöÜüÝýŽžŠšĞğ");
    const qsizetype at = plain.indexOf(letter);
    return at < 0 ? letter : marked.at(at);
}

// Letters added at the end of a line to make it longer.
const QString filler = QStringLiteral("ĕxţŕåĺõńğ");

// Where a marker that must reach the text's reader unchanged ends, or `at`
// when none starts there.
qsizetype markerEnd(const QString &text, qsizetype at)
{
    const QChar c = text.at(at);
    const qsizetype size = text.size();
    if (c == QLatin1Char('<')) {
        const qsizetype close = text.indexOf(QLatin1Char('>'), at);
        return close < 0 ? at : close + 1;
    }
    if (c == QLatin1Char('&') && at + 1 < size) {
        const qsizetype semicolon = text.indexOf(QLatin1Char(';'), at);
        if (semicolon > at + 1 && semicolon - at <= 8)
            return semicolon + 1; // an entity: &amp;
        return at + 2;            // a mnemonic: &File keeps its F
    }
    if (c == QLatin1Char('%') && at + 1 < size) {
        qsizetype end = at + 1;
        if (text.at(end) == QLatin1Char('L'))
            ++end;
        if (end < size && text.at(end) == QLatin1Char('n'))
            return end + 1;
        while (end < size && text.at(end).isDigit())
            ++end;
        return end > at + 1 ? end : at;
    }
    return at;
}

QString lengthened(const QString &line)
{
    QString result;
    qsizetype visible = 0;
    for (qsizetype at = 0; at < line.size();) {
        const qsizetype end = markerEnd(line, at);
        if (end > at) {
            result += line.mid(at, end - at);
            at = end;
            continue;
        }
        result += accented(line.at(at));
        ++visible;
        ++at;
    }
    const auto extra = qsizetype(std::ceil(double(visible) * growth));
    for (qsizetype i = 0; i < extra; ++i)
        result += filler.at(i % filler.size());
    return result;
}

} // namespace

QString of(const QString &english)
{
    QStringList lines = english.split(QLatin1Char('\n'));
    for (QString &line : lines) {
        if (!line.trimmed().isEmpty())
            line = lengthened(line);
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace pseudotext

QString PseudoTranslator::translate(const char * /*context*/, const char *sourceText, const char * /*disambiguation*/,
                                    int /*n*/) const
{
    return sourceText ? pseudotext::of(QString::fromUtf8(sourceText)) : QString();
}
