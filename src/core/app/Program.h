#pragma once

#include "Dialoger.h"
#include "Installningar.h"
#include "Installningsfil.h"
#include "Installningsfiler.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/NvKatalog.h"
#include "fooddata/TLivsmedelLista.h"
#include "fooddata/Tabellager.h"

#include <QObject>
#include <QTimer>
#include <array>
#include <memory>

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
    // The end of start-up, when the last window has been created.
    void AvslutaStart();

    // "Verkställ" of the settings window: apply the grids, recalculate, then rewrite matlund.para.
    bool Verkstall();
    void TillampaInstallningar();
    void SattHeldagsLage(bool heldag);

    // The one recalculation. It notifies every window once through omraknad().
    void Omrakna();

    // Closing the main window. False when the user cancels.
    bool Avsluta();

    // The first tick of "DABAS" starts the deferred read; later ticks only show the notice.
    void DabasKryssad();

    Installningar installningar;
    InstallningsCeller installningsceller;
    TNvKatalog NvKatalog;
    Livsmedelslistor listor;
    std::array<double, ANTAL_NV> AktivNorm{};
    TPicklista favoriter;
    TPicklista senasteLivsmedel;
    QStringList senasteBerakningar{STANG_POST};
    QString berakningsfil;
    bool Andrad = false;
    std::array<bool, 21> dagMed{};
    bool rattKlickstipsAktivt = true;

    Tabellager& tabeller() { return *m_tabeller; }
    Livsmedelsuppslag& uppslag() { return *m_uppslag; }

signals:
    void omraknad();
    void statusText(const QString& text);
    void dabasLaddad();
    void installningarAndrade();

private:
    void lasDabasLista();

    QString m_arbetsmapp;
    Dialoger& m_dialoger;
    std::unique_ptr<Tabellager> m_tabeller;
    std::unique_ptr<Livsmedelsuppslag> m_uppslag;
    QTimer m_dabasTimer;
};

inline const QString DABAS_OBS = QStringLiteral(
    "OBS! Dabas-produkter är ofta ofullständigt deklarerade och produkter kan utgå i kommande uppdateringar");
inline const QString SPARA_FRAGA = QStringLiteral("Vill du spara denna beräkning innan en ny startas?");
