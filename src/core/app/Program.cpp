#include "Program.h"
#include "calc/Mangdanpassning.h"
#include "fooddata/import/Definitioner.h"
#include "fooddata/Kallor.h"

#include "calc/Omrakna.h"
#include "lang/Avslutningsfraga.h"
#include "surveys/Registrering.h"
#include "surveys/Statistik.h"
#include "fooddata/Livsmedelslistor.h"
#include "norms/Normtabell.h"
#include "norms/Personnormer.h"
#include "recipes/Kokbok.h"
#include "recipes/Naringsursprung.h"
#include "tables/Hushallsmatt.h"
#include "tables/Naringsinfo.h"
#include "tables/Standardvikter.h"
#include "tables/Tabellunderhall.h"
#include "tables/Topplista.h"

#include <QDir>

Program::Program(const QString& arbetsmapp, Dialoger& dialoger, QObject* parent)
    : QObject(parent), m_arbetsmapp(QDir(arbetsmapp).absolutePath()),
      m_sprakdialoger(dialoger, AktuelltSprak), m_dialoger(m_sprakdialoger),
      m_tabeller(std::make_unique<Tabellager>(m_arbetsmapp)),
      m_uppslag(std::make_unique<Livsmedelsuppslag>(*m_tabeller)), m_summor(ReserveraRader<TSummor>())
{
    installningar.Startmapp = m_arbetsmapp;
    texter.Maltidsnamn = {QStringLiteral("Frukost"),    QStringLiteral("Lunch"),      QStringLiteral("Middag"),
                          QStringLiteral("Mellanmål1"), QStringLiteral("Mellanmål2"), QStringLiteral("Mellanmål3"),
                          QStringLiteral("Mellanmål4"), QStringLiteral("Mellanmål5"), QStringLiteral("Mellanmål6")};
    texter.MaltidsRubriker = {QStringLiteral("Frukost"),     QStringLiteral("Lunch"),       QStringLiteral("Middag"),
                              QStringLiteral("Mellanmål 1"), QStringLiteral("Mellanmål 2"), QStringLiteral("Mellanmål 3"),
                              QStringLiteral("Mellanmål 4"), QStringLiteral("Mellanmål 5"), QStringLiteral("Mellanmål 6")};
    texter.MaltidsRubrik = installningar.FrukostLang;
    AktivNorm.Varden.fill(100.0f);

    // Each subsystem gets the parts of the state it works on and a way to ask for the recalculation.
    auto omrakna = [this] { Omrakna(); };
    auto sattHuvudrubrik = [this](const QString& rubrik) { SattHuvudrubrik(rubrik); };
    m_dokument = std::make_unique<Dokument>(
        Dokument::Delar{berakning, texter, diabetes, installningar, installningsceller, AktivNorm, m_dialoger,
                        AktuelltSprak}, omrakna,
        sattHuvudrubrik, [this] { return m_berakningsfiler->FragaOmSpara(); });
    m_sokning = std::make_unique<Sokning>(
        Sokning::Delar{listor, picklistor, berakning, texter, installningar, *m_tabeller, *m_uppslag, m_dialoger,
                       spraktexter},
        omrakna);
    m_berakningsfiler = std::make_unique<Berakningsfiler>(
        Berakningsfiler::Delar{berakning, texter, diabetes, picklistor, AktivNorm, installningar, installningsceller,
                               *m_uppslag, *m_dokument, m_dialoger, spraktexter},
        omrakna, sattHuvudrubrik);
    m_redigering = std::make_unique<Maltidsredigering>(
        Maltidsredigering::Delar{berakning, picklistor, *m_uppslag, *m_berakningsfiler, AktuelltSprak, m_dialoger,
                                 spraktexter},
        omrakna);
    m_mangdanpassning = std::make_unique<Mangdanpassning>(
        Mangdanpassning::Delar{berakning, AktivNorm, NvKatalog, installningar.Maltidsandel}, omrakna);
    m_visningsval =
        std::make_unique<Visningsval>(Visningsval::Delar{berakning, NvKatalog, installningar, m_arbetsmapp}, omrakna);
    m_standardnorm = std::make_unique<Standardnorm>(
        Standardnorm::Delar{*m_tabeller, AktivNorm, installningar, installningsceller, m_dialoger}, omrakna,
        sattHuvudrubrik);
    m_statistik = std::make_unique<Statistik>(Statistik::Delar{berakning, diabetes, installningar, texter, *m_summor,
                                                               NvKatalog, *m_uppslag, *m_dokument, spraktexter},
                                              omrakna);
    m_registrering = std::make_unique<Registrering>(
        Registrering::Delar{NvKatalog, *m_uppslag, installningar, m_dialoger}, omrakna);
    m_aterstallning = std::make_unique<Aterstallning>(
        Aterstallning::Delar{berakning, diabetes, installningar, installningsceller, AktivNorm, texter, *m_uppslag,
                             *m_dokument, m_dialoger, m_berakningsfiler->kompanjonsfiler},
        m_arbetsmapp, omrakna);
    connect(m_aterstallning.get(), &Aterstallning::installningarAndrade, this, &Program::installningarAndrade);
    // Every change ends in a recalculation; a save ends in a new title.
    connect(this, &Program::omraknad, m_aterstallning.get(), &Aterstallning::BerakningAndrad);
    connect(this, &Program::huvudrubrikAndrad, m_aterstallning.get(), &Aterstallning::BerakningAndrad);
    m_diabetesstod = std::make_unique<Diabetesstod>(diabetes, berakning, *m_summor, installningar, NvKatalog, omrakna);
    m_ketogen = std::make_unique<Ketogenkost>(TKetogenKopplingar{
        AktivNorm, NormForslag, installningar, installningsceller, NvKatalog, m_dialoger,
        [this](int grupp) {
            auto rad = HamtaNormrad(*m_tabeller, grupp);
            return rad ? rad : ForstaNormrad(*m_tabeller);
        },
        omrakna, sattHuvudrubrik, [this] { emit installningarAndrade(); }});
    // A ketogenic calculation reopened installs its norm and meal shares again, with or without the file.
    m_berakningsfiler->kompanjonsfiler.append(
        {normtyp::KETOGEN, QStringLiteral(".ketogen"), [this](const QString& fil, QString* fel) { return m_ketogen->SparaKetogen(fil, fel); },
         [this](const QString& fil, bool finns) {
             if (finns && m_ketogen->LasKetogen(fil)) {
                 m_ketogen->InstalleraKetogen();
                 return;
             }
             // What the window holds is another calculation's: this one keeps the norm it was saved
             // with. Without a file the meal shares are spread as before (the empty proposal installs
             // nothing); a file that cannot be taken leaves them too.
             m_ketogen->Aterstall(fil);
             if (!finns)
                 m_ketogen->InstalleraKetogen();
         }});
    m_utskrivare = std::make_unique<Utskrivare>(
        TUtskriftsdata{berakning, *m_summor, AktivNorm, NvKatalog, installningar.Maltidsandel,
                       installningar.IdealEnergi, texter.Maltidsnamn, texter.Anteckningar},
        installningar, m_dialoger);
    TReceptkopplingar recept;
    recept.omrakna = omrakna;
    recept.rensaDokument = [this] { m_dokument->RensaDokument(); };
    recept.tomLivslista = [this] {
        picklistor.livslista = TPicklista{};
        picklistor.livslistaVal = -1;
        emit m_sokning->livslistaAndrad();
    };
    recept.gridPosition = [this](int rad, int kolumn) { emit m_redigering->gridPosition(rad, kolumn); };
    recept.sprak = [this] { return AktuelltSprak; };
    recept.texter = &spraktexter;
    m_recept = std::make_unique<Receptregister>(*m_tabeller, *m_uppslag, listor, berakning, *m_summor, m_dialoger,
                                                recept);
    // The printed recipe goes through the printing subsystem: preview, PDF or Word.
    m_recept->receptutskrift = [this](const TReceptutskrift& u, Receptenhet enhet) {
        return m_utskrivare->SkrivRecept(u, enhet);
    };
    m_kokbok = std::make_unique<Kokbok>(*m_recept, berakning, m_dialoger, m_arbetsmapp,
                                        TKokbokkopplingar{[this] { return m_dokument->NyBerakning(); },
                                                          [this] { return m_berakningsfiler->FragaOmSpara(); },
                                                          omrakna, &spraktexter});
    // A recipe picked in the food list loads its rows; a new calculation empties the recipe window.
    m_redigering->laddaRecept = [this](const QString& nyckel) { return m_recept->LaddaRecept(nyckel); };
    m_dokument->rensaRecepteditor = [this] {
        m_recept->RensaEditor();
        m_kokbok->BerakningenRensad();
    };
    // Whatever replaces the calculation asks about the cookbook's unsaved recipe first.
    m_dokument->sidoarbete.append([this] { return m_kokbok->SlappRecept(); });
    connect(m_berakningsfiler.get(), &Berakningsfiler::installningarAndrade, this, &Program::installningarAndrade);
    connect(m_standardnorm.get(), &Standardnorm::installningarAndrade, this, &Program::installningarAndrade);
    m_tabellunderhall = std::make_unique<Tabellunderhall>(
        Tabellunderhall::Delar{*m_tabeller, *m_uppslag, listor, installningar, NvKatalog, m_dialoger, &spraktexter});
    m_naringsinfo = std::make_unique<Naringsinfo>(*m_uppslag, NvKatalog, installningar, m_dialoger);
    // The remark is kept in Swedish, its parts separated by "; ": shown in the program's language.
    m_naringsinfo->anmarkning = [this](const QString& kod) {
        QStringList delar = Importanmarkning(*m_tabeller, kod).split(QStringLiteral("; "));
        for (QString& del : delar)
            del = OversattMeddelande(del, AktuelltSprak);
        return delar.join(QStringLiteral("; "));
    };
    m_naringsinfo->harledningar = [this](const QString& kod) {
        QVector<std::pair<NvIndex, QString>> texter;
        for (const auto& [nv, regel] : Harledningar(*m_tabeller, kod))
            if (ArHarledning(regel))
                texter.append({nv, Harledningstext(Harledning(regel), AktuelltSprak)});
        return texter;
    };
    m_topplista = std::make_unique<Topplista>(*m_tabeller, NvKatalog, m_dialoger);
    m_standardvikter = std::make_unique<Standardvikter>(*m_tabeller, m_dialoger);
    m_hushallsmatt = std::make_unique<Hushallsmatt>();
    m_personnormer = std::make_unique<Personnormer>(Normkoppling{
        AktivNorm, NormForslag, *m_tabeller, m_dialoger, installningar, installningsceller, NvKatalog, omrakna,
        sattHuvudrubrik, [this] { emit installningarAndrade(); }, [this] { berakning.Andrad = true; }, &spraktexter,
        [this] { return AktuelltSprak; }});
    // The person norms' companion files; Personnormer picks the file by the active norm's kind.
    for (const auto& [typ, andelse] : {std::pair{normtyp::AKTIV, ".akt"}, std::pair{normtyp::EGEN, ".enorm"},
                                       std::pair{normtyp::HARRIS, ".harris"}, std::pair{normtyp::PERSON, ".pers"},
                                       std::pair{normtyp::KGKROPPSVIKT, ".kropp"}})
        m_berakningsfiler->kompanjonsfiler.append(
            {typ, QLatin1String(andelse), [this](const QString& fil, QString* fel) { return m_personnormer->SparaKompanjon(fil, fel); },
             [this](const QString& fil, bool) { m_personnormer->LasKompanjon(fil); }});
    m_ursprung = std::make_unique<Naringsursprung>(Naringsursprung::Delar{berakning, *m_summor, NvKatalog, &spraktexter});
    m_livsmedelsgrupper =
        std::make_unique<Livsmedelsgrupper>(Livsmedelsgrupper::Delar{berakning, *m_summor, listor, &spraktexter});
    m_tipstexter = std::make_unique<Tipstexter>(iArbetsmapp(QStringLiteral("info.txt")), m_dialoger);
    // After a language switch the lists and headings that carry language texts are made again.
    m_sprakbyte = std::make_unique<Sprakbyte>(
        Sprakbyte::Delar{spraktexter, AktuelltSprak, Sprakord, installningar, texter, m_dialoger, NvKatalog}, [this] {
            if (installningar.Startar)
                return;
            // The heading of the meal shown, in the new language (meal 0 keeps the country's long name
            // as after a reset).
            const int maltid = berakning.AktuellMaltid;
            texter.MaltidsRubrik = installningar.HeldagsLage ? texter.HelaDagen
                                   : maltid == 0 && !installningar.FrukostLang.isEmpty()
                                       ? installningar.FrukostLang
                                       : texter.MaltidsRubriker[maltid];
            m_sokning->SprakValt(AktuelltSprak);
            emit m_sokning->grupplistaAndrad();
            // A food list found by a search gets its section lines in the new language.
            if (!picklistor.VisarFavoriter && !m_sokning->SenasteSokord.isEmpty())
                m_sokning->SokLivsmedel(m_sokning->SenasteSokord, picklistor.livslistaVal);
            Omrakna();
        });
}

