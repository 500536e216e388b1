#include "Installningsfil.h"

#include "TextFil.h"
#include "TextTillTal.h"
#include "base/Granser.h"

bool LasInstallningsfil(const QString& sokvag, InstallningsCeller& celler)
{
    const auto rader = textfil::lasRader(sokvag);
    if (!rader)
        return false;
    int rad = 0;
    for (QString& cell : celler.maltid)
        cell = rader->value(rad++);
    for (QString& cell : celler.energi)
        cell = rader->value(rad++);
    return true;
}

bool SparaInstallningsfil(const QString& sokvag, const InstallningsCeller& celler, QString* fel)
{
    QStringList rader;
    for (const QString& cell : celler.maltid)
        rader.append(cell);
    for (const QString& cell : celler.energi)
        rader.append(cell);
    return textfil::skrivRader(sokvag, rader, fel);
}

void MaltidsandelarFranCeller(const InstallningsCeller& celler, Installningar& inst)
{
    // A share beyond any real one counts as none: the meal's requirement (share × norm) stays finite.
    for (int i = 0; i < ANTAL_MALTIDER; ++i)
        inst.Maltidsandel[i] = static_cast<float>(Begransad(TextTillTal(celler.maltid[i]), MAX_VARDE, 0.0) / 100.0);
}

void TillampaInstallningsceller(const InstallningsCeller& celler, Installningar& inst)
{
    MaltidsandelarFranCeller(celler, inst);
    TIdealEnergi& ideal = inst.IdealEnergi;
    ideal.Protein = TextTillTal(celler.energi[0]);
    ideal.Fett = TextTillTal(celler.energi[1]);
    ideal.Kolhydrat = TextTillTal(celler.energi[2]);
    ideal.Enkelomattat = TextTillTal(celler.energi[3]);
    ideal.Fleromattat = TextTillTal(celler.energi[4]);
    ideal.Mattat = TextTillTal(celler.energi[5]);
}
