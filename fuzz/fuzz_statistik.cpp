// A calculation file read for the statistics as the program reads a folder of them: by the workers
// straight from its bytes, and, to compare, through the document reader and the recalculation
// (TStatistikval::dokumentvag). Both ways must give the same statistik.skv byte for byte and the same
// account of what was read, for the kinds of file the first byte picks (0 to 3).
#include "Fuzzmiljo.h"

#include "fooddata/NvIndex.h"
#include "surveys/Kalltabell.h"
#include "surveys/Statistik.h"

namespace {

struct Korning {
    QByteArray bytes;
    TStatistik resultat;
};

Korning kor(Fuzzmiljo& m, const TStatistikval& val)
{
    Korning k;
    k.resultat = m.p().statistik().SkrivStatistik(TFillista(QStringList{m.fil(QStringLiteral("a.diet"))}), val,
                                                  [&k](QByteArrayView b) { k.bytes += b; });
    return k;
}

QString visa(const QByteArray& b)
{
    return QString::fromLatin1(b.left(3000));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n)
{
    if (n == 0)
        return 0;
    Fuzzmiljo& m = Fuzzmiljo::hamta();
    static const bool allaValda = [&m] {
        // Every nutrient a column, so that every sum is compared.
        for (int k = 0; k < ANTAL_NV; ++k)
            m.p().NvKatalog.SattVald(k, true);
        return true;
    }();
    Q_UNUSED(allaValda);
    m.tomIndata();
    m.skriv(QStringLiteral("a.diet"), data + 1, n - 1);
    TStatistikval val;
    val.typ = data[0] % 4;
    val.baraMaltidssummor = (data[0] & 4) != 0;
    val.kallNv = (data[0] & 8) ? Kalltabell::VIKT : NV_PROTEIN;
    val.enLista = (data[0] & 16) == 0;
    val.datum = QDate(2026, 12, 13);
    val.arbetare = 1;
    const Korning snabb = kor(m, val);
    KontrolleraSummor(m.p(), "statistik");
    val.dokumentvag = true;
    const Korning dokument = kor(m, val);
    const TStatistik& s = snabb.resultat;
    const TStatistik& d = dokument.resultat;
    if (s.lastaFiler != d.lastaFiler || s.delvis.size() != d.delvis.size() || s.fel.size() != d.fel.size() ||
        s.utelamnade != d.utelamnade)
        Fynd(QStringLiteral("läsningarna skiljer sig: lästa %1/%2, delvis %3/%4, fel %5/%6, utelämnade\n%7\nmot\n%8")
                 .arg(s.lastaFiler).arg(d.lastaFiler).arg(s.delvis.size()).arg(d.delvis.size())
                 .arg(s.fel.size()).arg(d.fel.size())
                 .arg(s.utelamnade.join(u'\n'), d.utelamnade.join(u'\n')));
    if (snabb.bytes != dokument.bytes)
        Fynd(QStringLiteral("statistik.skv (typ %1) skiljer sig:\n%2\nmot dokumentvägen\n%3")
                 .arg(val.typ)
                 .arg(visa(snabb.bytes), visa(dokument.bytes)));
    return 0;
}
