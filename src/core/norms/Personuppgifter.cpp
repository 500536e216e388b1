/*
 * Helpers shared by the person-based norm windows: the sex line and caption word, whole-number
 * parsing, the norm-table group for an age, energy targets from the ideal energy distribution, and
 * reading companion files with size and text checks.
 */
#include "Personuppgifter.h"

#include "base/TextFil.h"

#include <QFile>

QString Konsrad(bool man)
{
    return man ? QStringLiteral("Man") : QStringLiteral("Kvinna");
}

bool ArMan(const QString& rad)
{
    return rad == u"Man";
}

QString Konsord(bool man)
{
    return man ? QStringLiteral("Man ") : QStringLiteral("Kvinna ");
}

std::optional<int> Heltal(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return v;
}

QString UtanDecimaler(double v)
{
    return QString::number(v, 'f', 0);
}

int GruppEfterKallband(bool man, int alder)
{
    // Trace: a man of 30 starts at group 1, passes 15 (2), 18 (3) and 25 (4) but not 51, giving 4;
    // a woman of 30 gets 14. grans[0] is never tested, so 11-14 stays group 1; 111 gives 0.
    if (alder < 2 || alder > 110)
        return 0;
    if (alder <= 6)
        return GRUPP_BARN_2_5;
    if (alder <= 10)
        return GRUPP_BARN_6_9;
    // The lower age of each adult band of the source; the last ends at 110.
    static const int grans[6] = {11, 15, 18, 25, 51, 71};
    int grupp = 1;
    for (int g = 1; g < 6; ++g)
        if (alder >= grans[g])
            grupp = g + 1;
    return man ? grupp : grupp + 10;
}

int GruppPersonnorm(bool man, int alder)
{
    // The test comes first, so the children's groups 24 and 25 never reach this window.
    return alder < 11 ? 0 : GruppEfterKallband(man, alder);
}

int GruppHarris(bool man, int alder)
{
    return alder < 10 ? 0 : GruppEfterKallband(man, alder);
}

int GruppMedBarn(bool man, int alder)
{
    return GruppEfterKallband(man, alder);
}

void SattEnergimal(std::array<float, ANTAL_NV>& v, double kcal, const TIdealEnergi& ideal, bool fettsyror)
{
    // Percent of energy divided by 17 kJ/g (protein, carbohydrate) or 37 kJ/g (fat), hence the
    // divisors 1700 and 3700. Example: 2000 kcal is 8368 kJ; 15 % protein gives 8368 × 15 / 1700 ≈
    // 73.8 g.
    const double kj = kcal * KJ_PER_KCAL;
    v[NV_ENERGI_KCAL] = float(kcal);
    v[NV_ENERGI_KJ] = float(kj);
    v[NV_PROTEIN] = float(kj * ideal.Protein / 1700);
    v[NV_FETT] = float(kj * ideal.Fett / 3700);
    v[NV_KOLHYDRAT] = float(kj * ideal.Kolhydrat / 1700);
    // Without fettsyror the three fatty-acid values are left as they were.
    if (fettsyror) {
        v[NV_MATTAT] = float(kj * ideal.Mattat / 3700);
        v[NV_ENKELOMATTAT] = float(kj * ideal.Enkelomattat / 3700);
        v[NV_FLEROMATTAT] = float(kj * ideal.Fleromattat / 3700);
    }
}

std::optional<QStringList> LasKompanjon(const QString& fil)
{
    QFile f(fil);
    // A companion file is a few hundred short lines; anything far larger is not one.
    if (!f.exists() || f.size() > 64 * 1024)
        return std::nullopt;
    auto rader = textfil::lasRader(fil);
    if (!rader)
        return std::nullopt;
    // A NUL character marks binary content, which is not a companion file.
    for (const QString& rad : *rader)
        if (rad.contains(QChar(0)))
            return std::nullopt;
    return rader;
}
