#pragma once

#include "Installningar.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

// The small setting files of the working folder that start-up reads: country.txt, initdir.txt,
// losenord.txt and the pick-list files. Missing or unreadable files are ignored silently.

// country.txt: line 1, upper-cased, is the country letter; it chooses the breakfast names.
void LasLandskod(const QString& sokvag, Installningar& inst);
// The language a working folder's country letter starts the program in, by its number (2 English for
// "E", 3 Danish for "D", 4 Norwegian for "N", otherwise 1 Swedish).
int SprakForLandskod(const QString& land);
void SattFrukostnamn(Installningar& inst);

// initdir.txt: BerakningsMapp is "." unless line 1 of the file can be read.
void LasInitdir(const QString& sokvag, Installningar& inst);

// losenord.txt: every line read replaces the password, so the last line wins; a file that cannot
// be read gives "TALLRIK". The same rule reads the maintenance password file.
QString LasLosenordsfil(const QString& sokvag);

// webbadresser.txt: line 1 the national food agency's host, line 2 the DABAS host; empty lines keep
// the defaults.
void LasWebbadresser(const QString& sokvag, Installningar& inst);

// A pick list as pairs of lines: the visible text, then the hidden text of the same entry.
struct TPicklista {
    QStringList synlig;
    QStringList dold;
    qsizetype antal() const { return synlig.size(); }
    void laggTill(const QString& s, const QString& d)
    {
        synlig.append(s);
        dold.append(d);
    }
};

std::optional<TPicklista> LasParfil(const QString& sokvag);
bool SparaParfil(const QString& sokvag, const TPicklista& lista);

// The recent-calculations list always begins with its "CLOSE" item.
inline const QString STANG_POST = QStringLiteral("CLOSE");
inline constexpr int MAX_SPARADE_BERAKNINGAR = 51;
// Reads senasteFiler.txt into the list after its "CLOSE" item.
bool LasSenasteFiler(const QString& sokvag, QStringList& lista);
// Writes the entries after "CLOSE", at most 51; nothing is written when there are none.
bool SparaSenasteFiler(const QString& sokvag, const QStringList& lista);
