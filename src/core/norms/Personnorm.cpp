#include "Personnorm.h"

#include "base/Dialoger.h"
#include "base/Granser.h"
#include "base/Installningar.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"
#include "Personuppgifter.h"

#include <algorithm>
#include <cmath>

QString PersonGransfel(const TPersonIndata& in)
{
    return UtanforGranser({{in.alder, grans::ALDER},
                           {in.vikt, grans::VIKT},
                           {in.langd, grans::LANGD},
                           {in.bmrFriska, grans::BMR_PER_KG},
                           {in.bmrSjuk, grans::BMR_PER_KG}});
}

TPersonResultat BeraknaPersonbehov(const TPersonIndata& in)
{
    const bool inom = PersonGransfel(in).isEmpty();
    // Figures beyond a person's give no energy (the window shows its dashes) rather than an absurd one.
    const double a = TextTillTal(in.alder), w = inom ? TextTillTal(in.vikt) : 0, h = inom ? TextTillTal(in.langd) : 0;
    TPersonResultat r;
    r.arbeteAktivt = a > 11;
    double e = TextTillTal(in.bmrFriska) * w / KJ_PER_KCAL;
    double bmi = 0;
    if (h > 100) {
        bmi = w * 10000 / (h * h);
        const double under = in.man ? 20 : 18.5, over = in.man ? 25 : 24;
        if (bmi < under)
            e *= 1.1;
        else if (bmi > over)
            e *= 0.9;
    } else {
        e = 0;
    }
    if (a > 11) {
        if (a > 17.9 && a < 30.1)
            e *= 1.1;
        else if (a > 70)
            e *= 0.9;
    } else {
        e = 0;
    }
    static const double arbete[4] = {-150, 0, 300, 500}, fritid[4] = {-150, 0, 200, 300};
    if (e > 1)
        e += arbete[std::clamp(in.arbete, 0, 3)];
    if (e > 1)
        e += fritid[std::clamp(in.fritid, 0, 3)];
    if (in.sjuk) {
        static const double bmr[3] = {120, 140, 170};
        const double b = in.sjukVal >= 0 && in.sjukVal < 3 ? bmr[in.sjukVal] : TextTillTal(in.bmrSjuk);
        e = b * w / KJ_PER_KCAL;
    }
    r.energi = e;
    // kcal + " kcal / " + kJ + " kJ"; with no energy the kcal part is dashes and the kJ part empty.
    const bool ingen = e <= 0.1;
    r.kcalBehov = (ingen ? QStringLiteral("- - - - ") : UtanDecimaler(e)) + QStringLiteral(" kcal / ") +
                  (ingen ? QString() : UtanDecimaler(e * KJ_PER_KCAL)) + QStringLiteral(" kJ");
    if (w > 10 && h > 100) {
        r.bmiText = QStringLiteral("BMI ") + QString::number(bmi, 'f', 1);
        r.bmiVanster = std::clamp(int(std::lround(BMI_SKALA_VANSTER + (bmi - 18.5) * 297 / 16.5)), BMI_SKALA_VANSTER,
                                  BMI_SKALA_HOGER);
    } else {
        r.bmiText = QStringLiteral("BMI - - -");
        r.bmiVanster = BMI_SKALA_VANSTER;
    }
    return r;
}

bool Personnorm::Installera()
{
    if (const QString fel = PersonGransfel(indata); !fel.isEmpty()) {
        m_k.dialoger.visaMeddelande(fel + u' ' + PERSON_EJ_GODKAND, Dialoger::Ikon::Varning);
        return false;
    }
    const TPersonResultat r = Berakna();
    const double a = TextTillTal(indata.alder), w = TextTillTal(indata.vikt), h = TextTillTal(indata.langd);
    // Age 11 passes the age limit but gets no energy; a norm without energy is refused too.
    if (a < 11 || w < 20 || h < 100 || r.energi <= 0.1) {
        m_k.dialoger.visaMeddelande(PERSON_EJ_GODKAND, Dialoger::Ikon::Varning);
        return false;
    }
    TNorm& norm = m_k.norm;
    norm.Normtyp = normtyp::PERSON;
    const int grupp = GruppPersonnorm(indata.man, int(a));
    if (grupp != 0 && m_markor.hamta(grupp)) {
        const TNormrad& rad = m_markor.rad();
        norm.Namn = rad.Norm.left(80);
        std::copy_n(rad.Varden.begin(), NV_SELEN + 1, norm.Varden.begin());
    }
    SattEnergimal(norm.Varden, r.energi, m_k.inst.IdealEnergi, true);
    norm.Rubrik = Konsord(indata.man) + indata.alder + QStringLiteral(" år, ") + indata.vikt + QStringLiteral(" kg.  ") +
                  UtanDecimaler(r.energi) + QStringLiteral(" kcal/dag");
    m_k.sattRubrik(QStringLiteral("Norm: ") + norm.Rubrik);
    m_k.markeraAndrad();
    m_k.omrakna();
    return true;
}

QStringList SkrivPersonfil(const TPersonIndata& in)
{
    QStringList rader{Konsrad(in.man),
                      in.alder,
                      in.vikt,
                      in.langd,
                      QString::number(in.arbete),
                      QString::number(in.fritid),
                      in.bmrFriska,
                      QString::number(in.sjuk ? 1 : 0),
                      QString::number(in.sjukVal),
                      in.bmrSjuk};
    for (int i = 0; i < 10; ++i)
        rader.append(QStringLiteral("dummy"));
    return rader;
}

bool LasPersonfil(const QStringList& rader, TPersonIndata& in)
{
    if (rader.size() < 10)
        return false;
    const auto arbete = Heltal(rader[4]), fritid = Heltal(rader[5]), sjuk = Heltal(rader[7]), val = Heltal(rader[8]);
    auto iGrupp = [](const std::optional<int>& v, int antal) { return v && *v >= 0 && *v < antal; };
    if (!iGrupp(arbete, 4) || !iGrupp(fritid, 4) || !iGrupp(sjuk, 2) || !iGrupp(val, 4))
        return false;
    TPersonIndata last;
    last.alder = rader[1];
    last.vikt = rader[2];
    last.langd = rader[3];
    last.bmrFriska = rader[6];
    last.bmrSjuk = rader[9];
    if (!PersonGransfel(last).isEmpty())
        return false;
    // The saved ill-adult choice wins over the "Special" choice that setting its BMR makes.
    in.man = ArMan(rader[0]);
    in.alder = rader[1];
    in.vikt = rader[2];
    in.langd = rader[3];
    in.arbete = *arbete;
    in.fritid = *fritid;
    in.bmrFriska = rader[6];
    in.bmrSjuk = rader[9];
    in.sjuk = *sjuk == 1;
    in.sjukVal = *val;
    return true;
}

bool Personnorm::SparaPerson(const QString& fil, QString* fel)
{
    if (textfil::skrivRader(fil, SkrivPersonfil(indata), fel))
        return true;
    if (!fel)
        m_k.dialoger.visaMeddelande(QStringLiteral("Kan ej spara persondata"), Dialoger::Ikon::Fel);
    return false;
}

bool Personnorm::LasPerson(const QString& fil)
{
    const auto rader = LasKompanjon(fil);
    return rader && LasPersonfil(*rader, indata);
}
