#pragma once

// The ideal energy distribution in percent of the day's energy.
struct TIdealEnergi {
    double Protein = 15.0;
    double Fett = 30.0;
    double Kolhydrat = 55.0;
    double Mattat = 10.0;
    double Enkelomattat = 12.5;
    double Fleromattat = 7.5;
};
