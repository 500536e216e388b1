#include "Livsmedelssok.h"

#include "Picklistor.h"
#include "Traffbedomning.h"
#include "Vardagssok.h"
#include "base/Stavning.h"
#include "output/Ravarugrupper.h"

#include <QCollator>
#include <algorithm>
#include <functional>
#include <vector>

namespace {

const QString RESERV = QStringLiteral("RESERV");
const QString UTGA = QStringLiteral("UTGÅ");
const QString NORSK = QStringLiteral("/NO");
const QString DANSK = QStringLiteral("/DK");
const Bokstavsavtryck UTGA_AVTRYCK = Bokstavsavtryck::For(UTGA);
const Bokstavsavtryck NORSK_AVTRYCK = Bokstavsavtryck::For(NORSK);
const Bokstavsavtryck DANSK_AVTRYCK = Bokstavsavtryck::For(DANSK);

// S, and when it holds a blank the words before and after the first blank; the same in the folded
// spelling (base/Stavning.h). The letters' print of what a name must contain lets most names be
// passed by unread.
struct Sokord {
    QString s;
    bool medBlank = false;
    QString w1, w2;
    Bokstavsavtryck avtryck;

    explicit Sokord(const QString& versal) : s(versal)
    {
        const qsizetype blank = s.indexOf(u' ');
        medBlank = blank >= 0;
        if (medBlank) {
            w1 = s.left(blank);
            w2 = s.mid(blank + 1);
        }
        avtryck = medBlank ? Bokstavsavtryck::For(w1) | Bokstavsavtryck::For(w2) : Bokstavsavtryck::For(s);
    }
    bool borjar(const QString& n) const { return n.startsWith(s); }
    // namnAvtryck: the print of n, or one that allows everything.
    bool innehaller(const QString& n, const Bokstavsavtryck& namnAvtryck = Bokstavsavtryck()) const
    {
        if (borjar(n) || !namnAvtryck.kanInnehalla(avtryck))
            return false;
        if (medBlank)
            return !w1.isEmpty() && !w2.isEmpty() && n.contains(w1) && n.contains(w2);
        return n.contains(s);
    }
};

struct Sokfraga {
    Sokord ord;
    Sokord vikt;
    explicit Sokfraga(const QString& text) : ord(text.toUpper()), vikt(VikStavning(ord.s)) {}
};

// The fewest letters a search needs before names one letter away are offered.
constexpr qsizetype MINSTA_LIKNANDE = 4;
constexpr int MAX_LIKNANDE = 30;
// The most best matches shown above the list.
constexpr size_t MAX_BASTA = 8;
// A food the user chose before counts more than a better word match: the user who takes "Lättmjölk"
// for "mjölk" wants it first.
constexpr int VALD_FORUT = 25;

QString namnVikt(const TLivsmedelPost& p)
{
    return p.NamnVikt.isEmpty() ? VikStavning(p.NamnVersal) : p.NamnVikt;
}

// A name whose folded spelling is the name itself (the folding shares it rather than copying).
bool vikerInte(const TLivsmedelPost& p)
{
    return !p.NamnVikt.isEmpty() && p.NamnVikt.constData() == p.NamnVersal.constData();
}

// The upper-case name holds the text (one of the marks above); the print, where it is the upper-case
// name's, spares the search in most names.
bool namnetHar(const TLivsmedelPost& p, const QString& text, const Bokstavsavtryck& avtryck)
{
    return (!vikerInte(p) || p.Avtryck.kanInnehalla(avtryck)) && p.NamnVersal.contains(text);
}

using Villkor = std::function<bool(const TLivsmedelPost&)>;

bool medtas(const TLivsmedelPost& p, const Villkor& villkor)
{
    return p.NamnVersal != RESERV && (!villkor || villkor(p));
}

// Names that begin with the text, then names that contain it; after them the names that do so
// only in the folded spelling, in the same two passes. traffad, when given, marks the entries found.
int sokI(const TLivsmedelLista& lista, const Sokfraga& sok, const Villkor& villkor, TPicklista& ut,
         std::vector<char>* traffad = nullptr)
{
    if (traffad)
        traffad->assign(size_t(lista.size()), 0);
    // Where neither the text nor a name folds, the folded passes would repeat the first two.
    const bool textenViks = sok.vikt.s != sok.ord.s;
    // The pass that finds each entry, -1 for none: each name is looked at once.
    std::vector<signed char> fynd(size_t(lista.size()), -1);
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const TLivsmedelPost& p = lista.at(i);
        // The print is of the folded name, which is the upper-case name where it does not fold.
        const bool sammaNamn = vikerInte(p);
        signed char pass = -1;
        if (sok.ord.borjar(p.NamnVersal))
            pass = 0;
        else if (sok.ord.innehaller(p.NamnVersal, sammaNamn ? p.Avtryck : Bokstavsavtryck()))
            pass = 1;
        else if (textenViks || !sammaNamn) {
            const QString n = namnVikt(p);
            if (sok.vikt.borjar(n))
                pass = 2;
            else if (sok.vikt.innehaller(n, p.Avtryck))
                pass = 3;
        }
        fynd[size_t(i)] = pass;
    }
    int traffar = 0;
    for (signed char pass = 0; pass < 4; ++pass) {
        for (qsizetype i = 0; i < lista.size(); ++i) {
            const TLivsmedelPost& p = lista.at(i);
            if (fynd[size_t(i)] != pass || !medtas(p, villkor))
                continue;
            ut.laggTill(p.Namn, p.doldText());
            ++traffar;
            if (traffad)
                (*traffad)[size_t(i)] = 1;
        }
    }
    return traffar;
}

