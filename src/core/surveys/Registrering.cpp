#include "Registrering.h"

#include "base/Sparfel.h"
#include "base/Filnamn.h"
#include "base/Sparfildialog.h"
#include "base/Talformat.h"
#include "base/Teckenkontroll.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"

#include <QFileInfo>

namespace {

const QString FILTER = QStringLiteral("excel semikolon (*.skv)");

// A table value as text; a missing value is an empty cell.
QString tabelltext(double v)
{
    return v == SAKNAS ? QString() : QString::number(v);
}

QString heltalTre(double v)
{
    return QString::number(v, 'f', 0).leftJustified(3, u' ');
}

} // namespace

QString ForMangaNaringsamnen(int valda)
{
    return QStringLiteral("Du har valt %1 näringsämnen. En registrering rymmer högst %2: välj färre under "
                          "Näringsämnen / Välj näringsämnen och registrera sedan.")
        .arg(valda)
        .arg(reg::MAX_NV);
}

Registrering::Registrering(const Delar& delar, std::function<void()> omrakna)
    : m_(delar), m_omrakna(std::move(omrakna))
{
}

std::optional<QList<int>> Registrering::valdaNaringsamnen()
{
    QList<int> valda;
    for (int k = 0; k < ANTAL_NV; ++k) {
        if (m_.katalog.Vald(k))
            valda.append(k);
    }
    if (valda.size() > reg::MAX_NV) {
        m_.dialoger.visaMeddelande(ForMangaNaringsamnen(int(valda.size())), Dialoger::Ikon::Varning);
        return std::nullopt;
    }
    return valda;
}

void Registrering::SattRubriker()
{
    static const QStringList fasta{QStringLiteral("ID"),     QStringLiteral("Dagnr"),     QStringLiteral("Dag Id"),
                                   QStringLiteral("Måltid"), QStringLiteral("Gram"),      QStringLiteral("Livsmedel"),
                                   QStringLiteral("Livskod")};
    for (int k = 0; k < fasta.size(); ++k)
        m_tabell.sattCell(0, k + 1, fasta.at(k));
    int j = 0;
    for (int k = 0; k < ANTAL_NV && j < reg::MAX_NV; ++k) {
        if (!m_.katalog.Vald(k))
            continue;
        m_tabell.sattCell(0, reg::FORSTA_MANGD + j, m_.katalog.Namn(k));
        m_tabell.sattCell(0, reg::FORSTA_PER100 + j, m_.katalog.Namn(k));
        ++j;
    }
    for (; j < reg::MAX_NV; ++j) {
        m_tabell.sattCell(0, reg::FORSTA_MANGD + j, QString());
        m_tabell.sattCell(0, reg::FORSTA_PER100 + j, QString());
    }
    m_tabell.sattCell(0, reg::ENHET, QStringLiteral("Enhet"));
    m_tabell.sattCell(0, reg::PORTION, QStringLiteral("gram"));
    for (int e = 1; e <= 4; ++e) {
        m_tabell.sattCell(0, reg::FORSTA_EXTRAENHET + 2 * (e - 1), QStringLiteral("Enhet%1").arg(e));
        m_tabell.sattCell(0, reg::FORSTA_EXTRAENHET + 2 * (e - 1) + 1, QStringLiteral("gram%1").arg(e));
    }
}

void Registrering::fyllLivsmedel(int r, const TLivsmedel& l, const QList<int>& valda)
{
    m_tabell.sattCell(r, reg::ENHET, l.Enhet);
    m_tabell.sattCell(r, reg::PORTION, tabelltext(l.Portionsstorlek));
    for (int e = 0; e < 4; ++e) {
        const TEnhet& enhet = l.Enheter[e];
        m_tabell.sattCell(r, reg::FORSTA_EXTRAENHET + 2 * e, enhet.Enhet);
        m_tabell.sattCell(r, reg::FORSTA_EXTRAENHET + 2 * e + 1,
                          enhet.Enhet.isEmpty() ? QString() : tabelltext(enhet.Gram));
    }
    for (int j = 0; j < reg::MAX_NV; ++j) {
        const QString text = j < valda.size() ? tabelltext(l.Varden[valda.at(j)]) : QString();
        m_tabell.sattCell(r, reg::FORSTA_MANGD + j, text);
        m_tabell.sattCell(r, reg::FORSTA_PER100 + j, text);
    }
}

