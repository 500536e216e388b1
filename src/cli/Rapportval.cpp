#include "Rapportval.h"

void LaggTillRapportval(QCommandLineParser& tolk)
{
    tolk.addOptions({
        {QStringLiteral("what"), QStringLiteral("report: meal, day or all (default all)."), QStringLiteral("WHAT")},
        {QStringLiteral("day"), QStringLiteral("report: the day 1-21 of --what meal|day (default 1)."), QStringLiteral("N")},
        {QStringLiteral("meal"), QStringLiteral("report: the meal 1-9 of --what meal (default 1)."), QStringLiteral("N")},
        {QStringLiteral("detail"), QStringLiteral("report: 0 every food .. 3 only the period sum (default 0)."),
         QStringLiteral("0-3")},
        {QStringLiteral("bars"), QStringLiteral("report: bar charts of the requirement.")},
        {QStringLiteral("energy"), QStringLiteral("report: the energy distribution lines.")},
        {QStringLiteral("compressed"), QStringLiteral("report: the compressed day listing.")},
        {QStringLiteral("info"), QStringLiteral("report: the calculation's notes at the end.")},
        {QStringLiteral("pies"), QStringLiteral("report: the energy pies.")},
        {QStringLiteral("title"), QStringLiteral("report: the title on every page."), QStringLiteral("TEXT")},
        {QStringLiteral("format"), QStringLiteral("report: pdf, rtf, xlsx or html; export: csv or xlsx."),
         QStringLiteral("FORMAT")},
        {QStringLiteral("out"), QStringLiteral("report, export, summarize: the file to write."), QStringLiteral("FILE")},
    });
}
