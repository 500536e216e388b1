#include "Stavning.h"

namespace {

bool behallerSomDen(char16_t c)
{
    return c < 0xC0 || c == u'Å' || c == u'Ä' || c == u'Ö';
}

// The letter an upper-case letter folds to on its own; 0 where it stays.
char16_t vikTecken(QChar c)
{
    const char16_t u = c.unicode();
    if (behallerSomDen(u))
        return 0;
    if (u == u'Ø')
        return u'Ö';
    if (u == u'Æ')
        return u'Ä';
    const QString delar = c.decomposition();
    if (c.decompositionTag() == QChar::Canonical && !delar.isEmpty() && delar.at(0).isLetter())
        return delar.at(0).unicode();
    return 0;
}

// The letter two neighbours become together; 0 where they are two letters.
char16_t vikPar(char16_t a, char16_t b)
{
    if (a == u'A' && b == u'A')
        return u'Å';
    if (a == u'A' && b == u'E')
        return u'Ä';
    if (a == u'O' && b == u'E')
        return u'Ö';
    return 0;
}

bool behoverVikas(const QString& s)
{
    for (qsizetype i = 0; i < s.size(); ++i) {
        if (vikTecken(s.at(i)) || (i + 1 < s.size() && vikPar(s.at(i).unicode(), s.at(i + 1).unicode())))
            return true;
    }
    return false;
}

bool borjarOrd(QStringView s, qsizetype i)
{
    return i == 0 || !s.at(i - 1).isLetterOrNumber();
}

} // namespace

QString VikStavning(const QString& versal)
{
    if (!behoverVikas(versal))
        return versal;
    QString ut;
    ut.reserve(versal.size());
    for (qsizetype i = 0; i < versal.size(); ++i) {
        const QChar c = versal.at(i);
        if (i + 1 < versal.size()) {
            if (const char16_t par = vikPar(c.unicode(), versal.at(i + 1).unicode())) {
                ut.append(QChar(par));
                ++i;
                continue;
            }
        }
        const char16_t v = vikTecken(c);
        ut.append(v ? QChar(v) : c);
    }
    return ut;
}

bool InomEnBokstav(QStringView a, QStringView b)
{
    if (a.size() > b.size())
        std::swap(a, b);
    if (b.size() - a.size() > 1)
        return false;
    qsizetype i = 0;
    while (i < a.size() && a.at(i) == b.at(i))
        ++i;
    if (i == a.size())
        return true; // equal, or one letter extra at the end
    if (a.size() < b.size())
        return a.mid(i) == b.mid(i + 1); // one letter extra inside
    if (a.mid(i + 1) == b.mid(i + 1))
        return true; // one letter wrong
    return i + 1 < a.size() && a.at(i) == b.at(i + 1) && a.at(i + 1) == b.at(i) && a.mid(i + 2) == b.mid(i + 2);
}

bool LiknarOrdI(QStringView namn, QStringView sok)
{
    const qsizetype n = sok.size();
    for (qsizetype i = 0; i < namn.size(); ++i) {
        if (!borjarOrd(namn, i) || !namn.at(i).isLetterOrNumber())
            continue;
        for (qsizetype langd = n - 1; langd <= n + 1; ++langd) {
            if (langd > 0 && i + langd <= namn.size() && InomEnBokstav(namn.mid(i, langd), sok))
                return true;
        }
    }
    return false;
}
