// A calculation file (".diet", both layouts) opened as the program opens it: the reader, the
// recalculation and the meal lists. What was opened is then saved, opened and saved again: the two
// saves must be the same byte for byte, or what is saved does not read back as it was.
#include "Fuzzmiljo.h"

#include "calc/Berakningsfiler.h"

#include <QDir>

namespace {

void jamfor(Fuzzmiljo& m, const char* andelse)
{
    JamforSparningar(QLatin1String(andelse), m.las(QStringLiteral("b") + QLatin1String(andelse)),
                     m.las(QStringLiteral("c") + QLatin1String(andelse)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n)
{
    Fuzzmiljo& m = Fuzzmiljo::hamta();
    m.tomIndata();
    m.skriv(QStringLiteral("a.diet"), data, n);
    const auto oppning = Berakningsfiler::Oppning(m.oppna(QStringLiteral("a.diet")));
    KontrolleraSummor(m.p(), "öppnad fil");
    KontrolleraNorm(m.p(), "öppnad fil");
    if (oppning == Berakningsfiler::Oppning::Avbruten || !m.spara(QStringLiteral("b.diet")))
        return 0;
    if (m.oppna(QStringLiteral("b.diet")) != int(Berakningsfiler::Oppning::Hel))
        Fynd(QStringLiteral("en sparad beräkning öppnas inte hel: ") + m.dialoger.meddelanden.join(u'|'));
    KontrolleraSummor(m.p(), "sparad och öppnad fil");
    if (!m.spara(QStringLiteral("c.diet")))
        Fynd(QStringLiteral("den öppnade beräkningen kan inte sparas igen"));
    jamfor(m, ".diet");
    jamfor(m, ".norm");
    jamfor(m, ".txt");
    return 0;
}
