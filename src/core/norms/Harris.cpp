/*
 * Computes the Harris-Benedict energy need and BMI from the typed age, weight, height and activity
 * factor. It also installs that need as the Harris norm and reads and writes the window's
 * companion file. BeraknaHarris only reads its input and changes no state. Installera checks the
 * age and ranges, recomputes, and parses the shown text back, so the installed energy is the
 * rounded figure the user sees. Vitamins and minerals come from the norm table row for the
 * person's group.
 */
#include "Harris.h"

#include "base/Dialoger.h"
#include "base/Granser.h"
#include "base/Installningar.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"
#include "Personuppgifter.h"

QString HarrisGransfel(const THarrisIndata& in)
{
    return UtanforGranser({{in.alder, grans::ALDER},
                           {in.vikt, grans::VIKT},
                           {in.langd, grans::LANGD},
                           {in.faktor, grans::AKTIVITETSFAKTOR}});
}

THarrisResultat BeraknaHarris(const THarrisIndata& in)
{
    // Any figure out of range puts dashes in both results.
    if (!HarrisGransfel(in).isEmpty())
        return {QStringLiteral("- - -"), QStringLiteral("- - -")};
    const double a = TextTillTal(in.alder), w = TextTillTal(in.vikt), h = TextTillTal(in.langd),
                 f = TextTillTal(in.faktor);
    THarrisResultat r;
    // Beyond the range check, the formula also needs age and weight above 9, height above 100 cm
    // and a factor above 0.9; otherwise only the need shows dashes.
    if (a > 9 && w > 9 && h > 100 && f > 0.9) {
        // A woman of 30, 60 kg and 165 cm gets 655.1+576+297-141 = 1387.1 kcal, and a factor of
        // 1.5 makes that 2080.65.
        const double bmr = in.man ? 66.5 + 13.7 * w + 5.0 * h - 6.8 * a : 655.1 + 9.6 * w + 1.8 * h - 4.7 * a;
        double behov = f * bmr;
        if (in.kj)
            behov *= KJ_PER_KCAL;
        r.behov = UtanDecimaler(behov);
    } else {
        r.behov = QStringLiteral("- - -");
    }
    // Height is in cm, so 60 kg and 165 cm give 600000/27225, shown as 22.0.
    r.bmi = w > 10 && h > 100 ? QStringLiteral("BMI ") + QString::number(w * 10000 / (h * h), 'f', 1)
                              : QStringLiteral("- - -");
    return r;
}

bool Harris::Installera()
{
    const auto alder = Heltal(indata.alder);
    if (!alder) {
        m_k.dialoger.visaMeddelande(SKRIV_ALDER_HELTAL, Dialoger::Ikon::Varning);
        return false;
    }
    if (const QString fel = HarrisGransfel(indata); !fel.isEmpty()) {
        m_k.dialoger.visaMeddelande(fel, Dialoger::Ikon::Varning);
        return false;
    }
    // The need is taken from the displayed text, so the installed energy has the same rounding as
    // the window.
    const QString behov = Berakna().behov;
    bool ok = false;
    const double tal = behov.toDouble(&ok);
    // Dashes, shown when the need could not be computed, fail this parse and stop the installation
    // here.
    if (!ok) {
        m_k.dialoger.visaMeddelande(QStringLiteral("Uppgifterna ej korrekt ifyllda."), Dialoger::Ikon::Varning);
        return false;
    }
    const double kcal = indata.kj ? tal / KJ_PER_KCAL : tal;
    TNorm& norm = m_k.norm;
    const int grupp = GruppHarris(indata.man, *alder);
    if (grupp != 0)
        m_markor.hamta(grupp);
    // Without a row for the group the row the table stands on gives the vitamins and minerals.
    norm.Varden = m_markor.rad().Varden;
    SattEnergimal(norm.Varden, kcal, m_k.inst.IdealEnergi, false);
    m_k.omrakna();
    // behov keeps the chosen unit, and the heading's unit word follows indata.kj to match it.
    norm.Rubrik = QStringLiteral("Norm: Harris Benedict, ") + Konsord(indata.man) + u' ' + indata.alder +
                  QStringLiteral(" år ") + behov + (indata.kj ? QStringLiteral(" kJ per dag") : QStringLiteral(" kcal per dag"));
    norm.Normtyp = normtyp::HARRIS;
    m_k.sattRubrik(norm.Rubrik);
    return true;
}

QStringList SkrivHarrisfil(const THarrisIndata& in)
{
    // Five value lines followed by ten "dummy" lines: 15 in all.
    QStringList rader{Konsrad(in.man), in.alder, in.vikt, in.langd, in.faktor};
    for (int i = 0; i < 10; ++i)
        rader.append(QStringLiteral("dummy"));
    return rader;
}

bool LasHarrisfil(const QStringList& rader, THarrisIndata& in)
{
    // The sex is given as false only because the range check reads just the four figures; lines
    // after the fifth are ignored, and kj is neither stored nor read.
    if (rader.size() < 5 || !HarrisGransfel({false, rader[1], rader[2], rader[3], rader[4]}).isEmpty())
        return false;
    in.man = ArMan(rader[0]);
    in.alder = rader[1];
    in.vikt = rader[2];
    in.langd = rader[3];
    in.faktor = rader[4];
    return true;
}

bool Harris::SparaHarris(const QString& fil, QString* fel)
{
    if (textfil::skrivRader(fil, SkrivHarrisfil(indata), fel))
        return true;
    if (!fel)
        m_k.dialoger.visaMeddelande(QStringLiteral("Kan ej spara uppgifterna för Harris Benedicts formel"),
                                Dialoger::Ikon::Fel);
    return false;
}

bool Harris::LasHarris(const QString& fil)
{
    const auto rader = LasKompanjon(fil);
    return rader && LasHarrisfil(*rader, indata);
}
