#include "Receptutskrift.h"

#include "Talformat.h"

namespace receptutskrift {

QString Livsmedel(const QString& namn)
{
    QString ut = namn.left(80);
    for (const QString& slut : {QStringLiteral("/Dk"), QStringLiteral("/No")}) {
        const qsizetype i = ut.indexOf(slut);
        if (i >= 0)
            ut.truncate(i);
    }
    return ut;
}

QString Hushallsmatt(double antal, const QString& enhet, bool danska)
{
    if (enhet.isEmpty() || enhet == u"port")
        return {};
    double a = antal;
    QString e = enhet;
    // Each step sees the result of the one before.
    if (e == u"tsk" && a > 2.9) {
        e = danska ? QStringLiteral("spsk") : QStringLiteral("msk");
        a /= 3;
    }
    if (e == u"spsk" && a > 2.9) {
        e = QStringLiteral("dl");
        a /= 6.667;
    }
    if (e == u"msk" && a > 2.9) {
        e = QStringLiteral("dl");
        a /= 6.667;
    }
    if (e == u"dl" && a > 9.9) {
        e = QStringLiteral("l");
        a /= 10;
    }
    return talformat::fast(a, 2).rightJustified(5) + u' ' + e;
}

QString Vikt(double gram)
{
    if (gram >= 999)
        return talformat::fast(gram / 1000, 2) + QStringLiteral(" kg ");
    return talformat::fast(gram, 0) + QStringLiteral(" g ");
}

} // namespace receptutskrift
