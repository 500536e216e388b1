#include "Hushallsmatt.h"

#include "fooddata/Anvandarandringar.h"
#include "fooddata/import/Csv.h"
#include "base/Granser.h"
#include "base/TextFil.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSqlError>
#include <QSqlQuery>

namespace {

const QString FINELI = QStringLiteral("Fineli, Release 20, THL (Finland), CC BY 4.0");
const QString HDIR = QStringLiteral("Mål, vekt og porsjonsstørrelser for matvarer, Mattilsynet, UiO og "
                                    "Helsedirektoratet 2015 (IS-2286)");

// Units in the words of this program's users, at most 16 characters (the tables' unit width).
QString fineliEnhet(const QString& kod, const QString& text)
{
    static const QHash<QString, QString> namn{
        {QStringLiteral("KPL_M"), QStringLiteral("st, medel")},  {QStringLiteral("KPL_S"), QStringLiteral("st, liten")},
        {QStringLiteral("KPL_L"), QStringLiteral("st, stor")},   {QStringLiteral("KPL_VALM"), QStringLiteral("st, förp.")},
        {QStringLiteral("DL"), QStringLiteral("dl")},            {QStringLiteral("RKL"), QStringLiteral("msk")},
        {QStringLiteral("TL"), QStringLiteral("tsk")},           {QStringLiteral("PORTM"), QStringLiteral("portion")},
        {QStringLiteral("PORTS"), QStringLiteral("liten portion")}, {QStringLiteral("PORTL"), QStringLiteral("stor portion")}};
    return namn.value(kod, text.left(16));
}

QString norskEnhet(const QString& norm, const QString& text)
{
    static const QHash<QString, QString> namn{
        {QStringLiteral("dl"), QStringLiteral("dl")},           {QStringLiteral("ss"), QStringLiteral("msk")},
        {QStringLiteral("ts"), QStringLiteral("tsk")},          {QStringLiteral("ms"), QStringLiteral("ms (mått)")},
        {QStringLiteral("stk"), QStringLiteral("st")},          {QStringLiteral("stk_netto"), QStringLiteral("st, ätlig del")},
        {QStringLiteral("stk_brutto"), QStringLiteral("st, hel")}, {QStringLiteral("skive"), QStringLiteral("skiva")},
        {QStringLiteral("porsjon"), QStringLiteral("portion")}, {QStringLiteral("til_brødskive"), QStringLiteral("på en smörgås")}};
    return namn.value(norm, text.left(16));
}

// Units people weigh with first: a piece, then the measures, then portions.
int ordning(const QString& enhet)
{
    static const QStringList forst{QStringLiteral("st, medel"), QStringLiteral("st"), QStringLiteral("st, ätlig del"),
                                   QStringLiteral("skiva"),     QStringLiteral("dl"), QStringLiteral("msk"),
                                   QStringLiteral("tsk"),       QStringLiteral("portion"), QStringLiteral("st, liten"),
                                   QStringLiteral("st, stor")};
    const qsizetype i = forst.indexOf(enhet);
    return i < 0 ? int(forst.size()) : int(i);
}

bool lasCsv(const QString& sokvag, QVector<QStringList>& rader, QString* fel)
{
    QFile f(sokvag);
    QString orsak;
    if (!textfil::oppnaVanligFil(f, &orsak)) {
        if (fel)
            *fel = QStringLiteral("%1: %2").arg(sokvag, orsak);
        return false;
    }
    if (!DelaCsv(QString::fromUtf8(f.readAll()), rader) || rader.isEmpty()) {
        if (fel)
            *fel = QStringLiteral("%1 kan inte läsas som CSV").arg(sokvag);
        return false;
    }
    return true;
}

} // namespace

Hushallsmatt::Hushallsmatt(const QString& mapp) : m_mapp(mapp) {}

