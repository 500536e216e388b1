#include "Fonsterfixtur.h"
#include "Tangenter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTest>

// Crash recovery of a calculation made for a person: the restored calculation has the norm it had,
// and the window that made the norm shows the person again.
class TstAterstalldNorm : public QObject {
    Q_OBJECT
private slots:
    void normenAterstalls_data();
    void normenAterstalls();
};

namespace {

const QList<FixturLivsmedel> LIVSMEDEL{{"10", "Fralla", "", {{NV_ENERGI_KCAL, 250}, {NV_PROTEIN, 9}}, {}, 120, "st"}};

template <typename T> T* barn(QWidget* w, const char* namn)
{
    T* b = w->findChild<T*>(QLatin1String(namn));
    if (!b)
        qFatal("saknas: %s", namn);
    return b;
}

QWidget* fonster(Fonsterfixtur& fx, const char* namn)
{
    QApplication::processEvents();
    return fx.form1()->findChild<QWidget*>(QLatin1String(namn));
}

// What the producer's window shows: its grid's value column or its line edits, and its choices.
QStringList visas(QWidget* w)
{
    QStringList ut;
    if (auto* grid = w->findChild<QTableWidget*>(QStringLiteral("StringGrid1"))) {
        for (int r = 0; r < grid->rowCount(); ++r)
            ut.append(grid->item(r, 1) ? grid->item(r, 1)->text() : QString());
    }
    for (auto* e : w->findChildren<QLineEdit*>())
        ut.append(e->objectName() + u'=' + e->text());
    for (auto* b : w->findChildren<QAbstractButton*>())
        if (b->isCheckable())
            ut.append(b->objectName() + (b->isChecked() ? QStringLiteral("+") : QStringLiteral("-")));
    return ut;
}

void skriv(QWidget* w, const char* namn, const QString& text)
{
    auto* e = barn<QLineEdit>(w, namn);
    e->clear();
    QTest::keyClicks(e, text);
}

} // namespace

void TstAterstalldNorm::normenAterstalls_data()
{
    QTest::addColumn<QString>("meny");
    QTest::addColumn<QString>("fonstret");
    QTest::addColumn<QString>("normtyp");
    QTest::newRow("Harris-Benedict") << "Harris1" << "TFormHarris" << "harrisnorm";
    QTest::newRow("personal norm") << "Personlignorm1" << "TFormPerson" << "personnorm";
}

void TstAterstalldNorm::normenAterstalls()
{
    QFETCH(QString, meny);
    QFETCH(QString, fonstret);
    QFETCH(QString, normtyp);
    const QByteArray namn = fonstret.toLatin1();

    // The first run: a norm made for a man of 30, then a roll for breakfast.
    auto forsta = std::make_unique<Fonsterfixtur>();
    forsta->f.laggTill(Livsmedelstabell::Livdb100, LIVSMEDEL);
    forsta->starta();
    forsta->form1()->show();
    QVERIFY(QTest::qWaitForWindowExposed(forsta->form1()));
    forsta->form1()->menyPost(meny)->trigger();
    QWidget* w = fonster(*forsta, namn.constData());
    QVERIFY(w && w->isVisible());
    if (normtyp == u"harrisnorm") {
        auto* grid = barn<QTableWidget>(w, "StringGrid1");
        const char* varden[] = {"30", "80", "180", "1,3"};
        for (int r = 0; r < 4; ++r)
            grid->item(r, 1)->setText(QLatin1String(varden[r]));
        barn<QAbstractButton>(w, "RadioGroup11")->click();
    } else {
        skriv(w, "editage", "30");
        skriv(w, "Editkg", "80");
        skriv(w, "EditLangd", "180");
        barn<QAbstractButton>(w, "RGArbete2")->click();
        barn<QAbstractButton>(w, "RGFritid1")->click();
    }
    const QStringList indata = visas(w);
    barn<QAbstractButton>(w, "ButtonOK")->click();
    Program& p = *forsta->program;
    QCOMPARE(p.AktivNorm.Normtyp, normtyp);
    auto* sok = forsta->form1()->findChild<QLineEdit*>("Edit1");
    auto* livs = forsta->form1()->findChild<QListWidget*>("ListBoxLivs");
    sok->setFocus();
    sok->selectAll();
    Skriv(sok, QStringLiteral("fralla"));
    // Line 1: the best match under its line.
    QTRY_VERIFY(livs->count() > 1 && livs->item(1)->text() == QStringLiteral("Fralla"));
    livs->setCurrentRow(1);
    QTest::keyClick(livs, Qt::Key_Return);
    QVERIFY(p.berakning.Andrad);
    const TNorm norm = p.AktivNorm;
    const double procent = p.summor().DagSumma[0][NV_ENERGI_KCAL] / norm.Varden[NV_ENERGI_KCAL];
    const QString rubrik = forsta->form1()->windowTitle();
    QVERIFY(rubrik.contains(norm.Rubrik));

    // A crash: the recovery files stay as the killed program left them (a clean exit removes them).
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(p.aterstallning().dietfil()), 3 * Aterstallning::FORDROJNING_MS);
    Fonsterfixtur andra;
    andra.f.laggTill(Livsmedelstabell::Livdb100, LIVSMEDEL);
    QStringList filer = QDir(forsta->f.mapp()).entryList({QStringLiteral("aterstallning.*")}, QDir::Files);
    filer.removeAll(QStringLiteral("aterstallning.lock")); // a killed program's lock is stale
    QVERIFY2(filer.size() >= 3, qPrintable(filer.join(u' '))); // the calculation, its norm, the person
    for (const QString& fil : filer)
        QVERIFY(QFile::copy(forsta->f.fil(fil), andra.f.fil(fil)));
    forsta.reset();

    // The next start offers the work and restores it, norm and person included.
    andra.dialoger.forvanta(ATERSTALL_FRAGA);
    andra.dialoger.svar.enqueue(Dialoger::Svar::Ja);
    andra.starta();
    andra.form1()->show();
    QVERIFY(QTest::qWaitForWindowExposed(andra.form1()));
    const TNorm& aterstalld = andra.program->AktivNorm;
    QCOMPARE(aterstalld.Normtyp, norm.Normtyp);
    QCOMPARE(aterstalld.Rubrik, norm.Rubrik);
    for (int k = 0; k < ANTAL_NV; ++k)
        QCOMPARE(aterstalld.Varden[k], norm.Varden[k]);
    // The amounts come back from the file as they are stored (single precision), so the share agrees to far
    // more decimals than any window shows, not to the last bit.
    QVERIFY(qAbs(andra.program->summor().DagSumma[0][NV_ENERGI_KCAL] / aterstalld.Varden[NV_ENERGI_KCAL] - procent) < 1e-6);
    QVERIFY(andra.form1()->windowTitle().contains(norm.Rubrik));
    andra.form1()->menyPost(meny)->trigger();
    QWidget* igen = fonster(andra, namn.constData());
    QVERIFY(igen && igen->isVisible());
    QCOMPARE(visas(igen), indata);
    QVERIFY(andra.program->berakning.Andrad);
}

QTEST_MAIN(TstAterstalldNorm)
#include "tst_aterstalldnorm.moc"
