#pragma once

#include "Normtabell.h"
#include "TNorm.h"

#include <QString>
#include <array>
#include <functional>
#include <optional>

class Dialoger;
class Tabellager;
class TNvKatalog;
struct Installningar;
struct InstallningsCeller;
struct Spraktexter;

// What a norm producer works on: the active norm and the proposal vector, the standard norm table,
// the settings (the ideal energy distribution), the catalogue's decimals and the dialogs, plus the
// ways to ask for the one recalculation and to set the main window's title.
struct Normkoppling {
    TNorm& norm;
    std::array<float, ANTAL_NV>& normForslag;
    Tabellager& tabeller;
    Dialoger& dialoger;
    Installningar& inst;
    InstallningsCeller& celler;
    const TNvKatalog& katalog;
    std::function<void()> omrakna;
    std::function<void(const QString&)> sattRubrik;
    // The settings window shows the ideal energy distribution anew.
    std::function<void()> installningarAndrade;
    // The calculation counts as modified.
    std::function<void()> markeraAndrad;
    const Spraktexter* sprak = nullptr; // the language's texts; none: Swedish
    // The language the program speaks (its number), for the norm's caption; none: Swedish.
    std::function<int()> sprakNummer = {};
};

// The norm table's cursor as the producers share it: a looked-up group row that is missing leaves
// the cursor on the row it stood on, which starts as the start norm's row.
class Normmarkor {
public:
    explicit Normmarkor(Tabellager& tabeller) : m_tabeller(tabeller) {}
    // Positions on the row with Nr = grupp; false (cursor unchanged) when there is none.
    bool hamta(int grupp);
    const TNormrad& rad();

private:
    Tabellager& m_tabeller;
    std::optional<TNormrad> m_rad;
};
