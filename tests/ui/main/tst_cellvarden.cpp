// Editable number cells of every grid, driven as a user does: a cell clicked (or opened) and left with
// Enter or an arrow is committed as it was, to the last decimal, whatever the locale; the clock column's
// arrows rewrite no later row.
#include "Fonsterfixtur.h"
#include "Rader.h"
#include "Tangenter.h"
#include "base/TextTillTal.h"
#include "surveys/Registrering.h"
#include "ui/tables/Tabellfonster.h"
#include "ui/widgets/MaltidsModell.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QSqlRecord>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

namespace {

// The locale of a case, set before the windows are made (they take it when made) and reset after.
struct Lokal {
    QLocale fore;
    explicit Lokal(const QString& namn) { QLocale::setDefault(QLocale(namn)); }
    ~Lokal() { QLocale::setDefault(fore); }
};

struct Fonstren : Fonsterfixtur {
    Fonstren()
    {
        f.skrivFil("losenord.txt", "FRIA\r\n"); // the norm table opens without a password
        f.laggTill(Livsmedelstabell::Egna,
                   {{"E1", "Egen gröt", "", {}, {}, 100, "port"}, {"E2", "Egen saft", "", {}, {}, 100, "port"}});
        starta();
        form1()->show();
        form1()->activateWindow();
        (void)QTest::qWaitForWindowExposed(form1());
    }
    QWidget* visa(const char* meny, QWidget* fonster)
    {
        form1()->menyPost(QLatin1String(meny))->trigger();
        (void)QTest::qWaitForWindowExposed(fonster);
        return fonster;
    }
    void lasUpp(QWidget* fonster, bool medLosenord)
    {
        if (medLosenord) {
            dialoger.forvanta(QStringLiteral("LÖSENORD"));
            dialoger.inmatningar.enqueue(QStringLiteral("tallrik"));
        }
        fonster->findChild<QAbstractButton*>(QStringLiteral("Button1"))->click();
        dialoger.visade.clear();
    }
};

// What the cell shows: the text its delegate draws.
QString visad(QTableView* vy, const QModelIndex& cell)
{
    auto* delegat = qobject_cast<QStyledItemDelegate*>(vy->itemDelegateForIndex(cell));
    return delegat->displayText(cell.data(Qt::DisplayRole), vy->locale());
}

// A click on the cell, its editor opened with F2 when asked, then the key pressed in whatever has the
// focus. The text the editor opened with (the cell's own when none was opened).
QString tryck(QTableView* vy, const QModelIndex& cell, bool oppna, int tangent)
{
    vy->scrollTo(cell);
    vy->setFocus();
    QTest::mouseClick(vy->viewport(), Qt::LeftButton, {}, vy->visualRect(cell).center());
    QApplication::processEvents();
    QString oppnad = visad(vy, cell);
    if (oppna) {
        QTest::keyClick(vy, Qt::Key_F2);
        auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        oppnad = editor ? editor->text() : QStringLiteral("(ingen redigering)");
    }
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(tangent));
    QApplication::processEvents();
    return oppnad;
}

// The stored value of a table cell, read anew from the table after the row was left.
QVariant lagrat(QTableView* vy, QSqlTableModel* modell, const QModelIndex& cell)
{
    vy->setCurrentIndex(modell->index(cell.row() == 0 ? 1 : 0, cell.column()));
    if (modell->isDirty())
        return QStringLiteral("ändrad");
    modell->select();
    return modell->record(cell.row()).value(cell.column());
}

} // namespace

class TstCellvarden : public QObject {
    Q_OBJECT
private slots:
    void ofarandradCell_data();
    void ofarandradCell();
    void klockslagMedPilar();
};

void TstCellvarden::ofarandradCell_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<double>("varde");
    QTest::addColumn<QString>("lokal");
    QTest::addColumn<QString>("visas");     // what the cell shows
    QTest::addColumn<QString>("redigeras"); // what its editor opens with
    QTest::addColumn<bool>("oppna");        // the editor opened (F2) or the cell only clicked
    QTest::addColumn<int>("tangent");
    struct Varde {
        double v;
        const char* visas;
        const char* redigeras;
    };
    // Locales with group separators and either decimal convention, in turn; Enter and Down in turn.
    const QStringList lokaler{"en_US", "sv_SE", "de_DE"};
    int n = 0;
    auto rader = [&](const char* grid, std::initializer_list<Varde> varden) {
        for (const Varde& v : varden) {
            const QString lokal = lokaler.at(n % 3);
            const bool oppna = (n / 2) % 2;
            const int tangent = n % 2 ? Qt::Key_Down : Qt::Key_Return;
            QTest::addRow("%s %s %s %s %s", grid, qPrintable(QString::number(v.v)), qPrintable(lokal), oppna ? "öppnad" : "klickad",
                          tangent == Qt::Key_Down ? "ned" : "Enter")
                << grid << v.v << lokal << v.visas << (v.redigeras ? v.redigeras : v.visas) << oppna << tangent;
            ++n;
        }
    };
    const std::initializer_list<Varde> varden{
        {1500, "1500", nullptr}, {0.4, "0.4", nullptr}, {37.46, "37.46", nullptr}, {37.5, "37.5", nullptr}};
    rader("måltid gram", varden);
    // 100 g a unit: 37 g is 0.37 units (shown as "0.4" it came back as 40 g).
    rader("måltid antal",
          {{1500, "15.0", nullptr}, {37, "0.37", nullptr}, {37.46, "0.375", nullptr}, {37.5, "0.375", nullptr}});
    rader("kokbok gram", varden);
    rader("registrering gram", varden);
    rader("normtabell", {{1500, "1500", nullptr},
                         {0.4, "0.4", nullptr},
                         {37.46, "37.46", nullptr},
                         {37.5, "37.5", nullptr},
                         {37.456, "37.456", nullptr},
                         // As the delivered table holds it: a single-precision value in a double column.
                         {double(82.2f), "82.2", nullptr}});
    rader("per kg", varden);
    // The own foods' protein column shows one decimal; its editor the value whole.
    rader("egna protein",
          {{1500, "1500", nullptr}, {0.4, "0.4", nullptr}, {37.46, "37.5", "37.46"}, {37.5, "37.5", nullptr}});
    rader("Harris vikt", varden);
}

