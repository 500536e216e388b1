/*
 * Opens the amount-fitting window from the main window's action and checks what it changes in the
 * calculation. The fixture sets up a single day with one food in each of the first two meals and
 * clears the norm down to energy and protein. The window works as preview then commit: "Beräkna"
 * fills the change grid and `resultat()`, and "Använd" writes those grams into the rows. "Avbryt"
 * leaves the rows untouched, and a checked row in `GridRader` keeps its amount.
 */
#include "Fonsterfixtur.h"
#include "Rader.h"

#include "ui/main/TFormAnpassaMangder.h"

#include <QAction>
#include <QCheckBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>

namespace {

// A day of two foods in the main window against a norm of 400 kcal and 31 g protein: the fit is known
// by hand (140 g and 120 g).
struct Anpassningsfonster : Fonsterfixtur {
    Anpassningsfonster()
    {
        f.laggTill(Livsmedelstabell::Livdb100, {{"1", "Gröt", "Flingor", {{NV_ENERGI_KCAL, 200}, {NV_PROTEIN, 5}}},
                                                {"2", "Kvarg", "Mejeri", {{NV_ENERGI_KCAL, 100}, {NV_PROTEIN, 20}}}});
        starta();
        form1()->show();
        TBerakning& b = program->berakning;
        FyllRad(b.Rad(0, 0, 1), "1", 100, {{NV_ENERGI_KCAL, 200}, {NV_PROTEIN, 5}});
        FyllRad(b.Rad(0, 1, 1), "2", 100, {{NV_ENERGI_KCAL, 100}, {NV_PROTEIN, 20}});
        // Zeroes every norm value first, so only the energy and protein set below are non-zero for
        // the fit.
        program->AktivNorm.Varden.fill(0.0f);
        program->AktivNorm.Varden[NV_ENERGI_KCAL] = 400;
        program->AktivNorm.Varden[NV_PROTEIN] = 31;
        program->NvKatalog.SattVald(NV_PROTEIN, true);
        // `Andrad` is cleared after filling so the tests can tell whether the window itself marked
        // the calculation changed.
        b.visning = Visning::Dag;
        b.Andrad = false;
        program->Omrakna();
    }
    TFormAnpassaMangder* oppna()
    {
        form1()->findChild<QAction*>(QStringLiteral("anpassamangder"))->trigger();
        return form1()->findChild<TFormAnpassaMangder*>(QStringLiteral("FormAnpassaMangder"));
    }
    // Energy 100-105 % instead of the default 95-105 %, so that the day's fit is the one known by hand.
    static void energiFranHundra(TFormAnpassaMangder* fonster)
    {
        auto* mal = fonster->findChild<QTableWidget*>(QStringLiteral("GridMal"));
        // The energy row is found by the nutrient id kept in column 1's UserRole, not by its
        // position; column 2's spin box is the lower percent bound.
        for (int i = 0; i < mal->rowCount(); ++i)
            if (mal->item(i, 1)->data(Qt::UserRole).toInt() == NV_ENERGI_KCAL)
                static_cast<QSpinBox*>(mal->cellWidget(i, 2))->setValue(100);
    }
    // Amount of row 1 in the given meal of day 1; each meal holds one food here.
    float gram(int maltid) const { return program->berakning.Rad(0, maltid, 1).Gram; }
};

} // namespace

class TstAnpassaMangder : public QObject {
    Q_OBJECT
private slots:
    void forhandsvisningAnvandOchAngra();
    void avbrytAndrarIngenting();
    void lastRadAndrasInte();
};

