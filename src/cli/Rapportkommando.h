#pragma once

#include <QCommandLineParser>
#include <QString>

// matlund-cli report: a calculation's printout written as a PDF, RTF, Excel or HTML file.
void LaggTillRapportval(QCommandLineParser& tolk);
// The exit code: 0 written, 2 the calculation or the file failed, 64 a bad argument.
int Rapport(const QCommandLineParser& tolk, const QString& diet, const QString& arbetsmapp);