void TstCellvarden::ofarandradCell()
{
    QFETCH(QString, grid);
    QFETCH(double, varde);
    QFETCH(QString, lokal);
    QFETCH(QString, visas);
    QFETCH(QString, redigeras);
    QFETCH(bool, oppna);
    QFETCH(int, tangent);
    const Lokal l(lokal);
    Fonstren fx;
    Program& p = *fx.program;
    const float gram = float(varde);
    QString visadForst, oppnad;

    if (grid.startsWith(u"måltid") || grid.startsWith(u"kokbok")) {
        QTableView* vy = nullptr;
        if (grid.startsWith(u"kokbok")) {
            fx.visa("Kokbok2", fx.fonster.formKokbok.get());
            vy = fx.fonster.formKokbok->findChild<QTableView*>(QStringLiteral("StringGridMaltid"));
        } else {
            vy = fx.form1()->findChild<QTableView*>(QStringLiteral("StringGridMaltid"));
        }
        FyllRad(p.berakning.Rad(0, 0, 1), "E1", gram);
        FyllRad(p.berakning.Rad(0, 0, 2), "E2", 50);
        p.berakning.Andrad = false;
        p.recept().ReceptAndrat = false;
        p.Omrakna();
        qobject_cast<MaltidsModell*>(vy->model())->fyll();
        const QModelIndex cell = vy->model()->index(0, grid.endsWith(u"antal") ? 1 : 3);
        visadForst = visad(vy, cell);
        oppnad = tryck(vy, cell, oppna, tangent);
        QCOMPARE(p.berakning.Rad(0, 0, 1).Gram, gram);
        QVERIFY(!p.berakning.Andrad);
        QVERIFY(!p.recept().ReceptAndrat);
    } else if (grid.startsWith(u"registrering")) {
        fx.visa("Kostunderskningar1", fx.fonster.formForskning.get());
        auto* vy = fx.fonster.formForskning->findChild<QTableView*>(QStringLiteral("Grid1"));
        Registrering& reg = p.registrering();
        // Typed with a decimal comma, as a Swedish user types.
        const QString typad = QString::number(varde).replace(u'.', u',');
        reg.SkrivCell(1, reg::GRAM, typad);
        reg.SkrivCell(2, reg::GRAM, QStringLiteral("50"));
        reg.RegistreringAndrad = false;
        const QModelIndex cell = vy->model()->index(0, reg::GRAM - 1);
        visadForst = visad(vy, cell);
        oppnad = tryck(vy, cell, oppna, tangent);
        QCOMPARE(reg.tabell().cell(1, reg::GRAM), typad); // the file keeps what was typed
        QVERIFY(!reg.RegistreringAndrad);
    } else if (grid == u"Harris vikt") {
        fx.visa("Harris1", fx.fonster.formHarris.get());
        auto* vy = fx.fonster.formHarris->findChild<QTableWidget*>(QStringLiteral("StringGrid1"));
        const QString typad = QString::number(varde);
        {
            const QSignalBlocker tyst(vy);
            vy->item(1, 1)->setText(typad);
        }
        QSignalSpy andrad(vy, &QTableWidget::itemChanged);
        const QModelIndex cell = vy->model()->index(1, 1);
        visadForst = visad(vy, cell);
        oppnad = tryck(vy, cell, oppna, tangent);
        QCOMPARE(vy->item(1, 1)->text(), typad);
        QCOMPARE(andrad.count(), 0);
    } else {
        QWidget* fonster = nullptr;
        QString vyNamn;
        int kolumn = 0;
        if (grid == u"normtabell") {
            fonster = fx.visa("Standardnormer1", fx.fonster.formNorm.get());
            fx.lasUpp(fonster, false);
            vyNamn = QStringLiteral("DBISAMDBGridNorm");
            kolumn = FORSTA_NV_KOLUMN + NV_PROTEIN;
        } else if (grid == u"per kg") {
            fonster = fx.visa("Perkgkroppsvikt1", fx.fonster.formKgKroppsvikt.get());
            fx.lasUpp(fonster, true);
            vyNamn = QStringLiteral("DBISAMDBGridKgKroppsvikt");
            kolumn = FORSTA_NV_KOLUMN + NV_PROTEIN;
        } else {
            fonster = fx.visa("Egna1", fx.fonster.formEgna.get());
            fx.lasUpp(fonster, true);
            vyNamn = QStringLiteral("DBISAMDBGrid1");
            kolumn = static_cast<Tabellfonster*>(fonster)->modell().modellkolumn(
                Livsmedelskolumner(Livsmedelstabell::Egna).at(FORSTA_NV_KOLUMN + NV_PROTEIN).namn);
        }
        auto* vy = fonster->findChild<QTableView*>(vyNamn);
        auto* modell = qobject_cast<QSqlTableModel*>(vy->model());
        QVERIFY(vy && modell && kolumn > 0);
        const QModelIndex cell = modell->index(1, kolumn);
        QVERIFY(modell->setData(cell, varde) && modell->submitAll());
        // A first click lets the per-kg window compute the row's energy (and read the table anew).
        QTest::mouseClick(vy->viewport(), Qt::LeftButton, {}, vy->visualRect(cell).center());
        QTest::qWait(QApplication::doubleClickInterval() + 50);
        vy->setCurrentIndex(modell->index(0, kolumn));
        visadForst = visad(vy, cell);
        oppnad = tryck(vy, cell, oppna, tangent);
        // The store's own text of the value, read by the decimal rule: the value to the last decimal.
        const QVariant v = lagrat(vy, modell, cell);
        QCOMPARE(TolkaTal(v.toString()).value_or(-1), varde);
    }
    // What the cell showed and its editor opened with, once the key is pressed.
    QCOMPARE(visadForst, visas);
    QCOMPARE(oppnad, oppna ? redigeras : visas);
    QVERIFY(fx.dialoger.visade.isEmpty());
}

