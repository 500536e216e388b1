#pragma once

#include "fooddata/import/NationellImport.h"

#include <QString>

// At start, a national table imported under older nutrient definitions is imported again from its
// downloads, with the user's own changes laid over as every import does. What changed is said once,
// in the user's language, when the main window is up (the language is not known before).
struct Definitionsimport {
    bool importerad = false; // imported again: resultat says what changed
    ImportResultat resultat;
    QString datamapp;        // where the downloads were looked for
    bool utanFiler = false;  // no downloads found: the table stays as it was
};

// Looks in the folder the table was imported from, then in the standard folder; shows a small
// window with a progress bar while it imports.
Definitionsimport ImporteraUnderNyaDefinitioner(const QString& arbetsmapp);

// The text to show once the main window is up; empty when there is nothing to say.
// nvNamn: the nutrients' names in the language, in NvIndex order.
QString Definitionstext(const Definitionsimport& d, int sprak, const QStringList& nvNamn);
