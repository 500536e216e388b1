#pragma once

#include "calc/TBerakning.h"

#include <QList>
#include <QString>

// One food row of a stored recipe: code "!" grams "/" unit weight "@" unit ";".
struct TKodgramPost {
    QString kod;
    double gram = 0.0;
    QString gramText;       // the grams as stored, for the short entry without unit weight and unit
    bool harEnhet = false;  // the entry carries "/" unit weight "@" unit
    double enhetsvikt = 0.0;
    QString enhet;
};

inline const QString KODGRAM_SLUT = QStringLiteral("0!0/0@port;");

// The entry of one meal row: amounts and unit weights as whole grams. A ";" inside a text would end
// the entry early when read back, so it is stored as ",".
QString KodgramPost(const TMaltidRad& rad);

// Every non-empty row of a meal (rows 0..199) in row order, then the end entry.
QString KodaKodgram(const TBerakning& b, int dag, int maltid);

// The entries before the end entry (code "0"). A damaged text gives what can be read: an entry
// without "!" has no grams, grams that are not a number give 0, a missing end entry ends at the
// text's end; at most maxPoster entries are read.
QList<TKodgramPost> AvkodaKodgram(const QString& kodgram, int maxPoster = ANTAL_RADER * 2);
