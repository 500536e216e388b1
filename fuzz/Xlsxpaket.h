/*
 * Gathers the parts of a one-sheet workbook and writes them as zip entries at a given path, for
 * the import readers to open as a downloaded file. PackaXlsx always includes the workbook part,
 * its relationship part and the sheet part, and adds the shared strings part only when one is
 * given. packa then writes each part under its path. The workbook's r:id rId1 must match the Id in
 * RELATIONER, and the Target there must match the sheet part's path, or a reader cannot find the
 * sheet. A failure to create the archive or an entry ends the run through Fynd.
 */
#pragma once

#include "Fuzzmiljo.h"

#include <QByteArray>
#include <optional>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>
#include <quazip/quazipnewinfo.h>

// An uncompressed xlsx workbook of one sheet around the given sheet XML and shared strings.
namespace xlsxpaket {

inline const char* const RELATIONER =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<Relationships xmlns=\"http://schemas.openxmlformats.org/package/2006/relationships\">"
    "<Relationship Id=\"rId1\" Type=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet\" "
    "Target=\"worksheets/sheet1.xml\"/></Relationships>";

// The sheet name is inserted as given, without XML escaping; the callers pass plain names such as
// Blad1 and Matvarer.
inline QByteArray arbetsbok(const char* blad)
{
    return QByteArray("<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
                      "<workbook xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\" "
                      "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"><sheets>"
                      "<sheet name=\"") +
           blad + "\" sheetId=\"1\" r:id=\"rId1\"/></sheets></workbook>";
}

inline void packa(const QString& sokvag, const QList<std::pair<const char*, QByteArray>>& delar)
{
    QuaZip zip(sokvag);
    if (!zip.open(QuaZip::mdCreate))
        Fynd(QStringLiteral("kan inte skapa ") + sokvag);
    for (const auto& [namn, innehall] : delar) {
        QuaZipFile f(&zip);
        // With no password, CRC 0, method 0 and level 0, the entry is stored rather than deflated,
        // so the bytes under test appear in the archive as they are.
        if (!f.open(QIODevice::WriteOnly, QuaZipNewInfo(QLatin1String(namn)), nullptr, 0, 0, 0))
            Fynd(QStringLiteral("kan inte packa ") + QLatin1String(namn));
        f.write(innehall);
        f.close();
    }
    zip.close();
}

} // namespace xlsxpaket

inline void PackaXlsx(const QString& sokvag, const char* bladnamn, const QByteArray& blad,
                      const std::optional<QByteArray>& delade)
{
    QList<std::pair<const char*, QByteArray>> delar{{"xl/workbook.xml", xlsxpaket::arbetsbok(bladnamn)},
                                                   {"xl/_rels/workbook.xml.rels", xlsxpaket::RELATIONER},
                                                   {"xl/worksheets/sheet1.xml", blad}};
    // With no shared strings the package has no sharedStrings.xml at all, so cells of type s refer
    // to nothing; the xlsx target passes an empty optional when its input holds no NUL byte.
    if (delade)
        delar.append({"xl/sharedStrings.xml", *delade});
    xlsxpaket::packa(sokvag, delar);
}
