#include "Normtabell.h"

#include "base/Granser.h"
#include "base/TextFil.h"
#include "base/TextTillTal.h"
#include "fooddata/TabellSchema.h"

#include <QDir>
#include <QSqlError>
#include <QSqlQuery>

namespace {

QVector<Kolumn> normkolumner()
{
    QVector<Kolumn> k = Livsmedelskolumner(Livsmedelstabell::Livdb100);
    k[0] = {QStringLiteral("Nr"), QStringLiteral("INTEGER"), true};
    k[1] = {QStringLiteral("Norm"), QStringLiteral("VARCHAR(100)")};
    return k;
}

bool skapa(Tabellager& tabeller, QString* fel)
{
    QSqlDatabase db = tabeller.db();
    QSqlQuery q(db);
    if (!q.exec(SkapaTabellSql(QStringLiteral("normer"), QStringLiteral("normer"), normkolumner()))) {
        if (fel)
            *fel = q.lastError().text();
        return false;
    }
    QList<TNormrad> rader;
    const QString fil = QDir(tabeller.arbetsmapp()).filePath(QStringLiteral("normer.csv"));
    if (QFile::exists(fil) && !LasNormtabellfil(fil, rader, fel))
        return false;
    QStringList kolumner{QStringLiteral("Nr"), QStringLiteral("Norm")};
    QStringList platser{QStringLiteral("?"), QStringLiteral("?")};
    for (const QString& n : NvKolumnnamn()) {
        kolumner.append(u'"' + n + u'"');
        platser.append(QStringLiteral("?"));
    }
    q.prepare(QStringLiteral("INSERT INTO normer.normer (%1) VALUES (%2)").arg(kolumner.join(u','), platser.join(u',')));
    for (const TNormrad& r : rader) {
        q.bindValue(0, r.Nr);
        q.bindValue(1, r.Norm);
        for (int k = 0; k < ANTAL_NV; ++k)
            q.bindValue(2 + k, double(r.Varden[k]));
        if (!q.exec()) {
            if (fel)
                *fel = QStringLiteral("normer.csv, norm %1: %2").arg(r.Nr).arg(q.lastError().text());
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

} // namespace

bool OppnaNormtabell(Tabellager& tabeller, QString* fel)
{
    bool finns = false;
    if (!tabeller.bifoga(QStringLiteral("normer"), finns, fel))
        return false;
    if (finns)
        return true;
    QSqlDatabase db = tabeller.db();
    db.transaction();
    if (!skapa(tabeller, fel)) {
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

bool LasNormtabellfil(const QString& sokvag, QList<TNormrad>& rader, QString* fel)
{
    const auto text = textfil::lasRader(sokvag);
    if (!text) {
        if (fel)
            *fel = QStringLiteral("Kan inte läsa %1").arg(sokvag);
        return false;
    }
    bool rubrik = false;
    int radnummer = 0;
    for (const QString& rad : *text) {
        ++radnummer;
        if (rad.startsWith(u'#') || rad.trimmed().isEmpty())
            continue;
        const QStringList falt = rad.split(u';');
        if (!rubrik) {
            rubrik = true;
            if (falt.size() != 2 + ANTAL_NV || falt.mid(2) != NvKolumnnamn()) {
                if (fel)
                    *fel = QStringLiteral("%1, rad %2: rubrikraden har inte de 72 näringsämnena i tabellens ordning")
                               .arg(sokvag)
                               .arg(radnummer);
                return false;
            }
            continue;
        }
        bool ok = false;
        TNormrad r;
        r.Nr = falt.value(0).toInt(&ok);
        if (!ok || falt.size() != 2 + ANTAL_NV) {
            if (fel)
                *fel = QStringLiteral("%1, rad %2: ogiltig normrad").arg(sokvag).arg(radnummer);
            return false;
        }
        r.Norm = falt.at(1).left(100);
        for (int k = 0; k < ANTAL_NV; ++k)
            r.Varden[k] = float(Begransad(TextTillTal(falt.at(2 + k)), MAX_VARDE, 0.0));
        rader.append(r);
    }
    return true;
}
