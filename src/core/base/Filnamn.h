#pragma once

#include <QDir>
#include <QFileInfo>
#include <QString>

// The same file with another extension: "x.txt" -> "x.diet" (andelse includes the dot).
inline QString MedAndelse(const QString& fil, const QString& andelse)
{
    const QFileInfo info(fil);
    return info.dir().filePath(info.completeBaseName() + andelse);
}
