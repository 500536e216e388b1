#pragma once

#include "base/Dialoger.h"
#include "base/Installningar.h"
#include "base/Installningsfil.h"
#include "base/Installningsfiler.h"
#include "calc/Berakningsfiler.h"
#include "calc/Dokument.h"
#include "calc/Aterstallning.h"
#include "calc/Dokumenttexter.h"
#include "calc/Maltidsredigering.h"
#include "calc/Picklistor.h"
#include "calc/Resultat.h"
#include "calc/Sokning.h"
#include "calc/TBerakning.h"
#include "calc/TSummor.h"
#include "calc/Visningsval.h"
#include "diabetes/Diabetesstod.h"
#include "diabetes/Ketogenkost.h"
#include "diabetes/TDiabetesdata.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/NvKatalog.h"
#include "fooddata/TLivsmedelLista.h"
#include "fooddata/Tabellager.h"
#include "lang/Sprakbyte.h"
#include "lang/Sprakdialoger.h"
#include "lang/Spraktexter.h"
#include "norms/Standardnorm.h"
#include "norms/TNorm.h"
#include "output/Livsmedelsgrupper.h"
#include "output/Tipstexter.h"
#include "output/Utskrivare.h"

#include <QObject>
#include <array>
#include <memory>

class Mangdanpassning;
class Personnormer;
class Registrering;
class Statistik;
class Tabellunderhall;
class Naringsinfo;
class Topplista;
class Standardvikter;
class Hushallsmatt;
class Kokbok;
class Receptregister;
class Naringsursprung;

// The one program state object: everything that is program-wide lives here, with the start-up and
// the one recalculation. It makes one object of each subsystem, gives it the parts of the state it
// works on, and hands it to the windows. It is created by the start-up, handed to every window by
// reference, and alive until the program ends.
class Program : public QObject {
    Q_OBJECT
public:
    Program(const QString& arbetsmapp, Dialoger& dialoger, QObject* parent = nullptr);
    ~Program() override;

    Dialoger& dialoger() { return m_dialoger; }
    QString arbetsmapp() const { return m_arbetsmapp; }
    QString iArbetsmapp(const QString& filnamn) const;
    QString iStartmapp(const QString& filnamn) const;

    // The groundwork of the main window's creation, in the specified order. False with a message
    // text when start-up cannot go on (the catalogue or a table cannot be read).
    bool SkapaHuvudfonster(QString* fel);
    // The same without the food lists, synonyms, recipe lists and pick lists: what a command that only
    // looks foods up by code needs (a statistics run), at a fraction of the time and memory.
    bool SkapaUtanListor(QString* fel);
    // The settings window's creation: its grids from matlund.para, applied.
    void SkapaInstallningar();
    // The norm window's creation: the start norm.
    void SkapaNormfonster();
    // What the norm, nutrient-choice and settings windows' creation did for the whole program, in that
    // order: the start norm, the nutrients chosen, the settings. The windows themselves are made when
    // first opened, and a start without windows needs the same.
    void SkapaStartlage();
    // The end of start-up, when the last window has been created.
    void AvslutaStart();

    // "Verkställ" of the settings window: apply the grids, recalculate, then rewrite matlund.para.
    bool Verkstall();
    void TillampaInstallningar();
    // The settings' radio group "Ska dagen delas upp i måltider?".
    void ValjHeldagsLage(bool heldag);

    // The one recalculation. It notifies every window once through omraknad().
    void Omrakna();
    const TSummor& summor() const { return *m_summor; }
    // What the result views are computed from.
    TResultatdata resultat() const;
    // Requirement of the current meal in kcal.
    float MaltidsKravKcal() const;

    // The main window's title.
    void SattHuvudrubrik(const QString& rubrik);
    // The caption after a recalculation: document title, the norm's caption, the meal's kcal.
    QString Fonsterrubrik() const;
    const QString& huvudrubrik() const { return m_huvudrubrik; }

    // Closing the main window. False when the user cancels.
    bool Avsluta();

    Installningar installningar;
    InstallningsCeller installningsceller;
    TNvKatalog NvKatalog;
    Livsmedelslistor listor;
    TBerakning berakning;
    TDokumenttexter texter;
    TNorm AktivNorm;
    std::array<float, ANTAL_NV> NormForslag{};
    TDiabetesdata diabetes;
    TVisningslage visningslage;
    TPicklistor picklistor;
    int AktuelltSprak = 1; // 1 Swedish, 2 English, 3 Danish, 4 Norwegian
    QString Sprakord = QStringLiteral("svenska");
    Spraktexter spraktexter; // the current language's texts of messages, questions and headings

