/*
 * Reads xlsx workbooks for the import. oppna unzips the file and keeps every .xml and .rels part
 * in memory. It then maps each sheet to its part through the workbook's relationships and loads
 * the shared strings. lasBlad streams one sheet's XML from those parts and hands each row's cell
 * texts to a callback, resolving shared-string indexes against the list oppna built, so oppna must
 * succeed first. KolumnIndex turns a reference's letters into the column number both paths use.
 */
#include "XlsxBok.h"

#include "base/TextFil.h"

#include <QFile>
#include <QXmlStreamReader>
#include <quazip/quazip.h>
#include <quazip/quazipfile.h>

// The letters are read as a base-26 number with A = 1. Example: "BJ12" gives B = 2, J = 10, so
// 2·26 + 10 = 62 and index 61. Reading stops at the first character outside A–Z, so lowercase
// letters count as no letters.
int KolumnIndex(const QString& cellreferens)
{
    int index = 0;
    int bokstaver = 0;
    for (const QChar c : cellreferens) {
        if (c < u'A' || c > u'Z')
            break;
        // Three letters reach XFD; stopping there keeps the sum from growing without bound.
        if (++bokstaver > 3)
            return KOLUMN_UTANFOR;
        index = index * 26 + (c.unicode() - u'A' + 1);
    }
    if (bokstaver == 0)
        return KOLUMN_SAKNAS;
    // "XFD" gives 24·676 + 6·26 + 4 = 16384, which is exactly XLSX_KOLUMNER, so it passes as
    // 16383. "XFE" gives 16385 and is out of range.
    return index > XLSX_KOLUMNER ? KOLUMN_UTANFOR : index - 1;
}

namespace {

QString fel(const QString& sokvag, const QString& vad)
{
    return QStringLiteral("%1: %2").arg(sokvag, vad);
}

// The text of an <si> or <is> element: its <t> runs, without phonetic runs.
QString lasTextelement(QXmlStreamReader& xml)
{
    QString text;
    const QStringView slut = xml.name();
    // The name is copied because the view that name() gives is only valid until the reader moves
    // on.
    const QString slutnamn = slut.toString();
    // Counts the open rPh elements, so that the t runs inside a phonetic run are left out of the
    // text.
    int fonetisk = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"rPh")
                ++fonetisk;
            else if (xml.name() == u"t" && fonetisk == 0)
                text += xml.readElementText(QXmlStreamReader::IncludeChildElements);
        } else if (xml.isEndElement()) {
            if (xml.name() == u"rPh")
                --fonetisk;
            else if (xml.name() == slutnamn)
                break;
        }
    }
    return text;
}

// A relationship target is relative to the xl folder unless it starts with a slash. Example:
// "worksheets/sheet1.xml" becomes "xl/worksheets/sheet1.xml", and "/xl/worksheets/sheet1.xml"
// loses its slash.
QString sokvagTillDel(QString mal)
{
    if (mal.startsWith(u'/'))
        return mal.mid(1);
    return QStringLiteral("xl/") + mal;
}

} // namespace

