/*
 * Qt Test cases for the print-options window and the report preview, each on a fresh program
 * fixture started before use. The first ticks "to file" and checks that this enables the file-type
 * group and the circle box, writes an RTF file to a name the fixture's dialog queue supplies, and
 * stores the device on the printer. The second catches the preview signal that "Skriv" emits for
 * the screen device and checks the heading and first row it carries. The third draws a report in a
 * QPrintPreviewWidget and checks the accessible name and description set on it, with default texts
 * and with English texts.
 */
#include "calc/Livsmedelssok.h"
#include "Programfixtur.h"
#include "lang/Sprakuppsattningar.h"
#include "output/Rapport.h"
#include "ui/output/Forhandsbeskrivning.h"
#include "ui/output/TFormUtskriftsval2.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QTest>

class TstUtskriftsval : public QObject {
    Q_OBJECT
private slots:
    void tillFilStyrFiltypOchCirklar();
    void forhandsgranskningFarUtskriften();
    void forhandsgranskningenTillSkarmlasaren();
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
    // Before "to file" is ticked, the file type and circles are off, while the diagram box and the
    // first device button start checked.
    QVERIFY(!filtyp->isEnabled() && !cirklar->isEnabled() && !cirklar->isChecked());
    QVERIFY(fonster.findChild<QCheckBox*>("CheckBoxDiagram")->isChecked());
    QVERIFY(fonster.findChild<QRadioButton*>("RadioGroup1_0")->isChecked());

    // The point is set near the left edge, at mid-height, so the click lands on the box rather
    // than at the widget's centre.
    QTest::mouseClick(tillFil, Qt::LeftButton, {}, QPoint(5, tillFil->height() / 2));
    // Ticking "to file" enables both controls and also ticks the circle box.
    QVERIFY(filtyp->isEnabled() && cirklar->isEnabled() && cirklar->isChecked());
    fonster.findChild<QRadioButton*>("RadioGroup3_1")->setChecked(true); // Word (RTF)
    QTemporaryDir dir;
    // The save-file prompt that "Skriv" raises takes its answer from this queue, so the file lands
    // in the temporary directory.
    p.dialoger.filnamn.enqueue(dir.filePath("meny.rtf"));
    QTest::mouseClick(fonster.findChild<QPushButton*>("ButtonSkriv"), Qt::LeftButton);
    QFile fil(dir.filePath("meny.rtf"));
    QVERIFY(fil.open(QIODevice::ReadOnly));
    // An RTF document opens with the "{\rtf1" header, so this proves the Word choice reached the
    // writer.
    QVERIFY(fil.readAll().startsWith("{\\rtf1"));
    // The device and the circle setting are kept on the printer after writing, as the last choice.
    QCOMPARE(p.p().utskrivare().utskrift().enhet, QStringLiteral("RTFFile"));
    QVERIFY(p.p().utskrivare().utskrift().visaCirklar);

    // Unticking reverts all three: the circle box is unchecked again, not just disabled.
    QTest::mouseClick(tillFil, Qt::LeftButton, {}, QPoint(5, tillFil->height() / 2));
    QVERIFY(!filtyp->isEnabled() && !cirklar->isEnabled() && !cirklar->isChecked());
}

void TstUtskriftsval::forhandsgranskningFarUtskriften()
{
    Programfixtur p;
    p.f.laggTill(Livsmedelstabell::Livdb100, {{"1", "Gröt", "", {{NV_ENERGI_KJ, 250}}}});
    p.starta();
    // Searching "gröt", choosing the first food line and adding it puts porridge into the first
    // row, "Dag 1 Frukost".
    p.p().sokning().SokLivsmedel("gröt");
    p.p().picklistor.livslistaVal = ForstaValet(p.p().picklistor.livslista); // the first food line, below the best matches' heading
    p.p().redigering().LaggTillLivsmedel(0, false);
    TFormUtskriftsval2 fonster(p.p().utskrivare());
    QTest::keyClicks(fonster.findChild<QLineEdit*>("EditRubrik"), "Min meny");
    QList<TUtskrift> visade;
    // No "to file" tick here, so the device is the screen and the print button emits
    // forhandsgranska once instead of printing.
    connect(&fonster, &TFormUtskriftsval2::forhandsgranska, this, [&](const TUtskrift& u) { visade.append(u); });
    QTest::mouseClick(fonster.findChild<QPushButton*>("ButtonSkriv"), Qt::LeftButton);
    QCOMPARE(visade.size(), 1);
    QCOMPARE(visade.first().enhet, QStringLiteral("Screen"));
    QCOMPARE(visade.first().rubrik, QStringLiteral("Min meny"));
    // The first row's del2 holds the day and meal label.
    QCOMPARE(visade.first().rader.first().del2, QStringLiteral("Dag 1 Frukost"));
}

