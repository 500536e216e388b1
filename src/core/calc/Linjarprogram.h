#pragma once

#include <limits>
#include <vector>

// A small mixed-integer linear program, minimised, solved with GLPK. Columns are the unknowns; rows are
// linear constraints with a lower and/or upper bound. Infinite bounds mean "no bound".
class Linjarprogram {
public:
    static constexpr double INGEN = std::numeric_limits<double>::infinity();

    // A new unknown in [lag, hog] with its cost in the objective; heltal: only whole numbers.
    int laggTillKolumn(double lag, double hog, double kostnad, bool heltal = false);
    // A constraint lag <= sum of koefficient * unknown <= hog over the given (column, coefficient) pairs.
    int laggTillRad(const std::vector<std::pair<int, double>>& termer, double lag, double hog);

    enum class Utfall { Optimum, Tillatet, Otillatet, Fel };
    // Solves the program; millisekunder limits the search (the best solution found by then is kept).
    Utfall los(int millisekunder = 5000);
    double varde(int kolumn) const { return m_losning.at(kolumn); }
    int antalKolumner() const { return int(m_kolumner.size()); }

private:
    struct Kolumn {
        double lag, hog, kostnad;
        bool heltal;
    };
    struct Rad {
        std::vector<std::pair<int, double>> termer;
        double lag, hog;
    };
    std::vector<Kolumn> m_kolumner;
    std::vector<Rad> m_rader;
    std::vector<double> m_losning;
};