void TstCellvarden::klockslagMedPilar()
{
    Fonstren fx;
    Program& p = *fx.program;
    auto* vy = fx.form1()->findChild<QTableView*>(QStringLiteral("StringGridMaltid"));
    for (int r = 1; r <= 4; ++r)
        FyllRad(p.berakning.Rad(0, 0, r), r % 2 ? "E1" : "E2", 10.0f * r);
    // 8.00 from row 1 on, 12.00 from row 3 on, as typed times leave them.
    for (int r = 1; r <= SISTA_RAD; ++r)
        p.berakning.Rad(0, 0, r).Klockslag.tilldela(r < 3 ? "8.00" : "12.00");
    p.berakning.Andrad = false;
    p.Omrakna();
    const QModelIndex klocka1 = vy->model()->index(0, 4);
    QCOMPARE(klocka1.data().toString(), QStringLiteral("8.00"));

    // Row 1's clock clicked, then Down through the rows: nothing is committed on the way.
    vy->setFocus();
    QTest::mouseClick(vy->viewport(), Qt::LeftButton, {}, vy->visualRect(klocka1).center());
    QTest::keyClick(vy, Qt::Key_Down);
    QTest::keyClick(vy, Qt::Key_Down);
    QTest::keyClick(vy, Qt::Key_Up);
    QCOMPARE(vy->currentIndex(), vy->model()->index(1, 4));
    QCOMPARE(p.berakning.Rad(0, 0, 3).Klockslag.text(), QStringLiteral("12.00"));
    QCOMPARE(p.berakning.Rad(0, 0, 4).Klockslag.text(), QStringLiteral("12.00"));
    QVERIFY(!p.berakning.Andrad);

    // A time typed in row 2 and left with Down applies downwards and can be undone.
    QTest::keyClick(vy, Qt::Key_F2);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    QVERIFY(editor);
    QCOMPARE(editor->text(), QStringLiteral("8.00"));
    editor->selectAll();
    Skriv(editor, QStringLiteral("9.30"));
    QTest::keyClick(editor, Qt::Key_Down);
    QCOMPARE(vy->currentIndex(), vy->model()->index(2, 4));
    QCOMPARE(p.berakning.Rad(0, 0, 1).Klockslag.text(), QStringLiteral("8.00"));
    QCOMPARE(p.berakning.Rad(0, 0, 4).Klockslag.text(), QStringLiteral("9.30"));
    QVERIFY(p.berakning.Andrad);
    QTest::mouseClick(fx.form1()->findChild<QAbstractButton*>(QStringLiteral("ButtonAngra")), Qt::LeftButton);
    QCOMPARE(p.berakning.Rad(0, 0, 2).Klockslag.text(), QStringLiteral("8.00"));
    QCOMPARE(p.berakning.Rad(0, 0, 3).Klockslag.text(), QStringLiteral("12.00"));
    QVERIFY(fx.dialoger.visade.isEmpty());
}

QTEST_MAIN(TstCellvarden)
#include "tst_cellvarden.moc"