void TstAnpassaMangder::forhandsvisningAnvandOchAngra()
{
    Anpassningsfonster a;
    TFormAnpassaMangder* fonster = a.oppna();
    QVERIFY(fonster && fonster->isVisible());
    auto* anvand = fonster->findChild<QPushButton*>(QStringLiteral("ButtonAnvand"));
    Anpassningsfonster::energiFranHundra(fonster);
    // Changing a goal disables "Använd" until "Beräkna" runs again.
    QVERIFY(!anvand->isEnabled()); // a preview of other choices is never applied
    QTest::mouseClick(fonster->findChild<QPushButton*>(QStringLiteral("ButtonBerakna")), Qt::LeftButton);
    auto* andringar = fonster->findChild<QTableWidget*>(QStringLiteral("GridAndringar"));
    QCOMPARE(andringar->rowCount(), 2);
    QCOMPARE(andringar->item(0, 3)->text(), QStringLiteral("100 g"));
    // Worked fit: 140 g Gröt gives 280 kcal and 7 g protein, and 120 g Kvarg gives 120 kcal and 24
    // g. Together that is 400 kcal and 31 g, the two norm values.
    QCOMPARE(andringar->item(0, 4)->text(), QStringLiteral("140 g"));
    QCOMPARE(andringar->item(1, 4)->text(), QStringLiteral("120 g"));
    // Copied before "Använd", because the window is gone afterwards.
    const TAnpassning forhand = fonster->resultat();

    QTest::mouseClick(anvand, Qt::LeftButton);
    // Waits until the window is no longer found among the main window's children.
    QTRY_VERIFY(!a.form1()->findChild<TFormAnpassaMangder*>(QStringLiteral("FormAnpassaMangder")));
    for (const TRadandring& r : forhand.andringar)
        QCOMPARE(a.program->berakning.Rad(r.dag, r.maltid, r.rad).Gram, r.efterGram);
    QCOMPARE(a.program->summor().DagSumma[0][NV_ENERGI_KCAL], 400.0);
    QVERIFY(a.program->berakning.Andrad);

    // One "Ångra" gives the plan back as it was.
    QTest::mouseClick(a.form1()->findChild<QPushButton*>(QStringLiteral("ButtonAngra")), Qt::LeftButton);
    QCOMPARE(a.gram(0), 100.0f);
    QCOMPARE(a.gram(1), 100.0f);
}

void TstAnpassaMangder::avbrytAndrarIngenting()
{
    Anpassningsfonster a;
    TFormAnpassaMangder* fonster = a.oppna();
    // Opening already computes a preview without "Beräkna", so there is something that "Avbryt"
    // could wrongly apply.
    QVERIFY(fonster->findChild<QTableWidget*>(QStringLiteral("GridAndringar"))->rowCount() > 0);
    QTest::mouseClick(fonster->findChild<QPushButton*>(QStringLiteral("ButtonAvbryt")), Qt::LeftButton);
    QCOMPARE(a.gram(0), 100.0f);
    QCOMPARE(a.gram(1), 100.0f);
    QVERIFY(!a.program->berakning.Andrad);
}

void TstAnpassaMangder::lastRadAndrasInte()
{
    Anpassningsfonster a;
    TFormAnpassaMangder* fonster = a.oppna();
    auto* rader = fonster->findChild<QTableWidget*>(QStringLiteral("GridRader"));
    QCOMPARE(rader->rowCount(), 2);
    // Checks the first row's box; after that, every change must lie in meal index 1.
    static_cast<QCheckBox*>(rader->cellWidget(0, 0))->setChecked(true);
    QTest::mouseClick(fonster->findChild<QPushButton*>(QStringLiteral("ButtonBerakna")), Qt::LeftButton);
    for (const TRadandring& r : fonster->resultat().andringar)
        QCOMPARE(r.maltid, 1);
    QTest::mouseClick(fonster->findChild<QPushButton*>(QStringLiteral("ButtonAnvand")), Qt::LeftButton);
    QCOMPARE(a.gram(0), 100.0f);
    // With breakfast held at 100 g, only the second meal's food can grow to meet the targets.
    QVERIFY(a.gram(1) > 100.0f);
}

QTEST_MAIN(TstAnpassaMangder)
#include "tst_anpassamangder.moc"
