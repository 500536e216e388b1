#include "Ketogenkost.h"

#include "base/Granser.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"

#include <QFile>
#include <QFileInfo>
#include <cmath>

Ketogenkost::Ketogenkost(TKetogenKopplingar kopplingar) : m_k(std::move(kopplingar)) {}

void Ketogenkost::FyllRubriker()
{
    for (int k = 0; k < ANTAL_NV; ++k)
        Rubriker[k] = m_k.katalog.Namn(k);
}

bool Ketogenkost::BeraknaKetogen()
{
    const TKetogenVarden v = BeraknaKetogenvarden(Indata);
    if (!v.ok) {
        m_k.dialoger.visaMeddelande(v.fel, Dialoger::Ikon::Varning);
        return false;
    }
    m_maltider = v.Maltider;
    m_kolhydrat = v.Kolhydrat;
    const double perDag[4] = {v.Energi, v.Fett, v.Protein, v.Kolhydrat};
    for (int r = 0; r < 4; ++r) {
        m_resultat[r][0] = QString::number(perDag[r], 'f', 2);
        m_resultat[r][1] = QString::number(perDag[r] / v.Maltider, 'f', 2);
    }
    m_konsord = Indata.Man ? QStringLiteral("Man ") : QStringLiteral("Kvinna ");

    // Vitamins and minerals (energy through selenium) from the standard norm of the sex and age.
    if (m_k.normrad) {
        if (const std::optional<TNormrad> rad = m_k.normrad(v.Grupp)) {
            for (int k = 0; k <= NV_SELEN; ++k)
                m_k.normForslag[k] = rad->Varden[k];
        }
    }
    m_k.normForslag[NV_ENERGI_KCAL] = float(v.Energi);
    m_k.normForslag[NV_ENERGI_KJ] = float(v.Energi * 4.184);
    m_k.normForslag[NV_PROTEIN] = float(v.Protein);
    m_k.normForslag[NV_FETT] = float(v.Fett);
    m_k.normForslag[NV_KOLHYDRAT] = float(v.Kolhydrat);
    for (int k = 0; k < ANTAL_NV; ++k)
        Forslag[k] = QString::number(double(m_k.normForslag[k]), 'f', m_k.katalog.Decimaler(k));
    return true;
}

bool Ketogenkost::InstalleraKetogen()
{
    QString fel = KetogenGransfel(Indata);
    for (int k = 0; fel.isEmpty() && k < ANTAL_NV; ++k)
        if (!InomGrans(TextTillTal(Forslag[k]), MAX_VARDE))
            fel = m_k.katalog.Namn(k) + QStringLiteral(": \"") + Forslag[k] +
                  QStringLiteral("\" är mer än en dagsnorm kan vara (högst 100 000 000).");
    if (!fel.isEmpty()) {
        m_k.dialoger.visaMeddelande(fel + QStringLiteral(" Den aktiva normen har inte ändrats."), Dialoger::Ikon::Varning);
        return false;
    }
    // The meals as typed, so that a calculation reopened without its ".ketogen" still gets its shares.
    const double maltidscell = TextTillTal(Indata.Celler[KETO_MALTIDER]);
    m_maltider = maltidscell < 1 ? 1 : maltidscell;
    TNorm& norm = m_k.aktivNorm;
    // An empty proposal (nothing computed yet, no file) keeps the norm and caption that are there
    // rather than installing zeros.
    bool tomt = true;
    for (int k = 0; k < ANTAL_NV; ++k)
        tomt = tomt && Forslag[k].trimmed().isEmpty();
    if (!tomt) {
        norm.Rubrik = QStringLiteral("Ketogen norm: ") + QString::number(m_maltider, 'f', 0) +
                      QStringLiteral(" måltider/dag, ") + m_konsord + u' ' + Indata.Celler[KETO_ALDER] +
                      QStringLiteral(" år, ") + m_resultat[0][0] + QStringLiteral(" kcal/dag");
        for (int k = 0; k < ANTAL_NV; ++k)
            norm.Varden[k] = float(TextTillTal(Forslag[k]));
        m_berakningens = true;
    }
    if (m_k.sattHuvudrubrik)
        m_k.sattHuvudrubrik(norm.Rubrik);

    // Even shares over the first M meals; other meal counts leave every share 0.
    static constexpr float andelar[6] = {0, 1.0f, 0.5f, 0.33f, 0.25f, 0.2f};
    const int m = int(m_maltider);
    const float andel = (m_maltider == m && m >= 1 && m <= 5) ? andelar[m] : 0.0f;
    for (int i = 0; i < ANTAL_MALTIDER; ++i) {
        const float a = i < m ? andel : 0.0f;
        m_k.installningar.Maltidsandel[i] = a;
        // The settings grid shows every share in effect, so that its "Verkställ" keeps them.
        m_k.installningsceller.maltid[i] = QString::number(std::lround(a * 100));
    }
    norm.Normtyp = normtyp::KETOGEN;
    if (m_k.installningarAndrade)
        m_k.installningarAndrade();
    if (m_k.omrakna)
        m_k.omrakna();
    return true;
}

