#pragma once

#include "Kolumnkarta.h"
#include "XlsxBok.h"
#include "fooddata/NvIndex.h"

#include <QString>
#include <QVector>
#include <array>
#include <optional>

// One food as read from an official download, before it is written into livdb100.
struct ImportPost {
    QString kod;
    QString namn;
    QString grupp;
    QString datum;
    std::optional<double> avfall;
    std::array<std::optional<double>, ANTAL_NV> varden{};
};

// Where a table came from: shown in the loading window and the README.
struct ImportKalla {
    QString namn;
    QString version;
    QString attribution;
    QString licens;
    QString fil;
    int antal = 0;
};

struct InlastKalla {
    ImportKalla kalla;
    QVector<ImportPost> poster;
};

// A cell's number: "." or "," as decimal sign; an empty or non-numeric cell is missing.
std::optional<double> CellTal(const QString& text);

// Header text -> column index of a header row; the texts are trimmed.
QHash<QString, int> Rubrikindex(const QStringList& rubrikrad);

// Checks that every mapped header is present; the message names the file and the header.
bool KontrolleraRubriker(const QString& fil, const QHash<QString, int>& index, const QVector<Kolumnkoppling>& karta,
                         const QStringList& ovriga, QString* fel);

// Livsmedelsverket's export: LivsmedelsDB_*.xlsx.
bool LasSlv(const QString& sokvag, InlastKalla& resultat, QString* fel);
// Matvaretabellen: matvaretabellen*.xlsx. Names get " /NO", groups " /No".
bool LasMatvaretabellen(const QString& sokvag, InlastKalla& resultat, QString* fel);