bool XlsxBok::oppna(const QString& sokvag, QString* felText)
{
    // Clears the state of any earlier book, so a failed open leaves no old sheets behind for
    // lasBlad.
    m_sokvag = sokvag;
    m_delar.clear();
    m_bladnamn.clear();
    m_bladfiler.clear();
    m_delade.clear();

    {
        // Opens the path as a plain file first, so that a file that cannot be read is reported
        // with a reason text. The zip layer reports only an error number. The QFile closes at the
        // end of the block.
        QFile fil(sokvag);
        QString orsak;
        if (!textfil::oppnaVanligFil(fil, &orsak)) {
            if (felText)
                *felText = fel(sokvag, QStringLiteral("filen kan inte läsas (%1)").arg(orsak));
            return false;
        }
    }
    QuaZip zip(sokvag);
    if (!zip.open(QuaZip::mdUnzip)) {
        if (felText)
            *felText = fel(sokvag, QStringLiteral("filen kan inte läsas som en xlsx-arbetsbok; den är skadad eller av "
                                                  "annat slag (zip-fel %1)")
                                       .arg(zip.getZipError()));
        return false;
    }
    // All wanted parts are read in full up front. Parts other than .xml and .rels, such as images,
    // are never read.
    for (bool mer = zip.goToFirstFile(); mer; mer = zip.goToNextFile()) {
        const QString namn = zip.getCurrentFileName();
        if (!namn.endsWith(QStringLiteral(".xml")) && !namn.endsWith(QStringLiteral(".rels")))
            continue;
        QuaZipFile del(&zip);
        if (!del.open(QIODevice::ReadOnly)) {
            if (felText)
                *felText = fel(sokvag, QStringLiteral("delen %1 kan inte läsas").arg(namn));
            return false;
        }
        m_delar.insert(namn, del.readAll());
        del.close();
    }
    zip.close();

    // Relationships of the workbook: sheet id -> part.
    QHash<QString, QString> relationer;
    {
        // When the relationships part is missing, the reader sees empty input and the map stays
        // empty. Every sheet then resolves to an empty path, which lasBlad reports as a missing
        // sheet.
        QXmlStreamReader xml(m_delar.value(QStringLiteral("xl/_rels/workbook.xml.rels")));
        while (!xml.atEnd()) {
            xml.readNext();
            if (xml.isStartElement() && xml.name() == u"Relationship")
                relationer.insert(xml.attributes().value(QLatin1String("Id")).toString(),
                                  sokvagTillDel(xml.attributes().value(QLatin1String("Target")).toString()));
        }
    }
    if (!m_delar.contains(QStringLiteral("xl/workbook.xml"))) {
        if (felText)
            *felText = fel(sokvag, QStringLiteral("ingen arbetsbok (xl/workbook.xml saknas)"));
        return false;
    }
    QXmlStreamReader bok(m_delar.value(QStringLiteral("xl/workbook.xml")));
    while (!bok.atEnd()) {
        bok.readNext();
        if (bok.isStartElement() && bok.name() == u"sheet") {
            const auto attr = bok.attributes();
            QString id;
            // The sheet's relationship id is a namespaced attribute such as r:id. It is found by
            // its local name because a plain lookup of "id" would not match.
            for (const auto& a : attr) {
                if (a.name() == u"id")
                    id = a.value().toString();
            }
            m_bladnamn.append(attr.value(QLatin1String("name")).toString());
            // m_bladnamn and m_bladfiler stay parallel, so a sheet's index is its position in the
            // workbook.
            m_bladfiler.append(relationer.value(id));
        }
    }
    if (bok.hasError() || m_bladnamn.isEmpty()) {
        if (felText)
            *felText = fel(sokvag, QStringLiteral("arbetsboken har inga blad"));
        return false;
    }

    // A missing sharedStrings part leaves m_delade empty. Any cell of type s then fails the index
    // check in lasBlad. The order of the si elements is the index that cells refer to.
    QXmlStreamReader delade(m_delar.value(QStringLiteral("xl/sharedStrings.xml")));
    while (!delade.atEnd()) {
        delade.readNext();
        if (delade.isStartElement() && delade.name() == u"si")
            m_delade.append(lasTextelement(delade));
    }
    return true;
}

