#include "Definitioner.h"

#include <algorithm>

const QVector<Naringsdefinition>& Naringsdefinitioner()
{
    static const QVector<Naringsdefinition> d{
        {NV_VITAMIN_A, u"Retinolekvivalenter (vitamin A), µg RAE",
         u"\"Vitamin A (RE/µg)\" som publicerat: RAE (retinol + β-karoten/12 + övriga karotenoider/24), trots "
         u"etiketten \"RE\"",
         u"\"Vitamin A (RAE) (µg-RE)\" (= retinol + betakaroten/12); \"Vitamin A (RE)\" (β-karoten/6) används inte",
         u"retinol (225) + β-karoten (303)/12. Utan β-karoten: retinol + (RE (12) − retinol)/2. Utan retinol: "
         u"β-karoten/12 + (RE − β-karoten/6, minst 0). Utan båda: RE 0 ger 0, annars tomt. Frida's \"A-vitamin, "
         u"RE\" (12) är β-karoten/6 och lagras inte som sådant"},
        {NV_RETINOL, u"Retinol, µg", u"\"Retinol (µg)\"", u"\"Retinol (µg)\"", u"retinol (225)"},
        {NV_BETAKAROTEN, u"β-karoten, µg", u"\"Betakaroten/β-Karoten (µg)\"", u"\"Betakaroten (µg)\"",
         u"β-karoten (303)"},
        {NV_NIACIN, u"Niacin, mg", u"\"Niacin (mg)\"", u"\"Vitamin B3 (niacin) (mg)\"", u"niacin (294)"},
        {NV_NIACINEKV, u"Niacinekvivalenter, mg NE", u"\"Niacinekvivalenter (NE/mg)\" (niacin + tryptofan/60)",
         u"\"Niacinekvivalenter (mg)\" (niacin + tryptofan/60, metod MI0421)",
         u"niacin (294) + tryptofan (262)/60. Utan tryptofan: niacin när livsmedlet saknar protein, annars tomt "
         u"(ingen uppskattning ur protein). Fridas \"Niacinækvivalent\" (203) används inte: den utelämnar niacin "
         u"i spannmål och är lika med niacin där tryptofan saknas"},
        {NV_VITAMIN_D, u"Vitamin D, µg", u"\"Vitamin D (µg)\" (D3 + D2; kolumnen \"inkl 25-OH-D3\" används inte)",
         u"\"Vitamin D (µg)\" som publicerat; grunden anges inte (om 25-OH-D3 ingår är okänt)",
         u"D3 (128) + D2 (127), där D2 saknas räknas 0. Utan D3 och D2: \"D-vitamin\" (126) som publicerat, "
         u"grund okänd. Fridas 126 räknar 25-OH-D3 × 2,5 och används inte där komponenterna finns"},
        {NV_KOLHYDRAT, u"Kolhydrater, g", u"\"Kolhydrater, tillgängliga (g)\" (differens eller analys)",
         u"\"Karbohydrat (g)\" som publicerat: stivelse + sukkerarter (inte differens)",
         u"tilgængelig kulhydrat (172) = kulhydrat ved differens (170) − kostfibre; inte 170 (med fibrer)"},
        {NV_VATTEN, u"Vatten, g", u"\"Vatten (g)\" (analys)", u"\"Vann (g)\" som publicerat (differens)",
         u"vand (268) (analys)"},
    };
    return d;
}

namespace {

struct Text {
    Harledning h;
    TFyraSprak text;
};

const Text TEXTER[] = {
    {Harledning::RaeRetinolBetakaroten,
     {u8"RAE = retinol + β-karoten/12, Frida", u8"RAE = retinol + β-caroten/12, Frida",
      u8"RAE = retinol + β-carotene/12, Frida", u8"RAE = retinol + betakaroten/12, Frida"}},
    {Harledning::RaeUtanBetakaroten,
     {u8"RAE = retinol + (RE − retinol)/2, Frida (β-karoten saknas)",
      u8"RAE = retinol + (RE − retinol)/2, Frida (β-caroten mangler)",
      u8"RAE = retinol + (RE − retinol)/2, Frida (no β-carotene given)",
      u8"RAE = retinol + (RE − retinol)/2, Frida (betakaroten mangler)"}},
    {Harledning::RaeUtanRetinol,
     {u8"RAE = β-karoten/12 + (RE − β-karoten/6), Frida (retinol saknas)",
      u8"RAE = β-caroten/12 + (RE − β-caroten/6), Frida (retinol mangler)",
      u8"RAE = β-carotene/12 + (RE − β-carotene/6), Frida (no retinol given)",
      u8"RAE = betakaroten/12 + (RE − betakaroten/6), Frida (retinol mangler)"}},
    {Harledning::NeNiacinTryptofan,
     {u8"NE = niacin + tryptofan/60, Frida", u8"NE = niacin + tryptofan/60, Frida",
      u8"NE = niacin + tryptophan/60, Frida", u8"NE = niacin + tryptofan/60, Frida"}},
    {Harledning::NeUtanProtein,
     {u8"NE = niacin (inget protein, alltså ingen tryptofan), Frida",
      u8"NE = niacin (intet protein, altså intet tryptofan), Frida",
      u8"NE = niacin (no protein, hence no tryptophan), Frida",
      u8"NE = niacin (ikke protein, altså ikke tryptofan), Frida"}},
    {Harledning::DD3D2,
     {u8"D = D3 + D2, Frida", u8"D = D3 + D2, Frida", u8"D = D3 + D2, Frida", u8"D = D3 + D2, Frida"}},
    {Harledning::DSomPubliceratFrida,
     {u8"D-vitamin som publicerat, grunden ej angiven (Frida)", u8"D-vitamin som publiceret, grundlaget ikke oplyst (Frida)",
      u8"vitamin D as published, basis not stated (Frida)", u8"D-vitamin som publisert, grunnlaget ikke oppgitt (Frida)"}},
    {Harledning::DSomPubliceratMvt,
     {u8"D-vitamin som publicerat, grunden ej angiven (Matvaretabellen)",
      u8"D-vitamin som publiceret, grundlaget ikke oplyst (Matvaretabellen)",
      u8"vitamin D as published, basis not stated (Matvaretabellen)",
      u8"D-vitamin som publisert, grunnlaget ikke oppgitt (Matvaretabellen)"}},
};

} // namespace

