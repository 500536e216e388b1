#include "Program.h"

#include "calc/Omrakna.h"
#include "fooddata/Livsmedelslistor.h"
#include "norms/Normtabell.h"
#include "norms/Standardnorm.h"

#include <QDate>
#include <QDir>
#include <QLocale>

Program::Program(const QString& arbetsmapp, Dialoger& dialoger, QObject* parent)
    : QObject(parent), m_arbetsmapp(QDir(arbetsmapp).absolutePath()), m_dialoger(dialoger),
      m_tabeller(std::make_unique<Tabellager>(m_arbetsmapp)), m_summor(std::make_unique<TSummor>())
{
    installningar.Startmapp = m_arbetsmapp;
    Maltidsnamn = {QStringLiteral("Frukost"),    QStringLiteral("Lunch"),      QStringLiteral("Middag"),
                   QStringLiteral("Mellanmål1"), QStringLiteral("Mellanmål2"), QStringLiteral("Mellanmål3"),
                   QStringLiteral("Mellanmål4"), QStringLiteral("Mellanmål5"), QStringLiteral("Mellanmål6")};
    MaltidsRubriker = {QStringLiteral("Frukost"),     QStringLiteral("Lunch"),       QStringLiteral("Middag"),
                       QStringLiteral("Mellanmål 1"), QStringLiteral("Mellanmål 2"), QStringLiteral("Mellanmål 3"),
                       QStringLiteral("Mellanmål 4"), QStringLiteral("Mellanmål 5"), QStringLiteral("Mellanmål 6")};
    MaltidsRubrik = installningar.FrukostLang;
    AktivNorm.Varden.fill(100.0f);
    datumrad = [] { return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat); };
    m_dabasTimer.setSingleShot(true);
    m_dabasTimer.setInterval(1000);
    connect(&m_dabasTimer, &QTimer::timeout, this, &Program::lasDabasLista);
}

Program::~Program()
{
    m_uppslag.reset(); // its statements must go before the connection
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
    inst.Startar = true;
    berakningsfil.clear();
    listor.dabasStatus = DabasStatus::EjLaddad;
    inst.DygnsNaringsamne = 16;
    inst.Alkoholfaktor = 2900;
    berakning.DagMed.fill(true);
    rattKlickstipsAktivt = true;

    LasLandskod(iArbetsmapp(QStringLiteral("country.txt")), inst);
    MaltidsRubrik = inst.FrukostLang;

    // The food lists, from the table store (created empty where a table file is missing).
    if (!m_tabeller->arOppen() && !m_tabeller->oppna(fel))
        return false;
    if (!OppnaNormtabell(*m_tabeller, fel))
        return false;
    if (!ByggLivsmedelslistor(*m_tabeller, listor, fel))
        return false;

    AktivNorm.Varden.fill(100.0f);

    if (auto lista = LasParfil(iArbetsmapp(QStringLiteral("favoriter.txt"))))
        favoriter = Sorterad(*lista);
    inst.Startmapp = m_arbetsmapp;
    LasSenasteFiler(iArbetsmapp(QStringLiteral("senasteFiler.txt")), senasteBerakningar);
    if (auto lista = LasParfil(iArbetsmapp(QStringLiteral("senaste.txt"))))
        senasteLivsmedel = Sorterad(*lista);
    LasWebbadresser(iArbetsmapp(QStringLiteral("webbadresser.txt")), inst);

    const NvKatalogResultat katalog = LasNvKatalog(iArbetsmapp(QStringLiteral("nvnamn.txt")), NvKatalog);
    if (!katalog.ok) {
        if (fel)
            *fel = katalog.fel;
        return false;
    }

    m_uppslag = std::make_unique<Livsmedelsuppslag>(*m_tabeller);

    RensaDokument();
    berakning.visning = Visning::Maltid;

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

void Program::SkapaNormfonster()
{
    InstalleraStartnorm(*this);
}

void Program::AvslutaStart()
{
    installningar.Startar = false;
    // The country letter chooses the food origin offered and the first language.
    const QString& land = installningar.Landskod;
    QString sokruta = QStringLiteral("Sök");
    if (land == u"S" || land == u"X") {
        sokfilter.Svensk = true;
        AktuelltSprak = 1;
    } else if (land == u"N") {
        sokfilter.Norsk = true;
        AktuelltSprak = 4;
    } else if (land == u"D") {
        sokfilter.Dansk = true;
        AktuelltSprak = 3;
    } else if (land == u"E") {
        sokfilter.Svensk = true;
        sokruta = QStringLiteral("Find");
        AktuelltSprak = 2;
    }
    // The language switch for AktuelltSprak joins here with the language texts.
    emit sokrutaText(sokruta);
    emit grupplistaAndrad();
    SokLivsmedel(QStringLiteral("banan"));
    Omrakna();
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

void Program::ValjHeldagsLage(bool heldag)
{
    installningar.HeldagsLage = heldag;
    Omrakna();
}

void Program::SattHuvudrubrik(const QString& rubrik)
{
    m_huvudrubrik = rubrik;
    emit huvudrubrikAndrad(rubrik);
}

void Program::Omrakna()
{
    SattHeldagsLage();
    BeraknaSummor({berakning, AktivNorm, installningar.Alkoholfaktor}, *m_summor);
    // During start-up the windows are still being made: they are first filled when start-up ends.
    if (!installningar.Startar)
        emit omraknad();
}

QString Program::Fonsterrubrik() const
{
    return Dokumenttitel + QStringLiteral("   ") + AktivNorm.Rubrik + QString(9, u' ') +
           QString::number(MaltidsKravKcal(), 'f', 0) + QStringLiteral(" kcal/") + Maltidsnamn[berakning.AktuellMaltid];
}

float Program::MaltidsKravKcal() const
{
    return AktivNorm.Varden[NV_ENERGI_KCAL] * installningar.Maltidsandel[berakning.AktuellMaltid];
}

bool Program::Avsluta()
{
    if (berakning.Andrad && !fragaOmSpara())
        return false;
    if (favoriter.antal() > 0)
        SparaParfil(iStartmapp(QStringLiteral("favoriter.txt")), favoriter);
    // Written under the name it is read by: file names are case-sensitive here.
    SparaSenasteFiler(iStartmapp(QStringLiteral("senasteFiler.txt")), senasteBerakningar);
    // The tables close when the state object ends, after the windows whose grids still use them.
    return true;
}

bool Program::fragaOmSpara()
{
    switch (m_dialoger.fragaJaNejAvbryt(SPARA_FRAGA)) {
    case Dialoger::Svar::Avbryt: return false;
    case Dialoger::Svar::Ja:
        // A save that did not happen (dialog cancelled, write failed) must not be followed by losing the work.
        return SparaBerakning();
    case Dialoger::Svar::Nej: return true;
    }
    return true;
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
    if (sokfilter.Dabas)
        SokLivsmedel(SenasteSokord); // the list just found, now with its DABAS section filled
}
