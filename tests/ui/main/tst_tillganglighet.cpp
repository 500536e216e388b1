#include "Fonsterfixtur.h"
#include "Tangenter.h"
#include "ui/lang/Tillgangligafonster.h"
#include "ui/widgets/Fokusstil.h"
#include "ui/widgets/Maltidsgrid.h"
#include "ui/widgets/Stapeldiagram.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAction>
#include <QAbstractItemModel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QTableView>
#include <cmath>
#include <QApplication>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QWidget>

namespace {

// The focusable, visible controls of a window whose accessible name says nothing: empty, or no
// letter at all ("+", "%", "--->").
QStringList namnlosa(QWidget* fonster)
{
    QStringList fel;
    for (QWidget* w : fonster->findChildren<QWidget*>()) {
        if (w->window() != fonster || w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(fonster) || !w->isEnabled())
            continue;
        if (w->focusProxy())
            continue; // the proxy carries the name
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
        const QString namn = a ? a->text(QAccessible::Name) : QString();
        bool bokstav = false;
        for (QChar c : namn)
            bokstav = bokstav || c.isLetter();
        if (!bokstav)
            fel.append(QStringLiteral("%1 (%2) '%3'").arg(w->objectName(), QLatin1String(w->metaObject()->className()), namn));
    }
    return fel;
}

// The WCAG 2.1 contrast ratio, computed here from its definition.
double wcag(const QColor& a, const QColor& b)
{
    auto l = [](const QColor& c) {
        auto k = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * k(c.redF()) + 0.7152 * k(c.greenF()) + 0.0722 * k(c.blueF());
    };
    const double x = l(a), y = l(b);
    return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

} // namespace

class TstTillganglighet : public QObject {
    Q_OBJECT
private slots:
    void allaKontrollerHarNamn_data();
    void allaKontrollerHarNamn();
    void namnFoljerSpraket();
    void menyerHarMnemonics_data();
    void menyerHarMnemonics();
    void menytangentOppnarEnheter_data();
    void menytangentOppnarEnheter();
    void kontrastRaderOchStaplar();
    void sidofonsterSomDialoger_data();
    void sidofonsterSomDialoger();
    void diagrammetHarTextalternativ();
    void vaxelknapparArKnappar_data();
    void vaxelknapparArKnappar();
    void tabGarGenomFonstret();
};

void TstTillganglighet::allaKontrollerHarNamn_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::newRow("svenska") << QString();
    QTest::newRow("engelska") << QStringLiteral("Engelska1");
    QTest::newRow("danska") << QStringLiteral("Danska1");
    QTest::newRow("norska") << QStringLiteral("Norska1");
}

// Every control a keyboard reaches, in every window of the program, tells a screen reader what it is.
void TstTillganglighet::allaKontrollerHarNamn()
{
    QFETCH(QString, sprak);
    Fonsterfixtur fx;
    fx.starta();
    TForm1* f = fx.form1();
    f->show();
    if (!sprak.isEmpty())
        f->menyPost(sprak)->trigger();
    fx.dialoger.tillatMeddelanden = true; // what a window says when first shown is not looked at here
    fx.fonster.skapaAlla();
    QStringList fel;
    int fonster = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        const QString namn = w->objectName();
        if (namn.isEmpty() || namn.startsWith(u'Q') || namn.startsWith(QLatin1String("qt_")))
            continue; // Qt's own
        ++fonster;
        // As a user meets it: shown (the names are given when a window first shows).
        const bool visad = w->isVisible();
        w->show();
        QApplication::processEvents();
        for (const QString& s : namnlosa(w))
            fel.append(namn + u'/' + s);
        if (!visad && w != f)
            w->hide();
    }
    QVERIFY2(fonster > 40, qPrintable(QString::number(fonster)));
    for (const QString& namnlos : std::as_const(fel))
        qWarning().noquote() << namnlos; // the whole list: a failure message is cut short
    QVERIFY2(fel.isEmpty(), qPrintable(fel.join(u", ")));
}

