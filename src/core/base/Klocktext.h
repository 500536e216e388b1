#pragma once

#include <QString>

// A clock time as written ("7.30", " 7,30", "7:30"): leading blanks dropped and the first "," (or, when
// there is none, the first ":") read as ".", so that the text converts as a decimal number.
inline QString NormaliseraKlocktext(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == u' ')
        ++start;
    QString t = text.mid(start);
    qsizetype skiljetecken = t.indexOf(u',');
    if (skiljetecken < 0)
        skiljetecken = t.indexOf(u':');
    if (skiljetecken >= 0)
        t[skiljetecken] = u'.';
    return t;
}
