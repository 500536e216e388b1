#include "Fonsterfixtur.h"
#include "base/Skrivskydd.h"
#include "ui/app/Skrivskyddsvakt.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSqlQuery>
#include <QSqlTableModel>
#include <QTest>

// A program that opened its folder read-only: no control that writes is on, and the window says why.
class TstSkrivskydd : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanupTestCase();
    void normtabellenGarInteAttLasaUpp();
    void varjeAndrandeKontrollArAv_data();
    void varjeAndrandeKontrollArAv();

private:
    Fonsterfixtur m_f;
    std::unique_ptr<Skrivskyddsvakt> m_vakt;
};

void TstSkrivskydd::initTestCase()
{
    textfil::sattSkrivskydd(QStringLiteral("skrivskyddat"));
    m_f.starta();
    QSqlQuery las(m_f.program->tabeller().db());
    QVERIFY(las.exec(QStringLiteral("PRAGMA query_only = 1")));
    m_vakt = std::make_unique<Skrivskyddsvakt>(*m_f.program);
    m_f.fonster.skapaAlla();
    m_f.form1()->show();
}

void TstSkrivskydd::cleanupTestCase()
{
    m_vakt.reset();
    textfil::sattSkrivskydd({});
}

void TstSkrivskydd::normtabellenGarInteAttLasaUpp()
{
    QWidget* norm = m_f.fonster.formNorm.get();
    norm->show();
    QVERIFY(QTest::qWaitForWindowExposed(norm));
    auto* lasUpp = norm->findChild<QPushButton*>(QStringLiteral("Button1"));
    QVERIFY(lasUpp);
    QVERIFY(!lasUpp->isEnabled());
    // The click that used to unlock the grid asks nothing and opens nothing.
    QTest::mouseClick(lasUpp, Qt::LeftButton);
    QVERIFY(m_f.dialoger.visade.isEmpty());
    // The window's own code turning the button on does not stick.
    lasUpp->setEnabled(true);
    QVERIFY(!lasUpp->isEnabled());
    auto* grid = norm->findChild<QAbstractItemView*>(QStringLiteral("DBISAMDBGridNorm"));
    QVERIFY(grid);
    QTRY_COMPARE(grid->editTriggers(), QAbstractItemView::NoEditTriggers);
    auto* orsak = norm->findChild<QLabel*>(QStringLiteral("LabelSkrivskydd"));
    QVERIFY(orsak);
    QVERIFY(orsak->isVisible());
    QVERIFY(orsak->text().contains(QStringLiteral("skrivskyddat")));
    // With MATLUND_SKARMBILDER set, the window is saved as a PNG file there for a look.
    if (const QString mapp = qEnvironmentVariable("MATLUND_SKARMBILDER"); !mapp.isEmpty())
        norm->grab().save(mapp + QStringLiteral("/TFormNorm-skrivskyddad.png"));
    norm->hide();
}

void TstSkrivskydd::varjeAndrandeKontrollArAv_data()
{
    QTest::addColumn<QString>("fonster");
    QTest::addColumn<QStringList>("kontroller");
    for (const auto& [fonster, kontroller] : Skrivskyddsvakt::AndrandeKontroller())
        QTest::newRow(qPrintable(fonster)) << fonster << kontroller;
}

void TstSkrivskydd::varjeAndrandeKontrollArAv()
{
    QFETCH(QString, fonster);
    QFETCH(QStringList, kontroller);
    QWidget* w = nullptr;
    for (QWidget* t : QApplication::topLevelWidgets())
        if (t->objectName() == fonster)
            w = t;
    QVERIFY2(w, "no such window");
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    // A name that no longer finds its control would leave that control on: each one is there, and off.
    for (const QString& namn : kontroller) {
        auto* k = w->findChild<QWidget*>(namn);
        QVERIFY2(k, qPrintable(namn));
        QVERIFY2(!k->isEnabled(), qPrintable(namn));
    }
    for (auto* vy : w->findChildren<QAbstractItemView*>())
        if (qobject_cast<QSqlTableModel*>(vy->model()))
            QTRY_COMPARE(vy->editTriggers(), QAbstractItemView::NoEditTriggers);
    QVERIFY(w->findChild<QLabel*>(QStringLiteral("LabelSkrivskydd")));
    w->hide();
}

QTEST_MAIN(TstSkrivskydd)
#include "tst_skrivskydd.moc"
