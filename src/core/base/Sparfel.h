#pragma once

#include <QList>
#include <QString>

// The files one save could not write, and why, told in one message instead of one box per file.
class Sparfel {
public:
    // fil: the whole path; orsak: the reason the writer gave (textfil's, or the system's).
    void notera(const QString& fil, const QString& orsak);
    bool tomt() const { return m_filer.isEmpty(); }
    // "Följande filer i <folder> sparades inte:", the files' names one a line, and the reason the user can
    // act on (the window is read-only, the disk is full, no permission), once when it is the same for all.
    QString meddelande() const;

private:
    QList<std::pair<QString, QString>> m_filer;
};

// A writer's reason in words the user can act on: the read-only window, a full disk, no permission to
// write; any other reason as the system gave it.
QString Sparorsak(const QString& orsak);

inline const QString SKRIVSKYDDAT_FONSTER = QStringLiteral(
    "Detta fönster är skrivskyddat, eftersom en annan Matlund använder arbetsmappen. Spara i den Matlund som "
    "öppnade mappen först.");
inline const QString DISKEN_FULL =
    QStringLiteral("Disken är full. Gör plats på disken, eller spara i en annan mapp med Spara som.");
inline const QString INGEN_BEHORIGHET =
    QStringLiteral("Du har inte behörighet att skriva i mappen. Spara i en annan mapp med Spara som.");
