/*
 * Tests Tabellunderhall, which unlocks food tables for editing, checks typed values, stores grid
 * rows and the single-food form, and copies foods into egna. Each test builds an Underhallsmiljo,
 * sets any passwords in its settings, and calls starta to open the fixture tables before it
 * touches m.u. It then edits either through a Tabellmodell grid (LasUpp, setData, submit,
 * taBortRad) or through the form (VisaAndraLivsmedel, then SparaAndraLivsmedel). The fake dialogs
 * are primed with forvanta, svar and inmatningar, and the messages they showed are read back from
 * visade. Stored results are read with m.varde and m.antal rather than from the grid.
 */
#include "Tabellmiljo.h"
#include "tables/Tabellunderhall.h"
#include "tables/Talcell.h"

#include <QSignalSpy>
#include <QTest>

using L = Livsmedelstabell;

namespace {

// Every food built here has group "Mjöl", protein 10 and fat 1.5 and no other nutrient, so fibre
// reads as missing in later tests and fat shows as "1.5".
FixturLivsmedel mjol(const QString& kod, const QString& namn)
{
    FixturLivsmedel l{kod, namn, QStringLiteral("Mjöl"), {{NV_PROTEIN, 10.0}, {NV_FETT, 1.5}}};
    return l;
}

// Fixture that adds the Tabellunderhall under test to the opened tables.
struct Underhallsmiljo : Tabellmiljo {
    std::unique_ptr<Tabellunderhall> u;
    // u stays null until this runs, so each test calls starta before using m.u. The map gives the
    // fixture foods to place in each table.
    void starta(const QMap<L, QList<FixturLivsmedel>>& livsmedel = {})
    {
        oppna(livsmedel);
        // The parts are dereferenced or passed from the fixture, so this has to follow oppna.
        u = std::make_unique<Tabellunderhall>(
            Tabellunderhall::Delar{*tabeller, *uppslag, listor, installningar, katalog, dialoger});
    }
};

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies the rows for the slot
// of the same name.
class TstTabellunderhall : public QObject {
    Q_OBJECT
private slots:
    void lasen_data();
    void lasen();
    void rutnatetsTal_data();
    void rutnatetsTal();
    void rutnatetsGranser_data();
    void rutnatetsGranser();
    void lastRutnatAndrasInte();
    void namnMedCitatOchSemikolon();
    void radSomInteKanSparasFinnsKvar();
    void nyRadLagrasIOmgangar();
    void tvaProgramPaSammaTabell_data();
    void tvaProgramPaSammaTabell();
    void andraLivsmedelKallaOchSaknade();
    void andraLivsmedelSparar_data();
    void andraLivsmedelSparar();
    void andraLivsmedelGranser_data();
    void andraLivsmedelGranser();
    void andraOkandKod();
    void klarEfterBorttagning();
    void kopieraTillEgna_data();
    void kopieraTillEgna();
};

// Each row gives the two passwords, the table to unlock, the answer typed at the prompt, whether
// it ends unlocked and the message expected. Example: with the edit password FRIA, egna opens with
// no prompt, but DABAS still prompts and refuses "fria". With the maintenance password SALT, DABAS
// refuses "tallrik", so DABAS is checked against the maintenance password. The lower-case rows
// show that case is ignored.
void TstTabellunderhall::lasen_data()
{
    QTest::addColumn<QString>("redigering");
    QTest::addColumn<QString>("underhall");
    QTest::addColumn<int>("tabell");
    QTest::addColumn<QString>("svar"); // "-" asks nothing
    QTest::addColumn<bool>("olast");
    QTest::addColumn<QString>("meddelande");
    QTest::newRow("FRIA öppnar egna utan fråga") << "FRIA" << "TALLRIK" << int(L::Egna) << "-" << true << "";
    QTest::newRow("men inte DABAS") << "FRIA" << "TALLRIK" << int(L::Dabas) << "fria" << false << "Fel lösenord!";
    QTest::newRow("DABAS med gemener") << "FRIA" << "TALLRIK" << int(L::Dabas) << "tallrik" << true << "";
    QTest::newRow("DABAS följer underhållslösenordet") << "TALLRIK" << "SALT" << int(L::Dabas) << "tallrik" << false
                                                       << "Fel lösenord!";
    QTest::newRow("egna med fel lösenord") << "TALLRIK" << "TALLRIK" << int(L::Egna) << "gaffel" << false
                                           << "Wrong password!";
    QTest::newRow("egna med gemener") << "TALLRIK" << "TALLRIK" << int(L::Egna) << "Tallrik" << true << "";
}

void TstTabellunderhall::lasen()
{
    QFETCH(QString, redigering);
    QFETCH(QString, underhall);
    QFETCH(int, tabell);
    QFETCH(QString, svar);
    QFETCH(bool, olast);
    QFETCH(QString, meddelande);
    Underhallsmiljo m;
    m.installningar.Redigeringslosenord = redigering;
    m.installningar.Underhallslosenord = underhall;
    m.starta();
    // The prompt is expected, and the answer queued, only for rows that type something.
    if (svar != u"-") {
        m.dialoger.forvanta(QStringLiteral("LÖSENORD"));
        m.dialoger.inmatningar.enqueue(svar);
    }
    if (!meddelande.isEmpty())
        m.dialoger.forvanta(meddelande);
    const L t = L(tabell);
    // LasUpp returns whether the table is now open, and the model's lock flag must hold the
    // opposite.
    QCOMPARE(m.u->LasUpp(t), olast);
    QCOMPARE(m.u->modell(t).last(), !olast);
    // One dialog for the prompt plus one for the message. For example, "egna med fel lösenord"
    // expects 2 and "FRIA öppnar egna utan fråga" expects 0.
    QCOMPARE(m.dialoger.visade.size(), int(svar != u"-") + int(!meddelande.isEmpty()));
    // The prompt's caption gives no password away.
    for (const QString& rubrik : std::as_const(m.dialoger.textrubriker))
        QVERIFY2(!rubrik.contains(redigering, Qt::CaseInsensitive) && !rubrik.contains(underhall, Qt::CaseInsensitive),
                 qPrintable(rubrik));
}

// Example: "2,5" is read with a decimal comma and stored as 2.5. An emptied cell stores a null
// value. Text, or a number followed by text, keeps the previous 1.5 and shows one message.
void TstTabellunderhall::rutnatetsTal_data()
{
    QTest::addColumn<QString>("skrivet");
    QTest::addColumn<QVariant>("lagrat");
    QTest::addColumn<bool>("meddelande");
    QTest::newRow("decimalkomma") << "2,5" << QVariant(2.5) << false;
    QTest::newRow("blanktecken runt") << " 7 " << QVariant(7.0) << false;
    QTest::newRow("tömd cell blir saknat värde") << "" << QVariant() << false;
    QTest::newRow("bokstäver behåller värdet") << "mycket" << QVariant(1.5) << true;
    QTest::newRow("tal följt av text behåller värdet") << "3 g" << QVariant(1.5) << true;
}

void TstTabellunderhall::rutnatetsTal()
{
    QFETCH(QString, skrivet);
    QFETCH(QVariant, lagrat);
    QFETCH(bool, meddelande);
    Underhallsmiljo m;
    m.installningar.Redigeringslosenord = QStringLiteral("FRIA");
    m.starta({{L::Egna, {mjol(QStringLiteral("egna200"), QStringLiteral("Mjöl"))}}});
    QVERIFY(m.u->LasUpp(L::Egna));
    Tabellmodell& mod = m.u->modell(L::Egna);
    const int rad = mod.radForKod(QStringLiteral("egna200"));
    const QModelIndex cell = mod.index(rad, mod.modellkolumn(QStringLiteral("Fett _g_")));
    // The grid shows the stored fat with a point, although typing accepts a comma.
    QCOMPARE(mod.data(cell).toString(), QStringLiteral("1.5"));
    // Messages are allowed only for the rows that expect a refusal.
    if (meddelande)
        m.dialoger.tillatMeddelanden = true;
    // setData fails exactly when a message is expected, and that message quotes the typed text.
    QCOMPARE(mod.setData(cell, skrivet), !meddelande);
    QCOMPARE(m.dialoger.visade.size(), int(meddelande));
    if (meddelande)
        QVERIFY(m.dialoger.visade.first().contains(skrivet));
    // Stored when the cursor leaves the row.
    QVERIFY(mod.submit());
    // Read from the table after submit, so this checks what was stored, not what the grid shows.
    const QVariant v = m.varde(L::Egna, QStringLiteral("egna200"), QStringLiteral("Fett _g_"));
    QCOMPARE(v.isNull(), lagrat.isNull());
    if (!lagrat.isNull())
        QCOMPARE(v.toDouble(), lagrat.toDouble());
}

// What the import refuses is refused where it is typed: a negative price or value, a value beyond
// any food's, and letters that the files cannot hold. The cell keeps what it held.
void TstTabellunderhall::rutnatetsGranser_data()
{
    // Example: fat "1e9" is refused but "100000000" is taken, so the fat limit lies between 1e8
    // and 1e9. "Ł" and "β" are refused while "Æ", "ø" and "å" are taken.
    QTest::addColumn<QString>("kolumn");
    QTest::addColumn<QString>("skrivet");
    QTest::addColumn<bool>("tas");
    QTest::newRow("fett 1e9 per 100 g") << "Fett _g_" << "1e9" << false;
    QTest::newRow("fett 100 000 000 per 100 g") << "Fett _g_" << "100000000" << true;
    QTest::newRow("fett negativt") << "Fett _g_" << "-1" << false;
    QTest::newRow("pris negativt") << "kgpris" << "-5" << false;
    QTest::newRow("pris med komma") << "kgpris" << "25,50" << true;
    QTest::newRow("pris som text") << "kgpris" << "gratis" << false;
    QTest::newRow("portion 2 ton") << "Portionsstorlek" << "2000000" << false;
    QTest::newRow("enhetsvikt negativ") << "port1" << "-40" << false;
    QTest::newRow("namn med Ł") << "Livsmedel" << "Pierogi z Łodzi" << false;
    QTest::newRow("namn med å, æ, ø") << "Livsmedel" << "Ærtesuppe og øl, å" << true;
    QTest::newRow("enhet med β") << "Enhet" << "β" << false;
}

void TstTabellunderhall::rutnatetsGranser()
{
    QFETCH(QString, kolumn);
    QFETCH(QString, skrivet);
    QFETCH(bool, tas);
    Underhallsmiljo m;
    m.installningar.Redigeringslosenord = QStringLiteral("FRIA");
    FixturLivsmedel l = mjol(QStringLiteral("egna200"), QStringLiteral("Mjöl"));
    // Starting values for price, unit weight and unit give the refused rows a known prior value to
    // compare against.
    l.falt = {{"kgpris", "12"}, {"port1", 40.0}, {"enhet1", "dl"}};
    m.starta({{L::Egna, {l}}});
    QVERIFY(m.u->LasUpp(L::Egna));
    Tabellmodell& mod = m.u->modell(L::Egna);
    // Read before typing, so a refused cell can be checked against it after submit.
    const QVariant fore = m.varde(L::Egna, QStringLiteral("egna200"), kolumn);
    const int rad = mod.radForKod(QStringLiteral("egna200"));
    m.dialoger.tillatMeddelanden = true;
    QCOMPARE(mod.setData(mod.index(rad, mod.modellkolumn(kolumn)), skrivet), tas);
    // A refusal shows exactly one message. An accepted value shows none.
    QCOMPARE(m.dialoger.visade.size(), tas ? 0 : 1);
    QVERIFY(mod.submit());
    const QVariant efter = m.varde(L::Egna, QStringLiteral("egna200"), kolumn);
    // An accepted value stored as a double is compared as a number, any other type as text. A
    // refused value must equal what was read before.
    if (tas && efter.typeId() == QMetaType::Double)
        QCOMPARE(efter.toDouble(), skrivet.toDouble());
    else if (tas)
        QCOMPARE(efter.toString(), skrivet);
    else
        QCOMPARE(efter, fore);
}

// Dabas is never unlocked here, so its grid must refuse to edit, to set a name and to delete a
// row. The stored name stays "Mjöl", and LastMeddelande gives the text for the locked table.
void TstTabellunderhall::lastRutnatAndrasInte()
{
    Underhallsmiljo m;
    m.starta({{L::Dabas, {mjol(QStringLiteral("d1"), QStringLiteral("Mjöl"))}}});
    Tabellmodell& mod = m.u->modell(L::Dabas);
    const QModelIndex cell = mod.index(mod.radForKod(QStringLiteral("d1")), mod.modellkolumn(QStringLiteral("Livsmedel")));
    QVERIFY(!(mod.flags(cell) & Qt::ItemIsEditable));
    QVERIFY(!mod.setData(cell, QStringLiteral("Socker")));
    QVERIFY(!mod.taBortRad(cell.row()));
    QCOMPARE(m.varde(L::Dabas, QStringLiteral("d1"), QStringLiteral("Livsmedel")).toString(), QStringLiteral("Mjöl"));
    QCOMPARE(Tabellunderhall::LastMeddelande(L::Dabas),
             QStringLiteral("För kunna skriva i tabellen måste du först klicka på knappen Ändra i DABAS-tabellen."));
}

// A code and a name full of quotes, semicolons and SQL text must be stored and found exactly as
// typed.
void TstTabellunderhall::namnMedCitatOchSemikolon()
{
    Underhallsmiljo m;
    m.starta();
    // The yes answer and the warning are queued before LasUpp on Fabrikant, which asks this
    // question.
    m.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    m.dialoger.forvanta(QStringLiteral("Ändringar som du gör går ej att ångra, vill du fortsätta?"));
    QVERIFY(m.u->LasUpp(L::Fabrikant));
    Tabellmodell& mod = m.u->modell(L::Fabrikant);
    const QString namn = QStringLiteral("Bröd \"Lyx\"; 'grovt'); DROP TABLE fabrikant; --");
    // nyRad returns the index of the new grid row that the next cells are typed into.
    const int rad = mod.nyRad();
    QVERIFY(mod.setData(mod.index(rad, mod.modellkolumn(QStringLiteral("Kod"))), QStringLiteral("f'1;")));
    QVERIFY(mod.setData(mod.index(rad, mod.modellkolumn(QStringLiteral("Livsmedel"))), namn));
    QVERIFY(mod.submit());
    QCOMPARE(m.varde(L::Fabrikant, QStringLiteral("f'1;"), QStringLiteral("Livsmedel")).toString(), namn);
    mod.sattOrdning(Tabellmodell::Ordning::Alfabetisk);
    // After the alphabetical sort, the lookups by name and by code must land on the same row,
    // which shows the name came back unchanged.
    QCOMPARE(mod.radForNamn(namn), mod.radForKod(QStringLiteral("f'1;")));
}

void TstTabellunderhall::radSomInteKanSparasFinnsKvar()
{
    // A second food under a code that is taken: the message, the typed row kept for mending, the
    // stored food untouched.
    Underhallsmiljo m;
    m.installningar.Redigeringslosenord = QStringLiteral("FRIA");
    m.starta({{L::Egna, {mjol(QStringLiteral("egna200"), QStringLiteral("Mjöl"))}}});
    QVERIFY(m.u->LasUpp(L::Egna));
    Tabellmodell& mod = m.u->modell(L::Egna);
    // The new row takes the code egna200, which the fixture food already holds.
    const int rad = mod.nyRad();
    QVERIFY(mod.setData(mod.index(rad, mod.modellkolumn(QStringLiteral("Kod"))), QStringLiteral("egna200")));
    QVERIFY(mod.setData(mod.index(rad, mod.modellkolumn(QStringLiteral("Livsmedel"))), QStringLiteral("Gryn")));
    m.dialoger.tillatMeddelanden = true;
    // Storing the duplicate fails with one message, and the grid still holds "Gryn" so it can be
    // mended.
    QVERIFY(!mod.submit());
    QCOMPARE(m.dialoger.visade.size(), 1);
    QVERIFY(m.dialoger.visade.first().startsWith(QStringLiteral("Ändringen kunde inte sparas")));
    QCOMPARE(mod.data(mod.index(rad, mod.modellkolumn(QStringLiteral("Livsmedel")))).toString(), QStringLiteral("Gryn"));
    QCOMPARE(m.varde(L::Egna, QStringLiteral("egna200"), QStringLiteral("Livsmedel")).toString(), QStringLiteral("Mjöl"));
}

void TstTabellunderhall::nyRadLagrasIOmgangar()
{
    // Enter in the code cell of a new row stores it; the name typed next goes into the same food.
    Underhallsmiljo m;
    m.installningar.Redigeringslosenord = QStringLiteral("FRIA");
    m.starta();
    QVERIFY(m.u->LasUpp(L::Egna));
    Tabellmodell& mod = m.u->modell(L::Egna);
    // Storing a new row can move it, and radFlyttad reports the row's new index as its first
    // argument.
    QSignalSpy flyttad(&mod, &Tabellmodell::radFlyttad);
    const int rad = mod.nyRad();
    QVERIFY(mod.setData(mod.index(rad, mod.modellkolumn(QStringLiteral("Kod"))), QStringLiteral("egna900")));
    QVERIFY(mod.submit());
    // Exactly one move is reported for the stored code, and its index is used for the next cell.
    QCOMPARE(flyttad.count(), 1);
    const int ny = flyttad.first().first().toInt();
    QCOMPARE(mod.data(mod.index(ny, mod.modellkolumn(QStringLiteral("Kod")))).toString(), QStringLiteral("egna900"));
    QVERIFY(mod.setData(mod.index(ny, mod.modellkolumn(QStringLiteral("Livsmedel"))), QStringLiteral("Gröt")));
    QVERIFY(mod.submit());
    QCOMPARE(m.varde(L::Egna, QStringLiteral("egna900"), QStringLiteral("Livsmedel")).toString(), QStringLiteral("Gröt"));
}

void TstTabellunderhall::tvaProgramPaSammaTabell_data()
{
    QTest::addColumn<QString>("andra"); // what the other program does to egna200 after both have read it
    QTest::addColumn<bool>("viTarBort"); // we delete egna200 instead of changing its protein
    // Only this row expects our change to be stored. Every other row expects a refusal with a
    // single message.
    QTest::newRow("other does nothing: ours stored twice") << QString() << false;
    QTest::newRow("other renames: our protein refused") << QStringLiteral("namn") << false;
    QTest::newRow("other deletes: our protein refused") << QStringLiteral("tabort") << false;
    QTest::newRow("other renames: our delete refused") << QStringLiteral("namn") << true;
}

void TstTabellunderhall::tvaProgramPaSammaTabell()
{
    // Two programs on one table file, each with its own connection and grid: a row is stored only
    // while it holds what this grid read, so the two never mix into one food.
    QFETCH(QString, andra);
    QFETCH(bool, viTarBort);
    Underhallsmiljo m;
    m.installningar.Redigeringslosenord = QStringLiteral("FRIA");
    m.starta({{L::Egna, {mjol(QStringLiteral("egna200"), QStringLiteral("Mjöl")),
                         mjol(QStringLiteral("egna201"), QStringLiteral("Gryn"))}}});
    QVERIFY(m.u->LasUpp(L::Egna));
    Tabellmodell& vi = m.u->modell(L::Egna);
    // A second store, dialog set and model on the same folder act as the other program.
    // sattLast(false) opens that grid without a prompt.
    Tabellager annatLager(m.f.mapp());
    QString fel;
    QVERIFY2(annatLager.oppna(&fel), qPrintable(fel));
    FakeDialoger annatDialoger;
    Tabellmodell annan(annatLager, L::Egna, m.katalog, annatDialoger);
    QVERIFY(annan.oppna(&fel));
    annan.sattLast(false);

    // Row count before the other program acts, so a delete by it can be checked later.
    const int fore = m.antal(L::Egna);
    const int namn = vi.modellkolumn(QStringLiteral("Livsmedel"));
    const int protein = vi.modellkolumn(QStringLiteral("Protein _g_"));
    const int rad = vi.radForKod(QStringLiteral("egna200"));
    if (andra == u"namn") {
        QVERIFY(annan.setData(annan.index(annan.radForKod(QStringLiteral("egna200")), namn), QStringLiteral("Vetemjöl")));
        QVERIFY(annan.submit());
    } else if (andra == u"tabort") {
        QVERIFY(annan.taBortRad(annan.radForKod(QStringLiteral("egna200"))));
    }
    // The name as the table holds it after the other program acted. Our refused change must leave
    // this as it is.
    const QVariant annatNamn = m.varde(L::Egna, QStringLiteral("egna200"), QStringLiteral("Livsmedel"));

    m.dialoger.tillatMeddelanden = true;
    // && stops at a refused setData, so submit runs only when the protein was accepted.
    const bool lagrat = viTarBort ? vi.taBortRad(rad) : vi.setData(vi.index(rad, protein), QStringLiteral("12")) && vi.submit();
    if (andra.isEmpty()) {
        QVERIFY(lagrat);
        QCOMPARE(m.varde(L::Egna, QStringLiteral("egna200"), QStringLiteral("Protein _g_")).toDouble(), 12.0);
        // The row just stored is this grid's own: a second change of it is stored too.
        QVERIFY(vi.setData(vi.index(rad, namn), QStringLiteral("Rågmjöl")));
        QVERIFY(vi.submit());
        QCOMPARE(m.varde(L::Egna, QStringLiteral("egna200"), QStringLiteral("Livsmedel")).toString(),
                 QStringLiteral("Rågmjöl"));
        QVERIFY(m.dialoger.visade.isEmpty());
        return;
    }
    // Refused with one message; the other program's row stays whole.
    QVERIFY(!lagrat);
    QCOMPARE(m.dialoger.visade.size(), 1);
    QCOMPARE(m.varde(L::Egna, QStringLiteral("egna200"), QStringLiteral("Livsmedel")), annatNamn);
    if (andra == u"namn")
        QCOMPARE(m.varde(L::Egna, QStringLiteral("egna200"), QStringLiteral("Protein _g_")).toDouble(), 10.0);
    QCOMPARE(m.antal(L::Egna), andra == u"tabort" ? fore - 1 : fore);
    // Esc reads the table again: the row as the other program left it, and a change of it is stored.
    const int ny = vi.angra(rad);
    QVERIFY(ny >= 0);
    // The reread grid holds egna200 unless the other program deleted it.
    QCOMPARE(vi.radForKod(QStringLiteral("egna200")) >= 0, andra != u"tabort");
    if (andra == u"namn") {
        const int r = vi.radForKod(QStringLiteral("egna200"));
        QCOMPARE(vi.data(vi.index(r, namn)).toString(), QStringLiteral("Vetemjöl"));
        QVERIFY(vi.setData(vi.index(r, protein), QStringLiteral("12")));
        QVERIFY(vi.submit());
        QCOMPARE(m.varde(L::Egna, QStringLiteral("egna200"), QStringLiteral("Protein _g_")).toDouble(), 12.0);
        QCOMPARE(m.varde(L::Egna, QStringLiteral("egna200"), QStringLiteral("Livsmedel")).toString(),
                 QStringLiteral("Vetemjöl"));
    }
    // Still one message: rereading and storing afterwards add none.
    QCOMPARE(m.dialoger.visade.size(), 1);
}

// Code 77 is in both livdb100 and egna, and the form must take it from livdb100.
void TstTabellunderhall::andraLivsmedelKallaOchSaknade()
{
    Underhallsmiljo m;
    m.starta({{L::Livdb100, {mjol(QStringLiteral("77"), QStringLiteral("Vetemjöl"))}},
              {L::Egna, {mjol(QStringLiteral("77"), QStringLiteral("Eget mjöl"))}}});
    const auto l = m.u->VisaAndraLivsmedel(QStringLiteral("77"));
    QVERIFY(l);
    // A code in both livdb100 and egna is edited in livdb100.
    QCOMPARE(m.u->AndraKalla, QStringLiteral("livdb"));
    QCOMPARE(l->rubrik, QStringLiteral("Vetemjöl"));
    // The form has ANDRA_RADER rows. Nutrient k sits at row 5 + k, and row 2 carries the "g /
    // Enhet" label.
    QCOMPARE(l->varden.size(), ANDRA_RADER);
    QCOMPARE(l->etiketter.at(2), QStringLiteral("g / Enhet"));
    QCOMPARE(l->etiketter.at(5 + NV_FIBRER), m.katalog.Namn(NV_FIBRER));
    // The stored protein 10.0 is shown as "10".
    QCOMPARE(l->varden.at(5 + NV_PROTEIN), QStringLiteral("10"));
    // A value the table lacks shows as missing, not as a measured 0.
    QCOMPARE(l->varden.at(5 + NV_FIBRER), SAKNAS_MARKE);
}

// Each row writes one form row and gives the fibre and protein expected afterwards. Example:
// writing 2 into the fat row leaves the missing fibre missing and protein at 10. Emptying the
// protein row stores it as missing. "tio" in the protein row stores nothing and shows the message.
void TstTabellunderhall::andraLivsmedelSparar_data()
{
    QTest::addColumn<int>("rad");
    QTest::addColumn<QString>("skrivet");
    QTest::addColumn<QVariant>("fibrer");
    QTest::addColumn<QVariant>("protein");
    QTest::addColumn<QString>("meddelande");
    const QVariant saknas;
    QTest::newRow("orört saknat värde förblir saknat") << 5 + NV_FETT << "2" << saknas << QVariant(10.0) << "Klart";
    QTest::newRow("decimalkomma") << 5 + NV_FIBRER << "2,5" << QVariant(2.5) << QVariant(10.0) << "Klart";
    QTest::newRow("tömd cell blir saknat värde") << 5 + NV_PROTEIN << "" << saknas << saknas << "Klart";
    QTest::newRow("text sparar ingenting") << 5 + NV_PROTEIN << "tio" << saknas << QVariant(10.0)
                                           << "\"tio\" är inte ett tal (Protein). Cellen behåller sitt tidigare värde. "
                                              "Inget sparades.";
}

void TstTabellunderhall::andraLivsmedelSparar()
{
    QFETCH(int, rad);
    QFETCH(QString, skrivet);
    QFETCH(QVariant, fibrer);
    QFETCH(QVariant, protein);
    QFETCH(QString, meddelande);
    Underhallsmiljo m;
    FixturLivsmedel l = mjol(QStringLiteral("egna300"), QStringLiteral("Mjöl"));
    l.varden[NV_ENERGI_KCAL] = 351.4; // shown rounded; an untouched cell must not round the table
    m.starta({{L::Egna, {l}}});
    auto visad = m.u->VisaAndraLivsmedel(QStringLiteral("egna300"));
    QVERIFY(visad);
    QStringList celler = visad->varden;
    celler[rad] = skrivet;
    // The expected text uses the protein label the form shows, so it follows the catalog name.
    m.dialoger.forvanta(meddelande.replace(QStringLiteral("Protein"), visad->etiketter.at(5 + NV_PROTEIN)));
    m.u->SparaAndraLivsmedel(celler);
    auto jamfor = [&](NvIndex k, const QVariant& ska) {
        // The table column for nutrient k is at index 14 + k of the egna columns.
        const QVariant v = m.varde(L::Egna, QStringLiteral("egna300"), Livsmedelskolumner(L::Egna).at(14 + k).namn);
        QCOMPARE(v.isNull(), ska.isNull());
        if (!ska.isNull())
            QCOMPARE(v.toDouble(), ska.toDouble());
    };
    jamfor(NV_FIBRER, fibrer);
    jamfor(NV_PROTEIN, protein);
    // Energy must still be 351.4 after the save, not the rounded text the form showed.
    jamfor(NV_ENERGI_KCAL, QVariant(351.4));
}

// Form rows: 0 is the name, 2 the portion, 4 the waste percent, and 5 + k nutrient k. Example: 150
// % waste is refused and 12 % taken. "Łódź" in the name is refused and a comma in the name is
// taken.
void TstTabellunderhall::andraLivsmedelGranser_data()
{
    QTest::addColumn<int>("rad");
    QTest::addColumn<QString>("skrivet");
    QTest::addColumn<bool>("tas");
    QTest::newRow("protein 1e9") << 5 + NV_PROTEIN << "1e9" << false;
    QTest::newRow("protein negativt") << 5 + NV_PROTEIN << "-3" << false;
    QTest::newRow("portion negativ") << 2 << "-10" << false;
    QTest::newRow("avfall 150 %") << 4 << "150" << false;
    QTest::newRow("avfall 12 %") << 4 << "12" << true;
    QTest::newRow("namn med Łódź") << 0 << "Łódź-bröd" << false;
    QTest::newRow("namn med komma") << 0 << "Mjöl, fint" << true;
}

void TstTabellunderhall::andraLivsmedelGranser()
{
    QFETCH(int, rad);
    QFETCH(QString, skrivet);
    QFETCH(bool, tas);
    Underhallsmiljo m;
    m.starta({{L::Egna, {mjol(QStringLiteral("egna300"), QStringLiteral("Mjöl"))}}});
    auto visad = m.u->VisaAndraLivsmedel(QStringLiteral("egna300"));
    QVERIFY(visad);
    QStringList celler = visad->varden;
    celler[rad] = skrivet;
    m.dialoger.tillatMeddelanden = true;
    m.u->SparaAndraLivsmedel(celler);
    QCOMPARE(m.dialoger.visade.size(), 1); // "Klart", or why nothing was stored
    // The form is opened again, so the check reads what was stored.
    const auto igen = m.u->VisaAndraLivsmedel(QStringLiteral("egna300"));
    QVERIFY(igen);
    if (tas)
        QCOMPARE(igen->varden.at(rad).toDouble() == skrivet.toDouble() || igen->varden.at(rad) == skrivet, true);
    else
        QCOMPARE(igen->varden, visad->varden);
}

// An unknown code shows the "finns ej" message and returns nothing. It emits no
// andraLivsmedelVisas and leaves AndraKalla empty.
void TstTabellunderhall::andraOkandKod()
{
    Underhallsmiljo m;
    m.starta();
    QSignalSpy visas(m.u.get(), &Tabellunderhall::andraLivsmedelVisas);
    m.dialoger.forvanta(QStringLiteral("Livsmedel med nr 999 finns ej."));
    QVERIFY(!m.u->VisaAndraLivsmedel(QStringLiteral("999")));
    QCOMPARE(visas.count(), 0);
    QCOMPARE(m.u->AndraKalla, QString());
}

// The list is built before and after egna200 is deleted through the grid. It must lose one entry,
// and "Bcd-mjöl" must come first.
void TstTabellunderhall::klarEfterBorttagning()
{
    Underhallsmiljo m;
    m.installningar.Redigeringslosenord = QStringLiteral("FRIA");
    m.starta({{L::Egna, {mjol(QStringLiteral("egna200"), QStringLiteral("Abc-mjöl")),
                         mjol(QStringLiteral("egna201"), QStringLiteral("Bcd-mjöl"))}}});
    m.dialoger.forvanta(QStringLiteral("Egna livsmedel sorterade och klara för användning"));
    // ByggEgnaLista fills m.listor.EgnaLista and shows the message queued just before.
    QVERIFY(m.u->ByggEgnaLista());
    const qsizetype fore = m.listor.EgnaLista.size();
    QVERIFY(m.u->LasUpp(L::Egna));
    Tabellmodell& mod = m.u->modell(L::Egna);
    QVERIFY(mod.taBortRad(mod.radForKod(QStringLiteral("egna200"))));
    m.dialoger.forvanta(QStringLiteral("Egna livsmedel sorterade och klara för användning"));
    QVERIFY(m.u->ByggEgnaLista());
    QCOMPARE(m.listor.EgnaLista.size(), fore - 1);
    QCOMPARE(m.listor.EgnaLista.at(0).Namn, QStringLiteral("Bcd-mjöl"));
}

// The next code after the last egna code. Example: egna041 gives egna042, keeping three digits.
// egna4 gives egna05, padded to two digits. egna99 gives egna100, one digit wider.
void TstTabellunderhall::kopieraTillEgna_data()
{
    QTest::addColumn<QString>("sista");
    QTest::addColumn<QString>("ny");
    QTest::newRow("egna041") << "egna041" << "egna042";
    QTest::newRow("egna4") << "egna4" << "egna05";
    QTest::newRow("egna99") << "egna99" << "egna100";
}

void TstTabellunderhall::kopieraTillEgna()
{
    QFETCH(QString, sista);
    QFETCH(QString, ny);
    // NastaEgnakod is static and is checked on its own before the copy uses it.
    QCOMPARE(Tabellunderhall::NastaEgnakod(sista), std::optional<QString>(ny));
    Underhallsmiljo m;
    FixturLivsmedel nationell = mjol(QStringLiteral("1234"), QStringLiteral("Vetemjöl"));
    nationell.falt.insert(QStringLiteral("enhet2"), QStringLiteral("dl"));
    m.starta({{L::Livdb100, {nationell}}});
    // Plain SQL empties egna.egna and leaves only a placeholder row with the code sista, so the
    // copied food must get ny.
    QSqlQuery q(m.tabeller->db());
    QVERIFY(q.exec(QStringLiteral("DELETE FROM egna.egna")));
    q.prepare(QStringLiteral("INSERT INTO egna.egna (Kod, Livsmedel) VALUES (?, 'RESERV')"));
    q.addBindValue(sista);
    q.exec();
    // Answers yes to the copy question queued next.
    m.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    m.dialoger.forvanta(QStringLiteral("Vill du kopiera   Vetemjöl  ?"));
    m.dialoger.forvanta(QStringLiteral("Vetemjöl  kopierat till slutet av egnatabellen"));
    QVERIFY(m.u->KopieraTillEgna(QStringLiteral("1234")));
    // The copy takes the source name plus the source code in brackets, carries the extra unit
    // field and the protein, and keeps the missing fibre missing.
    QCOMPARE(m.varde(L::Egna, ny, QStringLiteral("Livsmedel")).toString(), QStringLiteral("Vetemjöl (slv1234)"));
    QCOMPARE(m.varde(L::Egna, ny, QStringLiteral("enhet2")).toString(), QStringLiteral("dl"));
    QCOMPARE(m.varde(L::Egna, ny, QStringLiteral("Protein _g_")).toDouble(), 10.0);
    QVERIFY(m.varde(L::Egna, ny, QStringLiteral("Fibrer _g_")).isNull());
}

// Runs the tests without a GUI application. The moc include is needed because the Q_OBJECT class
// is declared in this file.
QTEST_GUILESS_MAIN(TstTabellunderhall)
#include "tst_tabellunderhall.moc"
