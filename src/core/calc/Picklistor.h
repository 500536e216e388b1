#pragma once

#include "base/Installningsfiler.h"

#include <QCollator>

// The order of the sorted lists: case-insensitive, in the user's alphabet.
const QCollator& Picklistkollator();

// The pick lists are kept sorted by their visible text, the hidden twin at the same index.
// Returns the index the entry received.
qsizetype LaggTillSorterat(TPicklista& lista, const QString& synlig, const QString& dold);
// Adds unless the visible text is already there; true when it was added.
bool LaggTillOmNy(TPicklista& lista, const QString& synlig, const QString& dold);
// Reads a pair file into a sorted list, pair by pair.
TPicklista Sorterad(const TPicklista& lista);

inline constexpr int MAX_PICKLISTA = 40;
// One entry over the limit drops the alphabetically first entry.
void BegransaPicklista(TPicklista& lista);

// The meal pick lists: meal 0, 1, 2 and one for the snacks 3-8.
inline constexpr int ANTAL_MALTIDSLISTOR = 4;
inline int MaltidslistaFor(int maltid) { return maltid < 3 ? maltid : 3; }

// The code between the first "{" and the first "}" of a hidden text.
QString KodUrDoldText(const QString& dold);

// The pick lists of the main window and the food list shown, with its selection.
struct TPicklistor {
    TPicklista favoriter;        // sorted by visible text
    TPicklista senasteLivsmedel; // sorted by visible text
    std::array<TPicklista, ANTAL_MALTIDSLISTOR> maltidslistor;
    TPicklista livslista;        // the food list shown and its hidden twin
    int livslistaVal = -1;       // the selected line of the food list
    int bastaRader = 0;          // the food list's first lines: the best matches under their line
    bool VisarFavoriter = false;
    int Kontextrad = -1;         // the food-list line the context menu was opened on
    QString Kontextkod;
};
