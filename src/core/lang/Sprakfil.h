#pragma once

#include <QString>
#include <QVector>

// One caption of sprak.skv: the entry number and the chosen language's text.
struct TSprakfilText {
    int nummer = 0;
    QString text;
};

// What reading sprak.skv gave for one language column.
struct TSprakfilResultat {
    enum class Fel { Inget, Fil, Tal };
    QVector<TSprakfilText> texter; // the non-empty texts of entries with a target, in file order
    Fel fel = Fel::Inget;
    QString meddelande; // the message for the user when fel is set
};

// The longest caption taken from the file: a longer text is cut, so a stray long cell cannot
// stretch a window beyond the screen.
inline constexpr int SPRAKTEXT_MAX = 200;

// Reads sprak.skv: the first line is a heading; every further line is "number;description;
// Swedish;English;Danish;Norwegian", missing fields at the end counting as empty. kolumn is 3-6.
// A file that cannot be read gives Fel::Fil and no texts; a line whose number is not an integer
// stops the reading with Fel::Tal, keeping the texts of the lines before it. The file is
// Windows-1252; a file that is valid UTF-8 (an editor's save) is read as UTF-8.
TSprakfilResultat LasSprakfil(const QString& sokvag, int kolumn);
