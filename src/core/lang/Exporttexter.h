#pragma once

#include <QString>
#include <array>

// The data export's texts in a language: its file dialog's caption, the table's first columns and the
// words of its row kinds (food, text row, meal, day and period sums).
struct TExporttexter {
    QString rubrik;
    std::array<QString, 7> kolumner;
    std::array<QString, 5> slag;
};

// The texts of the language by its number (1 Swedish, 2 English, 3 Danish, 4 Norwegian; any other
// number gives Swedish).
const TExporttexter& Exporttexter(int sprak);
