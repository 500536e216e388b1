// The two xlsx downloads (Livsmedelsverket's export and Matvaretabellen) read as the national import
// reads them. The first byte picks the reader; the rest is, for byte % 3 == 2, a whole workbook (the
// zip layer), otherwise the sheet's XML, a NUL byte, and the shared strings' XML, which the target
// packs with a fixed workbook into an uncompressed xlsx file, so that the fuzzer works on the XML.
#include "Importkontroll.h"
#include "Xlsxpaket.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n)
{
    if (n == 0)
        return 0;
    Fuzzmiljo& m = Fuzzmiljo::hamta();
    m.tomIndata();
    const bool slv = (data[0] & 8) == 0;
    const QString fil = slv ? QStringLiteral("LivsmedelsDB_202602111823.xlsx") : QStringLiteral("matvaretabellen2024.xlsx");
    const QByteArray resten(reinterpret_cast<const char*>(data + 1), qsizetype(n - 1));
    if (data[0] % 3 == 2) {
        m.skriv(fil, resten);
    } else {
        const qsizetype nul = resten.indexOf('\0');
        PackaXlsx(m.fil(fil), slv ? "Blad1" : "Matvarer", nul < 0 ? resten : resten.left(nul),
                  nul < 0 ? std::nullopt : std::optional<QByteArray>(resten.mid(nul + 1)));
    }
    InlastKalla k;
    QString fel;
    if (slv ? LasSlv(m.fil(fil), k, &fel) : LasMatvaretabellen(m.fil(fil), k, &fel))
        KontrolleraImport(k);
    return 0;
}
