#include "Traffbedomning.h"

#include "base/Stavning.h"
#include "output/Ravarugrupper.h"

#include <algorithm>

namespace {

bool vokal(QChar c)
{
    switch (c.unicode()) {
    case u'A': case u'E': case u'I': case u'O': case u'U': case u'Y': case u'Å': case u'Ä': case u'Ö':
        return true;
    default:
        return false;
    }
}

// A stem's consonants after its first two letters, doubled ones once: the Danish and Norwegian plurals
// drop the "e" of "-el" and "-er" ("KARTOFLER" to "KARTOFFEL"), which their stemmers leave apart.
QVarLengthArray<QChar, 32> skelett(QStringView s)
{
    QVarLengthArray<QChar, 32> ut;
    for (qsizetype i = 0; i < s.size(); ++i) {
        const QChar c = s.at(i);
        if (i >= 2 && vokal(c))
            continue;
        if (ut.isEmpty() || ut.back() != c)
            ut.append(c);
    }
    return ut;
}

bool sammaSkelett(QStringView a, QStringView b)
{
    constexpr qsizetype BORJAN = 5;
    if (a.size() < BORJAN || b.size() < BORJAN || a == b || a.first(BORJAN) != b.first(BORJAN))
        return false;
    return skelett(a) == skelett(b);
}

// The start and end of the text's word around a middle part of the name's ("HAVREGRÖT" in
// "HAVREGRYNSGRÖT"), each of at least three letters.
bool inskjutet(QStringView q, QStringView w)
{
    if (q.size() < 6 || w.size() <= q.size() || !w.startsWith(q.first(3)))
        return false;
    for (qsizetype k = 3; k + 3 <= q.size(); ++k) {
        if (w.startsWith(q.first(k)) && w.endsWith(q.mid(k)))
            return true;
    }
    return false;
}

Ordtraff ordniva(QStringView q, QStringView qs, QStringView w, QStringView ws, bool forsta)
{
    const Ordtraff hel = forsta ? Ordtraff::Forsta : Ordtraff::Hel;
    if (w == q)
        return hel;
    if (qs.size() >= 3 && (ws == qs || w == qs))
        return hel;
    if (q.size() >= 4 && ws == q)
        return hel;
    if (sammaSkelett(qs, ws))
        return hel;
    if (w.startsWith(q) || (qs.size() >= 4 && w.startsWith(qs)))
        return Ordtraff::Borjan;
    // The last part of a compound ("OST" in "HVITOST", not in "FROST").
    if (q.size() >= 3 && w.size() >= q.size() + 3 && w.endsWith(q))
        return Ordtraff::Borjan;
    if (inskjutet(q, w))
        return Ordtraff::Borjan;
    if (w.contains(q))
        return Ordtraff::Inuti;
    return Ordtraff::Ingen;
}

// A compound's first part stands for a word of the name: the word itself, its stem, or the word
// with one or two letters more ("RÖK" for "RÖKT").
bool huvudPassar(const QStringList& huvud, QStringView w, QStringView ws)
{
    return std::any_of(huvud.cbegin(), huvud.cend(), [&](const QString& h) {
        return w == h || ws == h || (w.startsWith(h) && w.size() - h.size() <= 2);
    });
}

template <typename Lista>
void delaOrd(QStringView text, Lista& ut)
{
    ForVarjeOrd(text, [&ut](QStringView o) { ut.append(o); });
}

} // namespace

Traffbedomning::Fragaord Traffbedomning::fragaord(const QString& versal)
{
    Fragaord f;
    f.ord = VikStavning(versal);
    for (int s = 0; s < ANTAL_NAMNSPRAK; ++s)
        f.stam[size_t(s)] = Ordstam(versal, Namnsprak(s));
    return f;
}

Traffbedomning::Textord Traffbedomning::textord(const QString& versal)
{
    Textord t;
    t.ord = fragaord(versal);
    const QString& q = t.ord.ord;
    // Every split into a first part of at least three letters and a last of at least two, the first
    // part also without the linking letters "S", "E" and "SE".
    for (qsizetype k = 3; k + 2 <= q.size() && q.size() >= 5; ++k) {
        Delning d;
        const QString huvud = q.left(k);
        d.huvud.append(huvud);
        if ((huvud.endsWith(u'S') || huvud.endsWith(u'E')) && huvud.size() > 3)
            d.huvud.append(huvud.chopped(1));
        if (huvud.endsWith(u"SE") && huvud.size() > 4)
            d.huvud.append(huvud.chopped(2));
        d.svans = fragaord(q.mid(k));
        t.delningar.append(std::move(d));
    }
    return t;
}

Traffbedomning::Traffbedomning(const QString& text, const Synonymer& synonymer)
{
    const QString t = text.toUpper();
    // One letter answers too many names to rank; a company search ("/name") is no food's name.
    if (t.trimmed().size() < 2 || t.trimmed().startsWith(u'/'))
        return;
    QStringList ord;
    ForVarjeOrd(t, [&ord](QStringView o) { ord.append(o.toString()); });
    QStringList vikta;
    for (const QString& o : std::as_const(ord))
        vikta.append(VikStavning(o));
    for (qsizetype i = 0; i < ord.size();) {
        // The longest phrase of the synonym list that begins here, else the word alone.
        qsizetype n = std::min<qsizetype>(synonymer.langstaNyckel(), ord.size() - i);
        const QVector<QStringList>* mal = nullptr;
        for (; n >= 1 && !mal; --n)
            mal = synonymer.mal(vikta.mid(i, n).join(u' '));
        ++n;
        Plats plats;
        QStringList borjan;
        QVector<Textord> egna;
        for (qsizetype k = i; k < i + n; ++k)
            egna.append(textord(ord.at(k)));
        plats.alternativ.append(egna);
        if (mal) {
            for (const QStringList& m : *mal) {
                QVector<Textord> a;
                for (const QString& o : m)
                    a.append(textord(o));
                plats.alternativ.append(a);
            }
        }
        for (const QVector<Textord>& a : std::as_const(plats.alternativ))
            borjan.append(a.first().ord.ord.left(3));
        m_platser.append(plats);
        m_borjan.append(borjan);
        i += n;
    }
}

