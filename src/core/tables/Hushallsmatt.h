#pragma once

#include "fooddata/TabellSchema.h"
#include "fooddata/Tabellager.h"

#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

// One household unit of a suggestion: its name as this program shows it and the grams of one.
struct THushallsenhet {
    QString enhet;
    double gram = 0;
    QString id; // the source's reference to its row
};

// A food of a household-measure table with its units.
struct THushallsforslag {
    QString namn;
    QString namnEngelska;
    QString grupp;
    QString kalla; // the citation shown beside it and recorded with the copied units
    QString kallaKort; // the source in a few words, for a list column
    QVector<THushallsenhet> enheter;
};

// Suggestions of household units for foods that have none, from two cited tables of household
// measures: Fineli (THL, Finland, Swedish names, CC BY 4.0) and the Norwegian "Mål, vekt og
// porsjonsstørrelser for matvarer" (2015). The files are read where the national downloads lie,
// never copied into the program; nothing is offered when they are not there.
class Hushallsmatt {
public:
    explicit Hushallsmatt(const QString& mapp = StandardMapp());

    // The household-units folder: $MATLUND_DATA/household-units, else shared/data/household-units
    // beside one of the folders above the program or the working folder.
    static QString StandardMapp();
    QString mapp() const { return m_mapp; }

    // Reads the tables once; false with the reason when neither can be read. A unit whose grams are not
    // a positive number (0, negative, "inf", "nan", beyond MAX_GRAM) is left out and named in varningar().
    bool las(QString* fel = nullptr);
    // "file, rad N: inf g är ingen vikt för en enhet; raden lämnades", one per unit left out.
    const QStringList& varningar() const { return m_varningar; }
    // Every food whose name (either language) contains the text, Fineli's first; case is ignored.
    QVector<THushallsforslag> Sok(const QString& text);

    // Copies the suggestion's first four units onto the food: the first becomes its main unit and
    // portion. For a national food the change is the user's own and carries the source.
    static bool KopieraTill(Tabellager& tabeller, Livsmedelstabell t, const QString& kod,
                            const THushallsforslag& forslag, QString* fel);

private:
    std::optional<double> gram(const QString& fil, qsizetype rad, const QString& text);

    QString m_mapp;
    QStringList m_varningar;
    bool m_last = false;
    QVector<THushallsforslag> m_forslag;
};
