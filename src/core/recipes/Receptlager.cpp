#include "Receptlager.h"

#include "base/Stavning.h"
#include "base/TextTillTal.h"
#include "fooddata/Ordformer.h"

#include <QCollator>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <cmath>

namespace {

const QString KOLUMNER =
    QStringLiteral("Rubrik, Grupp1, Grupp2, kodgram, Beskrivning, GrundPort, Reserv1, Reserv2");

bool misslyckad(const QSqlQuery& q, QString* fel)
{
    if (fel)
        *fel = q.lastError().text();
    return false;
}

TReceptpost lasPost(const QSqlQuery& q)
{
    TReceptpost p;
    p.Rubrik = q.value(0).toString();
    p.Grupp1 = q.value(1).toString();
    p.Grupp2 = q.value(2).toString();
    p.kodgram = q.value(3).toString();
    p.Beskrivning = q.value(4).toString();
    p.GrundPort = q.value(5).isNull() ? QString() : q.value(5).toString();
    p.Reserv1 = q.value(6).toString();
    p.Reserv2 = q.value(7).toString();
    return p;
}

QString fran(Register r)
{
    return QStringLiteral("\"%1\".\"%1\"").arg(Tabellnamn(r));
}

// Swedish alphabet (Å Ä Ö after Z), case-insensitive, as the search lists are ordered.
void sortera(QList<TReceptpost>& poster, Receptsortering sortering)
{
    QCollator kollator(QLocale(QLocale::Swedish, QLocale::Sweden));
    kollator.setCaseSensitivity(Qt::CaseInsensitive);
    struct Nyckel {
        QCollatorSortKey grupp, rubrik;
        qsizetype i;
    };
    std::vector<Nyckel> nycklar;
    nycklar.reserve(poster.size());
    for (qsizetype i = 0; i < poster.size(); ++i) {
        const TReceptpost& p = poster.at(i);
        const QString& grupp = sortering == Receptsortering::Grupp1   ? p.Grupp1
                               : sortering == Receptsortering::Grupp2 ? p.Grupp2
                                                                      : QString();
        nycklar.push_back({kollator.sortKey(grupp), kollator.sortKey(p.Rubrik.left(RUBRIK_MAX)), i});
    }
    std::stable_sort(nycklar.begin(), nycklar.end(), [](const Nyckel& a, const Nyckel& b) {
        const int g = a.grupp.compare(b.grupp);
        return g != 0 ? g < 0 : a.rubrik.compare(b.rubrik) < 0;
    });
    QList<TReceptpost> sorterade;
    sorterade.reserve(poster.size());
    for (const Nyckel& n : nycklar)
        sorterade.append(std::move(poster[n.i]));
    poster = std::move(sorterade);
}

} // namespace

QString Tabellnamn(Register r)
{
    return r == Register::Egna ? RECEPT_EGNA_TABELL : RECEPT_ALLM_TABELL;
}

QString Nyckelprefix(Register r)
{
    return r == Register::Egna ? QStringLiteral("receptegna") : QStringLiteral("receptallm");
}

std::optional<TReceptpost> HittaRecept(Tabellager& tabeller, Register r, const QString& rubrik, QString* fel)
{
    QSqlQuery q(tabeller.db());
    // An exact title first; a longer stored title is found by its first 80 characters.
    q.prepare(QStringLiteral("SELECT %1 FROM %2 WHERE Rubrik = ? OR (length(Rubrik) > %3 AND substr(Rubrik, 1, %3) = ?) "
                             "ORDER BY Rubrik = ? DESC LIMIT 1")
                  .arg(KOLUMNER, fran(r))
                  .arg(RUBRIK_MAX));
    q.addBindValue(rubrik);
    q.addBindValue(rubrik.left(RUBRIK_MAX));
    q.addBindValue(rubrik);
    if (!q.exec()) {
        misslyckad(q, fel);
        return std::nullopt;
    }
    if (!q.next())
        return std::nullopt;
    return lasPost(q);
}

