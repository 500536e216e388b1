#include "Fonsterfixtur.h"
#include "Tangenter.h"
#include "ui/widgets/Diagramforklaring.h"
#include "ui/widgets/Fokusstil.h"
#include "ui/widgets/Maltidsgrid.h"
#include "ui/widgets/Stapeldiagram.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QStyleOptionFocusRect>
#include <QTest>
#include <QToolButton>

namespace {

// A meal of milk and a banana, put in by keys as a user does.
struct Maltid : Fonsterfixtur {
    Maltid()
    {
        f.laggTill(Livsmedelstabell::Livdb100,
                   {{"100", "Mjölk 3%", "Mejeri", {{NV_ENERGI_KJ, 250}, {NV_PROTEIN, 3.4}}, {}, 100, "dl"},
                    {"553", "Banan", "Frukt", {{NV_ENERGI_KJ, 396}, {NV_PROTEIN, 1.1}}, {}, 120, "st"}});
        starta();
        form1()->resize(1180, 800);
        form1()->show();
        form1()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form1()));
        for (const char* namn : {"mjölk", "banan"}) {
            auto* sok = form1()->findChild<QLineEdit*>("Edit1");
            auto* livs = form1()->findChild<QListWidget*>("ListBoxLivs");
            sok->setFocus();
            QTest::keyClick(sok, Qt::Key_A, Qt::ControlModifier);
            Skriv(sok, QString::fromUtf8(namn));
            QTRY_VERIFY(livs->count() > 0);
            QTest::keyClick(sok, Qt::Key_Return);
            QTest::keyClick(livs, Qt::Key_Return);
        }
    }
    Stapeldiagram* diagram() { return form1()->findChild<Stapeldiagram*>("ChartStapel"); }
    QAccessibleTableInterface* tabell()
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(diagram());
        return a ? a->tableInterface() : nullptr;
    }
    QString cell(int rad, int kolumn) { return tabell()->cellAt(rad, kolumn)->text(QAccessible::Name); }
    QStringList rubriker()
    {
        QStringList ut;
        for (int k = 0; k < tabell()->columnCount(); ++k)
            ut.append(tabell()->columnDescription(k));
        return ut;
    }
};

// The colour drawn most unlike the background along a line across the top edge of a focus ring.
QColor ringfarg(const QColor& bakgrund)
{
    QImage bild(40, 20, QImage::Format_RGB32);
    bild.fill(bakgrund);
    QPainter p(&bild);
    QStyleOptionFocusRect o;
    o.rect = bild.rect();
    o.state = QStyle::State_HasFocus | QStyle::State_KeyboardFocusChange;
    o.palette = QApplication::palette();
    QApplication::style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &p);
    p.end();
    QColor basta = bakgrund;
    for (int y = 0; y < 4; ++y)
        if (Kontrast(bild.pixelColor(20, y), bakgrund) > Kontrast(basta, bakgrund))
            basta = bild.pixelColor(20, y);
    return basta;
}

} // namespace

class TstSynlighet : public QObject {
    Q_OBJECT
private slots:
    void diagrammetSomTabell();
    void tabellenFoljerVyOchSprak();
    void markorenSynsBaraMedFokus();
    void fokusramenSticksUt();
};

// A screen reader reads the chart as a table of the same figures the bars show: per nutrient its
// amount, its percent of the norm and each food's share; the legend names the numbered segments.
void TstSynlighet::diagrammetSomTabell()
{
    Maltid m;
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(m.diagram());
    QCOMPARE(a->role(), QAccessible::Table);
    QVERIFY(m.tabell());
    QCOMPARE(m.rubriker(), (QStringList{"Näringsämne", "Mängd", "% av normen", "Livsmedel"}));
    QCOMPARE(m.tabell()->rowCount(), m.diagram()->etiketter().size());
    QCOMPARE(a->childCount(), 4 * (m.tabell()->rowCount() + 1));
    const TNvKatalog& kat = m.program->NvKatalog;
    QCOMPARE(m.cell(0, 0), kat.Namn(NV_ENERGI_KJ));
    // 250 kJ of milk (1 dl) and 396 x 1.2 of a banana.
    QCOMPARE(m.cell(0, 1), kat.FormatNv(NV_ENERGI_KJ, 250 + 396 * 1.2, 0).trimmed() + " " + kat.Enhet(NV_ENERGI_KJ));
    const double mjolk = m.diagram()->varde(0, 0), banan = m.diagram()->varde(1, 0);
    QVERIFY(mjolk > 0 && banan > 0);
    QCOMPARE(m.cell(0, 2), QString::number(mjolk + banan, 'f', 0) + " %");
    QCOMPARE(m.cell(0, 3), "Mjölk 3% " + Andelstext(mjolk) + ", Banan " + Andelstext(banan));
    // Each cell knows its place and heading, as a table's cells do.
    QAccessibleTableCellInterface* c = m.tabell()->cellAt(0, 3)->tableCellInterface();
    QVERIFY(c);
    QCOMPARE(c->rowIndex(), 0);
    QCOMPARE(c->columnHeaderCells().value(0)->text(QAccessible::Name), QStringLiteral("Livsmedel"));

    auto* forklaring = m.form1()->findChild<Diagramforklaring*>("Diagramforklaring");
    QVERIFY(forklaring->isVisible());
    QCOMPARE(forklaring->rader(), (QStringList{"1 Mjölk 3%", "2 Banan"}));
    QCOMPARE(m.diagram()->delar().size(), 2);
}