// A name is in the language the user chose, and goes back to Swedish with the switch back.
void TstTillganglighet::namnFoljerSpraket()
{
    Fonsterfixtur fx;
    fx.starta();
    TForm1* f = fx.form1();
    f->show();
    auto* sok = f->findChild<QWidget*>(QStringLiteral("Edit1"));
    QCOMPARE(sok->accessibleName(), QStringLiteral("Sök livsmedel"));
    f->menyPost(QStringLiteral("Engelska1"))->trigger();
    QCOMPARE(sok->accessibleName(), QStringLiteral("Search foods"));
    f->menyPost(QStringLiteral("Danska1"))->trigger();
    QCOMPARE(sok->accessibleName(), QStringLiteral("Søg fødevarer"));
    f->menyPost(QStringLiteral("Svenska1"))->trigger();
    QCOMPARE(sok->accessibleName(), QStringLiteral("Sök livsmedel"));
}

void TstTillganglighet::menyerHarMnemonics_data()
{
    allaKontrollerHarNamn_data();
}

// Alt and a letter reach every menu and entry in every language: one letter each, none twice in a menu.
void TstTillganglighet::menyerHarMnemonics()
{
    QFETCH(QString, sprak);
    Fonsterfixtur fx;
    fx.starta();
    TForm1* f = fx.form1();
    f->show();
    if (!sprak.isEmpty())
        f->menyPost(sprak)->trigger();
    QApplication::processEvents();
    QList<QList<QAction*>> menyer{f->menuBar()->actions()};
    for (QAction* a : f->menuBar()->actions())
        if (a->menu())
            menyer.append(a->menu()->actions());
    QCOMPARE(menyer.size(), f->menuBar()->actions().size() + 1);
    for (const QList<QAction*>& poster : std::as_const(menyer)) {
        QSet<QChar> tagna;
        for (QAction* a : poster) {
            if (a->isSeparator() || !a->isVisible())
                continue;
            const QChar c = Mnemonic(a->text());
            QVERIFY2(!c.isNull(), qPrintable(a->text()));
            QVERIFY2(!tagna.contains(c), qPrintable(a->text()));
            tagna.insert(c);
        }
    }
    // The captions themselves are the language's.
    QCOMPARE(UtanMnemonic(f->menyPost(QStringLiteral("Kokbok2"))->text()),
             sprak == u"Danska1" ? QStringLiteral("Kogebog") : sprak == u"Norska1" ? QStringLiteral("Kokebok")
             : sprak == u"Engelska1" ? QStringLiteral("Cookbook") : QStringLiteral("Kokbok"));
    QCOMPARE(UtanMnemonic(QStringLiteral("R&&D &x")), QStringLiteral("R&D x"));
}

void TstTillganglighet::menytangentOppnarEnheter_data()
{
    QTest::addColumn<int>("tangent");
    QTest::addColumn<int>("lage");
    QTest::newRow("menytangenten") << int(Qt::Key_Menu) << int(Qt::NoModifier);
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
}

