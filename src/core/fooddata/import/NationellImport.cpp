/*
 * Finds the national downloads in a data folder, reads each one with its own reader, and writes
 * them together into a fresh livdb100 SQLite file. That file replaces the working table only when
 * every step has succeeded. ImporteraNationellaTabeller drives the sequence: it checks for
 * vanished sources, reads the sources while reporting progress that can cancel, checks that codes
 * are unique, attaches household units, and writes "livdb100.db.ny" through SkrivLivdb100. It then
 * lays the user's changes over the new file and renames it into place. KallorITabell and NyaKallor
 * compare the downloads with the sources recorded in the existing table.
 */
#include "NationellImport.h"
#include "base/TextFil.h"

#include "Definitioner.h"
#include "Hushallsenheter.h"
#include "fooddata/Anvandarandringar.h"
#include "fooddata/TabellSchema.h"
#include "fooddata/Tabellager.h"

#include <QAtomicInteger>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <cstdio>

// Each source takes the last matching file in name order, so between LivsmedelsDB_a.xlsx and
// LivsmedelsDB_b.xlsx the second wins. A folder that exists but cannot be read is added to
// olasbara, and a missing folder or one with no match gives an empty path.
NationellaFiler HittaNationellaFiler(const QString& datamapp)
{
    NationellaFiler filer;
    const QDir data(datamapp);
    auto senaste = [&](const QString& undermapp, const QString& monster) {
        const QDir mapp(data.filePath(undermapp));
        if (mapp.exists() && !mapp.isReadable())
            filer.olasbara.append(mapp.path());
        const QStringList namn = mapp.entryList({monster}, QDir::Files, QDir::Name);
        return namn.isEmpty() ? QString() : mapp.filePath(namn.last());
    };
    filer.slv = senaste(QStringLiteral("livsmedelsverket-se"), QStringLiteral("LivsmedelsDB_*.xlsx"));
    filer.matvaretabellen = senaste(QStringLiteral("matvaretabellen-no"), QStringLiteral("matvaretabellen*.xlsx"));
    filer.frida = senaste(QStringLiteral("frida-dk/clean"), QStringLiteral("frida_*_values_wide.csv"));
    return filer;
}

bool HarNagonNationellFil(const NationellaFiler& filer)
{
    return !filer.slv.isEmpty() || !filer.matvaretabellen.isEmpty() || !filer.frida.isEmpty();
}

// MATLUND_DATA wins when it is set. Otherwise the search starts from the program folder and then
// from the current folder, climbs up to six levels, tries "../shared/data" and "shared/data" at
// each level, and returns the first existing directory as an absolute path. When nothing is found,
// it returns a path relative to the current folder whether or not that path exists.
QString StandardDatamapp(const QString& programmapp)
{
    const QString miljo = qEnvironmentVariable("MATLUND_DATA");
    if (!miljo.isEmpty())
        return miljo;
    for (const QString& start : {programmapp, QDir::currentPath()}) {
        QDir d(start);
        for (int i = 0; i < 6; ++i) {
            for (const QString& kandidat : {d.filePath(QStringLiteral("../shared/data")), d.filePath(QStringLiteral("shared/data"))}) {
                if (QFileInfo(kandidat).isDir())
                    return QDir(kandidat).absolutePath();
            }
            if (!d.cdUp())
                break;
        }
    }
    return QDir::current().filePath(QStringLiteral("../shared/data"));
}

