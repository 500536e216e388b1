#include "Fuzzmiljo.h"

#include "base/Granser.h"
#include "calc/Berakningsfiler.h"
#include "fooddata/TabellSchema.h"
#include "fooddata/Tabellager.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

struct Mat {
    Livsmedelstabell tabell;
    const char* kod;
    const char* namn;
    QMap<NvIndex, double> varden;
    QVariantMap falt;
};

// The codes the test fixtures hold, so that the fuzzer's rows reach real foods.
void laggTillMat(const QString& mapp)
{
    const QList<Mat> mat{
        {Livsmedelstabell::Livdb100, "553", "Banan",
         {{NV_ENERGI_KJ, 396}, {NV_PROTEIN, 1.1}, {NV_FETT, 0.3}, {NV_KOLHYDRAT, 20.1}},
         {{"Portionsstorlek", 120}, {"Enhet", "st"}, {"enhet1", "dl"}, {"port1", 60.0}, {"kgpris", "22.5"}}},
        {Livsmedelstabell::Livdb100, "101", "Grossistens mjölk", {{NV_ENERGI_KJ, 250}, {NV_PROTEIN, 3.4}},
         {{"Grossartnr", "G77"}, {"Portionsstorlek", 100}, {"Enhet", "dl"}}},
        {Livsmedelstabell::Livdb100, "4711", "Gröt", {{NV_ENERGI_KJ, 250}, {NV_FIBRER, -1}}, {}},
        {Livsmedelstabell::Fabrikant, "F1", "Vitaminer", {{NV_ENERGI_KJ, 1e8}}, {{"Portionsstorlek", 5}, {"Enhet", "st"}}},
        {Livsmedelstabell::Egna, "E1", "Egen soppa", {{NV_ENERGI_KJ, 180}, {NV_ALKOHOL, 2}}, {}},
    };
    Tabellager tabeller(mapp);
    QString fel;
    if (!tabeller.oppna(&fel))
        Fynd(QStringLiteral("tabellerna kan inte öppnas: ") + fel);
    for (const Mat& m : mat) {
        QSqlQuery q(tabeller.db());
        QStringList kolumner{QStringLiteral("Kod"), QStringLiteral("Livsmedel")};
        QVariantList varden{QString::fromLatin1(m.kod), QString::fromUtf8(m.namn)};
        const QVector<Kolumn> alla = Livsmedelskolumner(m.tabell);
        for (auto it = m.falt.cbegin(); it != m.falt.cend(); ++it) {
            kolumner.append(it.key());
            varden.append(it.value());
        }
        for (auto it = m.varden.cbegin(); it != m.varden.cend(); ++it) {
            kolumner.append(alla.at(FORSTA_NV_KOLUMN + it.key()).namn);
            varden.append(it.value());
        }
        QStringList citerade, platser;
        for (const QString& k : kolumner) {
            citerade.append(u'"' + k + u'"');
            platser.append(QStringLiteral("?"));
        }
        const QString namn = Tabellnamn(m.tabell);
        q.prepare(QStringLiteral("INSERT INTO \"%1\".\"%1\" (%2) VALUES (%3)")
                      .arg(namn, citerade.join(u','), platser.join(u',')));
        for (const QVariant& v : varden)
            q.addBindValue(v);
        if (!q.exec())
            Fynd(QStringLiteral("livsmedel kan inte läggas in: ") + q.lastError().text());
    }
}

QString tillfalligMall()
{
    return QDir(QStringLiteral("/dev/shm")).exists() ? QStringLiteral("/dev/shm/matlund-fuzz-XXXXXX")
                                                    : QDir::temp().filePath(QStringLiteral("matlund-fuzz-XXXXXX"));
}

bool andligt(double v)
{
    return std::isfinite(v);
}

} // namespace

void Fynd(const QString& vad)
{
    std::fprintf(stderr, "FYND: %s\n", qPrintable(vad));
    std::fflush(stderr);
    std::abort();
}

void JamforSparningar(const QString& vad, const QByteArray& b, const QByteArray& c)
{
    if (b == c)
        return;
    qsizetype i = 0;
    while (i < b.size() && i < c.size() && b.at(i) == c.at(i))
        ++i;
    const QByteArray tecken(" /@&*.:;,\"");
    auto utdrag = [&](const QByteArray& fil) {
        return QString::fromLatin1(fil.mid(std::max<qsizetype>(0, i - 60), 120).toPercentEncoding(tecken));
    };
    Fynd(QStringLiteral("%1 sparad, öppnad och sparad igen skiljer sig från byte %2:\n%3\nmot\n%4")
             .arg(vad)
             .arg(i)
             .arg(utdrag(b), utdrag(c)));
}

