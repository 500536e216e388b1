#include "Sparfel.h"

#include "Skrivskydd.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

QString Sparorsak(const QString& orsak)
{
    // The store answers a read-only window in SQLite's English.
    if (textfil::skrivskyddat() || orsak.contains(QLatin1String("readonly database")))
        return SKRIVSKYDDAT_FONSTER;
    // The system's texts (Qt's, from errno): ENOSPC, EFBIG and EDQUOT are a full disk or quota to the
    // user; EACCES, EPERM and EROFS a folder they may not write in.
    for (const char* full : {"No space left on device", "File too large", "Disk quota exceeded", "disken kan vara full"})
        if (orsak.contains(QLatin1String(full), Qt::CaseInsensitive))
            return DISKEN_FULL;
    for (const char* nej : {"Permission denied", "Operation not permitted", "Read-only file system", "Access denied"})
        if (orsak.contains(QLatin1String(nej), Qt::CaseInsensitive))
            return INGEN_BEHORIGHET;
    return orsak;
}

void Sparfel::notera(const QString& fil, const QString& orsak)
{
    m_filer.append({fil, Sparorsak(orsak)});
}

QString Sparfel::meddelande() const
{
    if (m_filer.isEmpty())
        return {};
    const QString mapp = QDir::toNativeSeparators(QFileInfo(m_filer.constFirst().first).absolutePath());
    bool sammaOrsak = true;
    for (const auto& [fil, orsak] : m_filer)
        sammaOrsak = sammaOrsak && orsak == m_filer.constFirst().second;
    QStringList rader;
    for (const auto& [fil, orsak] : m_filer)
        rader.append(QStringLiteral("    ") + QFileInfo(fil).fileName() +
                     (sammaOrsak || orsak.isEmpty() ? QString() : QStringLiteral(": ") + orsak));
    QString text = QStringLiteral("Följande filer i %1 sparades inte:").arg(mapp) + u'\n' + rader.join(u'\n');
    if (sammaOrsak && !m_filer.constFirst().second.isEmpty())
        text += QStringLiteral("\n\nOrsak: %1").arg(m_filer.constFirst().second);
    return text;
}