namespace {

// Gives each QSqlDatabase connection a distinct name; the atomic increment keeps two calls running
// at the same time from getting the same name.
QAtomicInteger<int> nastaImport{0};

// One national source, whose las reader is called only when sokvag is non-empty.
struct Kallfil {
    QString namn;     // as recorded in livdb100's kallor
    QString sokvag;   // the download, empty when none was found
    QString forvantad; // where it is looked for
    bool (*las)(const QString&, InlastKalla&, QString*);
};

// Writes into the attached livdb100 schema in a fixed order: foods, unit sources, source records,
// then the new harledningar and definitioner tables, then anmarkningar. The food and enhetskallor
// tables must already exist. The first failing statement stops the write with its text in fel, and
// the caller rolls the transaction back.
bool skrivPoster(QSqlDatabase& db, const QVector<InlastKalla>& kallor, const QString& datamapp, QString* fel)
{
    QSqlQuery q(db);
    QStringList platser;
    for (int i = 0; i < ANTAL_LIVSMEDELSKOLUMNER; ++i)
        platser.append(QStringLiteral("?"));
    // There is one placeholder per column of the food table, so the statement follows
    // ANTAL_LIVSMEDELSKOLUMNER.
    q.prepare(QStringLiteral("INSERT INTO livdb100.livdb100 VALUES (%1)").arg(platser.join(u',')));
    // Binding these typed null variants writes SQL NULL, so a missing number stays null and never
    // becomes 0.
    const QVariant tomtTal(QMetaType::fromType<double>());
    const QVariant tomText(QMetaType::fromType<QString>());
    for (const InlastKalla& kalla : kallor) {
        for (const ImportPost& p : kalla.poster) {
            // Every column is reset to null first, because the prepared query keeps the bindings
            // of the previous food; columns not bound below, such as 5 and 6, stay null.
            for (int i = 0; i < ANTAL_LIVSMEDELSKOLUMNER; ++i)
                q.bindValue(i, tomText);
            q.bindValue(0, p.kod);
            q.bindValue(1, p.namn);
            // The first household unit is the main unit, as when units are copied by hand.
            q.bindValue(2, p.enheter.isEmpty() ? 100.0 : p.enheter.first().gram);
            q.bindValue(3, p.enheter.isEmpty() ? QStringLiteral("100g") : p.enheter.first().enhet);
            q.bindValue(4, p.grupp);
            q.bindValue(7, p.datum);
            q.bindValue(KOLUMN_AVFALL, p.avfall ? QVariant(*p.avfall) : tomtTal);
            for (int k = 0; k < ANTAL_NV; ++k)
                q.bindValue(FORSTA_NV_KOLUMN + k, p.varden[k] ? QVariant(*p.varden[k]) : tomtTal);
            // Up to four units fill the port columns in (grams, name) pairs, so the second unit
            // goes to KOLUMN_PORT1 + 2 and + 3. A missing unit leaves both columns null.
            for (int i = 0; i < 4; ++i) {
                const bool finns = i < p.enheter.size();
                q.bindValue(KOLUMN_PORT1 + 2 * i, finns ? QVariant(p.enheter.at(i).gram) : tomtTal);
                q.bindValue(KOLUMN_PORT1 + 2 * i + 1, finns ? QVariant(p.enheter.at(i).enhet) : tomText);
            }
            if (!q.exec()) {
                if (fel)
                    *fel = QStringLiteral("livsmedel %1: %2").arg(p.kod, q.lastError().text());
                return false;
            }
        }
    }
    QSqlQuery e(db);
    e.prepare(QStringLiteral("INSERT INTO livdb100.enhetskallor VALUES (?, ?, ?, ?)"));
    for (const InlastKalla& kalla : kallor) {
        for (const ImportPost& p : kalla.poster) {
            // Every unit is recorded here with its 1-based position, including any beyond the four
            // port columns.
            for (qsizetype i = 0; i < p.enheter.size(); ++i) {
                e.addBindValue(p.kod);
                e.addBindValue(int(i + 1));
                e.addBindValue(p.enheter.at(i).kalla);
                e.addBindValue(p.enheter.at(i).kallrad);
                if (!e.exec()) {
                    if (fel)
                        *fel = QStringLiteral("livsmedel %1: %2").arg(p.kod, e.lastError().text());
                    return false;
                }
            }
        }
    }
    QSqlQuery k(db);
    k.prepare(QStringLiteral("INSERT INTO livdb100.kallor VALUES (?, ?, ?, ?, ?, ?)"));
    for (const InlastKalla& kalla : kallor) {
        const ImportKalla& i = kalla.kalla;
        k.addBindValue(i.namn);
        k.addBindValue(i.version);
        k.addBindValue(i.attribution);
        k.addBindValue(i.licens);
        k.addBindValue(i.fil);
        k.addBindValue(i.antal);
        if (!k.exec()) {
            if (fel)
                *fel = k.lastError().text();
            return false;
        }
    }
    // How derived values were derived, and which definitions the whole table follows.
    QSqlQuery h(db);
    // CREATE TABLE would fail if the file already held these tables; SkrivLivdb100 removes the
    // file beforehand, so they are new.
    if (!h.exec(QStringLiteral("CREATE TABLE livdb100.harledningar (Kod VARCHAR(24) NOT NULL, Nv INTEGER NOT NULL, "
                               "Regel INTEGER NOT NULL, PRIMARY KEY (Kod, Nv))")) ||
        !h.exec(QStringLiteral("CREATE TABLE livdb100.definitioner (Version INTEGER NOT NULL, Datamapp TEXT)"))) {
        if (fel)
            *fel = h.lastError().text();
        return false;
    }
    // OR REPLACE means a second rule for the same (Kod, Nv) overwrites the first instead of
    // failing on the primary key.
    h.prepare(QStringLiteral("INSERT OR REPLACE INTO livdb100.harledningar VALUES (?, ?, ?)"));
    for (const InlastKalla& kalla : kallor) {
        for (const ImportPost& p : kalla.poster) {
            for (const auto& [nv, regel] : p.harledningar) {
                h.addBindValue(p.kod);
                h.addBindValue(nv);
                h.addBindValue(regel);
                if (!h.exec()) {
                    if (fel)
                        *fel = h.lastError().text();
                    return false;
                }
            }
        }
    }
    h.prepare(QStringLiteral("INSERT INTO livdb100.definitioner VALUES (?, ?)"));
    h.addBindValue(DEFINITIONSVERSION);
    // An empty data folder is stored as NULL.
    h.addBindValue(datamapp.isEmpty() ? QVariant(QMetaType::fromType<QString>()) : QVariant(datamapp));
    if (!h.exec()) {
        if (fel)
            *fel = h.lastError().text();
        return false;
    }
    // The remarks on published values that cannot be right, for the food's information window.
    QSqlQuery a(db);
    if (!a.exec(QStringLiteral("CREATE TABLE livdb100.anmarkningar (Kod VARCHAR(24) PRIMARY KEY, Anmarkning TEXT)"))) {
        if (fel)
            *fel = a.lastError().text();
        return false;
    }
    // OR REPLACE keeps only the last remark for a code when several are produced.
    a.prepare(QStringLiteral("INSERT OR REPLACE INTO livdb100.anmarkningar VALUES (?, ?)"));
    for (const InlastKalla& kalla : kallor) {
        for (const Orimlighet& o : OrimligaPoster(kalla)) {
            a.addBindValue(o.kod);
            a.addBindValue(o.anmarkning);
            if (!a.exec()) {
                if (fel)
                    *fel = a.lastError().text();
                return false;
            }
        }
    }
    return true;
}

} // namespace

