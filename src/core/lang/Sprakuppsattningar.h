#pragma once

#include "Spraktexter.h"

#include <QString>
#include <QVector>

// The four languages by their number, as AktuelltSprak holds it.
enum Sprak : int { SVENSKA = 1, ENGELSKA = 2, DANSKA = 3, NORSKA = 4 };

// What a text of a language set changes on its target.
enum class Malart : quint8 {
    Rubrik, // the window's caption (the target is the window itself)
    Text,   // the caption or text of a button, label, box, menu item, edit field or memo
    Post,   // line a of a radio group, combo box or list
    Cell,   // grid heading cell [a = column, b = row]
    Kolumn, // the title of a table grid's column, found by the column's field name
    Titel,  // a chart's title
    Fot,    // the first footer line of a chart
    Synlig, // shown ("1") or hidden ("0")
    Kryss,  // a check box ticked ("1") or unticked ("0"), through its click handling
    Serie,  // the name of a chart's series a (its legend entry)
};

// One assignment of a language set: a target found by its window's and its own objectName.
struct TSprakpost {
    QString fonster;
    QString mal; // empty for the window itself
    Malart art = Malart::Text;
    int a = 0;
    int b = 0;
    QString text;
};

// The key word of a language ("svenska", "engelska", "danska", "norska"); 0 for an unknown number.
QString Sprakord(int sprak);
int SprakNummer(const QString& sprakord);

// The built-in set of a language: the window texts and the visibility rules.
const QVector<TSprakpost>& InbyggdaPoster(int sprak);
// The language texts of a language.
Spraktexter InbyggdaTexter(int sprak);

// The main-window target of a sprak.skv entry; empty when the number has none.
QString SprakfilMal(int nummer);
