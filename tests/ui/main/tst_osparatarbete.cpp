// Unsaved work beside the calculation (the cookbook's recipe, a diet registration) is asked about
// before anything replaces it, and Cancel leaves everything as it was.
#include "Fonsterfixtur.h"
#include "Tangenter.h"
#include "calc/Berakningsfiler.h"
#include "lang/Avslutningsfraga.h"
#include "lang/Sprakuppsattningar.h"
#include "recipes/Kokbok.h"
#include "surveys/Registrering.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTableView>
#include <QTest>

namespace {

// Types a keyword, waits for the delayed search, then Enter in the box and Enter in the list.
void valjLivsmedel(QLineEdit* sok, QListWidget* livs, const QString& ord, const QString& forsta)
{
    sok->setFocus();
    sok->selectAll();
    Skriv(sok, ord);
    QTRY_VERIFY(livs->count() > 0 && livs->item(0)->text() == forsta);
    QTest::keyClick(sok, Qt::Key_Return);
    QTest::keyClick(livs, Qt::Key_Return);
}

struct Igang : Fonsterfixtur {
    Igang()
    {
        f.laggTill(Livsmedelstabell::Livdb100, {{"01234", "Mjöl", "", {{NV_ENERGI_KCAL, 340}}, {}, 60, "dl"},
                                                {"05678", "Ägg", "", {{NV_ENERGI_KCAL, 140}}, {}, 50, "st"}});
        starta();
        form1()->show();
    }
    void valj(QWidget* fonster, const QString& ord, const QString& forsta)
    {
        valjLivsmedel(fonster->findChild<QLineEdit*>("Edit1"), fonster->findChild<QListWidget*>("ListBoxLivs"), ord,
                      forsta);
    }
};

} // namespace

class TstOsparatArbete : public QObject {
    Q_OBJECT
private slots:
    void andraBerakningenMedOsparatRecept_data();
    void andraBerakningenMedOsparatRecept();
    void stangningMedOsparadRegistrering();
};

void TstOsparatArbete::andraBerakningenMedOsparatRecept_data()
{
    QTest::addColumn<Dialoger::Svar>("svar");
    QTest::newRow("Avbryt: nothing happens") << Dialoger::Svar::Avbryt;
    QTest::newRow("Nej: the recipe is dropped") << Dialoger::Svar::Nej;
    QTest::newRow("Ja: the recipe is saved first") << Dialoger::Svar::Ja;
}

// "matlund p1.diet" hands the file to the running program while the cookbook holds an unsaved recipe.
void TstOsparatArbete::andraBerakningenMedOsparatRecept()
{
    QFETCH(Dialoger::Svar, svar);
    Igang i;
    TForm1* huvud = i.form1();
    QVERIFY(QTest::qWaitForWindowExposed(huvud));
    // p1.diet: an egg for breakfast, saved; then a new calculation.
    i.valj(huvud, QStringLiteral("ägg"), QStringLiteral("Ägg"));
    const QString p1 = i.f.fil("p1.diet");
    i.dialoger.filnamn.enqueue(p1);
    QVERIFY(i.program->berakningsfiler().SparaBerakning());
    huvud->menyPost(QStringLiteral("Nyberkning1"))->trigger();

    // A recipe of flour written in the cookbook, not saved.
    huvud->menyPost(QStringLiteral("Kokbok2"))->trigger();
    TFormKokbok* kokbok = i.fonster.formKokbok.get();
    QVERIFY(QTest::qWaitForWindowExposed(kokbok));
    i.valj(kokbok, QStringLiteral("mjöl"), QStringLiteral("Mjöl"));
    QTest::keyClicks(kokbok->findChild<QLineEdit*>("EditRubrik"), "Deg");
    QVERIFY(i.program->recept().ReceptAndrat);
    const QString titel = i.program->texter.Dokumenttitel;

    i.dialoger.forvanta(SPARA_RECEPTET);
    i.dialoger.svar.enqueue(svar);
    if (svar == Dialoger::Svar::Ja)
        i.dialoger.forvanta(QStringLiteral("Deg upplagt i egna receptregistret"));
    huvud->oppnaUtifran(p1);
    QVERIFY(i.dialoger.svar.isEmpty());
    QCOMPARE(i.dialoger.visade.size(), svar == Dialoger::Svar::Ja ? 2 : 1); // no question about the calculation

    if (svar == Dialoger::Svar::Avbryt) {
        QCOMPARE(i.program->berakning.Rad(0, 0, 1).Namn.text(), QStringLiteral("Mjöl"));
        QVERIFY(i.program->recept().ReceptAndrat);
        QCOMPARE(kokbok->findChild<QLineEdit*>("EditRubrik")->text(), QStringLiteral("Deg"));
        QCOMPARE(i.program->texter.Dokumenttitel, titel);
        QCOMPARE(i.program->berakningsfiler().senasteBerakningar.size(), 2); // "CLOSE" and p1 from its save
        return;
    }
    QCOMPARE(i.program->berakning.Rad(0, 0, 1).Namn.text(), QStringLiteral("Ägg"));
    QVERIFY(i.program->texter.Dokumenttitel.startsWith(p1));
    // The recipe went with the rows it was written in: the cookbook holds nothing unsaved.
    QVERIFY(!i.program->recept().ReceptAndrat);
    QCOMPARE(kokbok->findChild<QLineEdit*>("EditRubrik")->text(), QString());
    QCOMPARE(i.program->recept().Hitta(Register::Egna, QStringLiteral("Deg")).has_value(), svar == Dialoger::Svar::Ja);
}

void TstOsparatArbete::stangningMedOsparadRegistrering()
{
    Igang i;
    TForm1* huvud = i.form1();
    QVERIFY(QTest::qWaitForWindowExposed(huvud));
    huvud->menyPost(QStringLiteral("Kostunderskningar1"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(i.fonster.formForskning.get()));
    i.dialoger.forvanta(QStringLiteral("Om du fyller i Id, Dagnr, DagId och Måltid så kopieras de vid nästa livsmedelsval"));
    i.valj(huvud, QStringLiteral("ägg"), QStringLiteral("Ägg"));
    QVERIFY(i.program->registrering().RegistreringAndrad);
    QVERIFY(!i.program->berakning.Andrad); // the food went to the registration, not the meal

    i.dialoger.forvanta(RegistreringAvslutningsFraga(SVENSKA));
    i.dialoger.svar.enqueue(Dialoger::Svar::Avbryt);
    QVERIFY(!huvud->close());
    QVERIFY(huvud->isVisible());
    QVERIFY(i.program->registrering().tabell().iBruk(1));
    QVERIFY(i.program->registrering().RegistreringAndrad);
    // "No" lets the program close.
    i.dialoger.forvanta(RegistreringAvslutningsFraga(SVENSKA));
    i.dialoger.svar.enqueue(Dialoger::Svar::Nej);
    QVERIFY(huvud->close());
}

QTEST_MAIN(TstOsparatArbete)
#include "tst_osparatarbete.moc"
