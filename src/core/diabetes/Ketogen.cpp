#include "Ketogen.h"

#include "base/Granser.h"
#include "base/TextTillTal.h"
#include "norms/Personuppgifter.h"

int KetogenGrupp(bool man, int alder)
{
    if (alder < 0)
        return 0;
    // Children take their vitamins and minerals from the children's rows; the youngest, for whom the
    // table has no row of their own, from the nearest (the 1-6-year row).
    if (alder < 2)
        return GRUPP_BARN_2_5;
    return GruppEfterKallband(man, alder);
}

QString KetogenGransfel(const TKetogenIndata& in)
{
    return UtanforGranser({{in.Celler[KETO_ALDER], grans::ALDER},
                           {in.Celler[KETO_VIKT], grans::VIKT},
                           {in.Celler[KETO_KCAL_PER_KG], grans::KCAL_PER_KG},
                           {in.Celler[KETO_PROTEIN_PER_KG], grans::PROTEIN_PER_KG},
                           {in.Celler[KETO_RATIO], grans::KETOGEN_RATIO},
                           {in.Celler[KETO_MALTIDER], grans::MALTIDER_PER_DAG}});
}

TKetogenVarden BeraknaKetogenvarden(const TKetogenIndata& in)
{
    TKetogenVarden v;
    bool heltal = false;
    v.Alder = in.Celler[KETO_ALDER].trimmed().toInt(&heltal);
    if (!heltal) {
        v.fel = KETO_ALDER_FEL;
        return v;
    }
    v.fel = KetogenGransfel(in);
    if (!v.fel.isEmpty())
        return v;
    v.ok = true;
    const double vikt = TextTillTal(in.Celler[KETO_VIKT]);
    const double kcalPerKg = TextTillTal(in.Celler[KETO_KCAL_PER_KG]);
    const double proteinPerKg = TextTillTal(in.Celler[KETO_PROTEIN_PER_KG]);
    const double ratio = TextTillTal(in.Celler[KETO_RATIO]);
    const double maltider = TextTillTal(in.Celler[KETO_MALTIDER]);
    v.Maltider = maltider < 1 ? 1 : maltider;
    v.Energi = vikt * kcalPerKg;
    v.Protein = vikt * proteinPerKg;
    // One ketogenic unit is `ratio` g of fat (9 kcal/g) and 1 g of protein and carbohydrate (4 kcal/g).
    const double delare = 9 * ratio + 4;
    const double enheter = delare > 0 ? v.Energi / delare : 0; // a ratio of -4/9 must not divide by zero
    v.Kolhydrat = enheter - v.Protein;
    v.Fett = (v.Kolhydrat + v.Protein) * ratio;
    v.Grupp = KetogenGrupp(in.Man, v.Alder);
    return v;
}
