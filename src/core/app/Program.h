#pragma once

#include "Dialoger.h"
#include "Installningar.h"
#include "Installningsfil.h"
#include "Installningsfiler.h"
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

    // The one recalculation. It notifies every window once through omraknad().
    void Omrakna();
    const TSummor& summor() const { return *m_summor; }
    // Requirement of the current meal in kcal.
    float MaltidsKravKcal() const;

    // The main window's title.
    void SattHuvudrubrik(const QString& rubrik);
    const QString& huvudrubrik() const { return m_huvudrubrik; }

    // Closing the main window. False when the user cancels.
    bool Avsluta();

    // The first tick of "DABAS" starts the deferred read; later ticks only show the notice.
    void DabasKryssad();

    // Saving the calculation ("Spara Beräkning"); false when it did not happen.
    std::function<bool()> sparaBerakning;

    Installningar installningar;
    InstallningsCeller installningsceller;
    TNvKatalog NvKatalog;
    Livsmedelslistor listor;
    TBerakning berakning;
    TNorm AktivNorm;
    std::array<float, ANTAL_NV> NormForslag{};
    TDiabetesdata diabetes;
    std::array<QString, MALTIDER_PER_DAG> Maltidsnamn;    // window caption, printouts
    std::array<QString, MALTIDER_PER_DAG> MaltidsRubriker; // the heading when a meal's button is pressed
    QString MaltidsRubrik;                                 // heading of the current meal
    QString Dokumenttitel;
    TPicklista favoriter;
    TPicklista senasteLivsmedel;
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
    // The reset emptied the document: windows with memos belonging to it empty them.
    void dokumentRensat();

private:
    void lasDabasLista();
    bool fragaOmSpara();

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
