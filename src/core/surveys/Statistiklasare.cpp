#include "Statistiklasare.h"

#include "base/Mangdtext.h"
#include "base/TextFil.h"
#include "calc/Dietfil.h"
#include "calc/TBerakning.h"

#include <QFile>
#include <algorithm>
#include <cstring>
#include <iterator>
#include <string_view>

namespace {

constexpr int HUVUDRADER = 12;

struct Vy {
    const char* p = nullptr;
    qsizetype n = 0;
    bool startarMed(char c) const { return n > 0 && p[0] == c; }
    bool innehaller(const char* t) const
    {
        return std::string_view(p, std::size_t(n)).find(t) != std::string_view::npos;
    }
    qsizetype forsta(char c) const
    {
        const void* hit = n > 0 ? std::memchr(p, c, std::size_t(n)) : nullptr;
        return hit ? static_cast<const char*>(hit) - p : -1;
    }
    Vy mitt(qsizetype start, qsizetype langd) const { return {p + start, langd}; }
};

// The text of a view as the document's reader sees it (Windows-1252).
QString avkodad(Vy v)
{
    return win1252::avkoda(v.p, int(v.n));
}

// The piece after the given number of "/" and before the next; empty when there is no such "/".
Vy falt(Vy rad, int nummer)
{
    qsizetype start = 0;
    for (int i = 0; i < nummer; ++i) {
        const qsizetype s = rad.mitt(start, rad.n - start).forsta('/');
        if (s < 0)
            return {};
        start += s + 1;
    }
    const qsizetype slut = rad.mitt(start, rad.n - start).forsta('/');
    return slut < 0 ? Vy{} : rad.mitt(start, slut);
}

bool heltal(Vy v)
{
    bool ok = false;
    avkodad(v).trimmed().toInt(&ok);
    return ok;
}

} // namespace

QString ForStorOrsak(qint64 storlek)
{
    const auto mb = [](qint64 bytes) { return QString::number((bytes + (1 << 20) - 1) >> 20); };
    return QStringLiteral("större än en beräkning kan vara (%1 MB, högst %2 MB)")
        .arg(mb(storlek), mb(StorstaBerakningsfil()));
}

TStatistiklasning Statistiklasare::las(const QString& fil, TStatistikunderlag& u)
{
    TStatistiklasning las;
    u.rensa();
    m_texter.clear();
    QFile f(fil);
    // A pipe under a calculation's name is never opened: that would wait for a writer for ever.
    if (!textfil::oppnaVanligFil(f, &las.orsak)) {
        las.grad = Lasgrad::Inte;
        return las;
    }
    // One buffer for every file the worker reads; a file larger than any calculation is not read.
    const qint64 storlek = f.size();
    if (storlek > StorstaBerakningsfil()) {
        las.grad = Lasgrad::Inte;
        las.orsak = ForStorOrsak(storlek);
        return las;
    }
    m_bytes.resize(qsizetype(std::max<qint64>(storlek, 0)));
    const qint64 last = storlek > 0 ? f.read(m_bytes.data(), storlek) : 0;
    if (last < 0 || f.error() != QFileDevice::NoError) {
        las.grad = Lasgrad::Inte;
        return las;
    }
    m_bytes.resize(qsizetype(last));
    if (!f.atEnd()) // a file that grew while it was read: read the rest too
        m_bytes.append(f.readAll());
    const char* p = m_bytes.constData();
    const char* const slut = p + m_bytes.size();

    // The lines end at CR LF, CR or LF, as the document's reader splits them.
    auto nastaRad = [&p, slut](Vy& rad) {
        if (p >= slut)
            return false;
        const char* start = p;
        while (p < slut && *p != '\r' && *p != '\n')
            ++p;
        rad = {start, p - start};
        if (p < slut) {
            if (*p == '\r' && p + 1 < slut && p[1] == '\n')
                ++p;
            ++p;
        }
        return true;
    };

    Vy rad;
    bool ok = nastaRad(rad);
    const int forsta = ok ? avkodad(rad).trimmed().toInt(&ok) : 0;
    if (!ok) {
        las.grad = Lasgrad::Inte;
        las.orsak = INGEN_BERAKNING;
        return las;
    }
    if (forsta == 0) {
        las.grad = Lasgrad::GammalForm;
        return las;
    }
    for (int i = 1; i < HUVUDRADER && nastaRad(rad); ++i) {
        if (i == 2)
            u.heldag = std::string_view(rad.p, std::size_t(rad.n)) == "heldagsberakning";
    }
    int d = 0, m = 0, r = 0;
    while (nastaRad(rad)) {
        if (rad.startarMed('*')) {
            if (rad.innehaller("*glukos") || rad.innehaller("*insulin")) {
                if (!heltal(falt(rad, 1))) {
                    las.grad = Lasgrad::Delvis;
                    break;
                }
                continue; // the diabetes tables play no part in the statistics
            }
            if ((rad.innehaller("*kolhydratkvotmaltid") || rad.innehaller("*kolhkvot")) && !heltal(falt(rad, 1))) {
                las.grad = Lasgrad::Delvis;
                break;
            }
            // Every such line ends a meal.
            r = 0;
            if (++m == MALTIDER_PER_DAG) {
                m = 0;
                ++d;
            }
            continue;
        }
        Vy radrad;
        if (!nastaRad(radrad))
            radrad = {};
        // A text row beginning with "*" is written with a blank before its code and its row line
        // (Kodrad); the document's reader takes both blanks away, and so does this one.
        if (rad.n >= 2 && rad.p[0] == ' ' && rad.p[1] == '*' && radrad.startarMed(' ')) {
            rad = rad.mitt(1, rad.n - 1);
            radrad = radrad.mitt(1, radrad.n - 1);
        }
        ++r;
        if (d >= ANTAL_DAGAR || r > SISTA_RAD)
            continue;
        lasRad(d, m, rad.p, rad.n, radrad.p, radrad.n, u, las, r);
    }
    return las;
}