QString Hushallsmatt::StandardMapp()
{
    const QString miljo = qEnvironmentVariable("MATLUND_DATA");
    if (!miljo.isEmpty())
        return QDir(miljo).filePath(QStringLiteral("household-units"));
    QStringList starter{QDir::currentPath()};
    if (QCoreApplication::instance())
        starter.prepend(QCoreApplication::applicationDirPath());
    for (const QString& start : starter) {
        QDir d(start);
        for (int i = 0; i < 6; ++i) {
            const QString kandidat = d.filePath(QStringLiteral("../shared/data/household-units"));
            if (QFileInfo(kandidat).isDir())
                return QDir(kandidat).absolutePath();
            if (!d.cdUp())
                break;
        }
    }
    return {};
}

std::optional<double> Hushallsmatt::gram(const QString& fil, qsizetype rad, const QString& text)
{
    bool ok = false;
    const double g = text.trimmed().toDouble(&ok);
    if (ok && PositivInomGrans(g, MAX_GRAM))
        return g;
    m_varningar.append(QStringLiteral("%1, rad %2: %3 g är ingen vikt för en enhet; raden lämnades")
                           .arg(QDir::toNativeSeparators(fil))
                           .arg(rad + 1)
                           .arg(text.trimmed()));
    return std::nullopt;
}

bool Hushallsmatt::las(QString* fel)
{
    if (m_last)
        return !m_forslag.isEmpty();
    m_last = true;
    const QDir mapp(m_mapp);
    QVector<QStringList> rader;
    QString orsak;
    // Fineli: source_food_name, source_food_name_en, unit, unit_en, grams, source_id, unit_code, fineli_foodid.
    const QString fineli = mapp.filePath(QStringLiteral("fi_fineli_r20_household_units.csv"));
    if (!m_mapp.isEmpty() && lasCsv(fineli, rader, &orsak)) {
        QHash<QString, int> plats;
        for (qsizetype i = 1; i < rader.size(); ++i) {
            const QStringList& r = rader.at(i);
            if (r.size() < 8)
                continue;
            // A unit of no weight, a negative one or "inf" is no suggestion: it would become the food's.
            const std::optional<double> g = gram(fineli, i, r.at(4));
            if (!g)
                continue;
            int& p = plats[r.at(7)];
            if (p == 0) {
                m_forslag.append({r.at(0), r.at(1), {}, FINELI, QStringLiteral("Fineli 20 (FI)"), {}});
                p = int(m_forslag.size());
            }
            m_forslag[p - 1].enheter.append({fineliEnhet(r.at(6), r.at(2)), *g, r.at(5)});
        }
    }
    // Norwegian: ... grams 4, source_id 5, unit_norm 7, variant 8, food_group 10. A cell with several
    // sizes gives several rows; the booklet does not say which is which, so only the first is offered.
    rader.clear();
    const QString norska = mapp.filePath(QStringLiteral("no_helsedir2015_household_units.csv"));
    if (!m_mapp.isEmpty() && lasCsv(norska, rader, &orsak)) {
        QHash<QString, int> plats;
        for (qsizetype i = 1; i < rader.size(); ++i) {
            const QStringList& r = rader.at(i);
            if (r.size() < 11 || (!r.at(8).isEmpty() && !r.at(8).startsWith(u'1')))
                continue;
            const std::optional<double> g = gram(norska, i, r.at(4));
            if (!g)
                continue;
            int& p = plats[r.at(0) + u'\n' + r.at(10)];
            if (p == 0) {
                m_forslag.append({r.at(0), r.at(1), r.at(10), HDIR, QStringLiteral("Helsedir. 2015 (NO)"), {}});
                p = int(m_forslag.size());
            }
            const QString enhet = norskEnhet(r.at(7), r.at(2));
            auto& enheter = m_forslag[p - 1].enheter;
            if (std::none_of(enheter.cbegin(), enheter.cend(), [&](const auto& e) { return e.enhet == enhet; }))
                enheter.append({enhet, *g, r.at(5)});
        }
    }
    for (THushallsforslag& f : m_forslag)
        std::stable_sort(f.enheter.begin(), f.enheter.end(),
                         [](const auto& a, const auto& b) { return ordning(a.enhet) < ordning(b.enhet); });
    if (m_forslag.isEmpty() && fel)
        *fel = m_mapp.isEmpty() ? QStringLiteral("Mappen med hushållsmått hittades inte (MATLUND_DATA).") : orsak;
    return !m_forslag.isEmpty();
}