    Tabellager& tabeller() { return *m_tabeller; }
    Livsmedelsuppslag& uppslag() { return *m_uppslag; }
    // The norm producers for one person and their companion files.
    Personnormer& personnormer() { return *m_personnormer; }

    // The subsystems.
    Dokument& dokument() { return *m_dokument; }
    Sokning& sokning() { return *m_sokning; }
    Maltidsredigering& redigering() { return *m_redigering; }
    Mangdanpassning& mangdanpassning() { return *m_mangdanpassning; }
    Berakningsfiler& berakningsfiler() { return *m_berakningsfiler; }
    Visningsval& visningsval() { return *m_visningsval; }
    Standardnorm& standardnorm() { return *m_standardnorm; }
    Statistik& statistik() { return *m_statistik; }
    Registrering& registrering() { return *m_registrering; }
    Aterstallning& aterstallning() { return *m_aterstallning; }
    Diabetesstod& diabetesstod() { return *m_diabetesstod; }
    Ketogenkost& ketogen() { return *m_ketogen; }
    Utskrivare& utskrivare() { return *m_utskrivare; }
    Receptregister& recept() { return *m_recept; }
    Kokbok& kokbok() { return *m_kokbok; }
    Naringsursprung& ursprung() { return *m_ursprung; }
    Livsmedelsgrupper& livsmedelsgrupper() { return *m_livsmedelsgrupper; }
    Tipstexter& tipstexter() { return *m_tipstexter; }
    // Food table maintenance and views.
    Tabellunderhall& tabellunderhall() { return *m_tabellunderhall; }
    Naringsinfo& naringsinfo() { return *m_naringsinfo; }
    Topplista& topplista() { return *m_topplista; }
    Standardvikter& standardvikter() { return *m_standardvikter; }
    Hushallsmatt& hushallsmatt() { return *m_hushallsmatt; }
    Sprakbyte& sprakbyte() { return *m_sprakbyte; }

signals:
    void omraknad();
    void installningarAndrade();
    void huvudrubrikAndrad(const QString& rubrik);

private:
    bool skapaStart(QString* fel, bool listor);
    QString m_arbetsmapp;
    // Every subsystem's messages go through here, so that they are shown in the current language.
    Sprakdialoger m_sprakdialoger;
    Dialoger& m_dialoger;
    std::unique_ptr<Tabellager> m_tabeller;
    std::unique_ptr<Livsmedelsuppslag> m_uppslag;
    Radminne<TSummor> m_summor; // its per-row part costs memory only for the rows in use
    std::unique_ptr<Personnormer> m_personnormer;
    QString m_huvudrubrik;

    std::unique_ptr<Dokument> m_dokument;
    std::unique_ptr<Sokning> m_sokning;
    std::unique_ptr<Berakningsfiler> m_berakningsfiler;
    std::unique_ptr<Maltidsredigering> m_redigering;
    std::unique_ptr<Mangdanpassning> m_mangdanpassning;
    std::unique_ptr<Visningsval> m_visningsval;
    std::unique_ptr<Standardnorm> m_standardnorm;
    std::unique_ptr<Statistik> m_statistik;
    std::unique_ptr<Registrering> m_registrering;
    std::unique_ptr<Aterstallning> m_aterstallning;
    std::unique_ptr<Diabetesstod> m_diabetesstod;
    std::unique_ptr<Ketogenkost> m_ketogen;
    std::unique_ptr<Utskrivare> m_utskrivare;
    std::unique_ptr<Receptregister> m_recept;
    std::unique_ptr<Kokbok> m_kokbok;
    std::unique_ptr<Naringsursprung> m_ursprung;
    std::unique_ptr<Livsmedelsgrupper> m_livsmedelsgrupper;
    std::unique_ptr<Tipstexter> m_tipstexter;
    std::unique_ptr<Tabellunderhall> m_tabellunderhall;
    std::unique_ptr<Naringsinfo> m_naringsinfo;
    std::unique_ptr<Topplista> m_topplista;
    std::unique_ptr<Standardvikter> m_standardvikter;
    std::unique_ptr<Hushallsmatt> m_hushallsmatt;
    std::unique_ptr<Sprakbyte> m_sprakbyte;
};
