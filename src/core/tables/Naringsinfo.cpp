#include "Naringsinfo.h"

#include <algorithm>

Naringsinfo::Naringsinfo(Livsmedelsuppslag& uppslag, const TNvKatalog& katalog, const Installningar& installningar,
                         Dialoger& dialoger, QObject* parent)
    : QObject(parent), m_uppslag(uppslag), m_katalog(katalog), m_installningar(installningar), m_dialoger(dialoger)
{
}

QString Naringsinfo::NvRad(const TNvKatalog& katalog, NvIndex k, double v, int bredd)
{
    return NvRad(katalog.Namn(k), katalog.FormatNv(k, v, 0), bredd);
}

TEnergiandelar Naringsinfo::Andelar(float p, float f, float c, float a, int alkoholfaktor)
{
    const float E = p * 1700 + f * 3700 + c * 1700 + float(alkoholfaktor) * a;
    if (E <= 5)
        return {};
    return {p * 170000 / E, f * 370000 / E, c * 170000 / E, a * 100 * float(alkoholfaktor) / E};
}

QList<TPajbit> Naringsinfo::Pajbitar(const TEnergiandelar& a, const QStringList& etiketter)
{
    const QStringList namn = etiketter.size() == 4
                                 ? etiketter
                                 : QStringList{QStringLiteral("Prot"), QStringLiteral("Fett"), QStringLiteral("Kolh"),
                                               QStringLiteral("Alko")};
    if (a[0] + a[1] + a[2] + a[3] <= 10)
        return {};
    QList<TPajbit> bitar{{namn[0], a[0], 0}, {namn[1], a[1], 1}, {namn[2], a[2], 2}};
    if (a[3] > 1)
        bitar.append({namn[3], a[3], 3});
    return bitar;
}

bool Naringsinfo::VisaLivsmedelsinfo(const QString& kod)
{
    m_forraEnergiandelar = m_energiandelar;
    const auto fynd = m_uppslag.HittaLivsmedel(kod);
    if (!fynd) {
        m_senaste.fill(0.0f);
        m_dialoger.visaMeddelande(LivsmedelFinnsEj(kod));
        return false;
    }
    const TLivsmedel& l = fynd->livsmedel;
    // A value the table does not hold shows, and counts, as 0.
    auto varde = [&l](NvIndex k) { return l.Varden[k] < 0 ? 0.0 : l.Varden[k]; };
    QStringList rader{l.Livsmedel, QString()};
    // Published values that cannot be right are shown as published, with the import's remark in the
    // line under the name (that line is empty otherwise, so the two foods' lines stay side by side).
    if (fynd->kalla == Livsmedelstabell::Livdb100) {
        const QString orimligt = anmarkning ? anmarkning(kod) : QString();
        if (!orimligt.isEmpty())
            rader[1] = ORIMLIGT_MARKE + orimligt;
    }
    m_senaste = {float(varde(NV_PROTEIN)), float(varde(NV_FETT)), float(varde(NV_KOLHYDRAT)),
                 float(varde(NV_ALKOHOL))};
    int bredd = 0;
    for (NvIndex k = 0; k < ANTAL_NV; ++k)
        if (visaAlla || m_katalog.Vald(k))
            bredd = std::max(bredd, int(m_katalog.Namn(k).size()));
    bredd = std::min(bredd, int(STORSTA_NAMNBREDD));
    // A value the import derived is marked, and how it was derived follows the values.
    QVector<std::pair<NvIndex, QString>> harledda;
    if (fynd->kalla == Livsmedelstabell::Livdb100 && harledningar)
        harledda = harledningar(kod);
    QStringList forklaringar;
    for (NvIndex k = 0; k < ANTAL_NV; ++k) {
        if (!visaAlla && !m_katalog.Vald(k))
            continue;
        QString rad = NvRad(m_katalog, k, varde(k), bredd);
        for (const auto& [nv, text] : harledda) {
            if (nv == k && l.Varden[k] >= 0) {
                rad += u' ' + HARLEDD_MARKE;
                forklaringar.append(HARLEDD_MARKE + u' ' + m_katalog.Namn(k).trimmed() + QStringLiteral(": ") + text);
            }
        }
        rader.append(rad);
    }
    if (!forklaringar.isEmpty())
        rader += QStringList{QString()} + forklaringar;
    if (lasVanster) {
        m_hoger = rader;
    } else {
        m_hoger = m_vanster;
        m_vanster = rader;
        m_hogerPaj = m_forraEnergiandelar;
    }
    m_energiandelar = Andelar(m_senaste[0], m_senaste[1], m_senaste[2], m_senaste[3], m_installningar.Alkoholfaktor);
    (lasVanster ? m_hogerPaj : m_vansterPaj) = m_energiandelar;
    emit visas();
    return true;
}
