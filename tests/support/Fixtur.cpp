#include "Fixtur.h"

#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTest>

QString DataKalla()
{
    return QStringLiteral(MATLUND_DATAKALLA);
}

Fixtur::Fixtur()
{
    for (const QString& namn : {QStringLiteral("nvnamn.txt"), QStringLiteral("normer.csv"), QStringLiteral("sprak.skv")})
        QFile::copy(QDir(DataKalla()).filePath(namn), fil(namn));
}

QString Fixtur::fil(const QString& namn) const
{
    return QDir(m_dir.path()).filePath(namn);
}

void Fixtur::skrivFil(const QString& namn, const QByteArray& innehall) const
{
    QFile f(fil(namn));
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(innehall);
}

QByteArray Fixtur::lasFil(const QString& namn) const
{
    QFile f(fil(namn));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

void Fixtur::laggTill(Livsmedelstabell t, const QList<FixturLivsmedel>& livsmedel)
{
    Tabellager tabeller(mapp());
    QString fel;
    QVERIFY2(tabeller.oppna(&fel), qPrintable(fel));
    const QString namn = Tabellnamn(t);
    for (const FixturLivsmedel& l : livsmedel) {
        QSqlQuery q(tabeller.db());
        QStringList kolumner{QStringLiteral("Kod"), QStringLiteral("Livsmedel"), QStringLiteral("Grupp1"),
                             QStringLiteral("Grossartnr"), QStringLiteral("Portionsstorlek"), QStringLiteral("Enhet")};
        QVariantList varden{l.kod, l.namn, l.grupp, l.grossartnr.isEmpty() ? QVariant() : QVariant(l.grossartnr),
                            l.portion, l.enhet};
        const QVector<Kolumn> alla = Livsmedelskolumner(t);
        for (auto it = l.falt.cbegin(); it != l.falt.cend(); ++it) {
            kolumner.append(it.key());
            varden.append(it.value());
        }
        for (auto it = l.varden.cbegin(); it != l.varden.cend(); ++it) {
            kolumner.append(alla.at(FORSTA_NV_KOLUMN + it.key()).namn);
            varden.append(it.value());
        }
        QStringList citerade, platser;
        for (const QString& k : kolumner) {
            citerade.append(u'"' + k + u'"');
            platser.append(QStringLiteral("?"));
        }
        q.prepare(QStringLiteral("INSERT INTO \"%1\".\"%1\" (%2) VALUES (%3)")
                      .arg(namn, citerade.join(u','), platser.join(u',')));
        for (const QVariant& v : varden)
            q.addBindValue(v);
        QVERIFY2(q.exec(), qPrintable(q.lastError().text()));
    }
}
