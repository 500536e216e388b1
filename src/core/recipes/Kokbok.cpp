#include "Kokbok.h"

#include "base/TextFil.h"
#include "base/TextTillTal.h"

#include <QDate>
#include <QDir>
#include <QLocale>
#include <cmath>
#include <utility>

namespace {

QString heltal(double v)
{
    return QString::number(v, 'f', 0);
}

QString exakt(const QString& text, int bredd)
{
    return text.left(bredd).leftJustified(bredd, u' ');
}

} // namespace

Kokbok::Kokbok(Receptregister& recept, TBerakning& berakning, Dialoger& dialoger, QString arbetsmapp,
               TKokbokkopplingar kopplingar, QObject* parent)
    : QObject(parent), m_recept(recept), m_berakning(berakning), m_dialoger(dialoger),
      m_arbetsmapp(std::move(arbetsmapp)), m_kopplingar(std::move(kopplingar))
{
    // A recipe loaded while the cookbook is open brings its fields along.
    connect(&m_recept, &Receptregister::laddatIKokbok, this, &Kokbok::franEditor);
    m_recept.kokbokenSlapper = [this] { return slappBerakningen(); };
}

Kokbok::~Kokbok()
{
    m_recept.kokbokenSlapper = nullptr;
}

bool Kokbok::Oppna()
{
    // The recipe is written in an empty calculation, so the open one is saved or dropped first at the
    // user's word; Cancel leaves it, and the cookbook closed.
    if (!m_kopplingar.nyBerakning())
        return false;
    m_dag = m_berakning.AktuellDag;
    m_maltid = m_berakning.AktuellMaltid;
    m_recept.KokbokAktiv = true;
    m_recept.ReceptAndrat = false;
    return true;
}

bool Kokbok::fragaOmRecept(const QString& fraga)
{
    return !m_recept.ReceptAndrat || m_dialoger.fragaJaNejAvbryt(fraga) == Dialoger::Svar::Nej;
}

void Kokbok::tomFalt()
{
    const QString extra2 = falt.Extra2;
    falt = TReceptfalt{};
    falt.Extra2 = extra2;
    emit faltAndrade();
}

bool Kokbok::slappBerakningen()
{
    bool annat = false;
    for (int d = 0; d < ANTAL_DAGAR && !annat; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG && !annat; ++m)
            if (d != m_dag || m != m_maltid)
                for (int r = 0; r < m_berakning.RaderIBruk(d, m) && !annat; ++r)
                    annat = !std::as_const(m_berakning).Rad(d, m, r).ArTom();
    if (annat && m_berakning.Andrad && m_kopplingar.fragaOmSpara && !m_kopplingar.fragaOmSpara())
        return false;
    m_berakning.Andrad = false;
    return true;
}

bool Kokbok::SlappRecept()
{
    if (!m_recept.KokbokAktiv || !m_recept.ReceptAndrat)
        return true;
    switch (m_dialoger.fragaJaNejAvbryt(texter().SparaRecept)) {
    case Dialoger::Svar::Ja:
        if (!Spara())
            return false;
        break;
    case Dialoger::Svar::Nej: break;
    case Dialoger::Svar::Avbryt: return false;
    }
    // The calculation is the recipe's: it is asked about only for what lies outside the recipe's meal.
    return slappBerakningen();
}

void Kokbok::BerakningenRensad()
{
    if (!m_recept.KokbokAktiv)
        return;
    m_recept.ReceptAndrat = false;
    tomFalt();
}

bool Kokbok::Stang()
{
    if (!fragaOmRecept(texter().SparaRecept) || !slappBerakningen())
        return false;
    m_recept.ReceptAndrat = false; // answered above: the reset asks no more
    m_kopplingar.nyBerakning();
    tomFalt();
    m_berakning.Andrad = false;
    m_recept.KokbokAktiv = false;
    m_recept.ReceptAndrat = false;
    m_kopplingar.omrakna();
    return true;
}

bool Kokbok::FrigorHuvudfonster()
{
    if (m_dialoger.fragaJaNejAvbryt(texter().KokbokFraga) != Dialoger::Svar::Ja)
        return false;
    LasHuvudfonster = false;
    return true;
}

QString Kokbok::UppdateraGramTotalt()
{
    const double summa = m_recept.SattGramPerPortion(falt.Port);
    const double p = TextTillTal(falt.Port);
    if (p <= 0.01)
        return QStringLiteral("Gram totalt: ") + heltal(summa);
    return QStringLiteral("Gram tot/per port: ") + heltal(summa) + QStringLiteral(" / ") + heltal(summa / p);
}

