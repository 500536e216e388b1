// The companion files of a calculation opened as the program opens them: the norm (".norm"), the
// notes (".txt") and the inputs of the norm's producer (".pers", ".harris", ".enorm", ".akt", ".kropp",
// ".ketogen"). The first byte picks the file the rest of the input becomes; the calculation beside it
// is a small fixed one. Afterwards the totals and the norm are finite and within their bounds, and
// what is saved, opened and saved again is the same byte for byte.
#include "Fuzzmiljo.h"

#include "calc/Berakningsfiler.h"
#include "calc/Dietfil.h"
#include "norms/TNorm.h"

namespace {

struct Slag {
    const QString* normtyp; // the kind of norm the ".norm" file names; nullptr: the input is the file
    const char* andelse;
};

const Slag SLAG[] = {
    {&normtyp::PERSON, ".pers"},     {&normtyp::HARRIS, ".harris"}, {&normtyp::EGEN, ".enorm"},
    {&normtyp::AKTIV, ".akt"},       {&normtyp::KGKROPPSVIKT, ".kropp"}, {&normtyp::KETOGEN, ".ketogen"},
    {nullptr, ".norm"},              {&normtyp::STANDARD_VALD, ".txt"},
};

const QByteArray BERAKNING = "199\r\n2026-12-12\r\nflera maltider\r\nreserv\r\nreserv\r\nreserv\r\nreserv\r\nreserv\r\n"
                             "reserv\r\nreserv\r\nreserv\r\nreserv\r\n553\r\n37.5/12@dl&12.30\r\nPannkakor:\r\n0.0/0@\r\n"
                             "4711\r\n150.0/0@\r\n*0/0\r\nE1\r\n200.0/0@\r\n*0/1\r\n";

QByteArray normfil(const QString& typ)
{
    TNorm norm;
    norm.Normtyp = typ;
    norm.Rubrik = norm.Namn = QStringLiteral("Fuzznorm");
    for (int k = 0; k < ANTAL_NV; ++k)
        norm.Varden[std::size_t(k)] = float(10 + k);
    return SkrivNormfil(norm).join(QStringLiteral("\r\n")).toLatin1() + "\r\n";
}

void jamfor(Fuzzmiljo& m, const char* andelse)
{
    JamforSparningar(QLatin1String(andelse), m.las(QStringLiteral("b") + QLatin1String(andelse)),
                     m.las(QStringLiteral("c") + QLatin1String(andelse)));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t n)
{
    if (n == 0)
        return 0;
    Fuzzmiljo& m = Fuzzmiljo::hamta();
    m.tomIndata();
    const Slag& slag = SLAG[data[0] % std::size(SLAG)];
    m.skriv(QStringLiteral("a.diet"), BERAKNING);
    if (slag.normtyp)
        m.skriv(QStringLiteral("a.norm"), normfil(*slag.normtyp));
    m.skriv(QStringLiteral("a") + QLatin1String(slag.andelse), data + 1, n - 1);
    m.oppna(QStringLiteral("a.diet"));
    KontrolleraSummor(m.p(), "öppnad kompanjonsfil");
    KontrolleraNorm(m.p(), "öppnad kompanjonsfil");
    if (!m.spara(QStringLiteral("b.diet")))
        return 0;
    m.oppna(QStringLiteral("b.diet"));
    KontrolleraNorm(m.p(), "sparad och öppnad kompanjonsfil");
    if (!m.spara(QStringLiteral("c.diet")))
        Fynd(QStringLiteral("den öppnade beräkningen kan inte sparas igen"));
    for (const Slag& s : SLAG)
        jamfor(m, s.andelse);
    jamfor(m, ".diet");
    return 0;
}
