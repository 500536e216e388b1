#pragma once

#include "Dokumenttexter.h"
#include "TBerakning.h"
#include "base/Dialoger.h"
#include "base/Installningar.h"
#include "base/Installningsfil.h"
#include "diabetes/TDiabetesdata.h"
#include "norms/TNorm.h"

#include <QList>
#include <QObject>
#include <array>
#include <functional>

// The cells of one meal-grid row as the user sees them: name, count, unit, grams, clock time.
using TGridrad = std::array<QString, 5>;
TGridrad Gridrad(const TMaltidRad& rad);

// The document operations: reset, a new calculation, undo, the meal and day clipboards, whole-day
// mode and the current meal as grid cells.
class Dokument : public QObject {
    Q_OBJECT
public:
    struct Delar {
        TBerakning& berakning;
        TDokumenttexter& texter;
        TDiabetesdata& diabetes;
        Installningar& installningar;
        InstallningsCeller& installningsceller;
        const TNorm& norm;
        Dialoger& dialoger;
        const int& aktuelltSprak;
    };
    // fragaOmSpara asks whether to save a modified calculation; false after Cancel.
    Dokument(const Delar& delar, std::function<void()> omrakna, std::function<void(const QString&)> sattHuvudrubrik,
             std::function<bool()> fragaOmSpara);

    // medSidoarbete: the work kept beside the rows (the recipe window's title and method, the cookbook's
    // recipe) goes with them; false when the same calculation is read again ("Byt alla").
    void RensaDokument(bool medSidoarbete = true);
    // The questions of the work beside the calculation, then the save question when modified, then
    // the reset. False after Cancel: nothing has changed.
    bool NyBerakning();
    // Asks every holder of unsaved work beside the calculation in turn; false when one keeps its work.
    bool SlappSidoarbete();
    // The menu command: NyBerakning, then a recalculation.
    void NyBerakningKommando();
    void Angra();
    void KopieraMaltid();
    void KlistraInMaltid();
    void KopieraDag();
    void KlistraInDag();
    // Applies whole-day mode to the meal shares, meal 0 and the current meal.
    void SattHeldagsLage();
    // The notes as typed; refused with the reason (nothing stored) when they hold letters the ".txt"
    // file cannot, so that what the notes window shows is what is saved.
    QString AnteckningarFel(QStringView text) const;
    // Stores typed notes that AnteckningarFel accepts and marks the calculation changed.
    void SkrivAnteckningar(const QString& text);
    // Rows 1..199 of the current meal as grid cells.
    QList<TGridrad> VisaMaltid() const;

    // Empties the recipe window's title and method and drops the cookbook's recipe (the program sets it).
    std::function<void()> rensaRecepteditor;
    // Work beside the calculation that a new or opened calculation replaces (the cookbook's unsaved
    // recipe): each asks its own question and returns false when the user keeps the work.
    QList<std::function<bool()>> sidoarbete;

signals:
    void anteckningarAndrade();

private:
    Delar m_;
    std::function<void()> m_omrakna;
    std::function<void(const QString&)> m_sattHuvudrubrik;
    std::function<bool()> m_fragaOmSpara;
};

inline const QString HELA_DAGEN = QStringLiteral("Hela dagen");