QList<QStringList> Kokbok::VisaPortionsnaring(const QList<QStringList>& siffror) const
{
    double p = TextTillTal(falt.Port);
    if (p < 0.001)
        p = 1;
    QLocale lokal;
    lokal.setNumberOptions(QLocale::OmitGroupSeparator);
    QList<QStringList> grid;
    const int r = m_berakning.AktuellRad;
    QString rubrik;
    if (r >= 1 && r <= SISTA_RAD) {
        const TMaltidRad& rad = m_berakning.Rad(m_berakning.AktuellDag, m_berakning.AktuellMaltid, r);
        if (!rad.ArTom())
            rubrik = heltal(GramICell(rad) / p) + QStringLiteral(" gram -  ") + rad.Namn.text();
    }
    grid.append({QString(), rubrik, QStringLiteral("Summa")});
    for (qsizetype i = 1; i < siffror.size(); ++i) {
        const QStringList& rad = siffror.at(i);
        const QString namn = rad.value(0);
        if (namn.isEmpty()) {
            grid.append({QString(), QString(), QString()});
            continue;
        }
        grid.append({namn, lokal.toString(TextTillTal(rad.value(1)) / p, 'f', 2),
                     lokal.toString(TextTillTal(rad.value(2)) / p, 'f', 2)});
    }
    return grid;
}

void Kokbok::TomRad()
{
    const int r = m_berakning.AktuellRad;
    if (r < 1 || r > SISTA_RAD)
        return;
    const int d = m_berakning.AktuellDag, m = m_berakning.AktuellMaltid;
    // Moving the rows down drops the last row: refused while it holds an entry.
    if (!std::as_const(m_berakning).Rad(d, m, SISTA_RAD).ArTom()) {
        m_dialoger.visaMeddelande(MALTID_FULL);
        return;
    }
    m_berakning.FlyttaNer(d, m, r);
    m_berakning.Rad(d, m, r).rensa();
    m_recept.ReceptAndrat = true;
    m_berakning.Andrad = true;
    m_kopplingar.omrakna();
}

void Kokbok::NyttRecept()
{
    if (!fragaOmRecept(texter().SparaRecept))
        return;
    if (!slappBerakningen())
        return;
    m_recept.ReceptAndrat = false;
    if (m_kopplingar.nyBerakning())
        m_kopplingar.omrakna();
    tomFalt();
}

void Kokbok::tillEditor()
{
    const QString extra2 = m_recept.falt.Extra2;
    m_recept.falt = falt;
    m_recept.falt.Extra2 = extra2; // not shown in the cookbook: kept from the last loaded recipe
    emit m_recept.faltAndrade();
}

void Kokbok::franEditor()
{
    const TReceptfalt& e = m_recept.falt;
    falt.Arbetsgang = e.Arbetsgang;
    falt.Rubrik = e.Rubrik;
    falt.Grupp1 = e.Grupp1;
    falt.Grupp2 = e.Grupp2;
    falt.Port = e.Port;
    falt.Extra1 = e.Extra1;
    emit faltAndrade();
}

bool Kokbok::Spara()
{
    tillEditor();
    // A save that did not happen keeps the unsaved mark, so that closing still asks.
    if (!m_recept.SparaRecept(Register::Egna))
        return false;
    emit livslistaTom();
    m_recept.ReceptAndrat = false;
    return true;
}

void Kokbok::TaBort()
{
    if (!m_recept.TaBortRecept())
        return;
    NyttRecept();
}

void Kokbok::LaddaFranRegister(const QString& rubrik, bool stor)
{
    if (!fragaOmRecept(stor ? SPARA_RECEPT_FRAGA : texter().SparaRecept))
        return;
    const QString nyckel = m_recept.Nyckel(Register::Egna, rubrik);
    if (nyckel.isEmpty()) {
        m_dialoger.visaMeddelande(HITTAR_INTE_RECEPTET);
        return;
    }
    if (!slappBerakningen())
        return;
    m_recept.ReceptAndrat = false;
    m_recept.LaddaRecept(nyckel);
    franEditor();
}

void Kokbok::Skriv(Receptregister::Enhet enhet)
{
    tillEditor();
    m_recept.Utskriftsenhet = enhet;
    m_recept.SkrivRecept();
}

int Kokbok::SkrivReceptregister()
{
    const QList<TReceptpost> poster = m_recept.Poster(Register::Egna, sortering);
    QStringList rader{QStringLiteral("Recept    ") + QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat),
                      QString()};
    for (const TReceptpost& p : poster)
        rader.append(exakt(p.Rubrik, 50) + QStringLiteral("   ") + exakt(p.Grupp1, 10) + QStringLiteral("   ") +
                     exakt(p.Grupp2, 10));
    QString fel;
    if (!textfil::skrivRader(QDir(m_arbetsmapp).filePath(QStringLiteral("receptutskrift.txt")), rader, &fel)) {
        m_dialoger.visaMeddelande(QStringLiteral("Kan inte skriva receptutskrift.txt: ") + fel, Dialoger::Ikon::Fel);
        return -1;
    }
    m_dialoger.visaMeddelande(QString::number(poster.size()) + texter().ReceptUtskrivna);
    return int(poster.size());
}
