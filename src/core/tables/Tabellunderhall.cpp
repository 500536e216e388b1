#include "Tabellunderhall.h"

#include "base/Losenordsfraga.h"
#include "Talcell.h"
#include "base/Teckenkontroll.h"
#include "fooddata/NvIndex.h"
#include "fooddata/TabellSchema.h"
#include "fooddata/Anvandarandringar.h"
#include "fooddata/Livsmedelslistor.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

const Livsmedelstabell SOKORDNING[] = {Livsmedelstabell::Livdb100, Livsmedelstabell::Fabrikant,
                                       Livsmedelstabell::Egna, Livsmedelstabell::Dabas};

QString kallnamn(Livsmedelstabell t)
{
    return t == Livsmedelstabell::Livdb100 ? QStringLiteral("livdb") : Tabellnamn(t);
}

std::optional<Livsmedelstabell> franKallnamn(const QString& namn)
{
    for (Livsmedelstabell t : SOKORDNING)
        if (kallnamn(t) == namn)
            return t;
    return std::nullopt;
}

QString citerad(const QString& namn)
{
    QString n = namn;
    return u'"' + n.replace(u'"', QStringLiteral("\"\"")) + u'"';
}

// The descriptive rows of the food-edit window and their columns.
const char* const ANDRA_KOLUMNER[] = {"Livsmedel", "Enhet", "Portionsstorlek", "Grupp1", "Avfall _%_"};
const char* const ANDRA_ETIKETTER[] = {"Livsmedel", "Enhet", "g / Enhet", "Grupp", "Avfall %"};

QString celltext(const QVariant& v, bool tal)
{
    if (v.isNull())
        return tal ? SAKNAS_MARKE : QString();
    return tal ? TalText(v.toDouble(), -1) : v.toString();
}

} // namespace

Tabellunderhall::Tabellunderhall(const Delar& delar, QObject* parent) : QObject(parent), m_d(delar) {}

Tabellunderhall::~Tabellunderhall() = default;

Tabellmodell& Tabellunderhall::modell(Livsmedelstabell t)
{
    auto& m = m_modeller[t];
    if (!m) {
        m = std::make_unique<Tabellmodell>(m_d.tabeller, t, m_d.katalog, m_d.dialoger);
        QString fel;
        if (!m->oppna(&fel))
            m_d.dialoger.visaMeddelande(QStringLiteral("Tabellen %1 kan inte visas: %2").arg(Tabellnamn(t), fel),
                                        Dialoger::Ikon::Fel);
        m->sattLast(!arOlast(t));
    }
    return *m;
}

bool Tabellunderhall::arOlast(Livsmedelstabell t) const
{
    auto it = m_olast.find(t);
    return it != m_olast.end() && it->second;
}

QString Tabellunderhall::LastMeddelande(Livsmedelstabell t)
{
    const QString knapp = t == Livsmedelstabell::Egna        ? QStringLiteral("egnatabellen")
                          : t == Livsmedelstabell::Fabrikant ? QStringLiteral("fabrikanttabellen")
                          : t == Livsmedelstabell::Dabas     ? QStringLiteral("DABAS-tabellen")
                                                             : QStringLiteral("livsmedelstabellen");
    return QStringLiteral("För kunna skriva i tabellen måste du först klicka på knappen Ändra i %1.").arg(knapp);
}

bool Tabellunderhall::LasUpp(Livsmedelstabell t)
{
    if (arOlast(t))
        return true;
    auto fragaLosenord = [this] {
        return m_d.dialoger.lasText(QString::fromUtf8(LOSENORDSRUBRIK), QStringLiteral("LÖSENORD"), {}, true);
    };
    bool ok = false;
    if (t == Livsmedelstabell::Egna) {
        const QString& losenord = m_d.installningar.Redigeringslosenord;
        if (!BehoverLosenord(losenord)) {
            ok = true;
        } else if (const auto svar = fragaLosenord()) {
            ok = LosenordStammer(*svar, losenord);
            if (!ok)
                m_d.dialoger.visaMeddelande(QStringLiteral("Wrong password!"), Dialoger::Ikon::Varning);
        }
    } else if (t == Livsmedelstabell::Dabas) {
        // Always asked, "FRIA" or not: the commercial products are guarded by the maintenance password.
        if (const auto svar = fragaLosenord()) {
            ok = svar->toUpper() == m_d.installningar.Underhallslosenord.toUpper();
            if (!ok)
                m_d.dialoger.visaMeddelande(QStringLiteral("Fel lösenord!"), Dialoger::Ikon::Varning);
        }
    } else {
        ok = m_d.dialoger.fragaJaNejAvbryt(texter().AndringarFraga) ==
             Dialoger::Svar::Ja;
    }
    if (!ok)
        return false;
    m_olast[t] = true;
    if (auto it = m_modeller.find(t); it != m_modeller.end())
        it->second->sattLast(false);
    return true;
}

