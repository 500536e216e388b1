#pragma once

#include "Definitionsbyte.h"
#include "ImportPost.h"

#include <QString>
#include <QVector>
#include <functional>

struct ImportResultat {
    bool ok = false;
    bool avbruten = false; // cancelled through Importval::framsteg
    QString fel;
    QVector<ImportKalla> kallor;
    int antal = 0;
    // The user's own values laid over the imported ones.
    int egnaAndringar = 0;
    // Cells left out and implausible published values, one line each.
    QStringList varningar;
    // Where the full list of varningar was written (empty when there were none, or it could not be written).
    QString anmarkningsfil;
    // When the table replaced was imported under older definitions: their version (else 0) and the
    // values the new definitions changed.
    int tidigareDefinitioner = 0;
    QVector<Vardeandring> andradeVarden;
};

// The working folder's file of the last import's remarks.
inline const QString ANMARKNINGSFIL = QStringLiteral("importanmarkningar.txt");

// The remarks of an import, one line per kind with its count, in the order the kinds first appear:
// what the user reads at the end of an import, beside the file with the whole list.
QStringList Anmarkningssammanfattning(const QStringList& varningar);

// The official downloads found in a data folder: the Swedish export, Matvaretabellen and Frida.
// A source folder that exists but cannot be listed is named in olasbara.
struct NationellaFiler {
    QString slv;
    QString matvaretabellen;
    QString frida;
    QStringList olasbara;
};
NationellaFiler HittaNationellaFiler(const QString& datamapp);
bool HarNagonNationellFil(const NationellaFiler& filer);

// Where the downloads are looked for when no folder is named: MATLUND_DATA, or a shared/data folder
// beside one of the folders above the program's folder or the current folder.
QString StandardDatamapp(const QString& programmapp);

struct Importval {
    // Build the table from the sources found even when the current table holds one more.
    bool farreKallor = false;
    // Told before each step (reading a source, writing the table) what it is, how many steps are done
    // and how many there are; false cancels the import and leaves the existing table as it was.
    std::function<bool(const QString& steg, int klara, int antal)> framsteg;
};

// Reads the downloads and replaces livdb100 in the working folder. The new table is built in a
// file of its own and moved over the old one only when everything was read and written, so a
// wrong file leaves the existing table store untouched. A source the current table holds whose
// download is missing stops the import unless val.farreKallor.
ImportResultat ImporteraNationellaTabeller(const QString& datamapp, const QString& arbetsmapp,
                                           const Importval& val = {});

// The source names recorded in a livdb100 file; empty when there is none or it cannot be read.
QStringList KallorITabell(const QString& livdb100);

// The names of the sources whose downloads the data folder holds and the working folder's table lacks.
QStringList NyaKallor(const QString& datamapp, const QString& arbetsmapp);

// Writes the foods and their sources as a complete livdb100 table file, under the current definitions
// (DEFINITIONSVERSION) and with the folder the downloads came from.
bool SkrivLivdb100(const QString& sokvag, const QVector<InlastKalla>& kallor, QString* fel,
                   const QString& datamapp = {});
