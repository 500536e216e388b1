#include "Arbetsmapp.h"

#include "base/TextFil.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

// The catalogue is the one file every working folder has; its presence tells the delivered data apart.
const QString KATALOG = QStringLiteral("nvnamn.txt");

bool arProgramfil(const QFileInfo& info)
{
    return info.fileName() == u"matlund" || info.fileName() == u"matlund.exe" || info.fileName() == u"matlund-cli";
}

} // namespace

TArbetsmappVal ValjArbetsmapp(const QString& programfil, const QString& nuvarandeMapp, const QString& anvandarmapp)
{
    const QFileInfo info(programfil);
    if (!arProgramfil(info))
        return {nuvarandeMapp, {}};
    const QDir programmapp(info.absolutePath());
    const QString delad = QDir::cleanPath(programmapp.filePath(QStringLiteral("../share/matlund")));
    if (!programmapp.exists(KATALOG) && QFileInfo::exists(QDir(delad).filePath(KATALOG)))
        return {anvandarmapp, delad};
    return {programmapp.absolutePath(), {}};
}

bool FyllAnvandarmapp(const QString& installationsdata, const QString& anvandarmapp, const QString& dokumentmapp,
                      QString* fel)
{
    const QDir mal(anvandarmapp);
    if (!QDir().mkpath(anvandarmapp)) {
        if (fel)
            *fel = QStringLiteral("Matlund kan inte skapa sin mapp %1. Kontrollera att du får skriva där.")
                       .arg(QDir::toNativeSeparators(anvandarmapp));
        return false;
    }
    QDirIterator filer(installationsdata, QDir::Files);
    while (filer.hasNext()) {
        const QFileInfo kalla(filer.next());
        const QString malfil = mal.filePath(kalla.fileName());
        if (QFileInfo::exists(malfil))
            continue;
        // Copy under a temporary name and rename, so an interrupted first start leaves no half file.
        const QString tillfallig = malfil + QStringLiteral(".kopieras");
        QFile::remove(tillfallig);
        if (!QFile::copy(kalla.filePath(), tillfallig) || !QFile::rename(tillfallig, malfil)) {
            QFile::remove(tillfallig);
            if (fel)
                *fel = QStringLiteral("Matlund kan inte skriva i sin mapp %1. Kontrollera att du får skriva där.")
                           .arg(QDir::toNativeSeparators(anvandarmapp));
            return false;
        }
        // The installed copies are read-only; the user's own must be writable.
        QFile::setPermissions(malfil, QFile::permissions(malfil) | QFileDevice::WriteOwner);
    }
    const QString initdir = mal.filePath(QStringLiteral("initdir.txt"));
    if (!QFileInfo::exists(initdir) && !dokumentmapp.isEmpty()) {
        QDir().mkpath(dokumentmapp); // the save dialogs open there; a fresh account may not have it yet
        QString skrivfel;
        if (!textfil::skrivRader(initdir, {QDir::toNativeSeparators(dokumentmapp)}, &skrivfel)) {
            if (fel)
                *fel = QStringLiteral("Matlund kan inte skriva i sin mapp %1: %2")
                           .arg(QDir::toNativeSeparators(anvandarmapp), skrivfel);
            return false;
        }
    }
    return true;
}

bool OrdnaArbetsmapp(const QString& programfil, TArbetsmappVal& val, QString* fel)
{
    // Named outright, so the program and matlund-cli share one folder whatever their application names.
    const QString anvandarmapp =
        QDir(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)).filePath(QStringLiteral("Matlund"));
    val = ValjArbetsmapp(programfil, QDir::currentPath(), anvandarmapp);
    return !val.installerad() ||
           FyllAnvandarmapp(val.installationsdata, val.mapp,
                            QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation), fel);
}