Program::~Program()
{
    m_sprakbyte.reset();
    m_tipstexter.reset();
    m_livsmedelsgrupper.reset();
    m_ursprung.reset();
    m_aterstallning.reset();
    m_tabellunderhall.reset(); // its grids' models use the table connection
    m_ketogen.reset();
    m_diabetesstod.reset();
    m_utskrivare.reset();
    m_kokbok.reset();
    m_recept.reset();
    m_statistik.reset();
    m_registrering.reset();
    m_standardnorm.reset();
    m_visningsval.reset();
    m_mangdanpassning.reset();
    m_redigering.reset();
    m_berakningsfiler.reset();
    m_sokning.reset();
    m_dokument.reset();
    m_personnormer.reset();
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
    return skapaStart(fel, true);
}

bool Program::SkapaUtanListor(QString* fel)
{
    return skapaStart(fel, false);
}

bool Program::skapaStart(QString* fel, bool medListor)
{
    Installningar& inst = installningar;
    inst.Startar = true;
    m_berakningsfiler->berakningsfil.clear();
    listor.dabasStatus = DabasStatus::EjLaddad;
    inst.DygnsNaringsamne = 16;
    inst.Alkoholfaktor = 2900;
    berakning.DagMed.fill(true);
    m_redigering->rattKlickstipsAktivt = true;

    LasLandskod(iArbetsmapp(QStringLiteral("country.txt")), inst);
    texter.MaltidsRubrik = inst.FrukostLang;

    // The food lists, from the table store (created empty where a table file is missing).
    if (!m_tabeller->arOppen() && !m_tabeller->oppna(fel))
        return false;
    // A damaged row of a delivered table is left out (or read as no value) and named, once, here.
    QStringList tabellvarningar;
    if (!OppnaNormtabell(*m_tabeller, fel, &tabellvarningar))
        return false;
    if (medListor) {
        if (!ByggLivsmedelslistor(*m_tabeller, listor, fel))
            return false;
        // A synonym file the user broke loses only its broken lines; the search works without them.
        listor.synonymer = LasSynonymer(m_arbetsmapp, &tabellvarningar);
    }
    if (!tabellvarningar.isEmpty())
        m_dialoger.visaMeddelande(TabellraderText(spraktexter, tabellvarningar), Dialoger::Ikon::Varning);
    if (medListor && !m_recept->ByggReceptlistor(fel))
        return false;

    AktivNorm.Varden.fill(100.0f);

    if (medListor) {
        if (auto lista = LasParfil(iArbetsmapp(QStringLiteral("favoriter.txt"))))
            picklistor.favoriter = Sorterad(*lista);
    }
    inst.Startmapp = m_arbetsmapp;
    if (medListor) {
        LasSenasteFiler(iArbetsmapp(QStringLiteral("senasteFiler.txt")), m_berakningsfiler->senasteBerakningar);
        if (auto lista = LasParfil(iArbetsmapp(QStringLiteral("senaste.txt"))))
            picklistor.senasteLivsmedel = Sorterad(*lista);
    }
    LasWebbadresser(iArbetsmapp(QStringLiteral("webbadresser.txt")), inst);

    const NvKatalogResultat katalog = LasNvKatalog(iArbetsmapp(QStringLiteral("nvnamn.txt")), NvKatalog);
    if (!katalog.ok) {
        if (fel)
            *fel = katalog.fel;
        return false;
    }

    m_dokument->RensaDokument();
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
    m_standardnorm->InstalleraStartnorm();
}

