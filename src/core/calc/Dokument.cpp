// The document operations: reset, undo, clipboards, whole-day mode, grid.
#include "Dokument.h"

#include <QLocale>

Dokument::Dokument(const Delar& delar, std::function<void()> omrakna,
                   std::function<void(const QString&)> sattHuvudrubrik, std::function<bool()> fragaOmSpara)
    : m_(delar), m_omrakna(std::move(omrakna)), m_sattHuvudrubrik(std::move(sattHuvudrubrik)),
      m_fragaOmSpara(std::move(fragaOmSpara))
{
}

void Dokument::RensaDokument()
{
    m_.berakning.RensaRader();
    m_.texter.Dokumenttitel.clear();
    m_.texter.Dokumentfil.clear();
    // The heading of meal 0 is the country's long breakfast name ("Morgenmad", "Breakfast") until a
    // meal button is pressed.
    m_.texter.MaltidsRubrik =
        m_.installningar.FrukostLang.isEmpty() ? m_.texter.MaltidsRubriker[0] : m_.installningar.FrukostLang;
    if (!m_.installningar.Startar) {
        m_.diabetes.rensaDagslistor();
        m_.texter.Anteckningar.clear();
        emit anteckningarAndrade();
        if (rensaRecepteditor)
            rensaRecepteditor();
    }
    m_sattHuvudrubrik(m_.norm.Rubrik);
}

bool Dokument::NyBerakning()
{
    if (m_.berakning.Andrad && !m_fragaOmSpara())
        return false;
    RensaDokument();
    return true;
}

void Dokument::NyBerakningKommando()
{
    if (NyBerakning())
        m_omrakna();
}

void Dokument::Angra()
{
    m_.berakning.Angra();
    m_omrakna();
}

void Dokument::KopieraMaltid()
{
    m_.berakning.KopieraMaltid();
    m_.dialoger.visaMeddelande(QStringLiteral("Måltiden är nu lagrad och kan klistras in i en annan måltid."));
}

void Dokument::KlistraInMaltid()
{
    TBerakning& berakning = m_.berakning;
    if (!berakning.MaltidsUrklippFinns()) {
        m_.dialoger.visaMeddelande(QStringLiteral("Ingen måltid finns att kopiera"));
        return;
    }
    berakning.TaAngraKopia();
    berakning.KlistraInMaltid();
    m_omrakna();
}

void Dokument::KopieraDag()
{
    m_.berakning.KopieraDag();
    m_.dialoger.visaMeddelande(QStringLiteral("Dagen är nu lagrad och kan klistras in i en annan dag."));
}

void Dokument::KlistraInDag()
{
    TBerakning& berakning = m_.berakning;
    if (!berakning.DagsUrklippFinns()) {
        m_.dialoger.visaMeddelande(QStringLiteral("Ingen dag finns att klistra in"));
        return;
    }
    const QString fraga =
        QStringLiteral("Hela dag %1 kommer nu att ersättas, är det ok?").arg(berakning.AktuellDag + 1);
    if (m_.dialoger.fragaJaNej(fraga) == Dialoger::Svar::Nej)
        return;
    berakning.KlistraInDag();
    m_omrakna();
}

void Dokument::SattHeldagsLage()
{
    Installningar& installningar = m_.installningar;
    if (installningar.HeldagsLage) {
        m_.texter.Maltidsnamn[0] = m_.texter.HelaDagen;
        m_.texter.MaltidsRubrik = m_.texter.HelaDagen;
        installningar.Maltidsandel = {1, 0, 0, 0, 0, 0, 0, 0, 0};
        m_.berakning.AktuellMaltid = 0;
    } else {
        MaltidsandelarFranCeller(m_.installningsceller, installningar);
    }
}

TGridrad Gridrad(const TMaltidRad& rad)
{
    const QLocale lokal;
    TGridrad celler;
    celler[0] = rad.Namn.text();
    const float antal = rad.Antal();
    celler[1] = rad.Portionsvikt <= 0.01f || antal <= 0.01f ? QStringLiteral("-") : lokal.toString(antal, 'f', 1);
    celler[2] = rad.Enhet.text();
    if (rad.Gram <= 0.01f)
        celler[3] = QStringLiteral("-");
    else
        celler[3] = lokal.toString(rad.Gram, 'f', rad.Gram <= 9.9f ? 1 : 0);
    celler[4] = rad.Klockslag.text();
    return celler;
}

QList<TGridrad> Dokument::VisaMaltid() const
{
    const TBerakning& berakning = m_.berakning;
    QList<TGridrad> rader(SISTA_RAD);
    for (int r = 1; r < ANTAL_RADER; ++r) {
        const TMaltidRad& rad = berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, r);
        if (!rad.ArTom())
            rader[r - 1] = Gridrad(rad);
    }
    return rader;
}
