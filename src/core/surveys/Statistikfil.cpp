// The statistics run into statistik.skv of the folder, for the window and the command line alike.
#include "Statistik.h"

#include "base/TextFil.h"

#include <QDir>

TStatistik Statistik::SkrivStatistikfil(const QString& mapp, const TStatistikval& val, QString* skrivfel)
{
    const QDir dir(mapp);
    QStringList filer;
    for (const QString& namn : dir.entryList({QStringLiteral("*.diet")}, QDir::Files, QDir::Name))
        filer.append(dir.filePath(namn));
    TStatistikval medMapp = val;
    if (medMapp.mapp.isEmpty())
        medMapp.mapp = QDir::toNativeSeparators(dir.absolutePath());
    // Streamed into a file that replaces statistik.skv only when it is whole.
    textfil::Radskrivare skrivare(dir.filePath(QStringLiteral("statistik.skv")));
    if (!skrivare.oppna(skrivfel))
        return {};
    TStatistik s = SkapaStatistik(filer, medMapp, [&skrivare](const QString& rad) { skrivare.skriv(rad); });
    if (!s.avbruten && !skrivare.spara(skrivfel))
        return s;
    if (skrivfel)
        skrivfel->clear();
    return s;
}
