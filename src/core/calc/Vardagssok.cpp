#include "Vardagssok.h"

#include <algorithm>

namespace {

bool skiljer(QChar c)
{
    // Most names are plain ASCII and Nordic letters; only other characters ask the Unicode tables.
    const char16_t u = c.unicode();
    if (u < 0x80)
        return !((u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') || u == u'%');
    if (u >= 0xC0 && u < 0x250)
        return u == 0xD7 || u == 0xF7; // × and ÷ among the accented letters
    return !c.isLetterOrNumber();
}

bool ordStart(QStringView namn, qsizetype i)
{
    return i == 0 || skiljer(namn.at(i - 1));
}

} // namespace

bool BorjarOrdI(QStringView namn, QStringView ord)
{
    for (qsizetype i = namn.indexOf(ord); i >= 0; i = namn.indexOf(ord, i + 1)) {
        if (ordStart(namn, i))
            return true;
    }
    return false;
}

bool InnehallerHopskrivet(QStringView namn, QStringView ord, bool ordborjan)
{
    if (ord.isEmpty())
        return false;
    // Parts of at least two letters keep the word's first and last two letters together: most names
    // are ruled out by two quick searches before the letters are walked one by one.
    if (ord.size() >= 4 && (!namn.contains(ord.first(2)) || !namn.contains(ord.last(2))))
        return false;
    for (qsizetype i = 0; i < namn.size(); ++i) {
        if (namn.at(i) != ord.at(0) || (ordborjan && !ordStart(namn, i)))
            continue;
        qsizetype j = i + 1;
        qsizetype k = 1;
        while (k < ord.size() && j < namn.size()) {
            if (namn.at(j) == ord.at(k)) {
                ++j;
                ++k;
            } else if (skiljer(namn.at(j)) && !skiljer(namn.at(j - 1))) {
                // One gap between the parts (a blank, ", ", " - "), never a gap at the word's start.
                while (j < namn.size() && skiljer(namn.at(j)))
                    ++j;
            } else {
                break;
            }
        }
        if (k == ord.size())
            return true;
    }
    return false;
}

Vardagssok::Alternativ Vardagssok::alternativ(const QStringList& ord, bool ordborjan)
{
    Alternativ a;
    a.ordborjan = ordborjan;
    for (const QString& o : ord) {
        const Bokstavsavtryck hela = Bokstavsavtryck::For(o);
        a.ord.append({o, hela, o.size() >= 4 ? Bokstavsavtryck::For(o.first(2)) | Bokstavsavtryck::For(o.last(2)) : hela});
    }
    return a;
}

// A synonym's words are the tables' own and stand whole where a word begins; the text's own words
// may also stand in parts.
bool Vardagssok::finns(QStringView namn, const Bokstavsavtryck& avtryck, const Ord& ord, bool ordborjan)
{
    const bool hela = avtryck.kanInnehalla(ord.hela);
    if (ordborjan)
        return hela && BorjarOrdI(namn, ord.text);
    if (hela && namn.contains(ord.text))
        return true;
    return ord.text.size() >= MINSTA_SAMMANSATTA && avtryck.kanInnehalla(ord.andar) &&
           InnehallerHopskrivet(namn, ord.text);
}

Vardagssok::Vardagssok(const QString& text, const Synonymer& synonymer)
{
    const QString t = text.toUpper();
    if (t.isEmpty() || t.startsWith(u'/') || t.front().isSpace() || t.back().isSpace())
        return;
    const QStringList ord = OrdForSokning(t);
    bool synonym = false;
    bool langt = false;
    for (qsizetype i = 0; i < ord.size();) {
        // The longest phrase of the synonym list that begins here, else the word alone.
        qsizetype n = std::min<qsizetype>(synonymer.langstaNyckel(), ord.size() - i);
        const QVector<QStringList>* mal = nullptr;
        for (; n >= 1 && !mal; --n)
            mal = synonymer.mal(ord.mid(i, n).join(u' '));
        ++n;
        Plats plats;
        plats.alternativ.append(alternativ(ord.mid(i, n), false));
        if (mal) {
            for (const QStringList& m : *mal)
                plats.alternativ.append(alternativ(m, true));
            synonym = true;
        }
        for (const QString& o : ord.mid(i, n))
            langt = langt || o.size() >= MINSTA_SAMMANSATTA;
        m_platser.append(plats);
        i += n;
    }
    // Punctuation or more than one blank between words makes the words differ from the plain
    // search's two parts.
    const bool skiljetecken = std::any_of(t.cbegin(), t.cend(), [](QChar c) { return skiljer(c) && c != u' '; }) ||
                              t.contains(QStringLiteral("  "));
    m_behovs = !m_platser.isEmpty() && (synonym || langt || skiljetecken || m_platser.size() > 2);
}

bool Vardagssok::passar(QStringView namnVikt, const Bokstavsavtryck& avtryck) const
{
    for (const Plats& plats : m_platser) {
        const bool nagon = std::any_of(plats.alternativ.cbegin(), plats.alternativ.cend(), [&](const Alternativ& a) {
            return std::all_of(a.ord.cbegin(), a.ord.cend(),
                               [&](const Ord& o) { return finns(namnVikt, avtryck, o, a.ordborjan); });
        });
        if (!nagon)
            return false;
    }
    return true;
}