QStringList Ketogenkost::SkrivKetogenfil() const
{
    QStringList rader;
    rader.reserve(104);
    rader.append(Indata.Man ? QStringLiteral("Man") : QStringLiteral("Kvinna"));
    for (const QString& cell : Indata.Celler)
        rader.append(cell);
    for (const QString& cell : Forslag)
        rader.append(cell);
    for (int i = 0; i < 10; ++i)
        rader.append(QStringLiteral("dummy"));
    return rader;
}

bool Ketogenkost::SparaKetogen(const QString& sokvag, QString* fel)
{
    if (!m_berakningens) {
        // A file beside the name saved to that is not the one left unread is an overwritten
        // calculation's: read on reopening, it would install that calculation's norm.
        QFile gammal(sokvag);
        if (QFileInfo(sokvag).absoluteFilePath() != QFileInfo(m_olast).absoluteFilePath() &&
            QFileInfo(sokvag).isFile() && !gammal.remove()) {
            if (fel)
                *fel = gammal.errorString();
            else
                m_k.dialoger.visaMeddelande(KETOGEN_SPARFEL, Dialoger::Ikon::Fel);
            return false;
        }
        return true;
    }
    if (textfil::skrivRader(sokvag, SkrivKetogenfil(), fel))
        return true;
    if (!fel)
        m_k.dialoger.visaMeddelande(KETOGEN_SPARFEL, Dialoger::Ikon::Fel);
    return false;
}

bool Ketogenkost::LasKetogenfil(const QStringList& rader)
{
    if (rader.isEmpty())
        return false; // holds nothing of a calculation
    TKetogenIndata in; // what a short file lacks is the start value, not what the window held
    in.Man = rader.at(0) == u"Man";
    for (int i = 0; i < KETO_INDATARADER && 1 + i < rader.size(); ++i)
        in.Celler[i] = rader.at(1 + i);
    // Files with fewer than 103 lines are the older layout with 66 value cells.
    const int antal = rader.size() < 103 ? 66 : KETO_FORSLAGSCELLER;
    std::array<QString, KETO_FORSLAGSCELLER> lasta;
    for (int k = 0; k < antal && 7 + k < rader.size(); ++k)
        lasta[k] = rader.at(7 + k);
    if (!KetogenGransfel(in).isEmpty())
        return false;
    for (int k = 0; k < ANTAL_NV; ++k)
        if (!InomGrans(TextTillTal(lasta[k]), MAX_VARDE))
            return false;
    Aterstall(QString());
    Indata = in;
    m_berakningens = true;
    BeraknaKetogen();
    // The proposal as it was saved, the user's adjustments included; cells the file lacks keep the
    // computed values.
    for (int k = 0; k < KETO_FORSLAGSCELLER; ++k)
        if (!lasta[k].isEmpty())
            Forslag[k] = lasta[k];
    return true;
}

void Ketogenkost::Aterstall(const QString& fil)
{
    Indata = TKetogenIndata{};
    Forslag = {};
    m_resultat = {};
    m_kolhydrat = 0;
    m_maltider = 1;
    m_konsord = QStringLiteral("Kvinna ");
    m_berakningens = false;
    m_olast = fil;
}

bool Ketogenkost::LasKetogen(const QString& sokvag)
{
    const auto rader = textfil::lasRader(sokvag);
    if (!rader)
        return false;
    if (rader->isEmpty())
        return false;
    if (LasKetogenfil(*rader))
        return true;
    m_k.dialoger.visaMeddelande(QStringLiteral("Uppgifterna i ") + sokvag +
                                    QStringLiteral(" kunde inte läsas. Beräkningen behåller normen den sparades med."),
                                Dialoger::Ikon::Varning);
    return false;
}
