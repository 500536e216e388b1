#pragma once

#include "ImportPost.h"

#include <QString>
#include <QVector>

struct ImportResultat {
    bool ok = false;
    QString fel;
    QVector<ImportKalla> kallor;
    int antal = 0;
};

// The official downloads found in a data folder: the Swedish export and Matvaretabellen.
struct NationellaFiler {
    QString slv;
    QString matvaretabellen;
};
NationellaFiler HittaNationellaFiler(const QString& datamapp);

// Reads the downloads and replaces livdb100 in the working folder. The new table is built in a
// file of its own and moved over the old one only when everything was read and written, so a
// wrong file leaves the existing table store untouched.
ImportResultat ImporteraNationellaTabeller(const QString& datamapp, const QString& arbetsmapp);

// Writes the foods and their sources as a complete livdb100 table file.
bool SkrivLivdb100(const QString& sokvag, const QVector<InlastKalla>& kallor, QString* fel);