void Program::SkapaStartlage()
{
    SkapaNormfonster();
    m_visningsval->LasStartval();
    SkapaInstallningar();
}

void Program::AvslutaStart()
{
    installningar.Startar = false;
    // The country letter chooses the food origin offered and the first language.
    const QString& land = installningar.Landskod;
    TSokfilter& sokfilter = m_sokning->sokfilter;
    QString sokruta = QStringLiteral("Sök");
    int sprak = SVENSKA;
    if (land == u"S" || land == u"X") {
        sokfilter.Svensk = true;
    } else if (land == u"N") {
        sokfilter.Norsk = true;
        sprak = NORSKA;
    } else if (land == u"D") {
        sokfilter.Dansk = true;
        sprak = DANSKA;
    } else if (land == u"E") {
        sokfilter.Svensk = true;
        sokruta = QStringLiteral("Find");
        sprak = ENGELSKA;
    }
    emit m_sokning->sokrutaText(sokruta);
    // Without sprak.skv the start goes on in Swedish, without the first search.
    const bool sprakfil = m_sprakbyte->ByteSprak(::Sprakord(sprak)) != TSprakfilResultat::Fel::Fil;
    emit m_sokning->grupplistaAndrad();
    if (sprakfil)
        m_sokning->SokLivsmedel(QStringLiteral("banan"));
    Omrakna();
    // The lists and the first search have read what the start needs from the tables.
    m_tabeller->lamnaTillbakaCache();
    m_aterstallning->ErbjudVidStart();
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
    m_dokument->SattHeldagsLage();
    BeraknaSummor({berakning, AktivNorm, installningar.Alkoholfaktor}, *m_summor);
    // During start-up the windows are still being made: they are first filled when start-up ends.
    if (!installningar.Startar)
        emit omraknad();
}

