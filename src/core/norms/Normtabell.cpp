#include "Normtabell.h"

#include "base/Granser.h"
#include "base/Skrivskydd.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"
#include "fooddata/TabellSchema.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

QVector<Kolumn> Normkolumner()
{
    QVector<Kolumn> k = Livsmedelskolumner(Livsmedelstabell::Livdb100);
    k[0] = {QStringLiteral("Nr"), QStringLiteral("INTEGER"), true};
    k[1] = {QStringLiteral("Norm"), QStringLiteral("VARCHAR(100)")};
    return k;
}

namespace {

bool skrivRad(QSqlDatabase db, const QString& tabell, const TNormrad& r, QString* fel)
{
    QStringList kolumner{QStringLiteral("Nr"), QStringLiteral("Norm")};
    QStringList platser{QStringLiteral("?"), QStringLiteral("?")};
    for (const QString& n : NvKolumnnamn()) {
        kolumner.append(u'"' + n + u'"');
        platser.append(QStringLiteral("?"));
    }
    QSqlQuery q(db);
    q.prepare(QStringLiteral("INSERT INTO %1.%1 (%2) VALUES (%3)").arg(tabell, kolumner.join(u','), platser.join(u',')));
    q.bindValue(0, r.Nr);
    q.bindValue(1, r.Norm);
    for (int k = 0; k < ANTAL_NV; ++k)
        q.bindValue(2 + k, double(r.Varden[k]));
    if (q.exec())
        return true;
    if (fel)
        *fel = q.lastError().text();
    return false;
}

bool skapa(Tabellager& tabeller, QString* fel, QStringList* varningar)
{
    QSqlDatabase db = tabeller.db();
    QSqlQuery q(db);
    if (!q.exec(SkapaTabellSql(QStringLiteral("normer"), QStringLiteral("normer"), Normkolumner()))) {
        if (fel)
            *fel = q.lastError().text();
        return false;
    }
    QList<TNormrad> rader;
    const QString fil = QDir(tabeller.arbetsmapp()).filePath(QStringLiteral("normer.csv"));
    if (QFile::exists(fil) && !LasNormtabellfil(fil, rader, fel, varningar))
        return false;
    for (const TNormrad& r : rader) {
        if (!skrivRad(db, QStringLiteral("normer"), r, fel)) {
            if (fel)
                *fel = QStringLiteral("normer.csv, norm %1: %2").arg(r.Nr).arg(*fel);
            return false;
        }
    }
    return true;
}

std::optional<TNormrad> lasRad(QSqlQuery& q)
{
    if (!q.exec() || !q.next())
        return std::nullopt;
    TNormrad r;
    r.Nr = q.value(0).toInt();
    r.Norm = q.value(1).toString();
    for (int k = 0; k < ANTAL_NV; ++k)
        r.Varden[k] = float(Begransad(q.value(FORSTA_NV_KOLUMN + k).toDouble(), MAX_VARDE, 0.0)); // 0: no requirement
    return r;
}

// The delivered rows were once named after other age bands than their values came from; a table made
// from that file gets the names that say the source's band. A row the user renamed keeps its name.
void fornyaLevereradeNamn(QSqlDatabase db)
{
    static const std::pair<int, const char16_t*> NAMN[][2] = {
        {{1, u"Män 10-13 år, medelaktiv"}, {1, u"Män 11-14 år, medelaktiv"}},
        {{2, u"Män 14-17 år, medelaktiv"}, {2, u"Män 15-17 år, medelaktiv"}},
        {{3, u"Män 18-30 år, PAL 1,6"}, {3, u"Män 18-24 år, PAL 1,6"}},
        {{4, u"Män 31-60 år, PAL 1,6"}, {4, u"Män 25-50 år, PAL 1,6"}},
        {{5, u"Män 61-74 år, PAL 1,6"}, {5, u"Män 51-70 år, PAL 1,6"}},
        {{6, u"Män 75 år och äldre, PAL 1,6"}, {6, u"Män över 70 år, PAL 1,6"}},
        {{7, u"Män 18-30 år, PAL 1,8"}, {7, u"Män 18-24 år, PAL 1,8"}},
        {{8, u"Män 31-60 år, PAL 1,8"}, {8, u"Män 25-50 år, PAL 1,8"}},
        {{9, u"Män 61-74 år, PAL 1,8"}, {9, u"Män 51-70 år, PAL 1,8"}},
        {{10, u"Män 75 år och äldre, PAL 1,8"}, {10, u"Män över 70 år, PAL 1,8"}},
        {{11, u"Kvinnor 10-13 år, medelaktiv"}, {11, u"Kvinnor 11-14 år, medelaktiv"}},
        {{12, u"Kvinnor 14-17 år, medelaktiv"}, {12, u"Kvinnor 15-17 år, medelaktiv"}},
        {{13, u"Kvinnor 18-30 år, PAL 1,6"}, {13, u"Kvinnor 18-24 år, PAL 1,6"}},
        {{14, u"Kvinnor 31-60 år, PAL 1,6"}, {14, u"Kvinnor 25-50 år, PAL 1,6"}},
        {{15, u"Kvinnor 61-74 år, PAL 1,6"}, {15, u"Kvinnor 51-70 år, PAL 1,6"}},
        {{16, u"Kvinnor 75 år och äldre, PAL 1,6"}, {16, u"Kvinnor över 70 år, PAL 1,6"}},
        {{17, u"Kvinnor 18-30 år, PAL 1,8"}, {17, u"Kvinnor 18-24 år, PAL 1,8"}},
        {{18, u"Kvinnor och män 31-60 år, PAL 1,6"}, {18, u"Kvinnor och män 25-70 år (medel), PAL 1,6"}},
        {{19, u"Kvinnor 31-60 år, PAL 1,8"}, {19, u"Kvinnor 25-50 år, PAL 1,8"}},
        {{20, u"Kvinnor 61-74 år, PAL 1,8"}, {20, u"Kvinnor 51-70 år, PAL 1,8"}},
        {{21, u"Kvinnor 75 år och äldre, PAL 1,8"}, {21, u"Kvinnor över 70 år, PAL 1,8"}},
        {{22, u"Kvinnor och män 31-60 år, PAL 1,8"}, {22, u"Kvinnor och män 25-70 år (medel), PAL 1,8"}},
        {{24, u"Barn 2-5 år, medelaktiva"}, {24, u"Barn 1-6 år (medel av 1-3 och 4-6 år), medelaktiva"}},
        {{25, u"Barn 6-9 år, medelaktiva"}, {25, u"Barn 7-10 år, medelaktiva"}},
    };
    QSqlQuery q(db);
    q.prepare(QStringLiteral("UPDATE normer.normer SET Norm = ? WHERE Nr = ? AND Norm = ?"));
    for (const auto& [gammalt, nytt] : NAMN) {
        q.addBindValue(QString::fromUtf16(nytt.second));
        q.addBindValue(gammalt.first);
        q.addBindValue(QString::fromUtf16(gammalt.second));
        q.exec(); // a read-only store keeps the old names
    }
}

} // namespace