// Removes any file at sokvag, opens an in-memory SQLite connection and attaches the file as
// livdb100, so every table is created under that prefix. All writes run in one transaction, which
// is committed only when every step succeeds and is rolled back otherwise. The QSqlDatabase handle
// lives in its own block so that it is destroyed before removeDatabase, as Qt requires. The result
// is false, with fel set, when opening, attaching or any write fails.
bool SkrivLivdb100(const QString& sokvag, const QVector<InlastKalla>& kallor, QString* fel, const QString& datamapp)
{
    QFile::remove(sokvag);
    const QString anslutning = QStringLiteral("matlund-import-%1").arg(nastaImport.fetchAndAddRelaxed(1));
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), anslutning);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (db.open()) {
            QSqlQuery attach(db);
            attach.prepare(QStringLiteral("ATTACH DATABASE ? AS livdb100"));
            attach.addBindValue(sokvag);
            if (!attach.exec()) {
                if (fel)
                    *fel = attach.lastError().text();
            } else {
                db.transaction();
                ok = Tabellager::skapaLivsmedelstabell(db, Livsmedelstabell::Livdb100, fel) &&
                     SkapaImportEnhetskallor(db, fel) && skrivPoster(db, kallor, datamapp, fel);
                // A failed commit also gives false.
                ok = ok ? db.commit() : (db.rollback(), false);
                // The attach query is finished and the database detached before close, so that the
                // file is let go.
                attach.finish();
                QSqlQuery(db).exec(QStringLiteral("DETACH DATABASE livdb100"));
            }
            db.close();
        } else if (fel) {
            *fel = db.lastError().text();
        }
    }
    QSqlDatabase::removeDatabase(anslutning);
    return ok;
}

