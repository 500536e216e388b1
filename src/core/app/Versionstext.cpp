#include "Versionstext.h"

#include "fooddata/Kallor.h"
#include "fooddata/Tabellager.h"

#include <QDir>
#include <QFileInfo>

QString Versionstext(const QString& program, const QString& arbetsmapp)
{
    QString text = program + u' ' + QStringLiteral(MATLUND_VERSION) + u'\n';
    // Opening the store creates missing table files: only look when the national table is there.
    QVector<TKalla> kallor;
    if (QFileInfo::exists(QDir(arbetsmapp).filePath(QStringLiteral("livdb100.db")))) {
        Tabellager tabeller(arbetsmapp);
        QString fel;
        if (tabeller.oppna(&fel))
            kallor = LasKallor(tabeller);
    }
    if (kallor.isEmpty())
        text += QStringLiteral("Inga livsmedelstabeller är importerade i %1\n").arg(QDir::toNativeSeparators(arbetsmapp));
    for (const TKalla& k : kallor)
        text += QStringLiteral("%1: %2 livsmedel\n").arg(k.rubrik()).arg(k.antal);
    return text;
}
