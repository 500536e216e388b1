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
    };
    // fragaOmSpara asks whether to save a modified calculation; false after Cancel.
    Dokument(const Delar& delar, std::function<void()> omrakna, std::function<void(const QString&)> sattHuvudrubrik,
             std::function<bool()> fragaOmSpara);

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

    // Empties the recipe window's title and method (the recipe register sets it).
    std::function<void()> rensaRecepteditor;

signals:
    void anteckningarAndrade();

private:
    Delar m_;
    std::function<void()> m_omrakna;
    std::function<void(const QString&)> m_sattHuvudrubrik;
    std::function<bool()> m_fragaOmSpara;
};

inline const QString HELA_DAGEN = QStringLiteral("Hela dagen");
