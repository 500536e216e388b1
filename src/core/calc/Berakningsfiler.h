#pragma once

#include "lang/Spraktexter.h"

#include "Dokument.h"
#include "Dokumenttexter.h"
#include "Namnordning.h"
#include "Radmallar.h"
#include "Picklistor.h"
#include "TBerakning.h"
#include "base/Dialoger.h"
#include "base/Installningar.h"
#include "base/Installningsfil.h"
#include "diabetes/TDiabetesdata.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "norms/TNorm.h"

#include <QObject>
#include <QStringList>
#include <functional>

// The calculation files: "Spara", "Spara som…", "Hämta beräkning", "Radera beräkningar" and the list of
// earlier calculations.
class Berakningsfiler : public QObject {
    Q_OBJECT
public:
    struct Delar {
        TBerakning& berakning;
        TDokumenttexter& texter;
        TDiabetesdata& diabetes;
        TPicklistor& picklistor;
        TNorm& norm;
        Installningar& installningar;
        InstallningsCeller& installningsceller;
        Livsmedelsuppslag& uppslag;
        Dokument& dokument;
        Dialoger& dialoger;
        const Spraktexter& sprak;
    };
    Berakningsfiler(const Delar& delar, std::function<void()> omrakna,
                    std::function<void(const QString&)> sattHuvudrubrik);

    // "Spara": a calculation that has a file is saved to it; a new one asks for a name.
    bool SparaBerakning();
    // "Spara som…": always asks for a name.
    bool SparaBerakningSom();
    // How an opening ended: the calculation read whole; read, but with rows or values left out (each
    // said in a message); not read whole ("Kan ej öppna beräkningen"); or no file opened at all.
    enum class Oppning { Hel, MedUtelamnat, Misslyckad, Avbruten };
    // sammaBerakning: the calculation just saved is read again ("Byt alla"), so the work beside it
    // stays and is not asked about.
    Oppning HamtaBerakning(bool sammaBerakning = false);
    void RaderaBerakningar();
    // A click in the earlier-calculations list (item 0 is "CLOSE").
    void ValjTidigare(int index);
    // The save question for a modified calculation; false when the work is not to be dropped.
    bool FragaOmSpara();

    // The companion file of a norm producer: written when a calculation with its kind of norm is saved,
    // offered when such a calculation is opened (finns: the file is there).
    struct Kompanjonsfil {
        QString normtyp;
        QString andelse; // ".ketogen"
        std::function<bool(const QString& fil, QString* fel)> spara; // false with the reason in fel
        std::function<void(const QString& fil, bool finns)> las;
    };
    QList<Kompanjonsfil> kompanjonsfiler;

    // The date line of a saved file.
    std::function<QString()> datumrad;
    QString AutoFilnamn;
    QStringList senasteBerakningar{STANG_POST};
    QString berakningsfil;

signals:
    // The earlier-calculations list is shown or hidden.
    void tidigareLista(bool visas);
    void installningarAndrade();

private:
    QString fullSokvag(const QString& namn) const;
    void flyttaForstITidigare(const QString& namn);
    void byggMaltidslistor();
    bool sparaTill(const QString& namn);

    Delar m_;
    std::function<void()> m_omrakna;
    std::function<void(const QString&)> m_sattHuvudrubrik;
    Namnordning m_namn; // the meal lists' names, kept between openings
    Radmallar m_mallar; // the rows of the foods opened before
};

inline const QString SPARA_FRAGA = QStringLiteral("Vill du spara denna beräkning innan en ny startas?");
