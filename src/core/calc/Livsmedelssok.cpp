#include "Livsmedelssok.h"

#include "Picklistor.h"

#include <QCollator>
#include <functional>

namespace {

const QString RESERV = QStringLiteral("RESERV");
const QString UTGA = QStringLiteral("UTGÅ");

// S, and when it holds a blank the words before and after the first blank.
struct Sokord {
    QString s;
    bool medBlank = false;
    QString w1, w2;

    explicit Sokord(const QString& text) : s(text.toUpper())
    {
        const qsizetype blank = s.indexOf(u' ');
        medBlank = blank >= 0;
        if (medBlank) {
            w1 = s.left(blank);
            w2 = s.mid(blank + 1);
        }
    }
    bool borjar(const QString& n) const { return n.startsWith(s); }
    bool innehaller(const QString& n) const
    {
        if (borjar(n))
            return false;
        if (medBlank)
            return !w1.isEmpty() && !w2.isEmpty() && n.contains(w1) && n.contains(w2);
        return n.contains(s);
    }
};

using Villkor = std::function<bool(const TLivsmedelPost&)>;

int sokI(const TLivsmedelLista& lista, const Sokord& ord, const Villkor& villkor, TPicklista& ut)
{
    int traffar = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (const TLivsmedelPost& p : lista) {
            const bool passar = pass == 0 ? ord.borjar(p.NamnVersal) : ord.innehaller(p.NamnVersal);
            if (!passar || p.NamnVersal == RESERV || (villkor && !villkor(p)))
                continue;
            ut.laggTill(p.Namn, p.doldText());
            ++traffar;
        }
    }
    return traffar;
}

} // namespace

int SokLivsmedel(const Livsmedelslistor& listor, const QString& text, const TSokfilter& filter, TPicklista& ut)
{
    ut = TPicklista{};
    const Sokord ord(text);
    int traffar = 0;
    traffar += sokI(listor.LivsLista, ord, [&filter](const TLivsmedelPost& p) {
        const QString& n = p.NamnVersal;
        if (n.contains(UTGA) && !filter.VisaUtgatt)
            return false;
        const bool norsk = n.contains(u"/NO");
        const bool dansk = n.contains(u"/DK");
        if (norsk && !filter.Norsk)
            return false;
        if (dansk && !filter.Dansk)
            return false;
        return norsk || dansk || filter.Svensk;
    }, ut);
    ut.laggTill(sokrubrik::FABRIKANTER, sokrubrik::FABRIKANTER_DOLD);
    traffar += sokI(listor.FabrikantLista, ord, [&filter](const TLivsmedelPost& p) {
        return filter.VisaUtgatt || !p.NamnVersal.contains(UTGA);
    }, ut);
    ut.laggTill(sokrubrik::EGNA, sokrubrik::EGNA_DOLD);
    traffar += sokI(listor.EgnaLista, ord, {}, ut);
    if (filter.Dabas) {
        ut.laggTill(sokrubrik::DABAS, sokrubrik::DABAS_DOLD);
        traffar += sokI(listor.DabasLista, ord, {}, ut);
    } else {
        ut.laggTill(sokrubrik::DABAS_AV, sokrubrik::DABAS_AV_DOLD);
    }
    ut.laggTill(sokrubrik::RECEPT_EGNA, sokrubrik::RECEPT_EGNA_DOLD);
    traffar += sokI(listor.EgnaReceptLista, ord, {}, ut);
    ut.laggTill(sokrubrik::RECEPT_ALLM, sokrubrik::RECEPT_ALLM_DOLD);
    traffar += sokI(listor.AllmannaReceptLista, ord, {}, ut);
    if (traffar == 0)
        ut.synlig.append(sokrubrik::INGEN_TRAFF + ord.s); // no hidden twin
    return traffar;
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
