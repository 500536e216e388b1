#include "Statistikfiler.h"

#include "base/TextFil.h"
#include "calc/Dietfil.h"

namespace {

// 7 days x 5 meals of 6 or 7 foods from the food list, as the program saves them.
QStringList sjuDagar(const TLivsmedelLista& lista, int person)
{
    QStringList ut{QStringLiteral("199"), QStringLiteral("2026-12-13"), QStringLiteral("flera maltider")};
    for (int i = 0; i < 9; ++i)
        ut.append(QStringLiteral("reserv"));
    for (int d = 0; d < ANTAL_DAGAR; ++d)
        for (int m = 0; m < MALTIDER_PER_DAG; ++m) {
            if (d < 7 && m < 5) {
                for (int r = 0; r < 6 + (person + d + m) % 2; ++r) {
                    ut.append(lista.at((person * 31 + d * 17 + m * 7 + r * 3) % 400 % lista.size()).Kod);
                    ut.append(Radrad(float(20 + (person + r * 13 + d) % 180), 100, QStringLiteral("g"), {}));
                }
            }
            ut.append(QStringLiteral("*%1/%2").arg(d).arg(m));
        }
    return ut;
}

} // namespace

Statistikfiler::Statistikfiler()
{
    QString fel;
    program.SkapaHuvudfonster(&fel);
    program.SkapaNormfonster();
    program.SkapaInstallningar();
    program.AvslutaStart();
    for (int k = 0; k < ANTAL_NV; ++k)
        program.NvKatalog.SattVald(k, true);
    for (int i = 0; i < 1000; ++i) {
        const QStringList fil = sjuDagar(program.listor.LivsLista, i);
        rader += int(fil.size() - 12 - ANTAL_DAGAR * MALTIDER_PER_DAG) / 2;
        filer.append(mapp.filePath(QStringLiteral("p%1.diet").arg(i, 4, 10, QChar(u'0'))));
        textfil::skrivRader(filer.last(), fil);
    }
}