// Counts warnings by kind, recognising each kind by a fixed phrase and testing the phrases in
// order, so a warning that matches several phrases counts under the first. Lines follow the order
// in which each kind first appears. For example, warnings of the kinds negative, too large,
// negative give "2 negativa …" and then "1 orimligt stora …". Empty input gives an empty list.
QStringList Anmarkningssammanfattning(const QStringList& varningar)
{
    enum Slag { Orimlig, Negativ, ForStor, InteTal, Ovrig, ANTAL };
    static const char16_t* const TEXT[ANTAL] = {
        (u"%n livsmedel har orimliga publicerade värden (över 100 g av ett ämne per 100 g); de importerades som "
         u"publicerat och är märkta i livsmedelsinformationen"),
        u"%n negativa värden lämnades tomma",
        u"%n orimligt stora värden lämnades tomma",
        u"%n värden som inte är ändliga tal lämnades tomma",
        u"%n övriga anmärkningar",
    };
    int antal[ANTAL] = {};
    QList<int> ordning;
    for (const QString& v : varningar) {
        const Slag slag = v.endsWith(QStringLiteral("(importerat som publicerat)")) ? Orimlig
                          : v.contains(QStringLiteral("är negativt och lämnas tomt"))   ? Negativ
                          : v.contains(QStringLiteral("är större än"))                  ? ForStor
                          : v.contains(QStringLiteral("är inget ändligt tal"))           ? InteTal
                                                                                        : Ovrig;
        // The post-increment returns the old count, so a kind enters ordning only on its first
        // warning.
        if (antal[slag]++ == 0)
            ordning.append(slag);
    }
    QStringList rader;
    for (int slag : ordning)
        rader.append(QString::fromUtf16(TEXT[slag]).replace(QStringLiteral("%n"), QString::number(antal[slag])));
    return rader;
}

// Names from the kallor table of an existing file, opened read-only; a missing file, a failed open
// or a failed query gives an empty list.
QStringList KallorITabell(const QString& livdb100)
{
    QStringList namn;
    if (!QFileInfo(livdb100).isFile())
        return namn;
    const QString anslutning = QStringLiteral("matlund-kallor-%1").arg(nastaImport.fetchAndAddRelaxed(1));
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), anslutning);
        db.setDatabaseName(livdb100);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery q(db);
            if (q.exec(QStringLiteral("SELECT Namn FROM kallor")))
                while (q.next())
                    namn.append(q.value(0).toString());
        }
    }
    QSqlDatabase::removeDatabase(anslutning);
    return namn;
}

// Lists the sources whose download is present but which the current working table does not record.
QStringList NyaKallor(const QString& datamapp, const QString& arbetsmapp)
{
    const NationellaFiler filer = HittaNationellaFiler(datamapp);
    const QStringList nuvarande = KallorITabell(QDir(arbetsmapp).filePath(QStringLiteral("livdb100.db")));
    QStringList nya;
    for (const auto& [namn, sokvag] : {std::pair{KALLA_SLV, filer.slv}, std::pair{KALLA_MATVARETABELLEN, filer.matvaretabellen},
                                       std::pair{KALLA_FRIDA, filer.frida}}) {
        if (!sokvag.isEmpty() && !nuvarande.contains(namn))
            nya.append(namn);
    }
    return nya;
}