QString Harledningstext(Harledning h, int sprak)
{
    for (const Text& t : TEXTER)
        if (t.h == h)
            return t.text.pa(sprak);
    return {};
}

bool ArHarledning(int regel)
{
    return std::any_of(std::begin(TEXTER), std::end(TEXTER), [regel](const Text& t) { return int(t.h) == regel; });
}

const QStringList& FridaKomponentkolumner()
{
    static const QStringList k{QStringLiteral("128"), QStringLiteral("127")};
    return k;
}

void TillampaFridaDefinitioner(ImportPost& p, const FridaKomponenter& k)
{
    auto& v = p.varden;
    auto harled = [&p](NvIndex nv, Harledning h) { p.harledningar.append({nv, int(h)}); };

    // Vitamin A: Frida's "A-vitamin" (12) is retinol equivalents, β-carotene/6.
    const auto re = v[NV_VITAMIN_A];
    const auto retinol = v[NV_RETINOL];
    const auto karoten = v[NV_BETAKAROTEN];
    v[NV_VITAMIN_A].reset();
    if (retinol && karoten) {
        v[NV_VITAMIN_A] = *retinol + *karoten / 12.0;
        harled(NV_VITAMIN_A, Harledning::RaeRetinolBetakaroten);
    } else if (re && retinol) {
        // What RE holds beyond retinol is carotenoids at 1/6; RAE counts them at 1/12.
        v[NV_VITAMIN_A] = *retinol + std::max(0.0, *re - *retinol) / 2.0;
        harled(NV_VITAMIN_A, Harledning::RaeUtanBetakaroten);
    } else if (re && karoten) {
        v[NV_VITAMIN_A] = std::max(0.0, *re - *karoten / 6.0) + *karoten / 12.0;
        harled(NV_VITAMIN_A, Harledning::RaeUtanRetinol);
    } else if (re && *re == 0.0) {
        v[NV_VITAMIN_A] = 0.0; // nothing of either
    }
    // Otherwise RE alone: the split between retinol and carotenoids is unknown, so RAE is too.

    // Niacin equivalents from Frida's own niacin and tryptophan (mg); Frida's NE (203) is not used.
    const auto niacin = v[NV_NIACIN];
    const auto tryptofan = v[NV_TRYPTOFAN];
    v[NV_NIACINEKV].reset();
    if (niacin && tryptofan) {
        v[NV_NIACINEKV] = *niacin + *tryptofan / 60.0;
        harled(NV_NIACINEKV, Harledning::NeNiacinTryptofan);
    } else if (niacin && v[NV_PROTEIN] && *v[NV_PROTEIN] == 0.0) {
        v[NV_NIACINEKV] = *niacin;
        harled(NV_NIACINEKV, Harledning::NeUtanProtein);
    }

    // Vitamin D as D3 + D2 where Frida gives them; its total adds 25-OH-D3 × 2.5.
    if (k.d3 || k.d2) {
        v[NV_VITAMIN_D] = k.d3.value_or(0.0) + k.d2.value_or(0.0);
        harled(NV_VITAMIN_D, Harledning::DD3D2);
    } else if (v[NV_VITAMIN_D]) {
        harled(NV_VITAMIN_D, Harledning::DSomPubliceratFrida);
    }
}

void TillampaMatvaretabellensDefinitioner(ImportPost& p)
{
    if (p.varden[NV_VITAMIN_D])
        p.harledningar.append({NV_VITAMIN_D, int(Harledning::DSomPubliceratMvt)});
}
