#pragma once

#include "Ravarugrupper.h"
#include "calc/TBerakning.h"
#include "calc/TSummor.h"
#include "fooddata/TLivsmedelLista.h"
#include "lang/Spraktexter.h"

#include <QHash>
#include <QString>
#include <QVector>

// One bar of the food-group chart.
struct TGruppstapel {
    QString etikett; // group name, grams without decimals, " g"
    double varde = 0;
};

// "Antalet gram per livsmedelsgrupp.": the grams of the day (or the daily average) per raw-material
// group. A row's group comes from its food's group in the national table (Grupp1); foods that are
// not in it (own foods, manufacturers' products) and groups that are no raw material count as "okänt".
class Livsmedelsgrupper {
public:
    struct Delar {
        const TBerakning& berakning;
        const TSummor& summor;
        const Livsmedelslistor& listor;
        const Spraktexter* texter = nullptr; // the language's group names; nullptr: Swedish
    };
    static_assert(std::tuple_size_v<decltype(Spraktexter::Ravarugrupper)> == ANTAL_GRUPPER);
    explicit Livsmedelsgrupper(const Delar& delar) : m_(delar) {}

    // The raw-material group 1-10 of a row's code, 0 for an empty or text row.
    int GruppForKod(const QString& kod);
    // Recounts Gruppgram of the current day from the document.
    void RaknaGruppgram();
    // The ten bars, group 10 first: the current day, or the average of the period's days. The
    // average recounts every day first, so it never uses older sums.
    QVector<TGruppstapel> VisaGruppgram(bool medelvarde);

    bool endastRavaror = false; // "Visa endast livsmedel ur råvarugrupperna vid livsmedelssökning."

    // Grams per day and group 1-10 (index 0 unused).
    float Gruppgram[ANTAL_DAGAR][ANTAL_GRUPPER + 1] = {};

private:
    void raknaDag(int dag);
    const Spraktexter& texter() const { return m_.texter ? *m_.texter : SvenskaSpraktexter(); }

    Delar m_;
    // Code -> group of the national list, rebuilt when the list is replaced.
    QHash<QString, int> m_grupper;
    const void* m_listdata = nullptr;
    qsizetype m_listlangd = -1;
};