void Registrering::efterAndring()
{
    if (sammanstallningVisas)
        Sammanstall();
}

bool Registrering::RegistreraLivsmedel(const TLivsmedel& livsmedel, const QString& kod)
{
    const auto valda = valdaNaringsamnen();
    if (!valda)
        return false;
    const std::optional<int> ledig = m_tabell.forstaLedigaRad();
    if (!ledig) {
        m_.dialoger.visaMeddelande(
            QStringLiteral("Registreringen är full: alla %1 rader är i bruk. Spara den och börja en ny.").arg(reg::SISTA_RAD),
            Dialoger::Ikon::Varning);
        return false;
    }
    const int r = *ledig;
    RegistreringAndrad = true;
    // A registration takes its nutrient columns from the selection in force when it starts.
    if (r == 1)
        SattRubriker();
    m_tabell.sattCell(r, reg::GRAM, QStringLiteral("100"));
    m_tabell.sattCell(r, reg::LIVSMEDEL, livsmedel.Livsmedel);
    m_tabell.sattCell(r, reg::LIVSKOD, kod);
    fyllLivsmedel(r, livsmedel, *valda);
    if (r == 1) {
        m_.dialoger.visaMeddelande(
            QStringLiteral("Om du fyller i Id, Dagnr, DagId och Måltid så kopieras de vid nästa livsmedelsval"));
    } else {
        for (int k = reg::ID; k <= reg::MALTID; ++k)
            m_tabell.sattCell(r, k, m_tabell.cell(r - 1, k));
    }
    if (r == 1)
        emit tabellAndrad();
    else
        emit radAndrad(r);
    emit radRegistrerad(r);
    efterAndring();
    return true;
}

void Registrering::SkrivCell(int rad, int kolumn, const QString& text)
{
    if (rad < 1 || rad > reg::SISTA_RAD || kolumn < 1 || kolumn >= reg::KOLUMNER)
        return;
    // The registration file holds Windows-1252: the cell keeps its text rather than store a "?".
    if (const QString fel = Win1252Fel(text, QStringLiteral("cellen")); !fel.isEmpty()) {
        m_.dialoger.visaMeddelande(fel, Dialoger::Ikon::Varning);
        emit radAndrad(rad);
        return;
    }
    if (m_tabell.cell(rad, kolumn) == text)
        return;
    RegistreringAndrad = true;
    m_tabell.sattCell(rad, kolumn, text);
    emit radAndrad(rad);
}

void Registrering::BeraknaRegistreringsrad(int rad, int kolumn)
{
    // Any pause in typing brings an open summary up to date; only "Gram" changes the amounts.
    if (kolumn != reg::GRAM || !m_tabell.iBruk(rad)) {
        efterAndring();
        return;
    }
    const double gram = TextTillTal(m_tabell.cell(rad, reg::GRAM));
    // Every nutrient column the registration holds (its header names it) is recomputed, also when it
    // was read from a file made with more nutrients than are selected now; each keeps the decimals
    // of its own nutrient.
    QList<int> valda;
    for (int k = 0; k < ANTAL_NV; ++k)
        if (m_.katalog.Vald(k))
            valda.append(k);
    bool harRubriker = false;
    for (int j = 0; j < reg::MAX_NV && !harRubriker; ++j)
        harRubriker = !m_tabell.cell(0, reg::FORSTA_MANGD + j).isEmpty();
    for (int j = 0; j < reg::MAX_NV; ++j) {
        const QString& rubrik = m_tabell.cell(0, reg::FORSTA_MANGD + j);
        if (harRubriker ? rubrik.isEmpty() : j >= valda.size())
            continue;
        int decimaler = j < valda.size() ? m_.katalog.Decimaler(valda.at(j)) : 2;
        for (int k = 0; k < ANTAL_NV; ++k) {
            if (!rubrik.isEmpty() && m_.katalog.Namn(k) == rubrik) {
                decimaler = m_.katalog.Decimaler(k);
                break;
            }
        }
        const double per100 = TextTillTal(m_tabell.cell(rad, reg::FORSTA_PER100 + j));
        m_tabell.sattCell(rad, reg::FORSTA_MANGD + j, talformat::fast(gram * per100 / 100.0, decimaler));
    }
    emit radAndrad(rad);
    efterAndring();
}