// The entries the everyday words find that the plain passes did not.
int vardagsI(const TLivsmedelLista& lista, const Vardagssok& sok, const std::vector<char>& traffad,
             const Villkor& villkor, TPicklista& ut)
{
    int traffar = 0;
    for (qsizetype i = 0; i < lista.size(); ++i) {
        const TLivsmedelPost& p = lista.at(i);
        if (traffad.at(size_t(i)) || !sok.passar(namnVikt(p), p.Avtryck) || !medtas(p, villkor))
            continue;
        ut.laggTill(p.Namn, p.doldText());
        ++traffar;
    }
    return traffar;
}

// Names with a word within one letter of the search text, for a search that found nothing.
void liknandeI(const TLivsmedelLista& lista, const Sokfraga& sok, const Villkor& villkor, TPicklista& ut)
{
    for (const TLivsmedelPost& p : lista) {
        if (ut.antal() >= MAX_LIKNANDE)
            return;
        if (medtas(p, villkor) && LiknarOrdI(namnVikt(p), sok.vikt.s))
            ut.laggTill(p.Namn, p.doldText());
    }
}

// The block of best matches: the food lines that answer every word of the text at least at the
// start of a word, best first, at most MAX_BASTA.
struct Traffkalla {
    const TLivsmedelLista* lista;
    const Villkor* villkor;
    bool fabrikat; // manufacturers' and DABAS products: brands
};

