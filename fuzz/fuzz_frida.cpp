// Frida's download (frida_*_values_wide.csv) read as the national import reads it.
#include "Importkontroll.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n)
{
    Fuzzmiljo& m = Fuzzmiljo::hamta();
    m.tomIndata();
    const QString fil = QStringLiteral("frida_5.4_values_wide.csv");
    m.skriv(fil, data, n);
    InlastKalla k;
    QString fel;
    if (LasFrida(m.fil(fil), k, &fel))
        KontrolleraImport(k);
    return 0;
}
