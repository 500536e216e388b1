#include "Fonsterfixtur.h"
#include "ui/lang/Tillgangligafonster.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QScreen>
#include <QTemporaryDir>
#include <QScrollArea>
#include <QTableView>
#include <QTest>

namespace {

// The screen of a small laptop, with the desktop's text at twice its size.
const QSize SKARM(1366, 768);

// The part of w that can be brought into sight: inside the window, or inside what its scroll area scrolls.
QStringList utanforSkarmen(QWidget* fonster)
{
    QStringList fel;
    const QRect yta(QPoint(0, 0), fonster->size());
    for (QWidget* w : fonster->findChildren<QWidget*>()) {
        if (w->window() != fonster || !w->isVisibleTo(fonster) || w->focusPolicy() == Qt::NoFocus)
            continue;
        QScrollArea* rulle = nullptr;
        for (QWidget* p = w->parentWidget(); p && !rulle; p = p->parentWidget())
            rulle = qobject_cast<QScrollArea*>(p);
        const QRect ruta(w->mapTo(fonster, QPoint(0, 0)), w->size());
        bool inne = yta.contains(ruta);
        if (rulle) {
            const QRect innehall(rulle->widget()->mapTo(fonster, QPoint(0, 0)), rulle->widget()->size());
            const QRect syns(rulle->viewport()->mapTo(fonster, QPoint(0, 0)), rulle->viewport()->size());
            inne = innehall.contains(ruta) && yta.contains(syns);
        }
        if (!inne)
            fel.append(w->objectName() + QStringLiteral(" (%1,%2 %3x%4)").arg(ruta.x()).arg(ruta.y()).arg(ruta.width()).arg(ruta.height()));
    }
    return fel;
}

// Controls whose caption or heading is cut: a button narrower than its text, a grid column narrower
// than its heading.
QStringList kapadeTexter(QWidget* fonster)
{
    QStringList fel;
    for (QAbstractButton* k : fonster->findChildren<QAbstractButton*>()) {
        if (!k->isVisibleTo(fonster) || k->text().isEmpty())
            continue;
        const int behov = k->fontMetrics().horizontalAdvance(UtanMnemonic(k->text()));
        if (k->width() < behov + 4)
            fel.append(QStringLiteral("%1 '%2' %3 < %4").arg(k->objectName(), k->text()).arg(k->width()).arg(behov));
    }
    for (QTableView* t : fonster->findChildren<QTableView*>()) {
        if (!t->isVisibleTo(fonster))
            continue;
        QHeaderView* h = t->horizontalHeader();
        for (int k = 0; k < h->count(); ++k)
            if (!h->isSectionHidden(k) && h->sectionSize(k) < h->sectionSizeHint(k))
                fel.append(QStringLiteral("%1 '%2' %3 < %4")
                               .arg(t->objectName(), t->model()->headerData(k, Qt::Horizontal).toString())
                               .arg(h->sectionSize(k))
                               .arg(h->sectionSizeHint(k)));
    }
    return fel;
}

} // namespace

class TstStortext : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void huvudfonstretPaEnLitenSkarm_data();
    void huvudfonstretPaEnLitenSkarm();
};

void TstStortext::initTestCase()
{
    QFont f = QApplication::font();
    f.setPointSizeF(f.pointSizeF() * 2);
    QApplication::setFont(f);
}

void TstStortext::huvudfonstretPaEnLitenSkarm_data()
{
    QTest::addColumn<QString>("sprak");
    QTest::newRow("svenska") << QString();
    QTest::newRow("danska") << QStringLiteral("Danska1");
}

// Every control of the main window is on the screen or in a part that scrolls to it, in a window no
// larger than the screen, and no caption or grid heading is cut.
void TstStortext::huvudfonstretPaEnLitenSkarm()
{
    QFETCH(QString, sprak);
    Fonsterfixtur fx;
    fx.f.laggTill(Livsmedelstabell::Livdb100, {{"100", "Mjölk 3%", "Mejeri", {{NV_ENERGI_KJ, 250}}, {}, 100, "dl"}});
    fx.starta();
    TForm1* f = fx.form1();
    if (!sprak.isEmpty())
        f->menyPost(sprak)->trigger();
    f->resize(SKARM);
    f->show();
    QVERIFY(QTest::qWaitForWindowExposed(f));
    QApplication::processEvents();
    QCOMPARE(f->screen()->availableGeometry().size(), SKARM);
    QVERIFY2(f->width() <= SKARM.width() && f->height() <= SKARM.height(),
             qPrintable(QStringLiteral("%1x%2").arg(f->width()).arg(f->height())));
    const QStringList utanfor = utanforSkarmen(f);
    QVERIFY2(utanfor.isEmpty(), qPrintable(utanfor.join(u", ")));
    const QStringList kapade = kapadeTexter(f);
    QVERIFY2(kapade.isEmpty(), qPrintable(kapade.join(u", ")));
}

// The test's screen is that laptop's: the offscreen platform is given one of 1366 x 768.
int main(int argc, char* argv[])
{
    QTemporaryDir mapp;
    const QString fil = mapp.filePath(QStringLiteral("skarm.json"));
    QFile json(fil);
    if (!json.open(QIODevice::WriteOnly))
        return 1;
    json.write(QStringLiteral(R"({"windowFrameMargins": true, "screens": [{"name": "liten", "x": 0, "y": 0, "width": %1,
        "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(SKARM.width())
                   .arg(SKARM.height())
                   .toUtf8());
    json.close();
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + fil.toLocal8Bit());
    QApplication app(argc, argv);
    TstStortext test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_stortext.moc"