// The unit panel opens at the current cell without a mouse; arrows and Enter choose, Esc closes.
void TstTillganglighet::menytangentOppnarEnheter()
{
    QFETCH(int, tangent);
    QFETCH(int, lage);
    Fonsterfixtur fx;
    fx.f.laggTill(Livsmedelstabell::Livdb100, {{"100", "Mjölk 3%", "Mejeri", {{NV_ENERGI_KJ, 250}}, {}, 100, "dl"}});
    fx.starta();
    TForm1* f = fx.form1();
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    auto* sok = f->findChild<QLineEdit*>("Edit1");
    auto* livs = f->findChild<QListWidget*>("ListBoxLivs");
    auto* grid = f->findChild<QTableView*>("StringGridMaltid");
    auto* enheter = f->findChild<QListWidget*>("ListBoxVikter");
    sok->setFocus();
    QTest::keyClick(sok, Qt::Key_A, Qt::ControlModifier);
    Skriv(sok, "mjölk");
    QTRY_COMPARE(livs->count() > 0, true);
    QTest::keyClick(sok, Qt::Key_Return);
    QTest::keyClick(livs, Qt::Key_Return);
    QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("dl"));
    QVERIFY(!enheter->isVisible());

    auto oppna = [&] {
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, 0));
        QTest::keyClick(grid, Qt::Key(tangent), Qt::KeyboardModifiers(lage));
    };
    oppna();
    QVERIFY(enheter->isVisible());
    QVERIFY(enheter->hasFocus());
    QCOMPARE(enheter->item(0)->text(), QStringLiteral("Mjölk 3%"));
    QCOMPARE(enheter->currentRow(), 1); // the first line under the food's name
    QTest::keyClick(enheter, Qt::Key_Escape);
    QVERIFY(!enheter->isVisible());
    QVERIFY(grid->hasFocus());
    QCOMPARE(grid->model()->index(0, 2).data().toString(), QStringLiteral("dl"));
}

// Food rows read as text (4.5:1) and bar segments, the focus ring and the grid's resting cursor stand
// out as marks (3:1) on white and on the grey of every other row.
void TstTillganglighet::kontrastRaderOchStaplar()
{
    Fonsterfixtur fx;
    fx.starta();
    auto* grid = fx.form1()->findChild<QTableView*>("StringGridMaltid");
    const QColor vit(Qt::white), gra = grid->palette().color(QPalette::AlternateBase);
    QCOMPARE(grid->palette().color(QPalette::Base), vit);
    QStringList fel;
    for (int r = 0; r < 9; ++r) {
        const QColor text = grid->model()->index(r, 0).data(Qt::ForegroundRole).value<QColor>();
        for (const QColor& bakgrund : {vit, gra})
            if (wcag(text, bakgrund) < 4.5)
                fel.append(QStringLiteral("rad %1 %2 på %3: %4").arg(r + 1).arg(text.name(), bakgrund.name()).arg(wcag(text, bakgrund)));
    }
    for (int s = 0; s < 9; ++s) {
        const QColor stapel = Stapelfarg(s);
        for (const QColor& bakgrund : {vit, gra})
            if (wcag(stapel, bakgrund) < 3.0)
                fel.append(QStringLiteral("stapel %1 %2 på %3: %4").arg(s + 1).arg(stapel.name(), bakgrund.name()).arg(wcag(stapel, bakgrund)));
    }
    // The focus ring and the frame of the grid's current cell without the focus are marks too (3:1),
    // on the rows and on the window.
    const QList<QPair<QString, QColor>> marken{{QStringLiteral("fokusram"), Fokusstil::Fokusfarg(QApplication::palette())},
                                               {QStringLiteral("vilande markör"), MaltidsDelegat::VilandeMarkor()}};
    for (const auto& [namn, farg] : marken)
        for (const QColor& bakgrund : {vit, gra, QApplication::palette().color(QPalette::Window)})
            if (wcag(farg, bakgrund) < 3.0)
                fel.append(QStringLiteral("%1 %2 på %3: %4").arg(namn, farg.name(), bakgrund.name()).arg(wcag(farg, bakgrund)));
    QVERIFY2(fel.isEmpty(), qPrintable(fel.join(u"; ")));
}

void TstTillganglighet::sidofonsterSomDialoger_data()
{
    QTest::addColumn<QString>("meny");
    QTest::addColumn<QString>("fonster");
    QTest::addColumn<QString>("standard"); // the button Enter presses; none in the cookbook
    QTest::newRow("personlig norm") << "Personlignorm1" << "TFormPerson" << "ButtonOK";
    QTest::newRow("Harris-Benedict") << "Harris1" << "TFormHarris" << "ButtonOK";
    QTest::newRow("egen energi") << "Angesjlvnskadenergifrbrukning1" << "TFormEgenNorm" << "ButtonOK";
    // Enter there prints (its default button is "Skriv"): only Esc is pressed here.
    QTest::newRow("utskrift") << "Utskrift21" << "TFormUtskriftsval2" << QString();
    QTest::newRow("kokbok") << "Kokbok2" << "TFormKokbok" << QString();
}

