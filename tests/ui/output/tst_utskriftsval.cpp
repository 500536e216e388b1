#include "calc/Livsmedelssok.h"
#include "Programfixtur.h"
#include "ui/output/TFormUtskriftsval2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

class TstUtskriftsval : public QObject {
    Q_OBJECT
private slots:
    void tillFilStyrFiltypOchCirklar();
    void forhandsgranskningFarUtskriften();
};

void TstUtskriftsval::tillFilStyrFiltypOchCirklar()
{
    Programfixtur p;
    p.starta();
    TFormUtskriftsval2 fonster(p.p().utskrivare());
    auto* tillFil = fonster.findChild<QCheckBox*>("CheckBox1");
    auto* filtyp = fonster.findChild<QGroupBox*>("RadioGroup3");
    auto* cirklar = fonster.findChild<QCheckBox*>("CheckBoxCirkeldiagram");
    QVERIFY(tillFil && filtyp && cirklar);
    QVERIFY(!filtyp->isEnabled() && !cirklar->isEnabled() && !cirklar->isChecked());
    QVERIFY(fonster.findChild<QCheckBox*>("CheckBoxDiagram")->isChecked());
    QVERIFY(fonster.findChild<QRadioButton*>("RadioGroup1_0")->isChecked());

    QTest::mouseClick(tillFil, Qt::LeftButton, {}, QPoint(5, tillFil->height() / 2));
    QVERIFY(filtyp->isEnabled() && cirklar->isEnabled() && cirklar->isChecked());
    fonster.findChild<QRadioButton*>("RadioGroup3_1")->setChecked(true); // Word (RTF)
    QTemporaryDir dir;
    p.dialoger.filnamn.enqueue(dir.filePath("meny.rtf"));
    QTest::mouseClick(fonster.findChild<QPushButton*>("ButtonSkriv"), Qt::LeftButton);
    QFile fil(dir.filePath("meny.rtf"));
    QVERIFY(fil.open(QIODevice::ReadOnly));
    QVERIFY(fil.readAll().startsWith("{\\rtf1"));
    QCOMPARE(p.p().utskrivare().utskrift().enhet, QStringLiteral("RTFFile"));
    QVERIFY(p.p().utskrivare().utskrift().visaCirklar);

    QTest::mouseClick(tillFil, Qt::LeftButton, {}, QPoint(5, tillFil->height() / 2));
    QVERIFY(!filtyp->isEnabled() && !cirklar->isEnabled() && !cirklar->isChecked());
}

void TstUtskriftsval::forhandsgranskningFarUtskriften()
{
    Programfixtur p;
    p.f.laggTill(Livsmedelstabell::Livdb100, {{"1", "Gröt", "", {{NV_ENERGI_KJ, 250}}}});
    p.starta();
    p.p().sokning().SokLivsmedel("gröt");
    p.p().picklistor.livslistaVal = ForstaValet(p.p().picklistor.livslista); // the first food line, below the best matches' heading
    p.p().redigering().LaggTillLivsmedel(0, false);
    TFormUtskriftsval2 fonster(p.p().utskrivare());
    QTest::keyClicks(fonster.findChild<QLineEdit*>("EditRubrik"), "Min meny");
    QList<TUtskrift> visade;
    connect(&fonster, &TFormUtskriftsval2::forhandsgranska, this, [&](const TUtskrift& u) { visade.append(u); });
    QTest::mouseClick(fonster.findChild<QPushButton*>("ButtonSkriv"), Qt::LeftButton);
    QCOMPARE(visade.size(), 1);
    QCOMPARE(visade.first().enhet, QStringLiteral("Screen"));
    QCOMPARE(visade.first().rubrik, QStringLiteral("Min meny"));
    QCOMPARE(visade.first().rader.first().del2, QStringLiteral("Dag 1 Frukost"));
}

QTEST_MAIN(TstUtskriftsval)
#include "tst_utskriftsval.moc"
