#pragma once

#include <QCommandLineParser>
#include <QString>

// matlund-cli report: a calculation's printout written as a PDF, RTF, Excel or HTML file (in
// matlund-cli-report, which links the drawing; the options are in Rapportval.h).
// The exit code: 0 written; 1 written, but rows or values of the calculation were left out; 2 the
// calculation could not be read whole (nothing written) or the file failed; 64 a bad argument (also an
// output that is one of the files the command reads).
int Rapport(const QCommandLineParser& tolk, const QString& diet, const QString& arbetsmapp);