TPicklista bastaTraffar(const std::vector<Traffkalla>& kallor, const Traffbedomning& bedomning,
                        const QSet<QString>& valda)
{
    struct Kandidat {
        int poang; // the word match and the user's choices; with Grundpoang once counted
        int ordning;
        const TLivsmedelPost* post;
        bool fabrikat;
    };
    std::vector<Kandidat> kandidater;
    int ordning = 0;
    for (const Traffkalla& k : kallor) {
        for (const TLivsmedelPost& p : *k.lista) {
            ++ordning;
            const int traff = bedomning.poang(p);
            if (traff < 0 || !medtas(p, *k.villkor))
                continue;
            // What the user chose before (recent, favourites, this meal's foods) weighs like a better
            // word match.
            kandidater.push_back({traff + (valda.contains(p.Kod) ? VALD_FORUT : 0), ordning, &p, k.fabrikat});
        }
    }
    const auto battre = [](const Kandidat& a, const Kandidat& b) {
        return a.poang != b.poang ? a.poang > b.poang : a.ordning < b.ordning;
    };
    // The plain-food points are counted best word match first, until no food left could reach the
    // eighth place even with the most such points: hundreds of foods answer a short word.
    std::stable_sort(kandidater.begin(), kandidater.end(),
                     [](const Kandidat& a, const Kandidat& b) { return a.poang > b.poang; });
    // The best so far as a heap whose top is the last of them.
    std::vector<Kandidat> basta;
    for (const Kandidat& k : kandidater) {
        if (basta.size() == MAX_BASTA && basta.front().poang > k.poang + GRUNDPOANG_MAX)
            break;
        const Kandidat raknad{k.poang + Grundpoang(*k.post, k.fabrikat), k.ordning, k.post, k.fabrikat};
        if (basta.size() == MAX_BASTA) {
            if (!battre(raknad, basta.front()))
                continue;
            std::pop_heap(basta.begin(), basta.end(), battre);
            basta.pop_back();
        }
        basta.push_back(raknad);
        std::push_heap(basta.begin(), basta.end(), battre);
    }
    std::sort_heap(basta.begin(), basta.end(), battre);
    TPicklista block;
    for (const Kandidat& k : basta)
        block.laggTill(k.post->Namn, k.post->doldText());
    return block;
}

// A section line, and the lines found under it.
struct Avsnitt {
    QString rubrik;
    QString rubrikDold;
    TPicklista rader;
};

// The name a section line gives its section: its text without the dashes and the remark in brackets.
QString avsnittsnamn(const QString& rubrik)
{
    QString n = rubrik;
    const qsizetype parentes = n.indexOf(u'(');
    if (parentes >= 0)
        n.truncate(parentes);
    while (n.startsWith(u'-') || n.startsWith(u' '))
        n.remove(0, 1);
    while (n.endsWith(u'-') || n.endsWith(u' '))
        n.chop(1);
    return n;
}

// The sections in order; each run of section lines with nothing under them folds into one line that
// names them all, so that the lines found are not pushed down by empty headings.
void laggTillAvsnitt(const std::vector<Avsnitt>& avsnitt, TPicklista& ut)
{
    QStringList tomma;
    QStringList tommaDolda;
    QString ensam;
    const auto vik = [&] {
        if (tomma.size() == 1)
            ut.laggTill(ensam, tommaDolda.first());
        else if (tomma.size() > 1)
            ut.laggTill(QString(25, u' ') + QStringLiteral("--- ") + tomma.join(QStringLiteral(" · ")) +
                            QStringLiteral(" ---"),
                        tommaDolda.join(QString()));
        tomma.clear();
        tommaDolda.clear();
    };
    for (const Avsnitt& a : avsnitt) {
        if (a.rader.antal() == 0) {
            ensam = a.rubrik;
            tomma.append(avsnittsnamn(a.rubrik));
            tommaDolda.append(a.rubrikDold);
            continue;
        }
        vik();
        ut.laggTill(a.rubrik, a.rubrikDold);
        ut.synlig += a.rader.synlig;
        ut.dold += a.rader.dold;
    }
    vik();
}

} // namespace