Ordtraff Traffbedomning::ordINamn(const Textord& t, Namnsprak sprak, const Namnord& ord, const Namnord& stammar)
{
    const size_t s = size_t(sprak);
    Ordtraff basta = Ordtraff::Ingen;
    for (qsizetype i = 0; i < ord.size() && basta != Ordtraff::Forsta; ++i)
        basta = std::max(basta, ordniva(t.ord.ord, t.ord.stam[s], ord.at(i), stammar.at(i), i == 0));
    if (basta >= Ordtraff::Hel)
        return basta;
    // A compound of the text that the name writes in parts, in any order.
    for (const Delning& d : t.delningar) {
        for (qsizetype i = 0; i < ord.size(); ++i) {
            if (!huvudPassar(d.huvud, ord.at(i), stammar.at(i)))
                continue;
            for (qsizetype j = 0; j < ord.size(); ++j) {
                if (j == i)
                    continue;
                const Ordtraff svans = ordniva(d.svans.ord, d.svans.stam[s], ord.at(j), stammar.at(j), false);
                if (svans >= Ordtraff::Hel)
                    return i == 0 || j == 0 ? Ordtraff::Forsta : Ordtraff::Hel;
                if (svans == Ordtraff::Borjan)
                    basta = std::max(basta, Ordtraff::Borjan);
            }
        }
    }
    return basta;
}

int Traffbedomning::poang(const TLivsmedelPost& p) const
{
    if (m_platser.isEmpty())
        return -1;
    const QString vikt = p.NamnVikt.isEmpty() ? VikStavning(p.NamnVersal) : p.NamnVikt;
    for (const QStringList& borjan : m_borjan) {
        if (std::none_of(borjan.cbegin(), borjan.cend(), [&](const QString& b) { return vikt.contains(b); }))
            return -1;
    }
    const QString stamord = p.Stamord.isEmpty() ? StamordFor(p.NamnVersal) : p.Stamord;
    Namnord ord;
    Namnord stammar;
    delaOrd(UtanMarkering(vikt), ord);
    delaOrd(stamord, stammar);
    if (stammar.size() != ord.size())
        stammar = ord;
    const Namnsprak sprak = SprakForNamn(p.NamnVersal);
    int summa = 0;
    bool forsta = false;
    for (const Plats& plats : m_platser) {
        Ordtraff basta = Ordtraff::Ingen;
        for (const QVector<Textord>& alternativ : plats.alternativ) {
            Ordtraff samtliga = Ordtraff::Forsta;
            for (const Textord& t : alternativ) {
                samtliga = std::min(samtliga, ordINamn(t, sprak, ord, stammar));
                if (samtliga < Ordtraff::Borjan)
                    break;
            }
            basta = std::max(basta, samtliga);
        }
        if (basta < Ordtraff::Borjan)
            return -1;
        summa += int(basta);
        forsta = forsta || basta == Ordtraff::Forsta;
    }
    return 10 * summa + (forsta ? 10 : 0);
}

int Grundpoang(const TLivsmedelPost& p, bool fabrikat)
{
    const QString vikt = p.NamnVikt.isEmpty() ? VikStavning(p.NamnVersal) : p.NamnVikt;
    const QStringView namn = UtanMarkering(vikt);
    bool ra = false;
    bool ospecificerad = false;
    int antalOrd = 0;
    ForVarjeOrd(namn, [&](QStringView o) {
        ++antalOrd;
        ra = ra || o == u"RÅ" || o == u"RÅA" || o == u"RÅTT" || o == u"RÅT" || o == u"RÅE";
        ospecificerad = ospecificerad || o == u"USPESIFISERT" || o == u"USPEC" || o == u"USPECIFICERET" ||
                        o == u"NATURELL" || o == u"NATUREL" || o == u"OSPECIFICERAD";
    });
    int g = 0;
    if (ra)
        g += 4;
    if (ospecificerad)
        g += 4;
    if (!p.Grupp.isEmpty() && Ravarugrupp(p.Grupp, p.Namn) != GRUPP_OKANT)
        g += 3;
    for (const QStringView barn : {u"BARN", u"BABY", u"SPEDBARN", u"BÖRN", u"SPÄDBARN"}) {
        if (p.GruppVersal.contains(barn) || namn.contains(barn)) {
            g -= 8;
            break;
        }
    }
    // A brand or variety after the food's own words: "Lettmelk, 1,0 % fett, Tine", "... typ Bregott".
    const QStringView delar = UtanMarkering(p.Namn);
    for (qsizetype i = delar.indexOf(u", "); i >= 0; i = delar.indexOf(u", ", i + 2)) {
        if (i + 2 < delar.size() && delar.at(i + 2).isUpper()) {
            g -= 2;
            break;
        }
    }
    if (namn.contains(u" TYP "))
        g -= 2;
    if (fabrikat)
        g -= 4;
    g -= std::max(0, antalOrd - 2);
    g -= int(namn.size() / 10);
    return g;
}
