#include "Sammanstallning.h"

#include "base/Granser.h"
#include "base/Talformat.h"
#include "base/TextTillTal.h"

#include <array>
#include <optional>

namespace {

const QString TOM;

using Summor = std::array<double, reg::MAX_NV>;

QStringList summarad(const QString& id, const QString& dag, const QString& maltid, const Summor& s, int n,
                     double delare = 1.0)
{
    QStringList rad(sam::KOLUMNER - 1);
    rad[sam::ID - 1] = id;
    rad[sam::DAGNR - 1] = dag;
    rad[sam::MALTID - 1] = maltid;
    for (int j = 0; j < n; ++j)
        rad[sam::FORSTA_NV - 1 + j] = talformat::fast(s[j] / delare, 2);
    return rad;
}

// A nutrient amount a row can hold: a row of MAX_GRAM at MAX_VARDE per 100 g.
constexpr double MAX_NV_MANGD = MAX_GRAM * MAX_VARDE / 100.0;

// A cell's number by the decimal rule, an empty cell 0; nothing when the text is no number or lies
// outside [minst, storst] (a number beyond single precision, "inf" and "nan" are no numbers).
std::optional<double> talInom(const QString& text, double minst, double storst)
{
    if (text.trimmed().isEmpty())
        return 0.0;
    const std::optional<double> tal = TolkaTal(text);
    if (!tal || !(*tal >= minst && *tal <= storst))
        return std::nullopt;
    return tal;
}

// Why row r cannot be summed, as the meal grid refuses such an amount: its grams are no number from 0 to
// MAX_GRAM, or a nutrient amount is no number a row can hold. Empty when the row can be summed.
QString orimligRad(const Registreringstabell& tabell, int r, int n, Summor& mangd)
{
    const QString& gram = tabell.cell(r, reg::GRAM);
    if (!talInom(gram, 0.0, MAX_GRAM))
        return QStringLiteral("rad %1: %2 g").arg(r).arg(gram.trimmed());
    for (int j = 0; j < n; ++j) {
        const QString& cell = tabell.cell(r, reg::FORSTA_MANGD + j);
        const std::optional<double> v = talInom(cell, -MAX_NV_MANGD, MAX_NV_MANGD);
        if (!v)
            return QStringLiteral("rad %1: %2 %3").arg(r).arg(cell.trimmed(), tabell.cell(0, reg::FORSTA_MANGD + j));
        mangd[j] = *v;
    }
    return {};
}

} // namespace

const QString& TSammanstallning::cell(int rad, int kolumn) const
{
    if (rad < 1 || rad > rader.size() || kolumn < 1 || kolumn >= sam::KOLUMNER)
        return TOM;
    return rader.at(rad - 1).at(kolumn - 1);
}

int RegistreradeNaringsamnen(const Registreringstabell& tabell)
{
    int n = 0;
    while (n < reg::MAX_NV && !tabell.cell(0, reg::FORSTA_MANGD + n).isEmpty())
        ++n;
    return n;
}

TSammanstallning Sammanstall(const Registreringstabell& tabell)
{
    TSammanstallning s;
    const int n = RegistreradeNaringsamnen(tabell);
    s.rubriker = QStringList(sam::KOLUMNER - 1);
    for (const auto& [k, namn] : {std::pair{1, "Id"}, std::pair{2, "Dagnr"}, std::pair{3, "Dag Id"},
                                  std::pair{4, "Måltid"}, std::pair{5, "Gram"}, std::pair{6, "Livsmedel"},
                                  std::pair{7, "Livskod"}})
        s.rubriker[k - 1] = QString::fromUtf8(namn);
    for (int j = 0; j < n; ++j)
        s.rubriker[sam::FORSTA_NV - 1 + j] = tabell.cell(0, reg::FORSTA_MANGD + j);
    if (tabell.cell(1, reg::ID).isEmpty())
        return s;

    QString person = tabell.cell(1, reg::ID), dag = tabell.cell(1, reg::DAGNR), maltid = tabell.cell(1, reg::MALTID);
    Summor maltidssumma{}, dagssumma{}, personsumma{}, mangd{};
    int dagar = 0;
    for (int r = 1;; ++r) {
        // The first row without an ID ends the listing (an ID typed as "slut" is a person like any other).
        const QString& id = tabell.cell(r, reg::ID);
        const bool slut = id.isEmpty() || r > reg::SISTA_RAD;
        const QString& radDag = tabell.cell(r, reg::DAGNR);
        const QString& radMaltid = tabell.cell(r, reg::MALTID);
        // A row of an amount no row can hold is left out of the sums, as the statistics leave it out.
        const QString orimlig = slut ? QString() : orimligRad(tabell, r, n, mangd);
        if (!orimlig.isEmpty())
            s.utelamnade.append(orimlig);
        if (slut || !orimlig.isEmpty())
            mangd.fill(0.0);
        const bool nyPerson = slut || id != person;
        const bool nyDag = nyPerson || radDag != dag;
        if (nyDag || radMaltid != maltid) {
            s.rader.append(summarad(person, dag, maltid, maltidssumma, n));
            maltid = radMaltid;
            maltidssumma = mangd;
        } else {
            for (int j = 0; j < n; ++j)
                maltidssumma[j] += mangd[j];
        }
        if (nyDag) {
            s.rader.append(summarad(person, dag, QStringLiteral("Dagsumma"), dagssumma, n));
            ++dagar;
            dag = radDag;
            dagssumma = mangd;
        } else {
            for (int j = 0; j < n; ++j)
                dagssumma[j] += mangd[j];
        }
        if (nyPerson) {
            s.rader.append(summarad(person, QStringLiteral("Medelvärde"), QString(), personsumma, n, dagar));
            person = id;
            dagar = 0;
            if (slut)
                break;
            personsumma = mangd;
        } else {
            for (int j = 0; j < n; ++j)
                personsumma[j] += mangd[j];
        }
    }
    return s;
}

QStringList SammanstallningsfilRader(const TSammanstallning& s)
{
    QStringList rader;
    rader.reserve(s.rader.size() + 1);
    QString rad;
    auto skriv = [&rad, &rader](const QStringList& celler) {
        rad.clear();
        for (const QString& c : celler) {
            rad += SkvExportcell(c);
            rad += u';';
        }
        rad += u';';
        rader.append(rad);
    };
    skriv(s.rubriker);
    for (const QStringList& celler : s.rader) {
        if (!celler.at(sam::ID - 1).isEmpty())
            skriv(celler);
    }
    return rader;
}
