#include "FakeDialoger.h"
#include "Fixtur.h"
#include "ui/app/Fonsterplacering.h"
#include "ui/app/Starta.h"
#include "ui/app/StangdaFonster.h"

#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>

class TstFonsterplacering : public QObject {
    Q_OBJECT
private slots:
    void fonstrenOppnasInomSkarmenOchDarDeLamnades();
    void stangtFonsterSlapperSinaResurserOchOppnasSomDetLamnades();
    void titelradenStannarPaSkarmen();
};

void TstFonsterplacering::fonstrenOppnasInomSkarmenOchDarDeLamnades()
{
    Fixtur f;
    const QString fil = f.fil(QStringLiteral("fonsterplatser.txt"));
    const QRect yta = QGuiApplication::primaryScreen()->availableGeometry();
    QPoint lamnad;
    QSize lamnadStorlek;
    {
        FakeDialoger dialoger;
        Program program(f.mapp(), dialoger);
        Fonster alla;
        QVERIFY(SkapaFonster(program, alla, nullptr));
        Fonsterplacering placering(fil, *alla.form1);
        alla.form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(alla.form1.get()));
        // Wholly inside the area when the window can be that small; at least its corner otherwise.
        auto inom = [&yta](QWidget* w) {
            const QSize minst = w->minimumSize().expandedTo(w->minimumSizeHint());
            return yta.contains(w->frameGeometry().topLeft()) &&
                   (minst.width() > yta.width() || minst.height() > yta.height() || yta.contains(w->frameGeometry()));
        };
        QVERIFY(inom(alla.form1.get()));
        // The 980 x 560 maintenance windows and the personal norm are larger than this screen.
        for (QWidget* w : {static_cast<QWidget*>(alla.formTab.get()), static_cast<QWidget*>(alla.formEgna.get()),
                           static_cast<QWidget*>(alla.formFabrikant.get()), static_cast<QWidget*>(alla.formPerson.get()),
                           static_cast<QWidget*>(alla.formNorm.get()), static_cast<QWidget*>(alla.formForskning.get())}) {
            w->show();
            QVERIFY(QTest::qWaitForWindowExposed(w));
            QVERIFY2(inom(w), qPrintable(w->objectName()));
        }
        alla.formPerson->move(yta.topLeft() + QPoint(37, 21));
        alla.formPerson->resize(alla.formPerson->minimumSizeHint().expandedTo(QSize(500, 400)));
        lamnad = alla.formPerson->pos();
        lamnadStorlek = alla.formPerson->size();
        alla.formPerson->hide();
        QVERIFY(QFile::exists(fil));
    }
    // The next run: the window opens where it was left.
    FakeDialoger dialoger;
    Program program(f.mapp(), dialoger);
    Fonster alla;
    QVERIFY(SkapaFonster(program, alla, nullptr));
    Fonsterplacering placering(fil, *alla.form1);
    alla.form1->show();
    alla.formPerson->show();
    QVERIFY(QTest::qWaitForWindowExposed(alla.formPerson.get()));
    QCOMPARE(alla.formPerson->pos(), lamnad);
    QCOMPARE(alla.formPerson->size(), lamnadStorlek);
}

// A closed window gives back its native window, and a window minimised with the main window or shown
// again at once keeps it; opened again, it is where and as it was left.
void TstFonsterplacering::stangtFonsterSlapperSinaResurserOchOppnasSomDetLamnades()
{
    Fixtur f;
    FakeDialoger dialoger;
    Program program(f.mapp(), dialoger);
    Fonster alla;
    QVERIFY(SkapaFonster(program, alla, nullptr));
    StangdaFonster stangda(*alla.form1);
    alla.form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(alla.form1.get()));
    QWidget* person = alla.formPerson.get();
    person->show();
    QVERIFY(QTest::qWaitForWindowExposed(person));
    auto* alder = person->findChild<QLineEdit*>(QStringLiteral("editage"));
    QVERIFY(alder);
    alder->setText(QStringLiteral("47"));
    person->move(person->pos() + QPoint(13, 7));
    const QPoint plats = person->pos();

    // Hidden and shown again before the event loop runs: nothing is given back.
    person->hide();
    person->show();
    QTest::qWait(20);
    QVERIFY(person->windowHandle());

    person->close();
    QTRY_VERIFY(!person->windowHandle());
    QVERIFY(alla.form1->windowHandle()); // the main window is never touched

    person->show();
    QVERIFY(QTest::qWaitForWindowExposed(person));
    QCOMPARE(alder->text(), QStringLiteral("47"));
    QCOMPARE(person->pos(), plats);

    // A window whose own window stays open keeps its native window until that one is closed too.
    QWidget* kokbok = alla.formKokbok.get();
    QWidget* stor = alla.formReceptTabStor.get();
    kokbok->show();
    stor->show();
    QVERIFY(QTest::qWaitForWindowExposed(stor));
    kokbok->close();
    QTest::qWait(20);
    QVERIFY(kokbok->windowHandle() && stor->isVisible());
    stor->close();
    kokbok->show();
    kokbok->close();
    QTRY_VERIFY(!kokbok->windowHandle() && !stor->windowHandle());
    kokbok->show();
    QVERIFY(QTest::qWaitForWindowExposed(kokbok));
}

// A place above the screen's top (as the window manager leaves a window it hid with the minimised main
// window) is neither opened at, nor shown again at, nor kept: the title bar stays on the screen.
void TstFonsterplacering::titelradenStannarPaSkarmen()
{
    Fixtur f;
    const QString fil = f.fil(QStringLiteral("fonsterplatser.txt"));
    const QRect yta = QGuiApplication::primaryScreen()->availableGeometry();
    {
        QFile ut(fil);
        QVERIFY(ut.open(QIODevice::WriteOnly));
        ut.write(QStringLiteral("TFormInfo;%1;%2;400;300;0\r\nTFormGlukos;%1;%2;300;250;0\r\n")
                     .arg(yta.left() + 40)
                     .arg(yta.top() - 20)
                     .toLatin1());
    }
    FakeDialoger dialoger;
    Program program(f.mapp(), dialoger);
    Fonster alla;
    QVERIFY(SkapaFonster(program, alla, nullptr));
    auto placering = std::make_unique<Fonsterplacering>(fil, *alla.form1);
    alla.form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(alla.form1.get()));
    for (QWidget* w : {static_cast<QWidget*>(alla.formInfo.get()), static_cast<QWidget*>(alla.formGlukos.get())}) {
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY2(w->frameGeometry().top() >= yta.top(), qPrintable(w->objectName()));
        QCOMPARE(w->frameGeometry().left(), yta.left() + 40);
        // Moved above the top while hidden, then shown again.
        w->hide();
        w->move(yta.left() + 40, yta.top() - 20);
        w->show();
        QVERIFY(QTest::qWaitForWindowExposed(w));
        QVERIFY2(w->frameGeometry().top() >= yta.top(), qPrintable(w->objectName()));
        // Left above the top: kept inside the area.
        w->move(yta.left() + 40, yta.top() - 20);
        w->hide();
    }
    placering.reset();
    QFile in(fil);
    QVERIFY(in.open(QIODevice::ReadOnly));
    for (const QByteArray& rad : in.readAll().split('\n'))
        if (rad.startsWith("TFormInfo;") || rad.startsWith("TFormGlukos;"))
            QVERIFY2(rad.split(';').at(2).toInt() >= yta.top(), rad.constData());
}

QTEST_MAIN(TstFonsterplacering)
#include "tst_fonsterplacering.moc"
