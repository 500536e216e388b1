#pragma once

#include "lang/Spraktexter.h"

#include "Tabellmodell.h"
#include "base/Dialoger.h"
#include "base/Installningar.h"
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/NvKatalog.h"
#include "fooddata/TLivsmedelLista.h"

#include <QObject>
#include <map>
#include <memory>
#include <optional>

inline constexpr int ANDRA_RADER = 5 + ANTAL_NV; // the food-edit window's rows

// What the food-edit window shows of one food.
struct TAndraLivsmedel {
    QString rubrik;       // the food's name, the window's caption
    QStringList etiketter; // column 0 of the 77 rows
    QStringList varden;    // column 1 as shown
    QVector<bool> egna;    // rows whose value is the user's own (national foods only)
    QStringList importerat; // for those rows: the value they replaced
};

// The maintenance of the food tables: the grids of the own, manufacturers', commercial and national
// tables behind their locks, the food-edit window's food, the own-foods list and the copy of a
// national food into the own foods.
class Tabellunderhall : public QObject {
    Q_OBJECT
public:
    struct Delar {
        Tabellager& tabeller;
        Livsmedelsuppslag& uppslag;
        Livsmedelslistor& listor;
        const Installningar& installningar;
        const TNvKatalog& katalog;
        Dialoger& dialoger;
        const Spraktexter* sprak = nullptr; // the language texts; Swedish when not given
    };
    explicit Tabellunderhall(const Delar& delar, QObject* parent = nullptr);
    ~Tabellunderhall() override;

    // The grid's data of a table, made and read when first asked for.
    Tabellmodell& modell(Livsmedelstabell t);

    // The unlock button of a table's window: the own foods ask for the editing password (none when it
    // is "FRIA"), the commercial products for the maintenance password, the manufacturers' and the
    // national table for a confirmation. True when the grid is (now) editable.
    bool LasUpp(Livsmedelstabell t);
    bool arOlast(Livsmedelstabell t) const;
    // What a key typed into a locked grid says.
    static QString LastMeddelande(Livsmedelstabell t);

    // "Klar": the own-foods list of the search, rebuilt from the table in name order.
    bool ByggEgnaLista();

    // The food-edit window: the food by code from livdb100, fabrikant, egna, dabas (the first that
    // holds it). Nothing, with a message, when no table holds it.
    std::optional<TAndraLivsmedel> VisaAndraLivsmedel(const QString& kod);
    // "Verkställ": writes the cells the user changed; a missing value stays missing unless a number
    // was typed. False with a message (nothing written) when a cell is not a number.
    bool SparaAndraLivsmedel(const QStringList& varden);
    // A value typed in row rad of the edit window: a number row refuses what is not a number, with
    // a message, and gives fore (what the row showed before); otherwise the text as typed.
    QString GodkannAndraCell(int rad, const QString& text, const QString& fore);
    QString AndraKalla; // "livdb", "fabrikant", "egna", "dabas", or empty
    QString AndraKod;

    // "Kopiera livsmedel till Egna-tabellen": the national food appended to the own foods under the
    // next code after the last one in the own-foods window's order.
    bool KopieraTillEgna(const QString& kod);
    // The next own-foods code after the given last one: egna05, egna042, egna100.
    static std::optional<QString> NastaEgnakod(const QString& sistaKod);

signals:
    // The food-edit window is to show its food.
    void andraLivsmedelVisas(const TAndraLivsmedel& livsmedel);

private:
    const Spraktexter& texter() const { return m_d.sprak ? *m_d.sprak : SvenskaSpraktexter(); }
    Delar m_d;
    std::map<Livsmedelstabell, std::unique_ptr<Tabellmodell>> m_modeller;
    std::map<Livsmedelstabell, bool> m_olast;
    TAndraLivsmedel m_visad; // what the edit window shows, to write only what the user changed
};
