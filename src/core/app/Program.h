#pragma once

#include "Dialoger.h"
#include "Installningar.h"
#include "Installningsfil.h"
#include "Installningsfiler.h"
#include "calc/Livsmedelssok.h"
#include "calc/Picklistor.h"
#include "calc/Resultat.h"
#include "calc/TBerakning.h"
#include "calc/TSummor.h"
#include "diabetes/TDiabetesdata.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/NvKatalog.h"
#include "fooddata/TLivsmedelLista.h"
#include "fooddata/Tabellager.h"
#include "norms/TNorm.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>

// Where an action leaves the keyboard focus in the main window.
enum class Fokus { Sokruta, Livslista, Grid };

// The cells of one meal-grid row as the user sees them: name, count, unit, grams, clock time.
using TGridrad = std::array<QString, 5>;

// The one program state object: everything that is program-wide lives here. It is created by the
// start-up, handed to every window by reference, and alive until the program ends.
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
    // The settings window's creation: its grids from matlund.para, applied.
    void SkapaInstallningar();
    // The norm window's creation: the start norm.
    void SkapaNormfonster();
    // The end of start-up, when the last window has been created.
    void AvslutaStart();

    // "Verkställ" of the settings window: apply the grids, recalculate, then rewrite matlund.para.
    bool Verkstall();
    void TillampaInstallningar();
    // The settings' radio group "Ska dagen delas upp i måltider?".
    void ValjHeldagsLage(bool heldag);

    // The calculation document.
    void RensaDokument();
    // The save question when modified, then the reset. False after Cancel.
    bool NyBerakning();
    // The menu command: NyBerakning, then a recalculation.
    void NyBerakningKommando();
    void Angra();
    void KopieraMaltid();
    void KlistraInMaltid();
    void KopieraDag();
    void KlistraInDag();
    // Applies whole-day mode to the meal shares, meal 0 and the current meal.
    void SattHeldagsLage();
    // Rows 1..199 of the current meal as grid cells.
    QList<TGridrad> VisaMaltid() const;
    static TGridrad Gridrad(const TMaltidRad& rad);

    // The nutrient selection: read at the selection window's creation, written by its "OK".
    QString nvValFil() const;
    void LasStartval();
    void SparaNvValOchOmrakna();
    // The view buttons "Måltid", "Dag", "Dagar".
    void ValjVisning(Visning visning);

    // The one recalculation. It notifies every window once through omraknad().
    void Omrakna();
    const TSummor& summor() const { return *m_summor; }
    // Requirement of the current meal in kcal.
    float MaltidsKravKcal() const;

    // The main window's title.
    void SattHuvudrubrik(const QString& rubrik);
    // The caption after a recalculation: document title, the norm's caption, the meal's kcal.
    QString Fonsterrubrik() const;
    const QString& huvudrubrik() const { return m_huvudrubrik; }

    // Closing the main window. False when the user cancels.
    bool Avsluta();


    // Food search and pick lists. The food list (ListBoxLivs with its hidden twin) is `livslista`.
    // The food list by a text search; val is the line then selected (-1: none).
    int SokLivsmedel(const QString& text, int val = -1);
    void SokIgen(const QString& sokruta);
    QStringList FyllGrupplista() const;
    void SokGrupp(const QString& grupp);
    void VisaLista(const TPicklista& lista);
    void VisaFavoriter();
    void VisaSenaste();
    // A meal button pressed; the pick list first when it is the current meal's button.
    void ValjMaltid(int maltid);
    void ValjDag(int dag);
    void SattKontextrad(int rad);
    void LaggTillFavorit();
    void TaBortFavorit();
    void VaxlaUtgatt(const QString& sokruta);
    void SokPaNamn();
    // The web page with product information of a food, when there is one.
    QUrl ProduktinfoAdress(const QString& kod);
    void Produktinfo(const QString& kod);
    // A click on the DABAS box: the notice, the deferred first read of the DABAS list (1000 ms) or the
    // company list shown or hidden, then the last text search again.
    void SattDabas(bool dabas);
    void ValjForetag(const QString& foretag);

    // Meal grid editing, on the current day and meal.
    void LaggTillLivsmedel(int r0, bool infoga);
    void LaggTillTextrad(const QString& text);
    // Commits a typed cell of the current row and column; Enter takes an undo copy, the arrows none.
    void BekraftaCell(const QString& text, bool medAngraKopia);
    void OkaGram();
    void MinskaGram();
    void TaBortRad();
    // The unit panel for a grid row: its name, the unit weights with household measures, notes.
    QStringList VisaEnheter(int rad);
    // A line of the unit panel clicked; false when the panel is to stay open.
    bool ValjEnhet(int linje);
    void DelaNerMaltid();

    // Calculation files: "Spara Beräkning", "Hämta beräkning", "Radera beräkningar", "Byt alla".
    bool SparaBerakning();
    void HamtaBerakning();
    void RaderaBerakningar();
    void BytAlla();
    // A click in the earlier-calculations list (item 0 is "CLOSE").
    void ValjTidigare(int index);
    // The date line of a saved file.
    std::function<QString()> datumrad;
    QString AutoFilnamn;
    QStringList Anteckningar; // the notes of the calculation (the ".txt" file)

    Installningar installningar;
    InstallningsCeller installningsceller;
    TNvKatalog NvKatalog;
    Livsmedelslistor listor;
    TBerakning berakning;
    TNorm AktivNorm;
    std::array<float, ANTAL_NV> NormForslag{};
    TDiabetesdata diabetes;
    TVisningslage visningslage;
    std::array<QString, MALTIDER_PER_DAG> Maltidsnamn;    // window caption, printouts
    std::array<QString, MALTIDER_PER_DAG> MaltidsRubriker; // the heading when a meal's button is pressed
    QString MaltidsRubrik;                                 // heading of the current meal
    QString Dokumenttitel;
    TPicklista favoriter;        // sorted by visible text
    TPicklista senasteLivsmedel; // sorted by visible text
    std::array<TPicklista, ANTAL_MALTIDSLISTOR> maltidslistor;
    TPicklista livslista;        // the food list shown and its hidden twin
    int livslistaVal = -1;       // the selected line of the food list
    TSokfilter sokfilter;
    bool VisarFavoriter = false;
    QString SenasteSokord;
    int Kontextrad = -1;
    QString Kontextkod;
    QStringList enhetspanel;     // the lines of the unit panel last shown
    int AktuelltSprak = 1;       // 1 Swedish, 2 English, 3 Danish, 4 Norwegian
    QString LivsmedelsgruppRubrik = QStringLiteral(" Livsmedelsgrupper");
    QStringList senasteBerakningar{STANG_POST};
    QString berakningsfil;
    bool rattKlickstipsAktivt = true;

    Tabellager& tabeller() { return *m_tabeller; }
    Livsmedelsuppslag& uppslag() { return *m_uppslag; }

