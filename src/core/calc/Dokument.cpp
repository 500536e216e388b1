// The document operations of the program state: reset, undo, clipboards, whole-day mode, grid.
#include "app/Program.h"


#include <QLocale>

void Program::RensaDokument()
{
    berakning.RensaRader();
    Dokumenttitel.clear();
    MaltidsRubrik = MaltidsRubriker[0];
    if (!installningar.Startar) {
        diabetes.rensaDagslistor();
        Anteckningar.clear();
        emit anteckningarAndrade();
    }
    SattHuvudrubrik(AktivNorm.Rubrik);
}

bool Program::NyBerakning()
{
    if (berakning.Andrad && !fragaOmSpara())
        return false;
    RensaDokument();
    return true;
}

void Program::NyBerakningKommando()
{
    if (NyBerakning())
        Omrakna();
}

void Program::Angra()
{
    berakning.Angra();
    Omrakna();
}

void Program::KopieraMaltid()
{
    berakning.KopieraMaltid();
    m_dialoger.visaMeddelande(QStringLiteral("Måltiden är nu lagrad och kan klistras in i en annan måltid."));
}

void Program::KlistraInMaltid()
{
    if (!berakning.MaltidsUrklippFinns()) {
        m_dialoger.visaMeddelande(QStringLiteral("Ingen måltid finns att kopiera"));
        return;
    }
    berakning.TaAngraKopia();
    berakning.KlistraInMaltid();
    Omrakna();
}

void Program::KopieraDag()
{
    berakning.KopieraDag();
    m_dialoger.visaMeddelande(QStringLiteral("Dagen är nu lagrad och kan klistras in i en annan dag."));
}

void Program::KlistraInDag()
{
    if (!berakning.DagsUrklippFinns()) {
        m_dialoger.visaMeddelande(QStringLiteral("Ingen dag finns att klistra in"));
        return;
    }
    const QString fraga =
        QStringLiteral("Hela dag %1 kommer nu att ersättas, är det ok?").arg(berakning.AktuellDag + 1);
    if (m_dialoger.fragaJaNej(fraga) == Dialoger::Svar::Nej)
        return;
    berakning.KlistraInDag();
    Omrakna();
}

void Program::SattHeldagsLage()
{
    if (installningar.HeldagsLage) {
        Maltidsnamn[0] = HELA_DAGEN;
        MaltidsRubrik = HELA_DAGEN;
        installningar.Maltidsandel = {1, 0, 0, 0, 0, 0, 0, 0, 0};
        berakning.AktuellMaltid = 0;
    } else {
        MaltidsandelarFranCeller(installningsceller, installningar);
    }
}

TGridrad Program::Gridrad(const TMaltidRad& rad)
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

QList<TGridrad> Program::VisaMaltid() const
{
    QList<TGridrad> rader(SISTA_RAD);
    for (int r = 1; r < ANTAL_RADER; ++r) {
        const TMaltidRad& rad = berakning.Rad(berakning.AktuellDag, berakning.AktuellMaltid, r);
        if (!rad.ArTom())
            rader[r - 1] = Gridrad(rad);
    }
    return rader;
}