bool Tabellunderhall::ByggEgnaLista()
{
    if (auto it = m_modeller.find(Livsmedelstabell::Egna); it != m_modeller.end() && !it->second->submit())
        return false;
    QString fel;
    if (!LasLista(m_d.tabeller, Livsmedelstabell::Egna, m_d.listor.EgnaLista, false, &fel)) {
        m_d.dialoger.visaMeddelande(QStringLiteral("Egna livsmedel kunde inte läsas: %1").arg(fel), Dialoger::Ikon::Fel);
        return false;
    }
    m_d.dialoger.visaMeddelande(QStringLiteral("Egna livsmedel sorterade och klara för användning"));
    return true;
}

std::optional<TAndraLivsmedel> Tabellunderhall::VisaAndraLivsmedel(const QString& kod)
{
    AndraKod = kod;
    AndraKalla.clear();
    QSqlQuery q(m_d.tabeller.db());
    std::optional<Livsmedelstabell> kalla;
    for (Livsmedelstabell t : SOKORDNING) {
        // The table name is one of the program's own; the code is bound.
        q.prepare(QStringLiteral("SELECT * FROM %1.%1 WHERE Kod = ?").arg(citerad(Tabellnamn(t))));
        q.addBindValue(kod);
        if (q.exec() && q.next()) {
            kalla = t;
            break;
        }
    }
    if (!kalla) {
        m_d.dialoger.visaMeddelande(LivsmedelFinnsEj(kod));
        return std::nullopt;
    }
    AndraKalla = kallnamn(*kalla);
    const QSqlRecord post = q.record();
    const QHash<QString, QVariant> egna =
        *kalla == Livsmedelstabell::Livdb100 ? EgnaVarden(m_d.tabeller.db(), kod) : QHash<QString, QVariant>();
    const QVector<Kolumn> schema = Livsmedelskolumner(*kalla);

    TAndraLivsmedel l;
    l.rubrik = post.value(QStringLiteral("Livsmedel")).toString();
    auto lagg = [&](const QString& etikett, const QString& kolumn, bool tal) {
        l.etiketter.append(etikett);
        l.varden.append(celltext(post.value(kolumn), tal));
        const bool egen = egna.contains(kolumn);
        l.egna.append(egen);
        l.importerat.append(egen ? celltext(egna.value(kolumn), tal) : QString());
    };
    for (int i = 0; i < 5; ++i)
        lagg(QString::fromUtf8(ANDRA_ETIKETTER[i]), QString::fromUtf8(ANDRA_KOLUMNER[i]), i == 2 || i == 4);
    for (int k = 0; k < ANTAL_NV; ++k)
        lagg(m_d.katalog.Namn(k), schema.at(FORSTA_NV_KOLUMN + k).namn, true);
    m_visad = l;
    emit andraLivsmedelVisas(l);
    return l;
}

bool Tabellunderhall::SparaAndraLivsmedel(const QStringList& varden)
{
    const auto kalla = franKallnamn(AndraKalla);
    if (kalla && varden.size() == ANDRA_RADER && m_visad.varden.size() == ANDRA_RADER) {
        const QVector<Kolumn> schema = Livsmedelskolumner(*kalla);
        QStringList kolumner;
        QVariantList nya;
        // Only what the user changed is written: a cell shows its value rounded to the nutrient's
        // decimals, and a missing value as the missing mark, so writing every cell back would round
        // the stored values and turn missing values into measured ones.
        for (int r = 0; r < ANDRA_RADER; ++r) {
            if (varden.at(r) == m_visad.varden.at(r))
                continue;
            const QString kolumn =
                r < 5 ? QString::fromUtf8(ANDRA_KOLUMNER[r]) : schema.at(FORSTA_NV_KOLUMN + r - 5).namn;
            const bool tal = r == 2 || r >= 4;
            QVariant v = varden.at(r);
            if (!tal) {
                if (const QString fel = Win1252Fel(varden.at(r), m_visad.etiketter.at(r)); !fel.isEmpty()) {
                    m_d.dialoger.visaMeddelande(fel, Dialoger::Ikon::Varning);
                    return false;
                }
            }
            if (tal) {
                const auto t = TolkaTalcell(varden.at(r));
                if (!t) {
                    m_d.dialoger.visaMeddelande(InteEttTal(varden.at(r), m_visad.etiketter.at(r)) +
                                                    QStringLiteral(" Inget sparades."),
                                                Dialoger::Ikon::Varning);
                    return false;
                }
                const int position = r == 2 ? KOLUMN_PORTIONSSTORLEK : r == 4 ? KOLUMN_AVFALL : FORSTA_NV_KOLUMN + r - 5;
                if (!t->isNull()) {
                    const QString fel = Tabellvardefel(position, t->toDouble(), varden.at(r), m_visad.etiketter.at(r));
                    if (!fel.isEmpty()) {
                        m_d.dialoger.visaMeddelande(fel + QStringLiteral(" Inget sparades."), Dialoger::Ikon::Varning);
                        return false;
                    }
                }
                v = *t;
            }
            kolumner.append(citerad(kolumn) + QStringLiteral(" = ?"));
            nya.append(v);
        }
        if (!kolumner.isEmpty()) {
            QSqlQuery q(m_d.tabeller.db());
            q.prepare(QStringLiteral("UPDATE %1.%1 SET %2 WHERE Kod = ?")
                          .arg(citerad(Tabellnamn(*kalla)), kolumner.join(QStringLiteral(", "))));
            for (const QVariant& v : std::as_const(nya))
                q.addBindValue(v);
            q.addBindValue(AndraKod);
            if (!q.exec()) {
                m_d.dialoger.visaMeddelande(QStringLiteral("Ändringen kunde inte sparas: %1").arg(q.lastError().text()),
                                            Dialoger::Ikon::Fel);
                return false;
            }
            if (auto it = m_modeller.find(*kalla); it != m_modeller.end())
                it->second->select();
            m_visad.varden = varden;
        }
    }
    m_d.dialoger.visaMeddelande(QStringLiteral("Klart"));
    return true;
}