// Another view or language gives another table at once, read afresh through the same interface.
void TstSynlighet::tabellenFoljerVyOchSprak()
{
    Maltid m;
    QAccessibleInterface* fore = m.tabell()->cellAt(0, 3);
    QVERIFY(fore->text(QAccessible::Name).startsWith("Mjölk"));
    m.form1()->findChild<QToolButton*>("SpeedButtonDag")->click();
    QCOMPARE(m.rubriker().at(3), QStringLiteral("Måltider"));
    QCOMPARE(m.cell(0, 3), "Frukost " + Andelstext(m.diagram()->varde(0, 0)));
    auto* forklaring = m.form1()->findChild<Diagramforklaring*>("Diagramforklaring");
    QCOMPARE(forklaring->rader(), QStringList{"1 Frukost"});

    m.form1()->findChild<QToolButton*>("SpeedButtonSaknade")->click();
    QCOMPARE(m.cell(0, 3), QString());
    QVERIFY(!forklaring->isVisible());
    m.form1()->findChild<QToolButton*>("SpeedButtonStaplar")->click();
    m.form1()->findChild<QToolButton*>("SpeedButtonMaltid")->click();

    m.form1()->menyPost(QStringLiteral("Engelska1"))->trigger();
    QCOMPARE(m.rubriker(), (QStringList{"Nutrient", "Amount", "% of the norm", "Foods"}));
    m.form1()->menyPost(QStringLiteral("Norska1"))->trigger();
    QCOMPARE(m.rubriker(), (QStringList{"Næringsstoff", "Mengde", "% av normen", "Matvarer"}));
}

// The grid's highlighted cursor is shown while the grid has the focus; with the focus elsewhere the
// current cell keeps its row's background under a thin grey frame.
void TstSynlighet::markorenSynsBaraMedFokus()
{
    Maltid m;
    auto* grid = m.form1()->findChild<Maltidsgrid*>("StringGridMaltid");
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(0, 3));
    QTRY_VERIFY(grid->hasFocus());
    const QRect cell = grid->visualRect(grid->currentIndex());
    const QPoint inne = cell.topLeft() + QPoint(4, cell.height() / 2);
    auto farg = [&] { return grid->viewport()->grab().toImage().pixel(inne); };
    const QColor markor = grid->palette().color(QPalette::Highlight);
    QCOMPARE(farg(), markor.rgb());
    for (const QColor& bakgrund : {QColor(Qt::white), RADBAKGRUND_ALTERNATIV})
        QVERIFY(Kontrast(markor, bakgrund) >= 3.0);
    QVERIFY(Kontrast(grid->palette().color(QPalette::HighlightedText), markor) >= 4.5);

    m.form1()->findChild<QLineEdit*>("Edit1")->setFocus();
    QTRY_VERIFY(!grid->hasFocus());
    QCOMPARE(farg(), grid->palette().color(QPalette::Base).rgb());
    const QImage bild = grid->viewport()->grab().toImage();
    bool ram = false;
    for (int x = cell.left(); x <= cell.right() && !ram; ++x)
        ram = bild.pixel(x, cell.top()) == MaltidsDelegat::VilandeMarkor().rgb() ||
              bild.pixel(x, cell.top() + 1) == MaltidsDelegat::VilandeMarkor().rgb();
    QVERIFY(ram);
}

// The focus ring is drawn solid, at least 3:1 against the window, the lists and the grid's rows.
void TstSynlighet::fokusramenSticksUt()
{
    Fonsterfixtur fx;
    fx.starta();
    const QPalette p = QApplication::palette();
    for (const QColor& bakgrund :
         {p.color(QPalette::Window), p.color(QPalette::Base), p.color(QPalette::Button), RADBAKGRUND_ALTERNATIV}) {
        const QColor ring = ringfarg(bakgrund);
        QVERIFY2(Kontrast(ring, bakgrund) >= 3.0,
                 qPrintable(QStringLiteral("%1 on %2: %3").arg(ring.name(), bakgrund.name()).arg(Kontrast(ring, bakgrund))));
    }
}

QTEST_MAIN(TstSynlighet)
#include "tst_synlighet.moc"
