#pragma once

#include "TBerakning.h"
#include "fooddata/NvKatalog.h"
#include "norms/TNorm.h"

#include <QString>
#include <QVector>
#include <array>
#include <functional>
#include <limits>

// Fitting amounts to the norm: which rows of the current meal, day or all days may change and by how
// much, the targets they must meet, and the amounts a mixed-integer program finds for them (the least
// total relative change that meets every target; where none does, the least weighted shortfall).

enum class Anpassningsomfang { Maltid = 0, Dag = 1, AllaDagar = 2 };

// One row's freedom. A locked row, a text row and an empty row never change.
struct TRadfrihet {
    int dag = 0, maltid = 0, rad = 0;
    bool last = false;
    float minProcent = 50.0f, maxProcent = 200.0f; // of the row's amount
    bool helaEnheter = false;                       // whole counts of the row's household unit
};

// A target on one nutrient, as parts of the requirement of the period fitted (the day's norm, or the
// meal's share of it): at least minAndel, at most maxAndel; a bound that is not set is infinite.
struct TAnpassningsmal {
    NvIndex nv = NV_ENERGI_KCAL;
    double minAndel = 0.0;
    double maxAndel = std::numeric_limits<double>::infinity();
};

struct TAnpassningsval {
    Anpassningsomfang omfang = Anpassningsomfang::Dag;
    QVector<TRadfrihet> rader;
    QVector<TAnpassningsmal> mal;
};

// A row whose amount the fit changes.
struct TRadandring {
    int dag = 0, maltid = 0, rad = 0;
    QString namn, enhet; // the row's unit; enhetsvikt its grams
    float enhetsvikt = 0.0f;
    bool helaEnheter = false;
    float foreGram = 0.0f, efterGram = 0.0f;
};

// A target of one period before and after the fit (amounts; krav is the period's requirement).
struct TMalutfall {
    int dag = 0;
    int maltid = -1; // -1: the whole day
    NvIndex nv = 0;
    double krav = 0.0, min = 0.0, max = 0.0;
    double fore = 0.0, efter = 0.0;
    bool uppfyllt = true;
    double brist = 0.0; // how far the amount after lies outside the target, in the nutrient's unit
};

// Why a fit has no amounts: the meal has no share of the day's requirement, or the solver failed.
enum class Anpassningsfel { Inget, IngenMaltidsandel, Losaren };

struct TAnpassning {
    bool ok = false;
    Anpassningsfel fel = Anpassningsfel::Inget;
    QVector<TRadandring> andringar;
    QVector<TMalutfall> mal;
    bool allaUppfyllda() const;
};

// Nutrients whose norm value is an upper limit (at most so much), not an amount to reach.
bool ArOvreGrans(NvIndex k);
// Nutrients whose norm value is the middle of an energy share (fat, carbohydrate, mono- and
// polyunsaturated fat): the energy target holds them, so they are no amount to reach by default.
bool ArEnergiandel(NvIndex k);
// The unit of a row counts in whole pieces when it is a household unit, not a number of grams.
bool ArHushallsenhet(const TMaltidRad& rad);
// A row counted in whole pieces of a household unit (2 skivor, 1 st): its fit keeps them whole. A row of
// 0.2 dl or 1.5 dl is fitted in grams.
bool ArHelaEnheter(const TMaltidRad& rad);

class Mangdanpassning {
public:
    struct Delar {
        TBerakning& berakning;
        const TNorm& norm;
        const TNvKatalog& katalog;
        const std::array<float, MALTIDER_PER_DAG>& maltidsandel;
    };
    Mangdanpassning(const Delar& delar, std::function<void()> omrakna);

    // The rows the fit may touch in a scope, at the current day and meal, with the defaults: every food
    // row free from 50 to 200 %, in whole units where the row is counted in whole household units.
    QVector<TRadfrihet> Standardrader(Anpassningsomfang omfang) const;
    // Energy within 95-105 % of the norm, each shown nutrient with a requirement at least its norm (but
    // the energy shares), each nutrient with an upper limit at most that.
    QVector<TAnpassningsmal> Standardmal() const;
    TAnpassningsval Standardval(Anpassningsomfang omfang) const;

    // The fitted amounts; changes nothing.
    TAnpassning Berakna(const TAnpassningsval& val) const;
    // Writes a fit's amounts into the calculation as one undo step, then recalculates.
    void Anvand(const TAnpassning& anpassning);

private:
    Delar m_;
    std::function<void()> m_omrakna;
};