bool Statistiklasare::lasRad(int d, int m, const char* kodStart, qsizetype kodLangd, const char* radStart,
                             qsizetype radLangd, TStatistikunderlag& u, TStatistiklasning& las, int r)
{
    const Vy kod{kodStart, kodLangd};
    const Vy radrad{radStart, radLangd};
    if (kod.n == 1 && kod.p[0] == '0')
        return true; // an empty row
    const qsizetype snedstreck = radrad.forsta('/');
    const Vy mangd = snedstreck < 0 ? radrad : radrad.mitt(0, snedstreck);
    // The amount by the decimal rule, straight from the bytes.
    double gram = 0;
    if (!LasMangdtext(mangd.p, mangd.n, gram)) {
        las.orimligaMangder.append(QStringLiteral("dag %1, måltid %2, rad %3: %4 g")
                                       .arg(d + 1)
                                       .arg(m + 1)
                                       .arg(r)
                                       .arg(avkodad(mangd).trimmed()));
        return false;
    }
    TStatistikrad ny;
    ny.dag = std::int8_t(d);
    ny.maltid = std::int8_t(m);
    ny.gram = float(gram);
    if (kod.forsta(':') >= 0) {
        // A text row: its text is its code and name (as long as a row holds them), and no nutrient.
        static constexpr float INGA[ANTAL_NV] = {};
        QByteArray& text = m_texter.emplace_back(kod.p, std::min<qsizetype>(kod.n, 81));
        if (!text.contains(':')) // the ":" lies further on: the row keeps its first 80 and ":" (tilldelaTextkod)
            text = text.left(80) + ':';
        const QByteArray& kodCell = m_texter.emplace_back(StatistikTextcell(avkodad({text.data(), text.size()})));
        const QByteArray& namnCell =
            m_texter.emplace_back(StatistikTextcell(avkodad({text.data(), std::min<qsizetype>(text.size(), 80)})));
        ny.naring = INGA;
        ny.kod = text;
        ny.namn = QByteArrayView(text.data(), std::min<qsizetype>(text.size(), 80));
        ny.kodCell = kodCell;
        ny.namnCell = namnCell;
    } else {
        const Statistikmallar::Mat* mat = m_mallar.hitta(std::string_view(kod.p, std::size_t(kod.n)));
        if (!mat || !mat->finns)
            return true; // no table holds the code: an empty row at its place
        ny.naring = mat->naring;
        ny.kod = QByteArrayView(mat->kod.tecken, mat->kod.langd);
        ny.namn = QByteArrayView(mat->namn.tecken, mat->namn.langd);
        ny.kodCell = mat->kodCell;
        ny.namnCell = mat->namnCell;
        // The meal sum in the recalculation's order: rows in turn, each max(value, 0) x grams / 100.
        const double g = double(ny.gram) * 0.01;
        const float* __restrict naring = mat->naring;
        double* __restrict summa = u.MaltidSumma[d][m].data();
        for (int k = 0; k < ANTAL_NV; ++k)
            summa[k] += double(std::max(naring[k], 0.0f)) * g;
    }
    u.anvand(d, m);
    u.rader.push_back(ny);
    return true;
}