// The side windows are dialogs to a screen reader and answer Enter and Esc as dialogs do, from a text
// box with the focus.
void TstTillganglighet::sidofonsterSomDialoger()
{
    QFETCH(QString, meny);
    QFETCH(QString, fonster);
    QFETCH(QString, standard);
    Fonsterfixtur fx;
    fx.dialoger.tillatMeddelanden = true;
    fx.starta();
    TForm1* f = fx.form1();
    f->show();
    auto oppna = [&] {
        f->menyPost(meny)->trigger();
        QApplication::processEvents();
        QWidget* w = nullptr;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t->objectName() == fonster && t->isVisible())
                w = t;
        return w;
    };
    QWidget* w = oppna();
    QVERIFY(w);
    QCOMPARE(int(QAccessible::queryAccessibleInterface(w)->role()), int(QAccessible::Dialog));
    // A text box or, without one, any control that takes the focus.
    QWidget* fokus = w->findChild<QLineEdit*>();
    if (!fokus || !fokus->isVisible())
        fokus = w->findChild<QPushButton*>();
    fokus->setFocus();
    QTest::keyClick(fokus, Qt::Key_Escape);
    QVERIFY(!w->isVisible());
    if (standard.isEmpty())
        return;
    w = oppna();
    QVERIFY(w);
    auto* knapp = w->findChild<QPushButton*>(standard);
    QVERIFY(knapp->isDefault());
    QSignalSpy tryckt(knapp, &QPushButton::clicked);
    QLineEdit* text = nullptr;
    for (QLineEdit* e : w->findChildren<QLineEdit*>())
        if (!text && e->isVisible() && !e->isReadOnly())
            text = e;
    QWidget* mal = text ? static_cast<QWidget*>(text) : static_cast<QWidget*>(w);
    QTest::keyClick(mal, Qt::Key_Return);
    QCOMPARE(tryckt.count(), 1);
}

// The result chart tells a screen reader each nutrient with its amount and percent of the norm.
void TstTillganglighet::diagrammetHarTextalternativ()
{
    Fonsterfixtur fx;
    fx.starta();
    TForm1* f = fx.form1();
    f->show();
    auto* diagram = f->findChild<Stapeldiagram*>(QStringLiteral("ChartStapel"));
    TStapeldata data;
    data.rubrik = QStringLiteral("Näring i % av behovet");
    data.etiketter = {QStringLiteral("Energi   2000 kcal"), QStringLiteral("Protein   80 g")};
    data.serier = {{40.0f, 60.0f}, {55.5f, 30.0f}};
    diagram->visa(data, 0, 2, true);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(diagram);
    QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Näringsinnehåll mot normen"));
    QCOMPARE(a->text(QAccessible::Description),
             QStringLiteral("Näring i % av behovet\nEnergi 2000 kcal: 96 %\nProtein 80 g: 90 %"));
}

void TstTillganglighet::vaxelknapparArKnappar_data()
{
    QTest::addColumn<QString>("knapp");
    QTest::addColumn<int>("roll");
    QTest::addColumn<bool>("nedtryckt");
    QTest::newRow("frukost, vald") << "SpeedButton1" << int(QAccessible::RadioButton) << true;
    QTest::newRow("lunch") << "SpeedButton2" << int(QAccessible::RadioButton) << false;
    QTest::newRow("dagvyn") << "SpeedButtonDag" << int(QAccessible::RadioButton) << false;
    QTest::newRow("staplar, valda") << "SpeedButtonStaplar" << int(QAccessible::RadioButton) << true;
    QTest::newRow("hjälptexter, på") << "ButtonHjalptexter" << int(QAccessible::Button) << true;
}

