#include "Definitionsbyte.h"

#include "Definitioner.h"
#include "fooddata/TabellSchema.h"
#include "lang/Fyrasprak.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QLocale>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <cmath>

namespace {

QAtomicInteger<int> nastaAnslutning{0};

// A connection of its own for the duration of f, removed afterwards.
template <class F>
void medAnslutning(const QString& fil, bool lasbar, F f)
{
    const QString namn = QStringLiteral("matlund-definitioner-%1").arg(nastaAnslutning.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), namn);
        db.setDatabaseName(fil);
        if (lasbar)
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open())
            f(db);
    }
    QSqlDatabase::removeDatabase(namn);
}

QString land(const QString& kod)
{
    if (kod.startsWith(QStringLiteral("DK")))
        return QStringLiteral("DK");
    if (kod.contains(u'.'))
        return QStringLiteral("NO");
    return QStringLiteral("SE");
}

QString identifierare(const QString& namn)
{
    QString n = namn;
    return u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

Tabelldefinitioner DefinitionerITabell(const QString& livdb100)
{
    Tabelldefinitioner t;
    if (!QFileInfo(livdb100).isFile())
        return t;
    medAnslutning(livdb100, true, [&t](QSqlDatabase& db) {
        QSqlQuery q(db);
        t.kallor = q.exec(QStringLiteral("SELECT COUNT(*) FROM kallor")) && q.next() && q.value(0).toInt() > 0;
        // A table written before the definitions were recorded has no such table: version 1.
        t.version = 1;
        if (q.exec(QStringLiteral("SELECT Version, Datamapp FROM definitioner")) && q.next()) {
            t.version = q.value(0).toInt();
            t.datamapp = q.value(1).toString();
        }
    });
    return t;
}

bool AldreDefinitioner(const QString& arbetsmapp)
{
    const Tabelldefinitioner t = DefinitionerITabell(QDir(arbetsmapp).filePath(QStringLiteral("livdb100.db")));
    return t.kallor && t.version < DEFINITIONSVERSION;
}

QVector<Vardeandring> Vardeandringar(const QString& gammal, const QString& ny)
{
    QVector<Vardeandring> andringar;
    medAnslutning(QStringLiteral(":memory:"), false, [&](QSqlDatabase& db) {
        QSqlQuery q(db);
        for (const auto& [fil, schema] : {std::pair{gammal, QStringLiteral("g")}, std::pair{ny, QStringLiteral("n")}}) {
            q.prepare(QStringLiteral("ATTACH DATABASE ? AS %1").arg(schema));
            q.addBindValue(fil);
            if (!q.exec())
                return;
        }
        for (NvIndex k = 0; k < ANTAL_NV; ++k) {
            // The column names are the program's own constants.
            const QString c = identifierare(NvKolumnnamn().at(k));
            if (!q.exec(QStringLiteral("SELECT n.Kod, g.%1, n.%1 FROM n.livdb100 n JOIN g.livdb100 g ON g.Kod = n.Kod "
                                       "WHERE g.%1 IS NOT n.%1 ORDER BY n.Kod")
                            .arg(c)))
                continue;
            QHash<QString, qsizetype> perLand;
            QHash<QString, double> storsta;
            while (q.next()) {
                const QString kod = q.value(0).toString();
                const QString l = land(kod);
                if (!perLand.contains(l)) {
                    perLand.insert(l, andringar.size());
                    andringar.append({k, l, 0, {}, 0, 0});
                    storsta.insert(l, -1);
                }
                Vardeandring& a = andringar[perLand.value(l)];
                ++a.antal;
                if (!q.value(1).isNull() && !q.value(2).isNull()) {
                    const double fran = q.value(1).toDouble(), till = q.value(2).toDouble();
                    if (std::abs(till - fran) > storsta.value(l)) {
                        storsta[l] = std::abs(till - fran);
                        a.kod = kod;
                        a.fran = fran;
                        a.till = till;
                    }
                }
            }
        }
        q.finish();
        q.exec(QStringLiteral("DETACH DATABASE g"));
        q.exec(QStringLiteral("DETACH DATABASE n"));
    });
    return andringar;
}

namespace {

const TFyraSprak RUBRIK{
    u8"Livsmedelstabellen har lästs in på nytt, eftersom programmet nu räknar alla tre länders livsmedel på samma "
    u8"grund som normerna: vitamin A som retinolaktivitetsekvivalenter (RAE; norska livsmedel ur källans RAE-kolumn, "
    u8"danska som retinol + β-karoten/12), niacinekvivalenter som niacin + tryptofan/60 och vitamin D som D3 + D2 "
    u8"(danska livsmedel). Hur ett värde har härletts står i livsmedlets näringsinformation.",
    u8"Fødevaretabellen er indlæst igen, fordi programmet nu regner alle tre landes fødevarer på samme grundlag "
    u8"som normerne: A-vitamin som retinolaktivitetsækvivalenter (RAE; norske fødevarer fra kildens RAE-kolonne, "
    u8"danske som retinol + β-caroten/12), niacinækvivalenter som niacin + tryptofan/60 og D-vitamin som D3 + D2 "
    u8"(danske fødevarer). Hvordan en værdi er udledt, står i fødevarens næringsinformation.",
    u8"The food table has been imported again, because the program now counts the foods of all three countries on "
    u8"the same basis as the norms: vitamin A as retinol activity equivalents (RAE; Norwegian foods from the "
    u8"source's RAE column, Danish ones as retinol + β-carotene/12), niacin equivalents as niacin + tryptophan/60 "
    u8"and vitamin D as D3 + D2 (Danish foods). How a value was derived is shown in the food's nutrient information.",
    u8"Matvaretabellen er lest inn på nytt, fordi programmet nå regner alle tre lands matvarer på samme grunnlag som "
    u8"normene: vitamin A som retinolaktivitetsekvivalenter (RAE; norske matvarer fra kildens RAE-kolonne, danske "
    u8"som retinol + betakaroten/12), niacinekvivalenter som niacin + tryptofan/60 og vitamin D som D3 + D2 "
    u8"(danske matvarer). Hvordan en verdi er utledet, står i matvarens næringsinformasjon."};
const TFyraSprak ANDRADE{u8"Ändrade värden (antal livsmedel):", u8"Ændrede værdier (antal fødevarer):",
                         u8"Changed values (number of foods):", u8"Endrede verdier (antall matvarer):"};
const TFyraSprak EGNA{u8"Dina egna ändringar i tabellen (%1) behölls.", u8"Dine egne ændringer i tabellen (%1) er bevaret.",
                      u8"Your own changes to the table (%1) were kept.", u8"Dine egne endringer i tabellen (%1) er beholdt."};
const TFyraSprak SPARADE{u8"Sparade beräkningar är oförändrade; de räknas med de nya värdena när de öppnas.",
                         u8"Gemte beregninger er uændrede; de regnes med de nye værdier, når de åbnes.",
                         u8"Saved calculations are unchanged; they are counted with the new values when opened.",
                         u8"Lagrede beregninger er uendret; de regnes med de nye verdiene når de åpnes."};
const TFyraSprak UTAN_FILER{
    u8"Livsmedelstabellen följer äldre definitioner av vitamin A, niacinekvivalenter och vitamin D än normerna. "
    u8"Den läses in på nytt när nedladdningarna finns i %1 (eller i mappen MATLUND_DATA anger), eller med "
    u8"\"matlund-cli import --if-needed\".",
    u8"Fødevaretabellen følger ældre definitioner af A-vitamin, niacinækvivalenter og D-vitamin end normerne. "
    u8"Den indlæses igen, når downloadfilerne ligger i %1 (eller i mappen, som MATLUND_DATA angiver), eller med "
    u8"\"matlund-cli import --if-needed\".",
    u8"The food table follows older definitions of vitamin A, niacin equivalents and vitamin D than the norms. "
    u8"It is imported again when the downloads are in %1 (or in the folder MATLUND_DATA names), or with "
    u8"\"matlund-cli import --if-needed\".",
    u8"Matvaretabellen følger eldre definisjoner av vitamin A, niacinekvivalenter og vitamin D enn normene. "
    u8"Den leses inn på nytt når nedlastingene ligger i %1 (eller i mappen MATLUND_DATA angir), eller med "
    u8"\"matlund-cli import --if-needed\"."};

} // namespace

QString Definitionsmeddelande(const QVector<Vardeandring>& andringar, int egnaAndringar, int sprak,
                              const QStringList& nvNamn)
{
    QString text = RUBRIK.pa(sprak);
    if (!andringar.isEmpty()) {
        text += QStringLiteral("\n\n") + ANDRADE.pa(sprak);
        NvIndex forra = -1;
        QString rad;
        for (const Vardeandring& a : andringar) {
            if (a.nv != forra) {
                if (!rad.isEmpty())
                    text += rad;
                const QString namn = nvNamn.value(a.nv).trimmed();
                rad = QStringLiteral("\n• ") + (namn.isEmpty() ? NvKolumnnamn().at(a.nv) : namn) + u':';
                forra = a.nv;
            } else {
                rad += u',';
            }
            rad += QStringLiteral(" %1 %2").arg(a.land).arg(a.antal);
        }
        text += rad;
    }
    if (egnaAndringar > 0)
        text += QStringLiteral("\n\n") + EGNA.pa(sprak).arg(egnaAndringar);
    text += QStringLiteral("\n\n") + SPARADE.pa(sprak);
    return text;
}

QString DefinitionerUtanFilerMeddelande(const QString& datamapp, int sprak)
{
    return UTAN_FILER.pa(sprak).arg(QDir::toNativeSeparators(datamapp));
}
