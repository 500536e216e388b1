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

bool konsonant(QChar c)
{
    return c.isLetter() && !vokal(c);
}

// A stem without the weak "e" of a last "-el", "-er" or "-en" and with the doubled consonant before it
// once: the Danish and Norwegian plurals drop that "e" ("KARTOFLER" for "KARTOFFEL"), which their
// stemmers leave apart.
QString utanSvagtE(QStringView s)
{
    const qsizetype n = s.size();
    if (n < 5 || s.at(n - 2) != u'E' || !(s.at(n - 1) == u'L' || s.at(n - 1) == u'R' || s.at(n - 1) == u'N') ||
        !konsonant(s.at(n - 3)))
        return s.toString();
    QString t = s.first(n - 2).toString() + s.at(n - 1);
    if (t.size() >= 3 && t.at(t.size() - 2) == t.at(t.size() - 3))
        t.remove(t.size() - 2, 1);
    return t;
}

bool sammaUtanSvagtE(QStringView a, QStringView b)
{
    if (a.size() < 5 || b.size() < 5 || a == b || a.first(4) != b.first(4))
        return false;
    return utanSvagtE(a) == utanSvagtE(b);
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

// A Swedish participle ("GRÄDDAD", "KOKTA" is no participle of this kind).
bool particip(QStringView ord)
{
    return ord.endsWith(u"AD") || ord.endsWith(u"ADE") || ord.endsWith(u"ADT");
}

// How the word q (its stem qs in the name's language) stands in the name's word w (stem ws). A part of
// a compound (sammansatt false: the word itself and its forms only) counts as the whole word, never
// as the name's first: "Granateple" is no apple to one who types "eple".
Ordtraff ordniva(QStringView q, QStringView qs, QStringView w, QStringView ws, bool forsta, bool sammansatt = true,
                 bool tabellord = true)
{
    const Ordtraff hel = forsta ? Ordtraff::Forsta : Ordtraff::Hel;
    if (w == q)
        return hel;
    if ((qs.size() >= 3 && w == qs) || (q.size() >= 4 && ws == q))
        return hel;
    // The same stem: another form of the word ("RÄKOR", "RÄKA"), but not a participle of a verb with
    // the noun's stem ("GRÄDDAD" is baked, not cream).
    if (qs.size() >= 3 && ws == qs && particip(q) == particip(w))
        return hel;
    if (sammaUtanSvagtE(qs, ws))
        return hel;
    if (!sammansatt)
        return Ordtraff::Ingen;
    // The last part of a compound names what the food is ("OST" in "HVITOST", not in "FROST"), and the
    // same compound with a middle part ("HAVREGRÖT" in "HAVREGRYNSGRÖT").
    if ((tabellord && q.size() >= 3 && w.size() >= q.size() + 3 && w.endsWith(q)) || inskjutet(q, w))
        return forsta ? Ordtraff::ForstaDel : Ordtraff::Hel;
    if (w.startsWith(q) || (qs.size() >= 4 && w.startsWith(qs)))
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

Traffbedomning::Textord Traffbedomning::textord(const QString& versal, const QSet<QString>& tabellord)
{
    Textord t;
    t.ord = fragaord(versal);
    const QString& q = t.ord.ord;
    t.tabellord = tabellord.isEmpty() || tabellord.contains(q) ||
                  std::any_of(t.ord.stam.cbegin(), t.ord.stam.cend(), [&](const QString& s) { return tabellord.contains(s); });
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

Traffbedomning::Traffbedomning(const QString& text, const Synonymer& synonymer, const QSet<QString>& tabellord)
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
        QVector<Borjan> borjan;
        QVector<Textord> egna;
        for (qsizetype k = i; k < i + n; ++k)
            egna.append(textord(ord.at(k), tabellord));
        plats.alternativ.append(egna);
        if (mal) {
            for (const QStringList& m : *mal) {
                QVector<Textord> a;
                for (const QString& o : m) {
                    Textord t;
                    t.ord.ord = o;
                    t.synonym = true;
                    a.append(t);
                }
                plats.alternativ.append(a);
            }
        }
        for (const QVector<Textord>& a : std::as_const(plats.alternativ)) {
            const QString b = a.first().ord.ord.left(3);
            borjan.append({b, Bokstavsavtryck::For(b)});
        }
        m_platser.append(plats);
        m_borjan.append(borjan);
        i += n;
    }
}

Ordtraff Traffbedomning::ordINamn(const Textord& t, Namnsprak sprak, const Namnord& ord, const Namnord& stammar)
{
    const size_t s = size_t(sprak);
    Ordtraff basta = Ordtraff::Ingen;
    if (t.synonym) {
        // A synonym's words are a table's own, in that table's language: the word or a word's start only.
        for (qsizetype i = 0; i < ord.size(); ++i) {
            if (ord.at(i) == t.ord.ord)
                return i == 0 ? Ordtraff::Forsta : Ordtraff::Hel;
            if (ord.at(i).startsWith(t.ord.ord))
                basta = Ordtraff::Borjan;
        }
        return basta;
    }
    for (qsizetype i = 0; i < ord.size() && basta != Ordtraff::Forsta; ++i)
        basta = std::max(basta, ordniva(t.ord.ord, t.ord.stam[s], ord.at(i), stammar.at(i), i == 0, true, t.tabellord));
    // A later word that is a compound of the word names the food, the first word its kind only:
    // "Choklad chokladpraliner" is pralines.
    if (basta == Ordtraff::Forsta && t.ord.ord.size() >= 3 &&
        std::any_of(ord.cbegin() + 1, ord.cend(),
                    [&](QStringView w) { return w.size() > t.ord.ord.size() && w.startsWith(t.ord.ord); }))
        return Ordtraff::Hel;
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
                const Ordtraff svans = ordniva(d.svans.ord, d.svans.stam[s], ord.at(j), stammar.at(j), false, false);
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
    for (const QVector<Borjan>& borjan : m_borjan) {
        if (std::none_of(borjan.cbegin(), borjan.cend(), [&](const Borjan& b) {
                return p.Avtryck.kanInnehalla(b.avtryck) && vikt.contains(b.text);
            }))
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
        bool egna = false;
        bool narmare = false;
        for (const QVector<Textord>& alternativ : plats.alternativ) {
            Ordtraff samtliga = Ordtraff::Forsta;
            bool borjarNamnet = false;
            for (const Textord& t : alternativ) {
                const Ordtraff traff = ordINamn(t, sprak, ord, stammar);
                borjarNamnet = borjarNamnet || (&t == &alternativ.first() && traff == Ordtraff::Forsta);
                samtliga = std::min(samtliga, traff);
                if (samtliga < Ordtraff::Borjan)
                    break;
            }
            // A phrase whose words are all whole words of the name, the first as its first word
            // ("NÖT FÄRS" in "Nöt färs rå"), answers as well as one word standing first.
            if (borjarNamnet && samtliga >= Ordtraff::Hel)
                samtliga = Ordtraff::Forsta;
            // The first alternative is the text's own words.
            egna = egna || (&alternativ == &plats.alternativ.first() && samtliga >= Ordtraff::Borjan);
            // A synonym of more words than the text's says what the everyday word means more closely
            // ("kjøttdeig" is "kjøttdeig storfe"): a name with them all as whole words answers it best.
            narmare = narmare || (alternativ.size() > plats.alternativ.first().size() && samtliga >= Ordtraff::Hel);
            basta = std::max(basta, samtliga);
        }
        if (basta < Ordtraff::Borjan)
            return -1;
        // A name with the user's own word before one with only a synonym's ("piskefløde" in "Fløde 38 %,
        // piskefløde" before "Fløde 13 %").
        summa += 5 * int(basta) + (egna ? 5 : 0) + (narmare ? 5 : 0);
        forsta = forsta || basta == Ordtraff::Forsta;
    }
    return summa + (forsta ? 10 : 0);
}

int Grundpoang(const TLivsmedelPost& p, bool fabrikat)
{
    const QString vikt = p.NamnVikt.isEmpty() ? VikStavning(p.NamnVersal) : p.NamnVikt;
    const QStringView namn = UtanMarkering(vikt);
    bool ra = false;
    bool ospecificerad = false;
    bool del = false;
    bool panerad = false;
    int antalOrd = 0;
    int ordUtanVikt = 0;
    ForVarjeOrd(namn, [&](QStringView o) {
        ra = ra || o == u"RÅ" || o == u"RÅA" || o == u"RÅTT" || o == u"RÅT" || o == u"RÅE";
        ospecificerad = ospecificerad || o == u"USPESIFISERT" || o == u"USPEC" || o == u"USPECIFICERET" ||
                        o == u"NATURELL" || o == u"NATUREL" || o == u"OSPECIFICERAD";
        // A part of the food the name begins with ("Æg, høne, blomme": the yolk, not the egg); first in
        // the name the word is the food itself ("Blomme, rå" is a plum).
        del = del || (antalOrd > 0 && (o == u"BLOMME" || o == u"PLOMME" || o == u"ÄGGEBLOMME" || o == u"ÄGGEHVIDE" ||
                                       o == u"EGGEPLOMME" || o == u"EGGEHVITE"));
        panerad = panerad || o.endsWith(u"PANERT") || o.endsWith(u"PANERET") || o.endsWith(u"PANERAD") ||
                  o == u"GRILJERAD";
        ++antalOrd;
        // A fat share ("13 % fett") and "without" ("uten salt og vann") say how plain the food is rather
        // than that it is something more.
        if (o.front().isDigit() || o == u"%" || o == u"UTEN" || o == u"UTAN" || o == u"UDEN" || o == u"U")
            ++ordUtanVikt;
    });
    int g = 0;
    // Raw says plain only of a food not made into something else ("Torsk, filet, kavringpanert, rå").
    if (ra && !panerad)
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
    // A brand or variety after the food's own words: "Lettmelk, 1,0 % fett, Tine", "Äpple Frida",
    // "... typ Bregott".
    bool versal = false;
    int ordnr = 0;
    ForVarjeOrd(UtanMarkering(p.Namn), [&](QStringView o) {
        versal = versal || (ordnr++ > 0 && o.front().isUpper());
    });
    if (versal || namn.contains(u" TYP "))
        g -= 2;
    if (del)
        g -= 3;
    // A dish or a mix: one food with another ("Paj m. köttfärs", "Makrell i tomat"), or a breaded one.
    if (namn.contains(u" M. ") || namn.contains(u" MED ") || namn.contains(u" I ") || panerad)
        g -= 2;
    // A household unit besides 100 g is given to everyday foods.
    if (!p.Enhet.isEmpty() && p.Enhet != u"100g")
        g += 3;
    if (fabrikat)
        g -= 4;
    g -= std::max(0, antalOrd - ordUtanVikt - 2);
    // A long name says more than the plain food; the length counts up to a point.
    g -= std::min<int>(3, int(namn.size() / 12));
    return g;
}