bool XlsxBok::lasBlad(int index, const Radmottagare& rad, QString* felText) const
{
    // An index past the sheets, or a book that was never opened, gives an empty path, which
    // m_delar does not hold.
    const QString del = m_bladfiler.value(index);
    if (!m_delar.contains(del)) {
        if (felText)
            *felText = fel(m_sokvag, QStringLiteral("bladet %1 saknas").arg(index + 1));
        return false;
    }
    QXmlStreamReader xml(m_delar.value(del));
    QStringList celler;
    int radnummer = 0;
    int nastaKolumn = 0;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == u"row") {
                const QStringView r = xml.attributes().value(QLatin1String("r"));
                // A row without an r attribute, or with one that does not parse, gives 0 here and
                // is numbered one past the previous row.
                const qint64 nummer = r.toLongLong();
                // A row beyond the sheet's last can only be a damaged file, and counting on from it
                // would overflow.
                if (nummer > XLSX_RADER || (nummer <= 0 && radnummer >= XLSX_RADER)) {
                    if (felText)
                        *felText = fel(m_sokvag, QStringLiteral("raden %1 ligger utanför bladets sista rad %2; filen är "
                                                                "skadad")
                                                     .arg(nummer > 0 ? nummer : qint64(radnummer) + 1)
                                                     .arg(XLSX_RADER));
                    return false;
                }
                radnummer = nummer > 0 ? int(nummer) : radnummer + 1;
                celler.clear();
                nastaKolumn = 0;
            } else if (xml.name() == u"c") {
                const auto attr = xml.attributes();
                const QString referens = attr.value(QLatin1String("r")).toString();
                int kolumn = KolumnIndex(referens);
                // A cell without letters in its reference is placed in the column after the
                // previous cell of the row.
                if (kolumn == KOLUMN_SAKNAS)
                    kolumn = nastaKolumn;
                // nastaKolumn can reach 16384 when the previous cell was in XFD, so the range is
                // checked here as well as by KolumnIndex.
                if (kolumn == KOLUMN_UTANFOR || kolumn >= XLSX_KOLUMNER) {
                    if (felText)
                        *felText = fel(m_sokvag, QStringLiteral("rad %1: cellen %2 ligger utanför bladets sista "
                                                                "kolumn XFD; filen är skadad")
                                                     .arg(radnummer)
                                                     .arg(referens.isEmpty() ? QStringLiteral("utan referens") : referens));
                    return false;
                }
                nastaKolumn = kolumn + 1;
                const QString typ = attr.value(QLatin1String("t")).toString();
                QString varde;
                // Reads the cell's children up to its end tag. A formula's f element is passed
                // over, so its cached v value is the one kept.
                while (!xml.atEnd()) {
                    xml.readNext();
                    if (xml.isStartElement() && xml.name() == u"v") {
                        varde = xml.readElementText();
                    } else if (xml.isStartElement() && xml.name() == u"is") {
                        varde = lasTextelement(xml);
                    } else if (xml.isEndElement() && xml.name() == u"c") {
                        break;
                    }
                }
                // A shared-string cell holds an index into m_delade. Anything that is not a number
                // in range stops the read rather than giving a wrong text.
                if (typ == u"s") {
                    bool ok = false;
                    const int i = varde.toInt(&ok);
                    if (!ok || i < 0 || i >= m_delade.size()) {
                        if (felText)
                            *felText = fel(m_sokvag, QStringLiteral("rad %1: ogiltig hänvisning till delad text").arg(radnummer));
                        return false;
                    }
                    varde = m_delade.at(i);
                } else if (typ == u"e") {
                    varde.clear();
                }
                // The row is padded with empty texts up to the cell's column. Example: a row
                // holding only C1 gives three entries, the first two empty.
                while (celler.size() <= kolumn)
                    celler.append(QString());
                celler[kolumn] = varde;
            }
        } else if (xml.isEndElement() && xml.name() == u"row") {
            // Rows absent from the XML are never passed on, so row numbers can jump. Returning
            // false from rad ends the read with true, so the caller must record its own reason.
            if (!rad(radnummer, celler))
                return true;
        }
    }
    // Also set when the XML ends before its elements are closed.
    if (xml.hasError()) {
        if (felText)
            *felText = fel(m_sokvag, QStringLiteral("trasig XML i bladet (%1)").arg(xml.errorString()));
        return false;
    }
    return true;
}