QString Program::Fonsterrubrik() const
{
    return texter.Dokumenttitel + QStringLiteral("   ") + AktivNorm.Rubrik + QString(9, u' ') +
           QString::number(MaltidsKravKcal(), 'f', 0) + QStringLiteral(" kcal/") +
           texter.Maltidsnamn[berakning.AktuellMaltid];
}

float Program::MaltidsKravKcal() const
{
    return AktivNorm.Varden[NV_ENERGI_KCAL] * installningar.Maltidsandel[berakning.AktuellMaltid];
}

bool Program::Avsluta()
{
    // Every kind of unsaved work is asked about before anything is written or closed: the cookbook's
    // recipe, the calculation, the registration. A Cancel to any keeps the program open as it was.
    if (!m_kokbok->SlappRecept())
        return false;
    if (berakning.Andrad) {
        // As before a new calculation, but the question says that the program closes.
        switch (m_dialoger.fragaJaNejAvbryt(AvslutningsFraga(AktuelltSprak))) {
        case Dialoger::Svar::Avbryt: return false;
        case Dialoger::Svar::Ja:
            if (!m_berakningsfiler->SparaBerakning())
                return false;
            break;
        case Dialoger::Svar::Nej: break;
        }
    }
    if (!m_registrering->SlappRegistrering(RegistreringAvslutningsFraga(AktuelltSprak)))
        return false;
    if (picklistor.favoriter.antal() > 0)
        SparaParfil(iStartmapp(QStringLiteral("favoriter.txt")), picklistor.favoriter);
    // Written under the name it is read by: file names are case-sensitive here.
    SparaSenasteFiler(iStartmapp(QStringLiteral("senasteFiler.txt")), m_berakningsfiler->senasteBerakningar);
    // The tables close when the state object ends, after the windows whose grids still use them.
    return true;
}

TResultatdata Program::resultat() const
{
    return {berakning, *m_summor, NvKatalog, installningar, AktivNorm, texter, spraktexter};
}