// The meal and mode buttons are one-of-a-group buttons, "Visa hjälptexter" a button that stays pressed:
// never check boxes. Each has its caption as name, and the screen reader's action presses it.
void TstTillganglighet::vaxelknapparArKnappar()
{
    QFETCH(QString, knapp);
    QFETCH(int, roll);
    QFETCH(bool, nedtryckt);
    Fonsterfixtur fx;
    fx.starta();
    TForm1* f = fx.form1();
    f->show();
    auto* k = f->findChild<QAbstractButton*>(knapp);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(k);
    QCOMPARE(int(a->role()), roll);
    QVERIFY(a->state().checkable);
    QCOMPARE(bool(a->state().checked), nedtryckt);
    QCOMPARE(a->text(QAccessible::Name), UtanMnemonic(k->text()));
    QVERIFY(!a->text(QAccessible::Name).isEmpty());
    QAccessibleActionInterface* handling = a->actionInterface();
    QVERIFY(handling);
    const QString tryck = roll == QAccessible::Button ? QAccessibleActionInterface::toggleAction()
                                                      : QAccessibleActionInterface::pressAction();
    QVERIFY(handling->actionNames().contains(tryck));
    handling->doAction(tryck);
    QCOMPARE(k->isChecked(), roll == QAccessible::RadioButton || !nedtryckt);
    QCOMPARE(bool(a->state().checked), k->isChecked());
    if (knapp == u"SpeedButton2")
        QCOMPARE(fx.program->berakning.AktuellMaltid, 1);
}

// Tab goes once round the main window: from the search box through the food list to the meal grid,
// which it leaves for the buttons under it, then the result panel and its buttons on the right, and
// back to the search box. Shift+Tab goes the other way.
void TstTillganglighet::tabGarGenomFonstret()
{
    Fonsterfixtur fx;
    fx.starta();
    TForm1* f = fx.form1();
    f->show();
    f->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f));
    auto* sok = f->findChild<QWidget*>(QStringLiteral("Edit1"));
    QCOMPARE(QApplication::focusWidget(), sok);
    QStringList varv;
    do {
        QWidget* w = QApplication::focusWidget();
        varv.append(w->objectName().isEmpty() ? QLatin1String(w->metaObject()->className()) : w->objectName());
        QTest::keyClick(w, Qt::Key_Tab);
    } while (QApplication::focusWidget() != sok && varv.size() < 200);
    QCOMPARE(QApplication::focusWidget(), sok);
    const auto plats = [&varv](const char* namn) { return varv.indexOf(QLatin1String(namn)); };
    QCOMPARE(varv.count(QStringLiteral("StringGridMaltid")), 1);
    const QStringList ordning{"Edit1", "ListBoxLivs", "SpeedButton1", "ComboBoxDagar", "StringGridMaltid", "Button4",
                              "ButtonAngra", "SpeedButtonMaltid", "ButtonVisaSiffror", "ButtonFett",
                              "ButtonLivsmedelsgrupper", "ButtonGram", "ButtonHjalptexter"};
    for (qsizetype i = 1; i < ordning.size(); ++i)
        QVERIFY2(plats(qPrintable(ordning[i - 1])) < plats(qPrintable(ordning[i])) && plats(qPrintable(ordning[i])) >= 0,
                 qPrintable(varv.join(u' ')));
    QCOMPARE(plats("ButtonLivsmedelsgrupper"), plats("ButtonFett") + 1);
    QCOMPARE(plats("StringGridMaltid"), plats("ComboBoxDagar") + 1);

    // Backwards from the grid to the day list, and from the search box round to the last control.
    auto* grid = f->findChild<QWidget*>(QStringLiteral("StringGridMaltid"));
    QTest::keyClick(sok, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), varv.last());
    grid->setFocus();
    QTest::keyClick(grid, Qt::Key_Backtab, Qt::ShiftModifier);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("ComboBoxDagar"));
}

QTEST_MAIN(TstTillganglighet)
#include "tst_tillganglighet.moc"
