#include "TidTillKvart.h"

#include "TMaltidRad.h"
#include "base/Klocktext.h"

#include <cmath>

int TidTillKvart(const QString& tid)
{
    const QString t = NormaliseraKlocktext(tid);
    bool ok = false;
    const double tal = t.toDouble(&ok);
    if (!ok || !std::isfinite(tal) || tal < 0) // a negative time is no time, not a slot before midnight
        return INGEN_KVART;
    const double timmar = std::trunc(tal);
    const int h = timmar > 23 ? 0 : int(timmar);
    // Minutes exactly as written: the digits after the point, "5" read as 50.
    const qsizetype punkt = t.indexOf(u'.');
    int minuter = 0;
    if (punkt >= 0) {
        QString decimaler = t.mid(punkt + 1);
        qsizetype slut = 0;
        while (slut < decimaler.size() && decimaler.at(slut).isDigit())
            ++slut;
        decimaler = decimaler.left(slut);
        if (!decimaler.isEmpty()) {
            const double andel = QStringLiteral("0.%1").arg(decimaler).toDouble();
            minuter = int(andel * 100 + 1e-9);
        }
    }
    int kvart = 0;
    if (minuter < 15)
        kvart = 0;
    else if (minuter < 30)
        kvart = 1;
    else if (minuter < 45)
        kvart = 2;
    else if (minuter < 60)
        kvart = 3;
    return 4 * h + kvart;
}
