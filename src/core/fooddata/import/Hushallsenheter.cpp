#include "Hushallsenheter.h"

#include "Csv.h"
#include "base/Granser.h"

#include <QDir>
#include <QFile>

namespace {

bool lasCsv(const QString& sokvag, QVector<QStringList>& rader)
{
    QFile f(sokvag);
    return f.open(QIODevice::ReadOnly) && DelaCsv(QString::fromUtf8(f.readAll()), rader) && !rader.isEmpty();
}

// The largest grams one unit may weigh (a whole cabbage); more is a wrong row.
constexpr double STORSTA_GRAM = 5000;
constexpr int ANTAL_ENHETER = 4;

} // namespace

QHash<QString, double> LasHdir2015Gram(const QString& enhetsmapp)
{
    QHash<QString, double> gram;
    QVector<QStringList> rader;
    if (enhetsmapp.isEmpty() || !lasCsv(QDir(enhetsmapp).filePath(HDIR2015_FIL), rader))
        return gram;
    const QStringList rubrik = rader.first();
    const qsizetype g = rubrik.indexOf(QStringLiteral("grams"));
    const qsizetype id = rubrik.indexOf(QStringLiteral("source_id"));
    if (g < 0 || id < 0)
        return gram;
    for (qsizetype i = 1; i < rader.size(); ++i) {
        bool ok = false;
        const double v = rader.at(i).value(g).toDouble(&ok);
        if (ok)
            gram.insert(rader.at(i).value(id), v);
    }
    return gram;
}

Hushallsenheter LasHushallsenheter(const QString& fil, const QString& enhetsmapp, QStringList* varningar)
{
    Hushallsenheter ut;
    if (!QFile::exists(fil))
        return ut;
    auto varna = [&](const QString& text) {
        if (varningar)
            varningar->append(QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(fil), text));
    };
    QVector<QStringList> rader;
    if (!lasCsv(fil, rader)) {
        varna(QStringLiteral("kan inte läsas; inga hushållsmått lades på livsmedlen"));
        return ut;
    }
    const QStringList rubrik = rader.first();
    const auto kolumn = [&](const char* namn) { return rubrik.indexOf(QLatin1String(namn)); };
    const qsizetype kod = kolumn("kod"), enhet = kolumn("enhet"), gram = kolumn("gram"), kalla = kolumn("kalla"),
                    kallrad = kolumn("kallrad");
    if (kod < 0 || enhet < 0 || gram < 0 || kalla < 0 || kallrad < 0) {
        varna(QStringLiteral("saknar någon av kolumnerna kod, enhet, gram, kalla, kallrad"));
        return ut;
    }
    QHash<QString, double> norska;
    bool norskaLasta = false;
    int utan = 0;
    for (qsizetype i = 1; i < rader.size(); ++i) {
        const QStringList& r = rader.at(i);
        if (r.size() == 1 && r.first().trimmed().isEmpty())
            continue;
        ImportEnhet e{r.value(enhet).trimmed().left(10), 0, r.value(kalla).trimmed(), r.value(kallrad).trimmed()};
        bool ok = false;
        if (!r.value(gram).trimmed().isEmpty()) {
            e.gram = r.value(gram).toDouble(&ok);
        } else if (e.kallrad.startsWith(QStringLiteral("HDIR2015:"))) {
            if (!norskaLasta) {
                norska = LasHdir2015Gram(enhetsmapp);
                norskaLasta = true;
            }
            const auto it = norska.constFind(e.kallrad);
            ok = it != norska.cend();
            if (ok)
                e.gram = *it;
            else
                ++utan;
            if (!ok)
                continue;
        }
        const QString k = r.value(kod).trimmed();
        // "nan" and "inf" read as numbers: only a positive weight up to a whole cabbage is a unit.
        if (!ok || k.isEmpty() || e.enhet.isEmpty() || !PositivInomGrans(e.gram, STORSTA_GRAM)) {
            varna(QStringLiteral("rad %1 kan inte läsas och lämnades").arg(i + 1));
            continue;
        }
        QVector<ImportEnhet>& enheter = ut.perKod[k];
        if (enheter.size() < ANTAL_ENHETER)
            enheter.append(e);
        ++ut.rader;
    }
    if (utan > 0)
        varna(QStringLiteral("%1 enheter ur Helsedirektoratets mått (2015) lades inte på: filen %2 hittades "
                             "inte i %3")
                  .arg(utan)
                  .arg(HDIR2015_FIL, enhetsmapp.isEmpty() ? QStringLiteral("(ingen mapp)") : enhetsmapp));
    return ut;
}
