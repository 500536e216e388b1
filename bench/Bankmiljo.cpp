#include "Bankmiljo.h"

#include "app/Program.h"
#include "base/Frittminne.h"

#include "fooddata/Livsmedelslistor.h"
#include "fooddata/Tabellager.h"
#include "fooddata/import/NationellImport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>

namespace {

QString nationellData()
{
    const QString miljo = qEnvironmentVariable("MATLUND_DATA");
    return miljo.isEmpty() ? QStringLiteral(MATLUND_NATIONELL_DATA) : miljo;
}

// The import of the official downloads, run by matlund-cli beside the benchmark where it is built: the
// spreadsheet reading leaves tens of megabytes in this process's heap that no trim returns, and the
// memory figures of the start would count them. In this process when the tool is missing.
ImportResultat importera(const QString& mapp)
{
    const QString verktyg = QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("matlund-cli"));
    if (!QFileInfo(verktyg).isExecutable())
        return ImporteraNationellaTabeller(nationellData(), mapp);
    QProcess process;
    process.start(verktyg, {QStringLiteral("--data"), nationellData(), QStringLiteral("--into"), mapp,
                            QStringLiteral("import")});
    ImportResultat r;
    if (!process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        r.fel = QString::fromUtf8(process.readAllStandardError()).trimmed();
        if (r.fel.isEmpty())
            r.fel = process.errorString();
        return r;
    }
    Tabellager tabeller(mapp);
    r.ok = tabeller.oppna(&r.fel);
    if (r.ok) {
        Livsmedelslistor listor;
        ByggLivsmedelslistor(tabeller, listor);
        r.antal = listor.AntalLivs();
    }
    return r;
}

void syntetiska(const QString& mapp, int antal)
{
    QVector<InlastKalla> kallor(1);
    kallor[0].kalla = {QStringLiteral("Syntetisk"), QStringLiteral("1"), QString(), QString(), QString(), antal};
    for (int i = 0; i < antal; ++i) {
        ImportPost p;
        p.kod = QString::number(i + 1);
        p.namn = QStringLiteral("Livsmedel %1 %2").arg(QChar(u'A' + i % 26)).arg(i);
        p.grupp = QStringLiteral("Grupp %1").arg(i % 30);
        for (int k = 0; k < ANTAL_NV; ++k)
            p.varden[k] = (k * 7 + i) % 100 / 10.0;
        kallor[0].poster.append(p);
    }
    SkrivLivdb100(QDir(mapp).filePath(QStringLiteral("livdb100.db")), kallor, nullptr);
}

} // namespace

QString BankArbetsmapp()
{
    static QTemporaryDir mapp;
    static bool klar = false;
    if (!klar) {
        klar = true;
        // The delivered files a started program reads: catalogue, standard norms, activity table,
        // languages, synonyms and household units.
        for (const char* namn : {"nvnamn.txt", "normer.csv", "aktiv.txt", "sprak.skv", "synonymer_sv.txt",
                                 "synonymer_no.txt", "synonymer_da.txt", "hushallsmatt.csv"})
            QFile::copy(QDir(QStringLiteral(MATLUND_DATAKALLA)).filePath(QLatin1String(namn)),
                        mapp.filePath(QLatin1String(namn)));
        const ImportResultat r = importera(mapp.path());
        if (r.ok) {
            std::fprintf(stderr, "benchmark tables: %d foods from the official downloads\n", r.antal);
        } else {
            std::fprintf(stderr, "benchmark tables: 6100 synthetic foods (%s)\n", qPrintable(r.fel));
            syntetiska(mapp.path(), 6100);
        }
        Tabellager tabeller(mapp.path());
        tabeller.oppna(nullptr); // creates the other, empty tables
    }
    return mapp.path();
}

void LamnaTillbakaMinne()
{
    LamnaTillbakaFrittMinne();
}

bool StartaProgram(Program& program, benchmark::State& state)
{
    QString fel;
    if (program.SkapaHuvudfonster(&fel))
        return true;
    state.SkipWithError(qPrintable(fel));
    return false;
}
