#include "Naringsnamn.h"

#include "Fyrasprak.h"

#include <QHash>

namespace {

// The names of the delivered nvnamn.txt; a name the languages share (Protein, Retinol, the
// vitamins, fatty acids and amino acids) is left out.
// clang-format off
const TFyraSprak RADER[] = {
    {u8"Energi kJ", u8"Energi kJ", u8"Energy kJ", u8"Energi kJ"},
    {u8"Energi kcal", u8"Energi kcal", u8"Energy kcal", u8"Energi kcal"},
    {u8"Vatten g", u8"Vand g", u8"Water g", u8"Vann g"},
    {u8"Aska g", u8"Aske g", u8"Ash g", u8"Aske g"},
    {u8"Fett g", u8"Fedt g", u8"Fat g", u8"Fett g"},
    {u8"Kolhydrat g", u8"Kulhydrat g", u8"Carbohydr. g", u8"Karbohydr. g"},
    {u8"Karoten µg", u8"Caroten µg", u8"Carotene µg", u8"Karoten µg"},
    {u8"Niacinekv mg", u8"Niacinækv mg", u8"Niacineq mg", u8"Niacinekv mg"},
    {u8"Kalcium mg", u8"Calcium mg", u8"Calcium mg", u8"Kalsium mg"},
    {u8"Fosfor mg", u8"Fosfor mg", u8"Phosphor. mg", u8"Fosfor mg"},
    {u8"Järn mg", u8"Jern mg", u8"Iron mg", u8"Jern mg"},
    {u8"Natrium mg", u8"Natrium mg", u8"Sodium mg", u8"Natrium mg"},
    {u8"Kalium mg", u8"Kalium mg", u8"Potassium mg", u8"Kalium mg"},
    {u8"Zink mg", u8"Zink mg", u8"Zinc mg", u8"Sink mg"},
    {u8"Mättat g", u8"Mættet g", u8"Saturated g", u8"Mettet g"},
    {u8"Enkelomätt g", u8"Enkeltumæt g", u8"Monounsat g", u8"Enumettet g"},
    {u8"Fleromätt g", u8"Flerumæt g", u8"Polyunsat g", u8"Flerumett g"},
    {u8"Kolest. mg", u8"Kolest. mg", u8"Cholest. mg", u8"Kolest. mg"},
    {u8"Monosack g", u8"Monosakk g", u8"Monosacch g", u8"Monosakk g"},
    {u8"Disack g", u8"Disakk g", u8"Disacch g", u8"Disakk g"},
    {u8"Sackaros g", u8"Sakkarose g", u8"Sucrose g", u8"Sukrose g"},
    {u8"Fibrer g", u8"Kostfibre g", u8"Fibre g", u8"Kostfiber g"},
    {u8"Alkohol g", u8"Alkohol g", u8"Alcohol g", u8"Alkohol g"},
    {u8"Folat µg", u8"Folat µg", u8"Folate µg", u8"Folat µg"},
    {u8"Selen µg", u8"Selen µg", u8"Selenium µg", u8"Selen µg"},
    {u8"Jod µg", u8"Jod µg", u8"Iodine µg", u8"Jod µg"},
    {u8"Fullkorn g", u8"Fuldkorn g", u8"Wholegrain g", u8"Fullkorn g"},
    {u8"Tills.sock g", u8"Tils.sukk. g", u8"Add.sugar g", u8"Tils.sukk. g"},
};
// clang-format on

// The short name is the name up to its first blank, as nvnamn.txt gives it.
QString kortnamn(const QString& namn)
{
    const qsizetype blank = namn.indexOf(u' ');
    return blank >= 0 ? namn.left(blank) : QString();
}

} // namespace

QString OversattNaringsnamn(const QString& svenskt, int sprak)
{
    static const QHash<QString, const TFyraSprak*> index = [] {
        QHash<QString, const TFyraSprak*> h;
        for (const TFyraSprak& r : RADER) {
            h.insert(Utf8Text(r.svensk), &r);
            // The same name written with "ug" for µg, as older files have it.
            h.insert(Utf8Text(r.svensk).replace(QStringLiteral("µg"), QStringLiteral("ug")), &r);
        }
        return h;
    }();
    const TFyraSprak* r = index.value(svenskt);
    if (!r || (sprak != DANSKA && sprak != ENGELSKA && sprak != NORSKA))
        return {};
    return UtlandskText(*r, sprak);
}

void Naringsnamn::BytSprak(TNvKatalog& katalog, int sprak)
{
    for (int i = 0; i < TNvKatalog::ANTAL_POSTER; ++i) {
        TNvKatalogPost& p = katalog.post(i);
        // A name other than the last one put there was read again from the file: it is the Swedish one.
        if (!m_kand[i] || p.Namn != m_satt[i])
            m_svenska[i] = {p.Namn, p.Kortnamn};
        m_kand[i] = true;
        const QString namn = OversattNaringsnamn(m_svenska[i].namn, sprak);
        p.Namn = namn.isEmpty() ? m_svenska[i].namn : namn;
        p.Kortnamn = namn.isEmpty() ? m_svenska[i].kortnamn : kortnamn(namn);
        m_satt[i] = p.Namn;
    }
}
