/*
 * Checks that every language-switch target names an existing control. It starts the program, shows
 * the table windows, gathers the targets of three languages and of the file, and looks each one up
 * in its window. The test fails with a list of every target it could not find.
 */
#include "Fonsterfixtur.h"
#include "Sprakfonster.h"
#include "lang/Sprakbyte.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>

namespace {

// Returns the first top-level widget with a matching object name, or nullptr when none is open.
QWidget* fonster(const QString& namn)
{
    for (QWidget* w : QApplication::allWidgets())
        if (w->isWindow() && w->objectName() == namn)
            return w;
    return nullptr;
}

} // namespace

class TstSprak : public QObject {
    Q_OBJECT
private slots:
    void allaMalFinns();
};

// Every target of the built-in sets and of sprak.skv's entries is a control of its window.
void TstSprak::allaMalFinns()
{
    Fonsterfixtur fx;
    fx.f.laggTill(Livsmedelstabell::Livdb100, {{"553", "Banan", QStringLiteral("Frukt"), {}}});
    fx.starta();
    // The table windows make their grids' columns when first shown.
    for (QWidget* w : {static_cast<QWidget*>(fx.fonster.formTab.get()), static_cast<QWidget*>(fx.fonster.formEgna.get()),
                       static_cast<QWidget*>(fx.fonster.formFabrikant.get())})
        w->show();
    QStringList saknas;
    QList<TSprakpost> poster = InbyggdaPoster(DANSKA) + InbyggdaPoster(ENGELSKA) + InbyggdaPoster(SVENSKA);
    // Numbers 1 to 71 are tried; an empty SprakfilMal result is skipped, and every other one is
    // checked as a Text target of TForm1.
    for (int n = 1; n <= 71; ++n)
        if (!SprakfilMal(n).isEmpty())
            poster.append({QStringLiteral("TForm1"), SprakfilMal(n), Malart::Text, 0, 0, {}});
    // With MATLUND_SPRAKDUMP set, each found target's text is printed with its newlines escaped.
    const bool dump = qEnvironmentVariableIsSet("MATLUND_SPRAKDUMP");
    for (const TSprakpost& p : poster) {
        QWidget* f = fonster(p.fonster);
        const QString namn = p.fonster + u'/' + p.mal + u'/' + QString::number(int(p.art)) + u'/' +
                             QString::number(p.a) + u'/' + QString::number(p.b);
        if (!f || !SprakmalFinns(*f, p))
            saknas.append(namn);
        else if (dump)
            qInfo().noquote() << "MAL" << namn << "=" << SprakmalText(*f, p).replace(u'\n', QStringLiteral("\\n"));
    }
    // Several languages can name the same target, so duplicates are removed before warning and
    // counting.
    saknas.removeDuplicates();
    for (const QString& s : std::as_const(saknas))
        qWarning().noquote() << "saknas:" << s;
    QVERIFY2(saknas.isEmpty(), qPrintable(QString::number(saknas.size()) + QStringLiteral(" targets missing")));
}

QTEST_MAIN(TstSprak)
#include "tst_sprak.moc"