int SokLivsmedel(const Livsmedelslistor& listor, const QString& text, const TSokfilter& filter, TPicklista& ut,
                 const Spraktexter& texter, const QSet<QString>& valda, int* bastaRader)
{
    // A section line is its text moved right, as the Swedish lines always were.
    const auto rubrik = [](int indrag, const QString& text) { return QString(indrag, u' ') + text; };
    ut = TPicklista{};
    const Sokfraga sok(text);
    const Villkor nationell = [&filter](const TLivsmedelPost& p) {
        if (!filter.VisaUtgatt && namnetHar(p, UTGA, UTGA_AVTRYCK))
            return false;
        const bool norsk = namnetHar(p, NORSK, NORSK_AVTRYCK);
        const bool dansk = namnetHar(p, DANSK, DANSK_AVTRYCK);
        if (norsk && !filter.Norsk)
            return false;
        if (dansk && !filter.Dansk)
            return false;
        if (!(norsk || dansk || filter.Svensk))
            return false;
        return !filter.EndastRavaror || Ravarugrupp(p.Grupp, p.Namn) != GRUPP_OKANT;
    };
    const Villkor fabrikant = [&filter](const TLivsmedelPost& p) {
        return filter.VisaUtgatt || !namnetHar(p, UTGA, UTGA_AVTRYCK);
    };
    // Each source with its condition; the entries its plain passes found are marked for the
    // everyday words, which come after every plain hit under a section line of their own.
    const Vardagssok vardag(text, listor.synonymer);
    struct Kalla {
        const TLivsmedelLista* lista;
        const Villkor* villkor;
        std::vector<char> traffad;
    };
    const Villkor alla;
    std::vector<Kalla> kallor;
    std::vector<Traffkalla> traffkallor;
    kallor.reserve(6);
    std::vector<Avsnitt> avsnitt;
    TPicklista nationella;
    int traffar = 0;
    const auto sokKalla = [&](const TLivsmedelLista& lista, const Villkor& villkor, TPicklista& rader, bool fabrikat) {
        kallor.push_back({&lista, &villkor, {}});
        traffkallor.push_back({&lista, &villkor, fabrikat});
        traffar += sokI(lista, sok, villkor, rader, vardag.behovs() ? &kallor.back().traffad : nullptr);
    };
    const auto sokAvsnitt = [&](const QString& text, const QString& dold, const TLivsmedelLista* lista,
                                const Villkor& villkor, bool fabrikat) {
        avsnitt.push_back({text, dold, {}});
        if (lista)
            sokKalla(*lista, villkor, avsnitt.back().rader, fabrikat);
    };
    sokKalla(listor.LivsLista, nationell, nationella, false);
    sokAvsnitt(rubrik(11, texter.SokFabrikanter), sokrubrik::FABRIKANTER_DOLD, &listor.FabrikantLista, fabrikant, true);
    sokAvsnitt(rubrik(25, texter.SokEgna), sokrubrik::EGNA_DOLD, &listor.EgnaLista, alla, false);
    if (filter.Dabas)
        sokAvsnitt(rubrik(25, texter.SokDabas), sokrubrik::DABAS_DOLD, &listor.DabasLista, alla, true);
    else
        sokAvsnitt(rubrik(25, texter.SokDabasAv), sokrubrik::DABAS_AV_DOLD, nullptr, alla, false);
    sokAvsnitt(rubrik(25, texter.SokReceptEgna), sokrubrik::RECEPT_EGNA_DOLD, &listor.EgnaReceptLista, alla, false);
    sokAvsnitt(rubrik(25, texter.SokReceptAllm), sokrubrik::RECEPT_ALLM_DOLD, &listor.AllmannaReceptLista, alla,
               false);
    if (vardag.behovs()) {
        TPicklista fler;
        for (const Kalla& k : kallor)
            traffar += vardagsI(*k.lista, vardag, k.traffad, *k.villkor, fler);
        avsnitt.push_back({rubrik(25, texter.SokFlerTraffar), sokrubrik::FLER_TRAFFAR_DOLD, std::move(fler)});
    }
    // Above the list, the best matches under their own line: what the words, their forms and the
    // compounds find, the plain food first.
    TPicklista basta;
    const Traffbedomning bedomning(text, listor.synonymer, listor.Tabellord);
    if (bedomning.behovs())
        basta = bastaTraffar(traffkallor, bedomning, valda);
    if (basta.antal() > 0)
        ut.laggTill(rubrik(25, texter.SokBastaTraffar), sokrubrik::BASTA_DOLD);
    if (bastaRader)
        *bastaRader = basta.antal() > 0 ? int(basta.antal() + 1) : 0;
    ut.synlig += basta.synlig + nationella.synlig;
    ut.dold += basta.dold + nationella.dold;
    // The section lines follow as they always stood, except that empty ones fold; a section of
    // everyday words that found nothing has no line.
    if (!avsnitt.empty() && avsnitt.back().rubrikDold == sokrubrik::FLER_TRAFFAR_DOLD && avsnitt.back().rader.antal() == 0)
        avsnitt.pop_back();
    laggTillAvsnitt(avsnitt, ut);
    // Foods only the best matches found (other forms, compounds) are hits too.
    if (traffar == 0)
        traffar = int(basta.antal());
    if (traffar == 0) {
        TPicklista liknande;
        if (sok.vikt.s.size() >= MINSTA_LIKNANDE) {
            liknandeI(listor.LivsLista, sok, nationell, liknande);
            liknandeI(listor.FabrikantLista, sok, fabrikant, liknande);
            liknandeI(listor.EgnaLista, sok, {}, liknande);
            if (filter.Dabas)
                liknandeI(listor.DabasLista, sok, {}, liknande);
            liknandeI(listor.EgnaReceptLista, sok, {}, liknande);
            liknandeI(listor.AllmannaReceptLista, sok, {}, liknande);
        }
        if (liknande.antal() == 0) {
            ut.synlig.append(texter.IngenTraff + sok.ord.s); // no hidden twin
        } else {
            // The closest names follow the no-hit line, whose empty twin carries no food.
            ut.laggTill(texter.IngenTraff + sok.ord.s, QString());
            for (qsizetype i = 0; i < liknande.antal(); ++i)
                ut.laggTill(liknande.synlig.at(i), liknande.dold.at(i));
        }
    }
    return traffar;
}