ImportResultat ImporteraNationellaTabeller(const QString& datamapp, const QString& arbetsmapp, const Importval& val)
{
    ImportResultat r;
    const NationellaFiler filer = HittaNationellaFiler(datamapp);
    const QString data = QDir(datamapp).absolutePath();
    const QVector<Kallfil> kallfiler{
        {KALLA_SLV, filer.slv, QStringLiteral("livsmedelsverket-se/LivsmedelsDB_*.xlsx"), &LasSlv},
        {KALLA_MATVARETABELLEN, filer.matvaretabellen, QStringLiteral("matvaretabellen-no/matvaretabellen*.xlsx"),
         &LasMatvaretabellen},
        {KALLA_FRIDA, filer.frida, QStringLiteral("frida-dk/clean/frida_*_values_wide.csv"), &LasFrida},
    };
    QStringList forvantade;
    bool nagon = false;
    for (const Kallfil& k : kallfiler) {
        forvantade.append(k.forvantad);
        nagon = nagon || !k.sokvag.isEmpty();
    }
    // An unreadable folder on its own does not end the import here; it falls through to the check
    // below, which reports it.
    if (!nagon && filer.olasbara.isEmpty()) {
        r.fel = QStringLiteral("Inga nationella livsmedelstabeller hittades i %1 (väntade %2)")
                    .arg(data, forvantade.join(QStringLiteral(", ")));
        return r;
    }

    // A source that the current table holds and whose download is gone (or cannot be read) would
    // silently shrink the table: only on the user's express wish.
    QDir().mkpath(arbetsmapp);
    const QString mal = QDir(arbetsmapp).filePath(QStringLiteral("livdb100.db"));
    if (!val.farreKallor) {
        const QStringList nuvarande = KallorITabell(mal);
        QStringList saknas;
        for (const Kallfil& k : kallfiler) {
            if (k.sokvag.isEmpty() && nuvarande.contains(k.namn))
                saknas.append(QStringLiteral("%1 finns i den nuvarande tabellen, men ingen fil hittades (%2)")
                                  .arg(k.namn, QDir(data).filePath(k.forvantad)));
        }
        for (const QString& mapp : filer.olasbara)
            saknas.append(QStringLiteral("mappen %1 kan inte läsas").arg(mapp));
        if (!saknas.isEmpty()) {
            r.fel = QStringLiteral("%1. Tabellen är oförändrad. Ska den byggas utan den källan, importera med "
                                   "--allow-fewer-sources.")
                        .arg(saknas.join(QStringLiteral("; ")));
            return r;
        }
    }

    // With SLV and Frida found, antalSteg is 3: two reads and one write. The final "Klart" call
    // then reports 3 of 3.
    int antalSteg = 1; // the sources found and the writing of the table
    for (const Kallfil& kf : kallfiler)
        antalSteg += kf.sokvag.isEmpty() ? 0 : 1;
    int klara = 0;
    // Reports the step with the count already done, then counts it. A false result from the
    // callback cancels the import before anything has been written.
    auto fortsatt = [&](const QString& steg) {
        if (!val.framsteg || val.framsteg(steg, klara++, antalSteg))
            return true;
        r.avbruten = true;
        r.fel = QStringLiteral("Importen avbröts; tabellen är oförändrad.");
        return false;
    };

    QVector<InlastKalla> kallor;
    for (const Kallfil& kf : kallfiler) {
        if (kf.sokvag.isEmpty())
            continue;
        if (!fortsatt(QStringLiteral("Läser %1").arg(kf.namn)))
            return r;
        InlastKalla k;
        // A reader's failure leaves its message in r.fel; no file has been touched at this point.
        if (!kf.las(kf.sokvag, k, &r.fel))
            return r;
        if (k.poster.isEmpty()) {
            r.fel = QStringLiteral("%1: filen har inga livsmedel; tabellen är oförändrad").arg(k.kalla.fil);
            return r;
        }
        kallor.append(std::move(k));
    }
    // Codes must be unique across the sources too.
    QSet<QString> koder;
    for (const InlastKalla& k : kallor) {
        for (const ImportPost& p : k.poster) {
            // The first repeated code ends the import, naming the file of the later source.
            if (koder.contains(p.kod)) {
                r.fel = QStringLiteral("%1: koden %2 finns redan i en annan källa").arg(k.kalla.fil, p.kod);
                return r;
            }
            koder.insert(p.kod);
        }
    }

    // The reviewed household units of the working folder go on the foods they name; a user's own
    // units are laid over them below, with the rest of the user's changes.
    const QString enhetsmapp = QDir(datamapp).filePath(QStringLiteral("household-units"));
    // Units are looked up by food code, and a food with no entry gets an empty list.
    const Hushallsenheter enheter = LasHushallsenheter(QDir(arbetsmapp).filePath(HUSHALLSMATT_FIL),
                                                       QFileInfo(enhetsmapp).isDir() ? enhetsmapp : QString(),
                                                       &r.varningar);
    for (InlastKalla& k : kallor)
        for (ImportPost& p : k.poster)
            p.enheter = enheter.perKod.value(p.kod);

    if (!fortsatt(QStringLiteral("Skriver livsmedelstabellen")))
        return r;
    // Writing to a sibling ".ny" file leaves the working table intact until the rename. Every
    // failure after this point removes the ".ny" file.
    const QString ny = mal + QStringLiteral(".ny");
    // The old table's definitions are read before it is replaced, for the comparison below.
    const Tabelldefinitioner forut = DefinitionerITabell(mal);
    if (!SkrivLivdb100(ny, kallor, &r.fel, data)) {
        QFile::remove(ny);
        r.fel = QStringLiteral("Kan inte skriva %1: %2").arg(ny, r.fel);
        return r;
    }
    // What the user changed in the national table is laid over the new one, so an import never loses it.
    int egna = 0;
    if (!LaggOverAndringar(ny, mal, QDir(arbetsmapp).filePath(ANDRINGAR_FIL), &egna,
                           &r.fel)) {
        QFile::remove(ny);
        r.fel = QStringLiteral("Dina egna ändringar i livsmedelstabellen kunde inte föras över; tabellen är "
                               "oförändrad: %1").arg(r.fel);
        return r;
    }
    r.egnaAndringar = egna;
    // A table of older definitions: what the new ones changed, after the user's own values were laid over.
    if (forut.kallor && forut.version < DEFINITIONSVERSION) {
        // The comparison runs only when the old table recorded sources under an older definitions
        // version. It measures the differences between the old file and the new one, which already
        // holds the user's changes.
        r.tidigareDefinitioner = forut.version;
        r.andradeVarden = Vardeandringar(mal, ny);
    }
    // rename() replaces the old file in one step.
    if (std::rename(QFile::encodeName(ny).constData(), QFile::encodeName(mal).constData()) != 0) {
        QFile::remove(ny);
        r.fel = QStringLiteral("Kan inte ersätta %1").arg(mal);
        return r;
    }
    // Sources, counts and warnings are gathered only after the new table is in place, so a failed
    // import reports none of them.
    for (const InlastKalla& k : kallor) {
        r.kallor.append(k.kalla);
        r.antal += k.kalla.antal;
        r.varningar += k.varningar;
        r.varningar += Rimlighetskontroll(k);
    }
    // The whole list beside the tables (UTF-8: the sources' names hold letters of every Nordic language);
    // the list of an earlier import goes, so the file always speaks of the table in use.
    const QString anmarkningar = QDir(arbetsmapp).filePath(ANMARKNINGSFIL);
    // With no warnings, the list from an earlier import is removed. A failed write leaves
    // anmarkningsfil empty, but the import still counts as done.
    if (r.varningar.isEmpty()) {
        QFile::remove(anmarkningar);
    } else if (textfil::skrivAtomiskt(anmarkningar, (r.varningar.join(QStringLiteral("\n")) + u'\n').toUtf8())) {
        r.anmarkningsfil = anmarkningar;
    }
    r.ok = true;
    // The last progress call reports every step as done.
    if (val.framsteg)
        val.framsteg(QStringLiteral("Klart"), antalSteg, antalSteg);
    return r;
}
