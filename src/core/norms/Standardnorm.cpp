/*
 * Installs rows of the norm table as the active norm: quietly at start, or, when a row is chosen
 * in the norm window, with consistency warnings, a message, a new ideal energy distribution and a
 * recalculation through the callbacks given at construction. Free functions check a norm's kJ
 * against its kcal and against its energy-giving nutrients, and derive the ideal distribution and
 * its settings cells.
 */
#include "Standardnorm.h"


#include <cmath>

namespace {

QString heltal(double v)
{
    return QString::number(v, 'f', 0);
}

void lasIn(TNorm& norm, const TNormrad& rad)
{
    // Only the name and values are taken; the callers set the kind and the caption.
    norm.Namn = rad.Norm.left(80);
    norm.Varden = rad.Varden;
}

} // namespace

Standardnorm::Standardnorm(const Delar& delar, std::function<void()> omrakna,
                           std::function<void(const QString&)> sattHuvudrubrik)
    : m_(delar), m_omrakna(std::move(omrakna)), m_sattHuvudrubrik(std::move(sattHuvudrubrik))
{
}

void Standardnorm::InstalleraStartnorm()
{
    std::optional<TNormrad> rad = HamtaNormrad(m_.tabeller, NORMRAD_START);
    if (!rad)
        rad = ForstaNormrad(m_.tabeller);
    TNorm& norm = m_.norm;
    if (rad)
        lasIn(norm, *rad);
    else
        lasIn(norm, TNormrad{});
    norm.Rubrik = QStringLiteral("Norm: ") + norm.Namn;
    norm.Normtyp = normtyp::STANDARD_START;
    m_sattHuvudrubrik(norm.Rubrik);
}

void KontrolleraNorm(Dialoger& dialoger, const TNorm& norm)
{
    const double kj = norm.Varden[NV_ENERGI_KJ];
    const double kcal = norm.Varden[NV_ENERGI_KCAL];
    // kJ is compared with 4.21 × kcal, allowing 200 kJ: 2000 kcal gives 8420, and a stored 8368 kJ
    // differs by 52, so no warning.
    if (std::fabs(kj - 4.21 * kcal) > 200)
        dialoger.visaMeddelande(QStringLiteral("För stor skillnad mellan kJ (") + heltal(kj) + QStringLiteral(") och kcal (") +
                                heltal(kcal) +
                                QStringLiteral("). Om du ändrat normen kolla den, kontakta annars Vindelmat"));
    // Energy in kJ from the grams at 17, 37 and 17 kJ/g, with a tolerance of only 50 kJ.
    const double e = 17.0 * norm.Varden[NV_PROTEIN] + 37.0 * norm.Varden[NV_FETT] + 17.0 * norm.Varden[NV_KOLHYDRAT];
    if (std::fabs(kj - e) > 50)
        dialoger.visaMeddelande(norm.Namn + QStringLiteral("    För stor skillnad mellan kJ (") + heltal(kj) +
                                QStringLiteral(") och energigivare (") + heltal(e) +
                                QStringLiteral("). Om du ändrat normen kolla den, kontakta annars Vindelmat"));
}

void SattIdealEnergi(double protein, double fett, double kolhydrat, Installningar& inst, InstallningsCeller& celler)
{
    TIdealEnergi& ideal = inst.IdealEnergi;
    ideal.Protein = protein;
    ideal.Fett = fett;
    ideal.Kolhydrat = kolhydrat;
    // Fixed fractions of the fat percent: 30 % fat gives 12.5 monounsaturated, 7.5 polyunsaturated
    // and 10.0 saturated (9.999 shown with one decimal).
    ideal.Enkelomattat = ideal.Fett * 0.4167;
    ideal.Fleromattat = ideal.Fett * 0.25;
    ideal.Mattat = ideal.Fett * 0.3333;
    celler.energi[0] = QString::number(ideal.Protein, 'f', 0);
    celler.energi[1] = QString::number(ideal.Fett, 'f', 0);
    celler.energi[2] = QString::number(ideal.Kolhydrat, 'f', 0);
    celler.energi[3] = QString::number(ideal.Enkelomattat, 'f', 1);
    celler.energi[4] = QString::number(ideal.Fleromattat, 'f', 1);
    celler.energi[5] = QString::number(ideal.Mattat, 'f', 1);
}

bool UppdateraIdealEnergi(const TNorm& norm, Installningar& inst, InstallningsCeller& celler)
{
    const double p = norm.Varden[NV_PROTEIN], f = norm.Varden[NV_FETT], c = norm.Varden[NV_KOLHYDRAT],
                 fi = norm.Varden[NV_FIBRER];
    // Fibre counts 8 kJ/g and is added to the carbohydrate share. Example: 75 g protein, 70 g fat,
    // 250 g carbohydrate, 30 g fibre sum to 835500, giving 15.3 %, 31.0 % and 53.7 %.
    const double s = 1700 * p + 3700 * f + 1700 * c + 800 * fi;
    // Guards the divisions below when the norm gives no energy; the settings then stay untouched.
    if (s <= 5)
        return false;
    SattIdealEnergi(100 * 1700 * p / s, 100 * 3700 * f / s, 100 * (1700 * c + 800 * fi) / s, inst, celler);
    return true;
}

void Standardnorm::ValjStandardnorm(const TNormrad& rad)
{
    TNorm& norm = m_.norm;
    lasIn(norm, rad);
    KontrolleraNorm(m_.dialoger, norm);
    norm.Rubrik = QStringLiteral("Norm: ") + norm.Namn + QStringLiteral("   ") + heltal(norm.Varden[NV_ENERGI_KCAL]) +
                  QStringLiteral(" kcal/dag");
    m_.dialoger.visaMeddelande(QStringLiteral("Vald ") + norm.Rubrik);
    m_sattHuvudrubrik(norm.Rubrik);
    // lasIn leaves the kind alone, so this still sees the previous norm's kind: the tip appears
    // when leaving a ketogenic norm, and only because the test comes before the assignment below.
    if (norm.Normtyp == normtyp::KETOGEN)
        m_.dialoger.visaMeddelande(KETOGEN_TIPS);
    norm.Normtyp = normtyp::STANDARD_VALD;
    // The signal goes out only when the distribution was rewritten.
    if (UppdateraIdealEnergi(norm, m_.installningar, m_.installningsceller))
        emit installningarAndrade();
    m_omrakna();
}