QStringList Registrering::Enhetsinfo(int rad) const
{
    QStringList lista{m_tabell.cell(rad, reg::LIVSMEDEL)};
    for (int e = 1; e <= 4; ++e) {
        const QString& namn = m_tabell.cell(rad, reg::ENHET + 2 * e);
        if (namn.isEmpty())
            continue;
        const QString& vikt = m_tabell.cell(rad, reg::PORTION + 2 * e);
        lista.append(namn.leftJustified(3, u' ') + QStringLiteral(" g/") + vikt);
        if (namn == u"dl") {
            const double w = TextTillTal(vikt);
            lista.append(heltalTre(w / 6.6) + QStringLiteral(" g/msk"));
            lista.append(heltalTre(w / 20) + QStringLiteral(" g/tsk"));
        }
    }
    return lista;
}

void Registrering::TaBortRad(int rad)
{
    if (rad < 1 || rad > reg::SISTA_RAD)
        return;
    RegistreringAndrad = true;
    m_tabell.taBortRad(rad);
    emit tabellAndrad();
    efterAndring();
}

void Registrering::SkjutInTomRad(int rad)
{
    if (rad < 1 || rad > reg::SISTA_RAD)
        return;
    // The last row would fall off the end: a registered food is never dropped to make room.
    if (m_tabell.iBruk(reg::SISTA_RAD)) {
        m_.dialoger.visaMeddelande(
            QStringLiteral("Den sista raden (%1) är i bruk, så ingen tom rad får plats.").arg(reg::SISTA_RAD),
            Dialoger::Ikon::Varning);
        return;
    }
    m_tabell.skjutIn(rad);
    emit tabellAndrad();
    efterAndring();
}

bool Registrering::FragaOmSpara()
{
    return SlappRegistrering(QStringLiteral("Vill du spara pågående registrering innan ny startas?"));
}

bool Registrering::SlappRegistrering(const QString& fraga)
{
    if (!RegistreringAndrad)
        return true;
    switch (m_.dialoger.fragaJaNejAvbryt(fraga)) {
    case Dialoger::Svar::Ja:
        // A save that was cancelled or failed keeps the registration.
        return SparaRegistrering();
    case Dialoger::Svar::Nej: return true;
    case Dialoger::Svar::Avbryt: return false;
    }
    return false;
}

bool Registrering::NyRegistrering()
{
    if (!FragaOmSpara())
        return false;
    m_tabell.tomAllaRader();
    SattRubriker();
    RegistreringAndrad = false;
    emit tabellAndrad();
    efterAndring();
    return true;
}

void Registrering::NyKommando()
{
    if (NyRegistrering())
        m_.dialoger.visaMeddelande(
            QStringLiteral("Bestäm vilka näringsämnen du vill räkna med, du kan inte ändra det sedan."));
}

bool Registrering::SparaRegistrering()
{
    const QString fil = SparaFilMedAndelse(m_.dialoger, QStringLiteral("Spara projekt"),
                                           m_.installningar.BerakningsMapp, FILTER, QStringLiteral(".skv"));
    if (fil.isEmpty())
        return false;
    int rader = 0;
    QString orsak;
    if (!SkrivRegistreringsfil(fil, m_tabell, &rader, &orsak)) {
        Sparfel fel;
        fel.notera(fil, orsak);
        m_.dialoger.visaMeddelande(fel.meddelande(), Dialoger::Ikon::Fel);
        return false;
    }
    RegistreringAndrad = false;
    m_.dialoger.visaMeddelande(QString::number(rader) + QStringLiteral(" rader sparade."));
    return true;
}

