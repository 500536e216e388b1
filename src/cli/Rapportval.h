#pragma once

#include <QCommandLineParser>

// The report's options, which every command's help lists (and export, fit and summarize share --out,
// --format, --day and --meal).
void LaggTillRapportval(QCommandLineParser& tolk);
