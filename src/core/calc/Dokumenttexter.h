#pragma once

#include "TBerakning.h"

#include <QString>
#include <QStringList>
#include <array>

// The texts that belong to the open calculation: meal names and headings, its title and notes.
struct TDokumenttexter {
    std::array<QString, MALTIDER_PER_DAG> Maltidsnamn;    // window caption, printouts
    std::array<QString, MALTIDER_PER_DAG> MaltidsRubriker; // the heading when a meal's button is pressed
    QString MaltidsRubrik;                                 // heading of the current meal
    QString HelaDagen = QStringLiteral("Hela dagen");      // the heading and name of meal 0 in whole-day mode
    QString Dokumenttitel;
    QString Dokumentfil; // the .diet file the calculation was opened from or saved to; empty for a new one
    QStringList Anteckningar; // the notes of the calculation (the ".txt" file)
};
