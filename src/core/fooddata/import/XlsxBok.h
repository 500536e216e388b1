#pragma once

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <functional>

// Reads the cell texts of an .xlsx workbook (Office Open XML): shared strings, inline strings,
// numbers and booleans. Formulas give their cached value.
class XlsxBok {
public:
    bool oppna(const QString& sokvag, QString* fel);
    const QStringList& bladnamn() const { return m_bladnamn; }

    // Calls rad for every row of the sheet in order, with the 1-based row number and the cell
    // texts by column (A = 0), empty where a cell is absent. Returning false from rad stops reading.
    using Radmottagare = std::function<bool(int radnummer, const QStringList& celler)>;
    bool lasBlad(int index, const Radmottagare& rad, QString* fel) const;

private:
    QHash<QString, QByteArray> m_delar;
    QStringList m_bladnamn;
    QStringList m_bladfiler;
    QStringList m_delade;
    QString m_sokvag;
};

// A sheet has at most the columns A to XFD and the rows 1 to 1048576.
inline constexpr int XLSX_KOLUMNER = 16384;
inline constexpr int XLSX_RADER = 1048576;
inline constexpr int KOLUMN_SAKNAS = -1;
inline constexpr int KOLUMN_UTANFOR = -2;

// "A" -> 0, "Z" -> 25, "AA" -> 26; the letters of a cell reference such as "BJ12". KOLUMN_SAKNAS
// without letters, KOLUMN_UTANFOR past XFD.
int KolumnIndex(const QString& cellreferens);