QVector<THushallsforslag> Hushallsmatt::Sok(const QString& text)
{
    las();
    QVector<THushallsforslag> traffar;
    const QString t = text.trimmed();
    if (t.isEmpty())
        return traffar;
    for (const THushallsforslag& f : std::as_const(m_forslag))
        if (f.namn.contains(t, Qt::CaseInsensitive) || f.namnEngelska.contains(t, Qt::CaseInsensitive))
            traffar.append(f);
    return traffar;
}

bool Hushallsmatt::KopieraTill(Tabellager& tabeller, Livsmedelstabell t, const QString& kod,
                               const THushallsforslag& forslag, QString* fel)
{
    if (forslag.enheter.isEmpty()) {
        if (fel)
            *fel = QStringLiteral("förslaget har inga enheter");
        return false;
    }
    // What the readers refuse never reaches the food, however the suggestion was made.
    for (int i = 0; i < std::min<int>(4, int(forslag.enheter.size())); ++i) {
        if (!PositivInomGrans(forslag.enheter.at(i).gram, MAX_GRAM)) {
            if (fel)
                *fel = QStringLiteral("enheten %1 har %2 g, ingen vikt för en enhet")
                           .arg(forslag.enheter.at(i).enhet)
                           .arg(forslag.enheter.at(i).gram);
            return false;
        }
    }
    QVariantList varden;
    for (int i = 0; i < 4; ++i) {
        if (i < forslag.enheter.size()) {
            varden << forslag.enheter.at(i).enhet << forslag.enheter.at(i).gram;
        } else {
            varden << QVariant(QMetaType::fromType<QString>()) << QVariant(QMetaType::fromType<double>());
        }
    }
    QSqlDatabase db = tabeller.db();
    db.transaction();
    QSqlQuery q(db);
    // The table name is one of the program's own; every value is bound.
    q.prepare(QStringLiteral("UPDATE \"%1\".\"%1\" SET Enhet = ?, Portionsstorlek = ?, enhet1 = ?, port1 = ?, "
                             "enhet2 = ?, port2 = ?, enhet3 = ?, port3 = ?, enhet4 = ?, port4 = ? WHERE Kod = ?")
                  .arg(Tabellnamn(t)));
    q.addBindValue(varden.at(0));
    q.addBindValue(varden.at(1));
    for (int i = 0; i < 8; ++i)
        q.addBindValue(varden.at(i));
    q.addBindValue(kod);
    bool ok = q.exec() && q.numRowsAffected() == 1;
    if (!ok && fel)
        *fel = q.lastError().isValid() ? q.lastError().text() : QStringLiteral("livsmedlet %1 finns inte").arg(kod);
    const QString kalla = forslag.kalla + QStringLiteral(": ") + forslag.namn;
    if (ok && t == Livsmedelstabell::Livdb100)
        ok = SattKalla(db, kod,
                       {QStringLiteral("Enhet"), QStringLiteral("Portionsstorlek"), QStringLiteral("enhet1"),
                        QStringLiteral("port1"), QStringLiteral("enhet2"), QStringLiteral("port2"),
                        QStringLiteral("enhet3"), QStringLiteral("port3"), QStringLiteral("enhet4"),
                        QStringLiteral("port4")},
                       kalla, fel);
    if (ok)
        ok = SattEnhetskalla(db, Tabellnamn(t), kod, kalla, fel);
    ok = ok ? db.commit() : (db.rollback(), false);
    return ok;
}
