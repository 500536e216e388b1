#include "Program.h"

#include "fooddata/Livsmedelslistor.h"

#include <QDir>

Program::Program(const QString& arbetsmapp, Dialoger& dialoger, QObject* parent)
    : QObject(parent), m_arbetsmapp(QDir(arbetsmapp).absolutePath()), m_dialoger(dialoger),
      m_tabeller(std::make_unique<Tabellager>(m_arbetsmapp))
{
    installningar.Startmapp = m_arbetsmapp;
    m_dabasTimer.setSingleShot(true);
    m_dabasTimer.setInterval(1000);
    connect(&m_dabasTimer, &QTimer::timeout, this, &Program::lasDabasLista);
}

Program::~Program()
{
    m_uppslag.reset(); // its queries must go before the connection
    m_tabeller.reset();
}

QString Program::iArbetsmapp(const QString& filnamn) const
{
    return QDir(m_arbetsmapp).filePath(filnamn);
}

QString Program::iStartmapp(const QString& filnamn) const
{
    return QDir(installningar.Startmapp).filePath(filnamn);
}

bool Program::SkapaHuvudfonster(QString* fel)
{
    Installningar& inst = installningar;
    // Start values.
    inst.Startar = true;
    berakningsfil.clear();
    listor.dabasStatus = DabasStatus::EjLaddad;
    inst.DygnsNaringsamne = 16;
    inst.Alkoholfaktor = 2900;
    dagMed.fill(true);
    rattKlickstipsAktivt = true;

    LasLandskod(iArbetsmapp(QStringLiteral("country.txt")), inst);

    // The food lists, from the table store (created empty where a table file is missing).
    if (!m_tabeller->arOppen() && !m_tabeller->oppna(fel))
        return false;
    if (!ByggLivsmedelslistor(*m_tabeller, listor, fel))
        return false;

    AktivNorm.fill(100.0);

    if (auto lista = LasParfil(iArbetsmapp(QStringLiteral("favoriter.txt"))))
        favoriter = *lista;
    inst.Startmapp = m_arbetsmapp;
    LasSenasteFiler(iArbetsmapp(QStringLiteral("senasteFiler.txt")), senasteBerakningar);
    if (auto lista = LasParfil(iArbetsmapp(QStringLiteral("senaste.txt"))))
        senasteLivsmedel = *lista;

    const NvKatalogResultat katalog = LasNvKatalog(iArbetsmapp(QStringLiteral("nvnamn.txt")), NvKatalog);
    if (!katalog.ok) {
        if (fel)
            *fel = katalog.fel;
        return false;
    }

    m_uppslag = std::make_unique<Livsmedelsuppslag>(*m_tabeller);

    // The document reset ("Ny beräkning") joins here with the calculation document.
    Andrad = false;

    LasInitdir(iArbetsmapp(QStringLiteral("initdir.txt")), inst);
    inst.Redigeringslosenord = LasLosenordsfil(iArbetsmapp(QStringLiteral("losenord.txt")));
    inst.Underhallslosenord = LasLosenordsfil(iArbetsmapp(QStringLiteral("underhallslosenord.txt")));
    return true;
}

void Program::SkapaInstallningar()
{
    installningar.HeldagsLage = false;
    installningsceller = InstallningsCeller{};
    if (LasInstallningsfil(iArbetsmapp(QStringLiteral("matlund.para")), installningsceller))
        TillampaInstallningar();
    emit installningarAndrade();
}

void Program::AvslutaStart()
{
    installningar.Startar = false;
    // The language switch for the country's language and the first search for "banan" follow here.
}

void Program::TillampaInstallningar()
{
    TillampaInstallningsceller(installningsceller, installningar);
    Omrakna();
}

bool Program::Verkstall()
{
    TillampaInstallningar();
    QString fel;
    if (!SparaInstallningsfil(iArbetsmapp(QStringLiteral("matlund.para")), installningsceller, &fel)) {
        m_dialoger.visaMeddelande(QStringLiteral("Kan inte spara matlund.para: ") + fel, Dialoger::Ikon::Fel);
        return false;
    }
    return true;
}

void Program::SattHeldagsLage(bool heldag)
{
    installningar.HeldagsLage = heldag;
    Omrakna();
}

void Program::Omrakna()
{
    // The totals of the calculation are recomputed here; then every window refreshes once.
    if (installningar.Startar)
        return;
    emit omraknad();
}

bool Program::Avsluta()
{
    if (Andrad) {
        switch (m_dialoger.fragaJaNejAvbryt(SPARA_FRAGA)) {
        case Dialoger::Svar::Avbryt: return false;
        case Dialoger::Svar::Ja: break; // saving arrives with the calculation files
        case Dialoger::Svar::Nej: break;
        }
    }
    if (favoriter.antal() > 0)
        SparaParfil(iStartmapp(QStringLiteral("favoriter.txt")), favoriter);
    // Written under the name it is read by: file names are case-sensitive here.
    SparaSenasteFiler(iStartmapp(QStringLiteral("senasteFiler.txt")), senasteBerakningar);
    m_uppslag.reset();
    m_tabeller->stang();
    return true;
}

void Program::DabasKryssad()
{
    m_dialoger.visaMeddelande(DABAS_OBS);
    if (listor.dabasStatus != DabasStatus::EjLaddad)
        return;
    listor.dabasStatus = DabasStatus::Laddar;
    emit statusText(QStringLiteral("Wait while reading"));
    m_dabasTimer.start();
}

void Program::lasDabasLista()
{
    QString fel;
    const bool ok = ByggDabasLista(*m_tabeller, listor, [this](int antal) {
        if (antal % 250 == 0)
            emit statusText(QString::number(antal) + QStringLiteral(" products. Wait!!!"));
    }, &fel);
    if (!ok) {
        listor.dabasStatus = DabasStatus::EjLaddad;
        m_dialoger.visaMeddelande(fel, Dialoger::Ikon::Fel);
        return;
    }
    emit statusText(QString::number(listor.AntalDabas()) + QStringLiteral(" products. Wait!!!"));
    emit dabasLaddad();
}
