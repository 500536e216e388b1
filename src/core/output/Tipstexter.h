#pragma once

#include "base/Dialoger.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>

inline constexpr int ANTAL_TIPSTEXTER = 32;

// The 32 categories, "Energi mkt låg" .. "Kalc högt"; index 0 unused.
const std::array<QString, ANTAL_TIPSTEXTER + 1>& Tipskategorier();

// The tip texts of info.txt: every line is "M" + the category's number + " " + one line of its text,
// the texts in category order. An empty line inside a text is written as its bare tag, so it
// survives a save and a read; only empty lines at a text's end are dropped.
class Tipstexter {
public:
    using Texter = std::array<QString, ANTAL_TIPSTEXTER + 1>; // index 0 unused; lines joined by "\n"

    Tipstexter(const QString& sokvag, Dialoger& dialoger) : m_sokvag(sokvag), m_dialoger(dialoger) {}

    // Reads info.txt into texter. A missing file leaves every text empty without a word (nothing has
    // been written yet); a file that cannot be read says so and leaves the texts as they were.
    bool LasTipstexter();
    // Writes texter to info.txt, replacing it whole; "Kan ej spara tips-texterna" when it cannot.
    bool SparaTipstexter();

    Texter texter;

    // The lines of info.txt -> the texts; lines without a tag of 1-32 are left out.
    static Texter Tolka(const QStringList& rader);
    // The texts -> the lines of info.txt.
    static QStringList Rader(const Texter& texter);
    // The file's text: Windows-1252, or UTF-8 / UTF-16 when the file says so.
    static QString Avkoda(const QByteArray& bytes);

private:
    QString m_sokvag;
    Dialoger& m_dialoger;
};