int ForstaMatrad(const TPicklista& lista)
{
    for (qsizetype i = 0; i < lista.antal() && i < lista.dold.size(); ++i) {
        if (lista.dold.at(i).contains(u'{'))
            return int(i);
    }
    return -1;
}

int ForstaFler(const TPicklista& lista)
{
    const qsizetype i = lista.dold.indexOf(sokrubrik::FLER_TRAFFAR_DOLD);
    return i >= 0 && i + 1 < lista.antal() ? int(i + 1) : -1;
}

int ForstaValet(const TPicklista& lista)
{
    const int liknande = ForstaLiknande(lista);
    if (liknande >= 0)
        return liknande;
    // The first line that carries a food: section lines (the best matches' own, the empty sections')
    // carry no code and choosing one would only say that its empty code does not exist.
    const int mat = ForstaMatrad(lista);
    if (mat >= 0)
        return mat;
    return lista.antal() > 0 ? 0 : -1;
}

int ForstaLiknande(const TPicklista& lista)
{
    // The no-hit line is the one line whose hidden twin is empty (the language of its text varies).
    for (qsizetype i = 0; i + 1 < lista.antal() && i < lista.dold.size(); ++i) {
        if (lista.dold.at(i).isEmpty())
            return int(i + 1);
    }
    return -1;
}

void SokGrupp(const Livsmedelslistor& listor, const QString& grupp, TPicklista& ut)
{
    const QString g = grupp.toUpper();
    if (g.isEmpty())
        return;
    ut = TPicklista{};
    for (const TLivsmedelPost& p : listor.LivsLista) {
        const bool passar = g.size() < 3 ? p.GruppVersal == g : p.GruppVersal.contains(g);
        if (passar)
            ut.laggTill(p.Namn, p.doldText());
    }
}

QStringList FyllGrupplista(const Livsmedelslistor& listor, const TSokfilter& filter, const QString& rubrik)
{
    TPicklista sorterad;
    for (qsizetype i = 1; i < listor.Livsmedelsgrupper.size(); ++i) {
        const QString& g = listor.Livsmedelsgrupper.at(i);
        if (g.isEmpty())
            continue;
        // Danish groups follow "Dansk mat" as Norwegian ones follow "Norsk mat", so that they are
        // never offered as Swedish.
        const bool norsk = g.contains(u"/No");
        const bool dansk = g.contains(u"/Dk");
        if ((norsk && !filter.Norsk) || (dansk && !filter.Dansk) || (!norsk && !dansk && !filter.Svensk))
            continue;
        LaggTillSorterat(sorterad, g, QString());
    }
    // The heading begins with a blank and so stays first.
    return QStringList{rubrik} + sorterad.synlig;
}