signals:
    void omraknad();
    void statusText(const QString& text);
    void dabasLaddad();
    void installningarAndrade();
    void huvudrubrikAndrad(const QString& rubrik);
    // The food list was filled anew; livslistaVal is its selection.
    void livslistaAndrad();
    void fokusBegard(Fokus fokus);
    // The meal grid's current cell (document row 1..199, column 0..4).
    void gridPosition(int rad, int kolumn);
    void sokrutaText(const QString& text);
    // The group list and the DABAS company list go back to their first line.
    void grupplistaForsta();
    void foretagslistaForsta();
    void foretagslistaVisas(bool visas);
    // The country boxes changed: the group list is filled again.
    void grupplistaAndrad();
    // The one-time hint "Högerklick på livsmedlet visar olika enheter".
    void hogerklickstips();
    // The earlier-calculations list is shown or hidden.
    void tidigareLista(bool visas);
    void anteckningarAndrade();

private:
    void lasDabasLista();
    bool fragaOmSpara();
    QString fullSokvag(const QString& namn) const;
    void flyttaForstITidigare(const QString& namn);
    void byggMaltidslistor();

    QString m_arbetsmapp;
    Dialoger& m_dialoger;
    std::unique_ptr<Tabellager> m_tabeller;
    std::unique_ptr<Livsmedelsuppslag> m_uppslag;
    std::unique_ptr<TSummor> m_summor;
    QString m_huvudrubrik;
    QTimer m_dabasTimer;
};

inline const QString DABAS_OBS = QStringLiteral(
    "OBS! Dabas-produkter är ofta ofullständigt deklarerade och produkter kan utgå i kommande uppdateringar");
inline const QString SPARA_FRAGA = QStringLiteral("Vill du spara denna beräkning innan en ny startas?");
inline const QString HELA_DAGEN = QStringLiteral("Hela dagen");
