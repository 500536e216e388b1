#pragma once

#include "Statistikmallar.h"
#include "Statistikunderlag.h"

#include <QString>
#include <QStringList>
#include <deque>
#include <vector>

// How much of a calculation file a statistics run could read.
enum class Lasgrad {
    Hel,       // every line
    Delvis,    // the lines before a fault: what was read counts
    Inte,      // the file could not be opened or is no calculation
    GammalForm // the old layout, which the document reader reads
};

struct TStatistiklasning {
    Lasgrad grad = Lasgrad::Hel;
    QString orsak; // why a file was not read at all (Lasgrad::Inte)
    // Rows left out for an amount beyond what a row can hold ("dag 1, måltid 1, rad 1: 1e38 g").
    QStringList orimligaMangder;
};

// Why a file was not read: its first line is no row count, or it is larger than a calculation can be.
inline const QString INGEN_BERAKNING = QStringLiteral("ingen beräkning (första raden är inget radantal)");
QString ForStorOrsak(qint64 storlek);

// Reads the food rows of a calculation file into a statistics basis in one pass over its bytes, with
// nothing allocated per row: the rows and faults the document's reader would see, summed as the
// recalculation sums them. Used by one worker at a time; the basis refers to what it holds until the
// next file.
class Statistiklasare {
public:
    explicit Statistiklasare(Statistikmallar& mallar) : m_mallar(mallar) {}

    TStatistiklasning las(const QString& fil, TStatistikunderlag& u);

private:
    bool lasRad(int d, int m, const char* kod, qsizetype kodLangd, const char* rad, qsizetype radLangd,
                TStatistikunderlag& u, TStatistiklasning& las, int r);

    Statistikmallar::Lokal m_mallar;
    QByteArray m_bytes;
    std::deque<QByteArray> m_texter; // the text rows' texts and cells of the current file
};
