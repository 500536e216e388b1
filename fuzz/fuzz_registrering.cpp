// A diet registration (".skv") opened as "Arkiv" / "Hämta" opens it (the first byte's lowest bit:
// with the nutrient columns rebuilt for the current selection), summarised as the summary window
// does, then saved, opened and saved again: the two saves must be the same byte for byte.
#include "Fuzzmiljo.h"

#include "surveys/Registrering.h"
#include "surveys/Sammanstallning.h"

namespace {

bool hamta(Fuzzmiljo& m, const QString& namn, bool nyaNv)
{
    m.p().registrering().RegistreringAndrad = false;
    m.dialoger.filer.enqueue(m.fil(namn));
    return m.p().registrering().HamtaRegistrering(nyaNv);
}

bool spara(Fuzzmiljo& m, const QString& namn)
{
    m.dialoger.filer.enqueue(m.fil(namn));
    return m.p().registrering().SparaRegistrering();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n)
{
    if (n == 0)
        return 0;
    Fuzzmiljo& m = Fuzzmiljo::hamta();
    m.tomIndata();
    m.skriv(QStringLiteral("a.skv"), data + 1, n - 1);
    Registrering& r = m.p().registrering();
    if (!hamta(m, QStringLiteral("a.skv"), (data[0] & 1) != 0))
        return 0;
    r.Sammanstall();
    SammanstallningsfilRader(r.sammanstallning());
    if (!spara(m, QStringLiteral("b.skv")))
        Fynd(QStringLiteral("en hämtad registrering kan inte sparas"));
    if (!hamta(m, QStringLiteral("b.skv"), false))
        Fynd(QStringLiteral("en sparad registrering kan inte hämtas: ") + m.dialoger.meddelanden.join(u'|'));
    if (!spara(m, QStringLiteral("c.skv")))
        Fynd(QStringLiteral("en hämtad registrering kan inte sparas igen"));
    JamforSparningar(QStringLiteral("registreringen"), m.las(QStringLiteral("b.skv")), m.las(QStringLiteral("c.skv")));
    return 0;
}
