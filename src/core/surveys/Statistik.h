#pragma once

#include <QString>
#include <QStringList>

class Program;

// The statistics file over a folder of calculations: kind 0 every food row with meal and day sums,
// kind 1 one line per day, kind 2 one line per file with its daily average and energy shares.
struct TStatistik {
    QStringList rader;   // the lines of statistik.skv
    int lastaFiler = 0;  // files read
    QStringList fel;     // files that could not be read (skipped)
};

TStatistik SkapaStatistik(Program& program, const QStringList& filer, int typ, bool baraMaltidssummor = false);

// A number as the statistics file writes it: fixed decimals, decimal comma, negative as 0.
QString StatistikTal(double varde, int decimaler);