bool OppnaNormtabell(Tabellager& tabeller, QString* fel, QStringList* varningar)
{
    bool finns = false;
    if (!tabeller.bifoga(QStringLiteral("normer"), finns, fel))
        return false;
    if (finns) {
        if (!textfil::skrivskyddat()) // another program holds the folder: nothing is written
            fornyaLevereradeNamn(tabeller.db());
        return true;
    }
    QSqlDatabase db = tabeller.db();
    db.transaction();
    if (!skapa(tabeller, fel, varningar)) {
        db.rollback();
        return false;
    }
    return db.commit();
}

std::optional<TNormrad> HamtaNormrad(Tabellager& tabeller, int nr)
{
    QSqlQuery q(tabeller.db());
    q.prepare(QStringLiteral("SELECT * FROM normer.normer WHERE Nr = ?"));
    q.addBindValue(nr);
    return lasRad(q);
}

std::optional<TNormrad> ForstaNormrad(Tabellager& tabeller)
{
    QSqlQuery q(tabeller.db());
    q.prepare(QStringLiteral("SELECT * FROM normer.normer ORDER BY Nr LIMIT 1"));
    return lasRad(q);
}

bool LasNormtabellfil(const QString& sokvag, QList<TNormrad>& rader, QString* fel, QStringList* varningar)
{
    const auto text = textfil::lasRader(sokvag);
    if (!text) {
        if (fel)
            *fel = QStringLiteral("Kan inte läsa %1").arg(sokvag);
        return false;
    }
    auto varna = [&](int radnummer, const QString& vad) {
        if (varningar)
            varningar->append(QStringLiteral("%1, rad %2: %3").arg(QDir::toNativeSeparators(sokvag)).arg(radnummer).arg(vad));
    };
    const QStringList namn = NvKolumnnamn();
    bool rubrik = false;
    int radnummer = 0;
    for (const QString& rad : *text) {
        ++radnummer;
        if (rad.startsWith(u'#') || rad.trimmed().isEmpty())
            continue;
        const QStringList falt = rad.split(u';');
        if (!rubrik) {
            rubrik = true;
            if (falt.size() != 2 + ANTAL_NV || falt.mid(2) != namn) {
                if (fel)
                    *fel = QStringLiteral("%1, rad %2: rubrikraden har inte de 72 näringsämnena i tabellens ordning")
                               .arg(sokvag)
                               .arg(radnummer);
                return false;
            }
            continue;
        }
        // A damaged row is left out and named; the other norms are read.
        bool ok = false;
        TNormrad r;
        r.Nr = falt.value(0).toInt(&ok);
        if (!ok || falt.size() != 2 + ANTAL_NV) {
            varna(radnummer, QStringLiteral("ogiltig normrad; raden lämnades"));
            continue;
        }
        r.Norm = falt.at(1).left(100);
        for (int k = 0; k < ANTAL_NV; ++k) {
            // An empty cell or 0 is no requirement; a requirement is otherwise a positive number.
            const QString cell = falt.at(2 + k).trimmed();
            const std::optional<double> v = cell.isEmpty() ? std::optional(0.0) : TolkaTal(cell);
            if (v && *v >= 0 && *v <= MAX_VARDE) {
                r.Varden[k] = float(*v);
            } else {
                varna(radnummer, QStringLiteral("%1 = %2 är inget behov; räknas som inget behov").arg(namn.at(k), cell));
                r.Varden[k] = 0;
            }
        }
        rader.append(r);
    }
    return true;
}

bool SkrivNormrad(Tabellager& tabeller, const QString& tabell, const TNormrad& rad, QString* fel)
{
    return skrivRad(tabeller.db(), tabell, rad, fel);
}

int LaggTillNormrad(Tabellager& tabeller, TNormrad rad)
{
    QSqlQuery q(tabeller.db());
    if (!q.exec(QStringLiteral("SELECT MAX(Nr) FROM normer.normer")))
        return 0;
    rad.Nr = q.next() ? q.value(0).toInt() + 1 : 1;
    return skrivRad(tabeller.db(), QStringLiteral("normer"), rad, nullptr) ? rad.Nr : 0;
}