bool SparaReceptpost(Tabellager& tabeller, Register r, const TReceptpost& post, QString* fel)
{
    const bool egna = r == Register::Egna;
    QSqlQuery q(tabeller.db());
    // An upsert keeps Reserv3 and Pris, and in the general register the extra lines, as they were.
    QString sql = QStringLiteral("INSERT INTO %1 (Rubrik, Grupp1, Grupp2, kodgram, Beskrivning, GrundPort%2) "
                                 "VALUES (?, ?, ?, ?, ?, ?%3) ON CONFLICT (Rubrik) DO UPDATE SET "
                                 "Grupp1 = excluded.Grupp1, Grupp2 = excluded.Grupp2, kodgram = excluded.kodgram, "
                                 "Beskrivning = excluded.Beskrivning, GrundPort = excluded.GrundPort%4")
                      .arg(fran(r), egna ? QStringLiteral(", Reserv1, Reserv2") : QString(),
                           egna ? QStringLiteral(", ?, ?") : QString(),
                           egna ? QStringLiteral(", Reserv1 = excluded.Reserv1, Reserv2 = excluded.Reserv2")
                                : QString());
    q.prepare(sql);
    q.addBindValue(post.Rubrik);
    q.addBindValue(post.Grupp1.left(30));
    q.addBindValue(post.Grupp2.left(30));
    q.addBindValue(post.kodgram);
    q.addBindValue(post.Beskrivning);
    // The base portion count is free text in the windows: stored as the nearest whole number.
    const bool tom = post.GrundPort.trimmed().isEmpty();
    q.addBindValue(tom ? QVariant(QMetaType(QMetaType::Int))
                       : QVariant(qlonglong(std::llround(TextTillTal(post.GrundPort)))));
    if (egna) {
        q.addBindValue(post.Reserv1.left(250));
        q.addBindValue(post.Reserv2.left(50));
    }
    return q.exec() || misslyckad(q, fel);
}

bool TaBortReceptpost(Tabellager& tabeller, Register r, const QString& rubrik, QString* fel)
{
    const auto post = HittaRecept(tabeller, r, rubrik, fel);
    if (!post)
        return false;
    QSqlQuery q(tabeller.db());
    q.prepare(QStringLiteral("DELETE FROM %1 WHERE Rubrik = ?").arg(fran(r)));
    q.addBindValue(post->Rubrik);
    if (!q.exec())
        return misslyckad(q, fel);
    return q.numRowsAffected() > 0;
}

QList<TReceptpost> LasReceptposter(Tabellager& tabeller, Register r, Receptsortering sortering, QString* fel)
{
    QList<TReceptpost> poster;
    QSqlQuery q(tabeller.db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT %1 FROM %2").arg(KOLUMNER, fran(r)))) {
        misslyckad(q, fel);
        return poster;
    }
    while (q.next())
        poster.append(lasPost(q));
    sortera(poster, sortering);
    return poster;
}

bool LasReceptlista(Tabellager& tabeller, Register r, TLivsmedelLista& lista, QString* fel)
{
    lista.clear();
    QSqlQuery q(tabeller.db());
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT Rubrik, GrundPort FROM %1").arg(fran(r))))
        return misslyckad(q, fel);
    QList<TReceptpost> poster;
    while (q.next()) {
        TReceptpost p;
        p.Rubrik = q.value(0).toString();
        p.GrundPort = q.value(1).isNull() ? QString() : q.value(1).toString();
        poster.append(std::move(p));
    }
    sortera(poster, Receptsortering::Rubrik);
    lista.reserve(poster.size());
    const QString prefix = Nyckelprefix(r);
    for (qsizetype n = 0; n < poster.size(); ++n) {
        TLivsmedelPost p;
        p.Kod = prefix + QString::number(n);
        p.Namn = poster.at(n).Rubrik.left(RUBRIK_MAX);
        p.Portion = poster.at(n).GrundPort.left(8);
        SattSokformer(p);
        lista.append(std::move(p));
    }
    return true;
}

bool SkrivReceptutskrift(Tabellager& tabeller, const QVector<TReceptrad>& rader, QString* fel)
{
    QSqlDatabase db = tabeller.db();
    const QString tabell = QStringLiteral("\"%1\".\"%1\"").arg(RECEPTUTSKRIFT_TABELL);
    db.transaction();
    QSqlQuery q(db);
    bool ok = q.exec(QStringLiteral("DELETE FROM ") + tabell) &&
              q.prepare(QStringLiteral("INSERT INTO %1 (Livsmedel, gram1, gram2) VALUES (?, ?, ?)").arg(tabell));
    for (qsizetype i = 0; ok && i < rader.size(); ++i) {
        q.addBindValue(rader[i].Livsmedel);
        q.addBindValue(rader[i].gram1);
        q.addBindValue(rader[i].gram2);
        ok = q.exec();
    }
    if (!ok) {
        misslyckad(q, fel);
        db.rollback();
        return false;
    }
    if (!db.commit()) {
        if (fel)
            *fel = db.lastError().text();
        return false;
    }
    return true;
}