Fuzzmiljo& Fuzzmiljo::hamta()
{
    static int argc = 1;
    static char namn[] = "matlund-fuzz";
    static char* argv[] = {namn, nullptr};
    static QCoreApplication app(argc, argv);
    static Fuzzmiljo miljo;
    return miljo;
}

Fuzzmiljo::Fuzzmiljo() : m_mapp(tillfalligMall())
{
    for (const char* namn : {"nvnamn.txt", "normer.csv", "sprak.skv"})
        QFile::copy(QDir(QStringLiteral(MATLUND_DATAKALLA)).filePath(QLatin1String(namn)),
                    QDir(m_mapp.path()).filePath(QLatin1String(namn)));
    laggTillMat(m_mapp.path());
    QDir(m_mapp.path()).mkpath(QStringLiteral("in"));
    // The program makes the working folder its current folder; libFuzzer writes its findings into the
    // current folder, which is to stay the one the run was started in.
    const QString startmapp = QDir::currentPath();
    m_program = std::make_unique<Program>(m_mapp.path(), dialoger);
    QString fel;
    if (!m_program->SkapaHuvudfonster(&fel))
        Fynd(QStringLiteral("programmet startar inte: ") + fel);
    m_program->SkapaNormfonster();
    m_program->SkapaInstallningar();
    m_program->AvslutaStart();
    QDir::setCurrent(startmapp);
    m_program->berakningsfiler().datumrad = [] { return QStringLiteral("2026-12-13"); };
}

QString Fuzzmiljo::fil(const QString& namn) const
{
    return QDir(m_mapp.path()).filePath(QStringLiteral("in/") + namn);
}

void Fuzzmiljo::skriv(const QString& namn, const std::uint8_t* data, std::size_t n) const
{
    skriv(namn, QByteArray(reinterpret_cast<const char*>(data), qsizetype(n)));
}

void Fuzzmiljo::skriv(const QString& namn, const QByteArray& bytes) const
{
    QFile f(fil(namn));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
        Fynd(QStringLiteral("kan inte skriva ") + f.fileName());
}

QByteArray Fuzzmiljo::las(const QString& namn) const
{
    QFile f(fil(namn));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void Fuzzmiljo::tomIndata()
{
    QDir in(QDir(m_mapp.path()).filePath(QStringLiteral("in")));
    for (const QString& namn : in.entryList(QDir::Files | QDir::Hidden))
        in.remove(namn);
    dialoger.meddelanden.clear();
    dialoger.filer.clear();
}

int Fuzzmiljo::oppna(const QString& namn)
{
    p().berakning.Andrad = false;
    p().berakningsfiler().AutoFilnamn = fil(namn);
    return int(p().berakningsfiler().HamtaBerakning());
}

bool Fuzzmiljo::spara(const QString& namn)
{
    p().berakningsfiler().AutoFilnamn = fil(namn);
    const bool ok = p().berakningsfiler().SparaBerakning();
    p().berakningsfiler().AutoFilnamn.clear();
    return ok;
}

void KontrolleraSummor(Program& p, const char* efter)
{
    const TSummor& s = p.summor();
    auto fel = [efter](const char* vad) { Fynd(QStringLiteral("%1 är inget ändligt tal efter %2").arg(QLatin1String(vad), QLatin1String(efter))); };
    for (int k = 0; k < ANTAL_NV; ++k) {
        if (!andligt(s.Medel[k]))
            fel("Medel");
        if (!andligt(s.MedelProcent[k]))
            fel("MedelProcent");
        for (int d = 0; d < ANTAL_DAGAR; ++d) {
            if (!andligt(s.DagSumma[d][k]))
                fel("DagSumma");
            if (!andligt(s.DagProcent[d][k]))
                fel("DagProcent");
        }
    }
    for (const TEnergifordelning& e : {s.MedelEnergi}) {
        for (double v : {e.Protein, e.Fett, e.Kolhydrat, e.Alkohol, e.Sackaros, e.Mattat, e.Enkelomattat,
                         e.Fleromattat, e.Omega3, e.Omega6})
            if (!andligt(v))
                fel("MedelEnergi");
    }
    if (!andligt(s.TotalPris))
        fel("TotalPris");
}

void KontrolleraNorm(Program& p, const char* efter)
{
    for (int k = 0; k < ANTAL_NV; ++k) {
        const float v = p.AktivNorm.Varden[std::size_t(k)];
        if (!InomGrans(v, MAX_VARDE))
            Fynd(QStringLiteral("normens värde %1 är %2 efter %3").arg(k).arg(double(v)).arg(QLatin1String(efter)));
    }
}