bool Registrering::HamtaRegistrering(bool nyaNv)
{
    std::optional<QList<int>> valda;
    if (nyaNv && !(valda = valdaNaringsamnen()))
        return false;
    // The save question comes first; a Cancel there keeps the registration as it is.
    if (!FragaOmSpara())
        return false;
    QString fil = m_.dialoger.oppnaFil(QStringLiteral("Öppna registrering"), m_.installningar.BerakningsMapp, FILTER);
    if (fil.isEmpty())
        return false;
    if (!QFileInfo::exists(fil))
        fil = MedAndelse(fil, QStringLiteral(".skv"));
    // Read aside first: a file that cannot be read leaves the registration as it was.
    Registreringstabell ny;
    const TRegistreringslasning las = LasRegistreringsfil(fil, ny, nyaNv ? reg::LIVSKOD + 1 : reg::KOLUMNER);
    if (!las.ok) {
        m_.dialoger.visaMeddelande(QStringLiteral("Kan ej läsa filen"), Dialoger::Ikon::Fel);
        return false;
    }
    m_tabell = std::move(ny);
    RegistreringAndrad = false;
    QStringList saknas;
    if (nyaNv) {
        SattRubriker();
        for (int r = 1; r < m_tabell.antalRader(); ++r) {
            if (!m_tabell.iBruk(r))
                continue;
            const QString kod = m_tabell.cell(r, reg::LIVSKOD);
            const auto fynd = m_.uppslag.HittaLivsmedel(kod);
            if (!fynd) {
                saknas.append(LivsmedelFinnsEj(kod));
                continue;
            }
            fyllLivsmedel(r, fynd->livsmedel, *valda);
            BeraknaRegistreringsrad(r, reg::GRAM);
        }
        m_omrakna();
    }
    emit tabellAndrad();
    emit filHamtad(QFileInfo(fil).fileName());
    efterAndring();
    if (las.overskott > 0)
        m_.dialoger.visaMeddelande(QStringLiteral("Filen har %1 rader fler än en registrering rymmer; de första %2 "
                                                  "raderna är hämtade.")
                                       .arg(las.overskott)
                                       .arg(reg::SISTA_RAD),
                                   Dialoger::Ikon::Varning);
    if (!saknas.isEmpty())
        m_.dialoger.visaMeddelande(saknas.join(u'\n') + QStringLiteral("\nDe raderna har inga näringsvärden."),
                                   Dialoger::Ikon::Varning);
    if (!nyaNv)
        m_.dialoger.visaMeddelande(
            QStringLiteral("Kolla att du räknar med samma näringsämnen som tidgare, annars blir det fel."));
    return true;
}

void Registrering::Sammanstall()
{
    m_sammanstallning = ::Sammanstall(m_tabell);
    emit sammanstallningAndrad();
}

bool Registrering::TillExcel()
{
    Sammanstall(); // the file holds the registration as it is now
    m_.dialoger.visaMeddelande(QStringLiteral("Använd INTE samma namn som kostundersökningen har, då finns risk för "
                                              "sammanblanding av excel-filer, så kallade skv-filer."));
    const QString fil = SparaFilMedAndelse(m_.dialoger, QStringLiteral("Spara till Excel"),
                                           m_.installningar.BerakningsMapp, QStringLiteral("semikolon (*.skv)"),
                                           QStringLiteral(".skv"));
    if (fil.isEmpty())
        return false;
    const QStringList rader = SammanstallningsfilRader(m_sammanstallning);
    if (QString orsak; !textfil::skrivRader(fil, rader, &orsak)) {
        Sparfel fel;
        fel.notera(fil, orsak);
        m_.dialoger.visaMeddelande(fel.meddelande(), Dialoger::Ikon::Fel);
        return false;
    }
    // The summary rows, as the registration counts its rows: the header row not counted.
    m_.dialoger.visaMeddelande(QString::number(rader.size() - 1) + QStringLiteral(" rader sparade."));
    return true;
}
