/*
 * Builds the download files the import tests read. Workbooks are turned into a line-based text of
 * typed cells and piped to an external helper program that writes the file. The Frida CSV is
 * assembled as bytes by its callers. The rubriker functions give each source's column order, and
 * radEfter and fridaRad place cells by header name, so a row always lines up with its header row
 * whatever order the cells were given in. hitta reads a stored food back by its code after an
 * import.
 */
#pragma once

// Small official downloads written for the import tests: workbooks through the libxlsxwriter helper
// program (MATLUND_XLSXFIXTUR), Frida's CSV by hand, with the columns the import maps.
#include "fooddata/Livsmedelsuppslag.h"
#include "fooddata/Tabellager.h"
#include "fooddata/import/NationellImport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTest>
#include <optional>
#include <variant>

using Cell = std::variant<std::monostate, QString, double>;
using Rad = QList<Cell>;
// One sheet: its name and rows.
using Blad = std::pair<QString, QList<Rad>>;

// Relative to the download folder; callers prefix it, as in data + SLV_FIL.
inline const QString SLV_FIL = QStringLiteral("/livsmedelsverket-se/LivsmedelsDB_202602111823.xlsx");
inline const QString MVT_FIL = QStringLiteral("/matvaretabellen-no/matvaretabellen2024.xlsx");
inline const QString FRIDA_FIL = QStringLiteral("/frida-dk/clean/frida_5.4_values_wide.csv");

// Writes a workbook through the libxlsxwriter helper program.
inline void skrivXlsx(const QString& sokvag, const QList<Blad>& blad)
{
    QDir().mkpath(QFileInfo(sokvag).absolutePath());
    QByteArray indata;
    for (qsizetype b = 0; b < blad.size(); ++b) {
        // The first sheet's name goes to the helper as an argument; each later sheet starts with
        // its own "=blad:" line.
        if (b > 0)
            indata += "=blad:" + blad.at(b).first.toUtf8() + '\n';
        for (const Rad& rad : blad.at(b).second) {
            QStringList celler;
            for (const Cell& c : rad) {
                // Each cell carries a type prefix, "s:" for text and "n:" for a number. Numbers
                // use 17 significant digits so a double comes back exactly, e.g. 382.5 gives
                // "n:382.5". An empty cell gives an empty field.
                if (const QString* s = std::get_if<QString>(&c))
                    celler.append(QStringLiteral("s:") + *s);
                else if (const double* d = std::get_if<double>(&c))
                    celler.append(QStringLiteral("n:") + QString::number(*d, 'g', 17));
                else
                    celler.append(QString());
            }
            // Cells are tab-separated, with one line per row.
            indata += celler.join(u'\t').toUtf8() + '\n';
        }
    }
    QProcess p;
    // With no sheets, value(0) yields an empty name rather than failing.
    p.start(QStringLiteral(MATLUND_XLSXFIXTUR), {sokvag, blad.value(0).first});
    QVERIFY(p.waitForStarted());
    p.write(indata);
    // Ends the helper's input so it can finish.
    p.closeWriteChannel();
    // QVERIFY and QCOMPARE return from this void function on failure, so a failed write ends the
    // helper call here.
    QVERIFY(p.waitForFinished());
    QCOMPARE(p.exitCode(), 0);
}

// A row with the given cells by header, in the header's column order.
inline Rad radEfter(const QStringList& rubriker, const QMap<QString, Cell>& celler)
{
    Rad rad;
    for (const QString& r : rubriker)
        rad.append(celler.value(r));
    return rad;
}

inline Rad rubrikrad(const QStringList& rubriker)
{
    Rad rad;
    for (const QString& r : rubriker)
        rad.append(r);
    return rad;
}

inline QStringList slvRubriker(const QString& utan = {})
{
    QStringList r{"Livsmedelsnamn", "Livsmedelsnummer", "Gruppering"};
    for (const Kolumnkoppling& k : SlvKolumner())
        r.append(k.rubrik);
    r.append("Avfall (skal etc.) (%)");
    // Lets a test write the download without one column.
    r.removeAll(utan);
    return r;
}

inline QStringList mvtRubriker()
{
    QStringList r{"Matvare ID", "Matvare", "Spiselig del (%)"};
    for (const Kolumnkoppling& k : MatvaretabellenKolumner())
        r.append(k.rubrik);
    return r;
}

inline QStringList fridaRubriker()
{
    QStringList r{"FoodID", "FødevareNavn", "FoodName", "FoodGroupID", "FødevareGruppe", "FoodGroup", "EurofirFoodGroup"};
    for (const Kolumnkoppling& k : FridaKolumner())
        r.append(k.rubrik);
    // Column order is: the named columns, the mapped ones, the C4–C10 columns, then the waste
    // column last.
    r += FridaC4TillC10();
    r.append(FRIDA_SVIND);
    return r;
}

// A CSV field, quoted as the download quotes names with commas.
inline QString csvFalt(const QString& s)
{
    // Example: "Tun, gulfinnet, rå" becomes "\"Tun, gulfinnet, rå\"". Any quote inside is doubled.
    return s.contains(u',') || s.contains(u'"') ? u'"' + QString(s).replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"' : s;
}

inline QByteArray fridaRad(const QStringList& rubriker, const QMap<QString, QString>& celler)
{
    QStringList falt;
    for (const QString& r : rubriker)
        falt.append(csvFalt(celler.value(r)));
    // Headers without a cell become empty fields.
    return falt.join(u',').toUtf8() + '\n';
}

inline std::optional<TLivsmedel> hitta(Tabellager& tabeller, const QString& kod)
{
    Livsmedelsuppslag uppslag(tabeller);
    const auto fynd = uppslag.HittaLivsmedel(kod);
    // nullopt when the lookup finds no food with that code.
    return fynd ? std::optional(fynd->livsmedel) : std::nullopt;
}