QString Tabellunderhall::GodkannAndraCell(int rad, const QString& text, const QString& fore)
{
    const bool tal = rad == 2 || rad >= 4;
    if (!tal || TolkaTalcell(text))
        return text;
    m_d.dialoger.visaMeddelande(InteEttTal(text, m_visad.etiketter.value(rad)), Dialoger::Ikon::Varning);
    return fore;
}

std::optional<QString> Tabellunderhall::NastaEgnakod(const QString& sistaKod)
{
    bool ok = false;
    const int n = sistaKod.mid(4, 7).toInt(&ok);
    if (!ok)
        return std::nullopt;
    return (n >= 99 ? QStringLiteral("egna") : QStringLiteral("egna0")) + QString::number(n + 1);
}

bool Tabellunderhall::KopieraTillEgna(const QString& kod)
{
    QSqlDatabase db = m_d.tabeller.db();
    QSqlQuery q(db);
    q.prepare(QStringLiteral("SELECT Livsmedel FROM livdb100.livdb100 WHERE Kod = ?"));
    q.addBindValue(kod);
    if (!q.exec() || !q.next()) {
        m_d.dialoger.visaMeddelande(LivsmedelFinnsEj(kod));
        return false;
    }
    const QString namn = q.value(0).toString();
    if (m_d.dialoger.fragaJaNej(texter().KopieraFraga + namn + QStringLiteral("  ?")) != Dialoger::Svar::Ja)
        return false;

    Tabellmodell& egna = modell(Livsmedelstabell::Egna);
    egna.submit();
    const bool alfabetisk = egna.ordning() == Tabellmodell::Ordning::Alfabetisk;
    QSqlQuery sista(db);
    if (!sista.exec(alfabetisk ? QStringLiteral("SELECT Kod FROM egna.egna ORDER BY Livsmedel COLLATE NOCASE DESC, "
                                                "Kod DESC LIMIT 1")
                               : QStringLiteral("SELECT Kod FROM egna.egna ORDER BY Kod DESC LIMIT 1")) ||
        !sista.next()) {
        m_d.dialoger.visaMeddelande(QStringLiteral("Egna-tabellen är tom, så ingen ny kod kan räknas fram. Inget "
                                                   "kopierades."),
                                    Dialoger::Ikon::Varning);
        return false;
    }
    const QString sistaKod = sista.value(0).toString();
    const auto nyKod = NastaEgnakod(sistaKod);
    if (!nyKod) {
        m_d.dialoger.visaMeddelande(QStringLiteral("Den sista koden i egna-tabellen, %1, slutar inte på ett tal, så "
                                                   "ingen ny kod kan räknas fram. Inget kopierades.")
                                        .arg(sistaKod),
                                    Dialoger::Ikon::Varning);
        return false;
    }
    // Every column from Portionsstorlek on, nulls included; the two tables share the column names.
    QStringList kolumner;
    const QVector<Kolumn> schema = Livsmedelskolumner(Livsmedelstabell::Egna);
    for (int i = 2; i < schema.size(); ++i)
        kolumner.append(citerad(schema.at(i).namn));
    const QString lista = kolumner.join(QStringLiteral(", "));
    QSqlQuery ny(db);
    ny.prepare(QStringLiteral("INSERT INTO egna.egna (Kod, Livsmedel, %1) SELECT ?, ?, %1 FROM livdb100.livdb100 "
                              "WHERE Kod = ?")
                   .arg(lista));
    ny.addBindValue(*nyKod);
    ny.addBindValue(namn + QStringLiteral(" (slv") + kod + u')');
    ny.addBindValue(kod);
    if (!ny.exec()) {
        m_d.dialoger.visaMeddelande(QStringLiteral("Livsmedlet kunde inte kopieras: %1").arg(ny.lastError().text()),
                                    Dialoger::Ikon::Fel);
        return false;
    }
    egna.select();
    m_d.dialoger.visaMeddelande(namn + QStringLiteral(" ") + texter().KopieratEgna);
    return true;
}
