#pragma once

#include "Dygnsprofil.h"
#include "Insulindos.h"
#include "Klockslag.h"
#include "Kolhydratfaktorer.h"
#include "TDiabetesdata.h"
#include "calc/TBerakning.h"
#include "calc/TSummor.h"
#include "base/Installningar.h"
#include "fooddata/NvKatalog.h"

#include <functional>

enum class Dagslista { Glukos, Insulin };

// Carbohydrate counting, the glucose and insulin logs and the day profile: what the four diabetes
// windows and the day-profile window show and change. Everything typed goes straight into the
// calculation's diabetes tables (current day for the logs), marks the calculation as changed and asks
// for the one recalculation, after which every open window shows the new state.
class Diabetesstod {
public:
    Diabetesstod(TDiabetesdata& data, TBerakning& berakning, const TSummor& summor, Installningar& installningar,
                 const TNvKatalog& katalog, std::function<void()> omrakna);

    // The dose table of the current day.
    TDostabell Dostabell() const;
    // A ratio typed in dose-table row 0-9.
    void SattKvot(int rad, const QString& text);
    QString Kvot(int rad) const;

    // A factor typed for an hour 0-23; with fyllNedat every later hour takes it too.
    void SattFaktor(int timme, const QString& text, bool fyllNedat);
    QString Faktor(int timme) const;
    TKvartfaktorer Kvartfaktorer() const;

    // The current day's glucose or insulin log: entry rows 0-19, column 0 the time, 1 the value.
    void SattPost(Dagslista lista, int rad, int kolumn, const QString& text);
    QString Post(Dagslista lista, int rad, int kolumn) const;
    TGlukoskurva Glukoskurva() const;

    // The day profile of the current day.
    TDygnsprofil ByggDygnsprofil(const QString& dagnamn, const Spraktexter& texter = SvenskaSpraktexter()) const;
    // Choosing line i of the nutrient list.
    void ValjNaringsamne(int listrad);
    int Naringsamne() const { return m_installningar.DygnsNaringsamne; }
    void SkalaUpp() { m_skala *= 1.1; }
    void SkalaNer() { m_skala /= 1.1; }
    double Skala() const { return m_skala; }
    // "Förslag insulindos": the proposal is drawn; the totals are recomputed.
    void SattForslag(bool pa);
    bool Forslag() const { return m_forslag; }
    // "Visa blodsocker": the glucose line is drawn.
    void SattVisaBlodsocker(bool pa) { m_visaBlodsocker = pa; }
    bool VisaBlodsocker() const { return m_visaBlodsocker; }

private:
    std::array<TTidVarde, DIABETES_POSTER>& dagslista(Dagslista lista);
    const std::array<TTidVarde, DIABETES_POSTER>& dagslista(Dagslista lista) const;
    int dag() const;
    void andrad();

    TDiabetesdata& m_data;
    TBerakning& m_berakning;
    const TSummor& m_summor;
    Installningar& m_installningar;
    const TNvKatalog& m_katalog;
    std::function<void()> m_omrakna;
    double m_skala = 4.0;
    bool m_forslag = false;
    bool m_visaBlodsocker = false;
};