// The preview's page tells a screen reader what it is, which page of how many, and the page's text.
void TstUtskriftsval::forhandsgranskningenTillSkarmlasaren()
{
    Programfixtur p;
    p.f.laggTill(Livsmedelstabell::Livdb100, {{"1", "Gröt", "", {{NV_ENERGI_KJ, 250}}}});
    p.starta();
    p.p().sokning().SokLivsmedel("gröt");
    p.p().picklistor.livslistaVal = ForstaValet(p.p().picklistor.livslista);
    p.p().redigering().LaggTillLivsmedel(0, false);
    // Energy and protein are selected and recalculated so that the report gets bar lines with
    // percentages.
    for (NvIndex k : {NV_ENERGI_KJ, NV_PROTEIN})
        p.p().NvKatalog.SattVald(k, true);
    p.p().Omrakna();
    TUtskriftsval val;
    val.rubrik = QStringLiteral("Min meny");
    p.p().utskrivare().val = val;
    // u refers to the report kept by the printer; the paint lambda below reads it by reference
    // each time the preview redraws.
    const TUtskrift& u = p.p().utskrivare().Bygg();
    QPrinter skrivare(QPrinter::HighResolution);
    // The page layout is set before the preview so that pageCount reflects the report's real
    // pages.
    rapport::SattSidlayout(skrivare);
    QPrintPreviewWidget forhand(&skrivare);
    // updatePreview emits paintRequested, which draws the report onto the preview's printer.
    connect(&forhand, &QPrintPreviewWidget::paintRequested, this, [&](QPrinter* s) { rapport::RitaRapport(*s, u, QString()); });
    forhand.updatePreview();
    QVERIFY(forhand.pageCount() >= 1);
    // The accessible name ends with "of N", so the page count is needed as text.
    const QString sidor = QString::number(forhand.pageCount());

    // With default-constructed texts the name and description read in Swedish.
    BeskrivForhandsgranskning(forhand, u, Spraktexter{});
    QCOMPARE(forhand.accessibleName(), "Förhandsgranskning, sida 1 av " + sidor + ": Dag 1 Frukost");
    // The description's first line repeats the page's opening line and the second the report's
    // heading.
    const QStringList rader = forhand.accessibleDescription().split(u'\n');
    QCOMPARE(rader.value(0), QStringLiteral("Dag 1 Frukost"));
    QCOMPARE(rader.value(1), QStringLiteral("Min meny"));
    QVERIFY2(forhand.accessibleDescription().contains(QStringLiteral("Gröt")), qPrintable(rader.join(u'|')));
    // The bars are told by their figures: every bar line is on its page's text, percents and all.
    const rapport::TLayout l = rapport::DelaUppSidor(u);
    // Counts bar lines carrying a percent, so the test fails if no bar line was checked at all.
    int staplar = 0;
    for (int sida = 0; sida < l.sidor.size(); ++sida) {
        const QStringList sidrader = rapport::Sidtext(u, l, sida).split(u'\n');
        for (const rapport::TElement& e : l.sidor[sida].element) {
            if (e.typ != rapport::TElement::Stapel)
                continue;
            // TolkaStapelrad splits a bar row's del1 into its label, percent and requirement
            // parts.
            const rapport::TStapeldelar d = rapport::TolkaStapelrad(u.rader[e.index].del1);
            // simplified() collapses the padding in each part, and trimmed() drops the spaces left
            // by an empty part, to match the page text's spacing.
            const QString rad = d.etikett.simplified() + u' ' + d.procenttext().simplified() + u' ' + d.krav.simplified();
            QVERIFY2(sidrader.contains(rad.trimmed()), qPrintable(rad));
            staplar += rad.contains(u'%') ? 1 : 0;
        }
    }
    QVERIFY(staplar > 0);

    // A second preview widget, so the English name is checked on a widget the Swedish call has not
    // touched.
    QPrintPreviewWidget engelsk(&skrivare);
    BeskrivForhandsgranskning(engelsk, u, InbyggdaTexter(ENGELSKA));
    QVERIFY(engelsk.accessibleName().startsWith(QStringLiteral("Print preview, page 1 of ")));
}

QTEST_MAIN(TstUtskriftsval)
#include "tst_utskriftsval.moc"
