// Takes screenshots of the real windows over a working folder, for looking at them:
//   skarmbild WORKDIR OUTDIR
// It searches and adds a few foods as a user would, then saves TForm1.png and friends.
// With SKARMBILD_TEXT=2 in the environment the text is twice its size, as a desktop with large text has it.
#include "calc/Livsmedelssok.h"
#include "FakeDialoger.h"
#include "ui/app/Starta.h"
#include "ui/app/DialogerQt.h"
#include "ui/app/TFormLaddar.h"
#include "fooddata/Kallor.h"
#include "surveys/Registrering.h"
#include "tables/Naringsinfo.h"
#include "tables/Tabellunderhall.h"
#include "Tangenter.h"
#include "calc/TidTillKvart.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTextBrowser>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTextStream>
#include <functional>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChartView>
#include <QtCharts/QPieSeries>

namespace {

// Every text a user can see in a window, one "object|kind|text" line each: captions, menus, grid
// headings, chart titles, axes and slices. Another window's controls are left to that window.
QStringList SynligaTexter(QWidget& fonster)
{
    // The list always starts with the window's own caption under an empty object name, so the line
    // reads "|rubrik|caption" and even an empty window adds one line.
    QStringList ut{QStringLiteral("|rubrik|") + fonster.windowTitle()};
    auto rad = [&](const QObject* o, const char* art, const QString& text) {
        const QString t = text.simplified();
        // Texts are simplified first, and only kept if they hold two letters in a row from the
        // Latin or Nordic alphabet. For example, "kcal" is kept, while "12.5" and "5 g" are
        // dropped, so pure numbers and single-letter units stay out of the comparison.
        if (!t.isEmpty() && t.contains(QRegularExpression(QStringLiteral("[A-Za-zÅÄÖåäöÆØæø]{2}"))))
            ut.append(o->objectName() + u'|' + QLatin1String(art) + u'|' + t);
    };
    // A std::function is needed because the lambda calls itself. It walks the whole QObject tree
    // under the window, depth first.
    std::function<void(QObject*)> ga = [&](QObject* o) {
        for (QObject* barn : o->children()) {
            auto* w = qobject_cast<QWidget*>(barn);
            // Any child that is a window of its own is skipped together with everything under it.
            // Menus are the exception: a QMenu is also a window, but it belongs to this window's
            // menu bar.
            if (w && w->isWindow() && !qobject_cast<QMenu*>(w))
                continue;
            // The if/else chain reports each object under the first kind it matches, so an action
            // counts as "meny" and never as anything else. Hidden actions add nothing, but they
            // are still descended into below.
            if (auto* a = qobject_cast<QAction*>(barn); a && a->isVisible())
                rad(a, "meny", a->text());
            else if (auto* m = qobject_cast<QMenu*>(barn))
                rad(m, "meny", m->title());
            else if (auto* b = qobject_cast<QAbstractButton*>(barn))
                rad(b, "knapp", b->text());
            else if (auto* l = qobject_cast<QLabel*>(barn))
                rad(l, "etikett", l->text());
            else if (auto* g = qobject_cast<QGroupBox*>(barn))
                rad(g, "grupp", g->title());
            else if (auto* e = qobject_cast<QLineEdit*>(barn)) {
                // An editable field gives its placeholder hint rather than whatever was typed into
                // it; a read-only field gives its content.
                rad(e, "falt", e->isReadOnly() ? e->text() : e->placeholderText());
            } else if (auto* t = qobject_cast<QPlainTextEdit*>(barn); t && t->isReadOnly())
                rad(t, "memo", t->toPlainText());
            else if (auto* v = qobject_cast<QAbstractItemView*>(barn); v && v->model()) {
                // At most 40 columns and 40 rows are read from any view's model. Each row adds its
                // vertical heading and the text of its first cell, so a large table adds at most
                // 40 + 2·40 lines.
                for (int c = 0; c < std::min(v->model()->columnCount(), 40); ++c)
                    rad(v, "kolumn", v->model()->headerData(c, Qt::Horizontal).toString());
                for (int r = 0; r < std::min(v->model()->rowCount(), 40); ++r) {
                    rad(v, "radrubrik", v->model()->headerData(r, Qt::Vertical).toString());
                    rad(v, "cell0", v->model()->index(r, 0).data().toString());
                }
            } else if (auto* cv = qobject_cast<QChartView*>(barn)) {
                // For a chart, the texts come from its title, each axis title, the categories of
                // any bar-category axis, each series name and the labels of any pie slices.
                QChart* d = cv->chart();
                rad(cv, "diagram", d->title());
                for (QAbstractAxis* x : d->axes()) {
                    rad(cv, "axel", x->titleText());
                    if (auto* k = qobject_cast<QBarCategoryAxis*>(x))
                        for (const QString& c : k->categories())
                            rad(cv, "kategori", c);
                }
                for (QAbstractSeries* serie : d->series()) {
                    rad(cv, "serie", serie->name());
                    if (auto* paj = qobject_cast<QPieSeries*>(serie))
                        for (QPieSlice* bit : paj->slices())
                            rad(cv, "bit", bit->label());
                }
            }
            // The walk goes on into every child, including those just reported. For example, the
            // labels inside a group box follow the group's own title.
            ga(barn);
        }
    };
    // The walk starts at the window itself, whose caption was already added above.
    ga(&fonster);
    return ut;
}

} // namespace

// There are two runs, chosen by the argument count. With a language menu item, one meal is
// screenshotted in that language and its texts are listed. Without one, a long scripted session
// goes through calculation, norms, diabetes, cookbook, registration, statistics and table windows.
int main(int argc, char* argv[])
{
    // The QApplication is created before the argument check, because the font scaling below must
    // be in place before any window is built.
    QApplication app(argc, argv);
    // SKARMBILD_TEXT=2 takes the pictures with the text twice its size (the desktop's large text).
    if (const double skala = qEnvironmentVariable("SKARMBILD_TEXT").toDouble(); skala > 0) {
        // The application font is multiplied by SKARMBILD_TEXT: a 9 pt font becomes 18 pt with 2.
        // A missing or non-numeric value reads as 0 and leaves the font unchanged.
        QFont f = QApplication::font();
        f.setPointSizeF(f.pointSizeF() * skala);
        QApplication::setFont(f);
    }
    // The program needs WORKDIR and OUTDIR, plus an optional language item. Any other count prints
    // the usage and exits with 64.
    if (argc != 3 && argc != 4) {
        qWarning("usage: skarmbild WORKDIR OUTDIR [LANGUAGE-MENU-ITEM]");
        return 64;
    }
    // OUTDIR is used without a trailing slash, because every file name below is appended as
    // "/name.png".
    const QString ut = QString::fromLocal8Bit(argv[2]);
    // Whenever a window asks for input, a file name or a yes/no answer, the answer is queued into
    // this object's inmatningar, filnamn or svar just before the action that asks.
    FakeDialoger dialoger;
    dialoger.tillatMeddelanden = true;
    // The program works over WORKDIR and takes its questions through the fake dialogs above.
    Program program(QString::fromLocal8Bit(argv[1]), dialoger);
    Fonster fonster;
    QString fel;
    // SkapaFonster fills every form in fonster. On failure its message is printed and the run
    // exits with 1.
    if (!SkapaFonster(program, fonster, &fel)) {
        qWarning("%s", qPrintable(fel));
        return 1;
    }
    TForm1* form = fonster.form1.get();
    form->show();
    // If the main window is never exposed, the run exits with 1 before any picture is taken.
    if (!QTest::qWaitForWindowExposed(form))
        return 1;
    QTest::qWait(100);
    // This first picture shows the main window before any food has been added.
    form->grab().save(ut + QStringLiteral("/TForm1-start.png"));
    auto* sok = form->findChild<QLineEdit*>("Edit1");
    auto* livs = form->findChild<QListWidget*>("ListBoxLivs");
    // Each food is added the way a user adds it. The word is typed over the selected search text,
    // 600 ms pass before Return in the search field, and then Return in the food list adds the
    // chosen line.
    auto sokOchLagg = [&](const char* ord) {
        sok->setFocus();
        sok->selectAll();
        Skriv(sok, QString::fromUtf8(ord));
        QTest::qWait(600);
        QTest::keyClick(sok, Qt::Key_Return);
        QTest::keyClick(livs, Qt::Key_Return);
    };
    // With a language menu item (Svenska1, Engelska1, Danska1, Norska1): a meal, then the main
    // window and the daily windows in that language, and every visible text of them listed in
    // texter-LANGUAGE.txt (compare two languages' lists to find a text left untranslated).
    if (argc == 4) {
        // The menu item name both switches the language and becomes the suffix of every file
        // written in this run, for example TForm1-Engelska1.png.
        const QString sprak = QString::fromLocal8Bit(argv[3]);
        form->menyPost(sprak)->trigger();
        QTest::qWait(200);
        for (const char* ord : {"mjölk", "banan", "smör"})
            sokOchLagg(ord);
        // The long wait lets pending work in the window finish before the meal picture is grabbed.
        QTest::qWait(3200);
        form->grab().save(ut + QStringLiteral("/TForm1-%1.png").arg(sprak));
        // The file and edit menus open, with their shortcuts.
        for (const char* namn : {"Arkiv1", "Redigera1"}) {
            // A menu that is not found is simply left out, with no picture and no error.
            if (QMenu* meny = form->findChild<QMenu*>(QLatin1String(namn))) {
                // Each menu pops up 20 pixels below the main window's top-left corner, is grabbed,
                // and is hidden again before the next one.
                meny->popup(form->mapToGlobal(QPoint(0, 20)));
                QTest::qWait(150);
                meny->grab().save(ut + QStringLiteral("/%1-%2.png").arg(QLatin1String(namn), sprak));
                meny->hide();
            }
        }
        // The code of the first food whose name starts with "Banan" is used. If there is none, the
        // code stays empty.
        QString banan;
        for (const TLivsmedelPost& p : std::as_const(program.listor.LivsLista))
            if (banan.isEmpty() && p.Namn.startsWith(QStringLiteral("Banan")))
                banan = p.Kod;
        // Banana's nutrient info is filled in here, so that formVisaNv has content when it is
        // shown in the loop below.
        program.naringsinfo().VisaLivsmedelsinfo(banan);
        // The main window comes first and is never shown or hidden by the loop. Every other window
        // is shown, grabbed, listed and hidden, one at a time and in this order.
        QList<QWidget*> fonsterlista{form,
                                     fonster.formVisaNv.get(),
                                     fonster.formUtskriftsval.get(),
                                     fonster.formKokbok.get(),
                                     fonster.formInst.get(),
                                     fonster.formPerson.get(),
                                     fonster.formNorm.get(),
                                     fonster.formHarris.get(),
                                     fonster.formEgenNorm.get(),
                                     fonster.formAktiv.get(),
                                     fonster.formNvval.get(),
                                     fonster.formForskning.get(),
                                     fonster.formForsk2.get(),
                                     fonster.formStatistik.get(),
                                     fonster.formKolhydratrakning.get(),
                                     fonster.formKolhkvot.get(),
                                     fonster.formDygn.get(),
                                     fonster.formSiffror.get(),
                                     fonster.formSalt.get(),
                                     fonster.formFettStapel.get(),
                                     fonster.formGramTotal.get(),
                                     fonster.formNvPer100g.get(),
                                     fonster.formToppen.get(),
                                     fonster.formDagFarger.get(),
                                     fonster.formGlukos.get(),
                                     fonster.formInsulin.get(),
                                     fonster.formKetogen.get(),
                                     fonster.formAktskapa.get(),
                                     fonster.formKgKroppsvikt.get(),
                                     fonster.formNvPerKg.get(),
                                     fonster.formEnergiCirkel.get(),
                                     fonster.formLivsmedelsgrupper.get(),
                                     fonster.formInfotext.get(),
                                     fonster.formInfo.get(),
                                     fonster.formRecept.get(),
                                     fonster.formReceptTab.get(),
                                     fonster.formReceptTab2.get(),
                                     fonster.formReceptTabStor.get(),
                                     fonster.formTab.get(),
                                     fonster.formEgna.get(),
                                     fonster.formFabrikant.get(),
                                     fonster.formDabas.get(),
                                     fonster.formAndraNv.get(),
                                     fonster.form2.get(),
                                     fonster.formEnhetsforslag.get()};
        // The text list overwrites any earlier file for the same language. If it cannot be opened,
        // the run exits with 1.
        QFile lista(ut + QStringLiteral("/texter-%1.txt").arg(sprak));
        if (!lista.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        QTextStream texter(&lista);
        for (QWidget* w : std::as_const(fonsterlista)) {
            // The per-100 g window is opened through oppna instead of show, so it is filled from
            // the meal.
            if (w == fonster.formNvPer100g.get()) {
                fonster.formNvPer100g->oppna(); // as its button opens it: filled with the meal
                QTest::qWait(150);
            } else if (w != form) {
                w->show();
                QTest::qWait(150);
            }
            // Each picture is named after the window's object name and the language, for example
            // TFormSalt-Engelska1.png.
            w->grab().save(ut + QStringLiteral("/%1-%2.png").arg(w->objectName(), sprak));
            // Every line is written as "window|object|kind|text". Lists from two languages can
            // then be compared line by line.
            for (const QString& rad : SynligaTexter(*w))
                texter << w->objectName() << u'|' << rad << u'\n';
            if (w != form)
                w->hide();
        }
        // The registration maximised with the save question open above it, as the desktop's
        // dialogs show it: the whole screen, then the question alone.
        TFormForskning* forskning = fonster.formForskning.get();
        // The registration window is shown maximised and activated before the question, so the
        // question opens over it.
        forskning->showMaximized();
        (void)QTest::qWaitForWindowExposed(forskning);
        forskning->activateWindow();
        (void)QTest::qWaitForWindowActive(forskning);
        // A real Qt dialog object is used here instead of the fake one, so an actual modal
        // question box appears and can be photographed.
        DialogerQt fragor;
        // The timer must be set before the question, because fragaJaNejAvbryt blocks in the modal
        // loop. After 600 ms the timer grabs the whole primary screen, then the question box
        // alone, and closes the box so the call returns. If no modal widget is active at that
        // moment, nothing is saved.
        QTimer::singleShot(600, [&] {
            if (QWidget* fraga = QApplication::activeModalWidget()) {
                QGuiApplication::primaryScreen()->grabWindow(0).save(ut + QStringLiteral("/TFormForskning-fraga-%1.png").arg(sprak));
                fraga->grab().save(ut + QStringLiteral("/Fraga-%1.png").arg(sprak));
                fraga->close();
            }
        });
        // The question text is the program's SparaFraga text in the current language.
        fragor.fragaJaNejAvbryt(program.spraktexter.SparaFraga);
        forskning->hide();
        // The manual in the help window, opened from the menu, with a search.
        form->menyPost(QStringLiteral("Hjalpsidor1"))->trigger();
        // The help window is only used if it has been created and is visible. Otherwise all three
        // help pictures are skipped.
        if (TFormHelp* hjalp = fonster.formHelp.omSkapat(); hjalp && hjalp->isVisible()) {
            (void)QTest::qWaitForWindowExposed(hjalp);
            if (auto* sokruta = hjalp->findChild<QLineEdit*>(QStringLiteral("EditSok")))
                QTest::keyClicks(sokruta, QStringLiteral("kokbok"));
            // The first help picture shows the search for "kokbok" typed into the search box.
            QTest::qWait(100);
            hjalp->grab().save(ut + QStringLiteral("/TFormHelp-%1.png").arg(sprak));
            // A link of the table of contents.
            if (auto* text = hjalp->findChild<QTextBrowser*>(QStringLiteral("TextBrowserHjalp")))
                emit text->anchorClicked(QUrl(QStringLiteral("#diagram")));
            QTest::qWait(100);
            // The second picture is taken after emitting the link signal for the "#diagram"
            // anchor, the way a click on it would.
            hjalp->grab().save(ut + QStringLiteral("/TFormHelp-lank-%1.png").arg(sprak));
            if (auto* kallor = hjalp->findChild<QAbstractButton*>(QStringLiteral("ButtonKallor")))
                kallor->click();
            QTest::qWait(100);
            // The third picture is taken after the sources button is clicked, if it exists.
            hjalp->grab().save(ut + QStringLiteral("/TFormHelp-kallor-%1.png").arg(sprak));
        }
        // The language run stops here with 0, so none of the pictures below are taken in it.
        return 0;
    }
    // The default run adds the same three foods as the language run.
    for (const char* ord : {"mjölk", "banan", "smör"})
        sokOchLagg(ord);
    sok->setFocus();
    sok->selectAll();
    // "mjö" is typed without Return, so the picture shows a search still in progress next to the
    // three added rows.
    Skriv(sok, QStringLiteral("mjö"));
    QTest::qWait(600);
    // Together with the wait above, 3.8 s pass between typing and the main picture.
    QTest::qWait(3200);
    form->grab().save(ut + QStringLiteral("/TForm1.png"));
    // A button that is missing is ignored. Processing events after the click lets the window
    // repaint before it is grabbed.
    auto klicka = [&](const char* namn) {
        if (auto* k = form->findChild<QAbstractButton*>(QString::fromLatin1(namn)))
            k->click();
        QApplication::processEvents();
    };
    klicka("SpeedButtonDag");
    form->grab().save(ut + QStringLiteral("/TForm1-dag.png"));
    klicka("SpeedButtonDagar");
    form->grab().save(ut + QStringLiteral("/TForm1-dagar.png"));
    QTest::qWait(100);
    // The day-colours window is grabbed right after the day-view buttons, without being shown
    // here.
    fonster.formDagFarger->grab().save(ut + QStringLiteral("/TFormDagFarger.png"));
    klicka("SpeedButtonMaltid");
    klicka("SpeedButtonEnergicirklar");
    form->grab().save(ut + QStringLiteral("/TForm1-cirklar.png"));
    klicka("SpeedButtonSaknade");
    form->grab().save(ut + QStringLiteral("/TForm1-saknade.png"));
    klicka("SpeedButtonStaplar");
    klicka("ButtonProcent");
    form->grab().save(ut + QStringLiteral("/TForm1-procent.png"));
    klicka("ButtonVisaSiffror");
    QTest::qWait(100);
    fonster.formSiffror->grab().save(ut + QStringLiteral("/TFormsiffror.png"));
    klicka("ButtonSalt");
    QTest::qWait(100);
    fonster.formSalt->grab().save(ut + QStringLiteral("/TFormSalt.png"));
    // Setting AutoFilnamn makes SparaBerakning write exempel.diet into the output folder. That
    // same folder is later handed to the statistics window.
    program.berakningsfiler().AutoFilnamn = ut + QStringLiteral("/exempel.diet");
    program.berakningsfiler().SparaBerakning();
    // The recent-files menu item is triggered after the save, so the saved calculation can appear
    // among the recent ones.
    form->menyPost(QStringLiteral("senaste1"))->trigger();
    QApplication::processEvents();
    form->grab().save(ut + QStringLiteral("/TForm1-tidigare.png"));
    // The signal is emitted by hand with false, as the calculation files would emit it themselves.
    emit program.berakningsfiler().tidigareLista(false);
    fonster.formNvval->show();
    QTest::qWait(100);
    fonster.formNvval->grab().save(ut + QStringLiteral("/Tformnvval.png"));
    fonster.formNvval->hide();
    // The single-food energy circle of the last row (butter: thin slices).
    program.berakning.AktuellRad = 3;
    klicka("ButtonEnergiCirkel");
    QTest::qWait(100);
    fonster.formEnergiCirkel->grab().save(ut + QStringLiteral("/TFormEnergiCirkel.png"));
    klicka("ButtonEnklare");
    form->grab().save(ut + QStringLiteral("/TForm1-enklare.png"));
    klicka("ButtonEnklare");
    // Whole-day mode is only switched on for this one picture and is switched off again straight
    // after.
    program.ValjHeldagsLage(true);
    QApplication::processEvents();
    form->grab().save(ut + QStringLiteral("/TForm1-heldag.png"));
    program.ValjHeldagsLage(false);
    form->menyPost(QStringLiteral("Standardnormer1"))->trigger();
    QTest::qWait(100);
    fonster.formNorm->grab().save(ut + QStringLiteral("/TFormNorm.png"));
    // "tallrik" is queued before the two norm buttons, so it answers whichever of them asks for a
    // text first.
    dialoger.inmatningar.enqueue(QStringLiteral("tallrik"));
    if (auto* k = fonster.formNorm->findChild<QAbstractButton*>(QStringLiteral("Button1")))
        k->click();
    if (auto* k = fonster.formNorm->findChild<QAbstractButton*>(QStringLiteral("ButtonNyNorm")))
        k->click();
    QTest::qWait(100);
    fonster.formNorm->grab().save(ut + QStringLiteral("/TFormNorm-upplast.png"));

    // Danish food with "Dansk mat" ticked, and the group list it then offers.
    if (auto* dansk = form->findChild<QAbstractButton*>(QStringLiteral("CheckBoxDansk")); dansk && !dansk->isChecked())
        dansk->click();
    sok->setFocus();
    sok->selectAll();
    // "æble" is searched with Return only in the search field, so the picture shows the Danish
    // matches without adding any of them.
    Skriv(sok, QString::fromUtf8("æble"));
    QTest::qWait(600);
    QTest::keyClick(sok, Qt::Key_Return);
    form->grab().save(ut + QStringLiteral("/TForm1-dansk.png"));

    // The loader window is built on the stack from the sources read out of the tables, and it
    // stays open until main returns.
    TFormLaddar laddar(LasKallor(program.tabeller()));
    laddar.show();
    QTest::qWait(100);
    laddar.grab().save(ut + QStringLiteral("/TFormLaddar.png"));
    // The norm producers for one person, filled in as a user would.
    auto visa = [&](const char* meny, QWidget* w, const char* fil) {
        form->menyPost(QString::fromLatin1(meny))->trigger();
        (void)QTest::qWaitForWindowExposed(w);
        QTest::qWait(100);
        w->grab().save(ut + u'/' + QLatin1String(fil));
    };
    // setText does not emit textEdited, so the signal is emitted by hand. This runs the handlers
    // that a user's typing would run.
    auto skriv = [](QWidget* w, const char* namn, const QString& text) {
        if (auto* e = w->findChild<QLineEdit*>(QString::fromLatin1(namn))) {
            e->setText(text);
            emit e->textEdited(text);
        }
    };
    // Age, weight and height are filled in before the person window is opened from the menu.
    skriv(fonster.formPerson.get(), "editage", QStringLiteral("25"));
    skriv(fonster.formPerson.get(), "Editkg", QStringLiteral("90"));
    skriv(fonster.formPerson.get(), "EditLangd", QStringLiteral("180"));
    visa("Personlignorm1", fonster.formPerson.get(), "TFormPerson.png");
    visa("Harris1", fonster.formHarris.get(), "TFormHarris.png");
    visa("Angesjlvnskadenergifrbrukning1", fonster.formEgenNorm.get(), "TFormEgenNorm.png");
    if (auto* lista = fonster.formAktiv->findChild<QListWidget*>(QStringLiteral("ListBoxAktiviteter"));
        lista && lista->count() > 0) {
        // Each row index is clamped to the last row. For example, with 50 activities the rows
        // chosen are 3, 40 and 49. The count > 0 check keeps the clamp from reaching -1.
        for (int i : {3, 40, 120}) {
            lista->setCurrentRow(std::min(i, lista->count() - 1));
            fonster.formAktiv->laggTillVald();
        }
    }
    visa("Aktiviteter1", fonster.formAktiv.get(), "TFormAktiv.png");
    fonster.formAktskapa->show();
    QTest::qWait(100);
    fonster.formAktskapa->grab().save(ut + QStringLiteral("/TFormAktskapa.png"));
    visa("Perkgkroppsvikt1", fonster.formKgKroppsvikt.get(), "TFormKgKroppsvikt.png");
    klicka("ButtonNvPerKg");
    QTest::qWait(100);
    fonster.formNvPerKg->grab().save(ut + QStringLiteral("/TFormNvPerKg.png"));
    fonster.formNorm->hide();

    // The diabetes windows over a real day: times on the rows, ratios, factors and logs.
    const char* tider[] = {"7.30", "12.15", "15.00", "19.45"};
    // Rows 1 to 4 of the first meal table take the times from tider[r-1]. Empty rows keep no time.
    // Kvart is worked out from the time text just written, so the two always agree.
    for (int r = 1; r <= 4; ++r) {
        TMaltidRad& rad = program.berakning.Rad(0, 0, r);
        if (rad.ArTom())
            continue;
        rad.Klockslag.tilldela(QString::fromLatin1(tider[r - 1]));
        rad.Kvart = TidTillKvart(rad.Klockslag.text());
    }
    Diabetesstod& d = program.diabetesstod();
    // The ratio and factor values are set as text at the indices given, the same way the windows'
    // cells would receive them.
    d.SattKvot(0, QStringLiteral("10"));
    d.SattKvot(9, QStringLiteral("12"));
    d.SattFaktor(0, QStringLiteral("12"), true);
    d.SattFaktor(12, QStringLiteral("10"), true);
    // Five glucose readings are set, each with its time in column 0 and its value in column 1 of
    // the same row.
    const char* glukos[][2] = {{"7.00", "5.8"}, {"9.30", "8.4"}, {"12.00", "6.1"}, {"14.30", "7.9"}, {"19.00", "6.6"}};
    for (int r = 0; r < 5; ++r) {
        d.SattPost(Dagslista::Glukos, r, 0, QString::fromLatin1(glukos[r][0]));
        d.SattPost(Dagslista::Glukos, r, 1, QString::fromLatin1(glukos[r][1]));
    }
    // One insulin entry is set: a time in column 0 and a dose in column 1 of row 0.
    d.SattPost(Dagslista::Insulin, 0, 0, QStringLiteral("7.15"));
    d.SattPost(Dagslista::Insulin, 0, 1, QStringLiteral("6"));
    klicka("ButtonInsulin");
    QTest::qWait(200);
    fonster.formKolhydratrakning->grab().save(ut + QStringLiteral("/TFormKolhydratrakning.png"));
    fonster.formKolhydratrakning->hide();
    klicka("Button8");
    QTest::qWait(100);
    TFormDygn* dygn = fonster.formDygn.get();
    // Each of the two boxes is clicked once, which toggles it from whatever state it had.
    for (const char* ruta : {"CheckBoxKolhberakning", "CheckBoxBlodsocker"})
        if (auto* k = dygn->findChild<QAbstractButton*>(QString::fromLatin1(ruta)))
            k->click();
    QTest::qWait(200);
    dygn->grab().save(ut + QStringLiteral("/TFormDygn.png"));
    fonster.formKolhkvot->grab().save(ut + QStringLiteral("/TFormKolhkvot.png"));
    fonster.formGlukos->grab().save(ut + QStringLiteral("/TFormGlukos.png"));
    fonster.formInsulin->show();
    QTest::qWait(100);
    fonster.formInsulin->grab().save(ut + QStringLiteral("/TFormInsulin.png"));
    form->menyPost(QStringLiteral("Ketogenkost1"))->trigger();
    Ketogenkost& k = program.ketogen();
    // Six cell texts are given to the ketogenic input. The result is then calculated and the
    // window refreshed, in that order, before the picture.
    k.Indata.Celler = {QStringLiteral("10"), QStringLiteral("20"), QStringLiteral("50"), QStringLiteral("2"),
                       QStringLiteral("4"), QStringLiteral("4")};
    k.BeraknaKetogen();
    fonster.formKetogen->uppdatera();
    QTest::qWait(200);
    fonster.formKetogen->grab().save(ut + QStringLiteral("/TFormKetogen.png"));
    form->menyPost(QStringLiteral("Utskrift21"))->trigger();
    // The print-choice window is taken to have a CheckBox1. It is ticked directly, without a
    // click.
    fonster.formUtskriftsval->findChild<QCheckBox*>(QStringLiteral("CheckBox1"))->setChecked(true);
    QTest::qWait(100);
    fonster.formUtskriftsval->grab().save(ut + QStringLiteral("/TFormUtskriftsval2.png"));

    // Where the nutrients come from, over a fuller day: origin, fat composition, food groups, tip texts.
    const std::pair<int, const char*> dagen[] = {{0, "havregryn"}, {0, "äpple"},     {1, "lax"},
                                                 {1, "potatis"},   {1, "morot"},     {2, "nötfärs"},
                                                 {2, "makaroner"}, {2, "rapsolja"},  {3, "rågbröd"},
                                                 {3, "hårdost"},   {4, "apelsin"}};
    // Each food is added to the meal given by its number. The search is run, and if nothing is
    // visible the food is skipped. Otherwise the first food line is chosen and added.
    for (const auto& [maltid, ord] : dagen) {
        program.sokning().ValjMaltid(maltid);
        program.sokning().SokLivsmedel(QString::fromUtf8(ord));
        if (program.picklistor.livslista.synlig.isEmpty())
            continue;
        program.picklistor.livslistaVal = ForstaValet(program.picklistor.livslista); // the first food line, below the best matches' heading
        program.redigering().LaggTillLivsmedel(0, false);
    }
    klicka("SpeedButtonDag");
    QTest::qWait(100);
    form->grab().save(ut + QStringLiteral("/TForm1-fullare-dag.png"));
    klicka("ButtonGram");
    (void)QTest::qWaitForWindowExposed(fonster.formGramTotal.get());
    // The nutrient list is set to row 0 for the weight picture, then to row 3 for the second
    // picture.
    fonster.formGramTotal->findChild<QListWidget*>("ListBoxNv")->setCurrentRow(0);
    QTest::qWait(100);
    fonster.formGramTotal->grab().save(ut + QStringLiteral("/TFormGramTotal-vikt.png"));
    fonster.formGramTotal->findChild<QListWidget*>("ListBoxNv")->setCurrentRow(3);
    QTest::qWait(100);
    fonster.formGramTotal->grab().save(ut + QStringLiteral("/TFormGramTotal.png"));
    fonster.formGramTotal->hide();
    klicka("ButtonFett");
    (void)QTest::qWaitForWindowExposed(fonster.formFettStapel.get());
    const char* fettvyer[] = {"TFormFettStapel.png", "TFormFettStapel-cirkel.png", "TFormFettStapel-omega.png"};
    // The first three radio buttons are taken in findChildren order, and each click gives the
    // picture named at the same index. With fewer radios, fewer pictures are saved.
    const auto fettval = fonster.formFettStapel->findChildren<QRadioButton*>();
    for (int i = 0; i < 3 && i < fettval.size(); ++i) {
        fettval.at(i)->click();
        QTest::qWait(100);
        fonster.formFettStapel->grab().save(ut + u'/' + QLatin1String(fettvyer[i]));
    }
    fonster.formFettStapel->hide();
    klicka("ButtonLivsmedelsgrupper");
    (void)QTest::qWaitForWindowExposed(fonster.formLivsmedelsgrupper.get());
    QTest::qWait(100);
    fonster.formLivsmedelsgrupper->grab().save(ut + QStringLiteral("/TFormLivsmedelsgrupper.png"));
    fonster.formLivsmedelsgrupper->hide();
    // Category 11 is chosen first, then its memo gets a sample tip text before the window is
    // shown.
    fonster.formInfotext->valjKategori(11);
    if (auto* tips = fonster.formInfotext->findChild<QPlainTextEdit*>("Memo11"))
        tips->setPlainText(QStringLiteral("Fettmängden är lagom.\n\nVälj gärna flytande fett och fet fisk."));
    fonster.formInfotext->show();
    (void)QTest::qWaitForWindowExposed(fonster.formInfotext.get());
    QTest::qWait(100);
    fonster.formInfotext->grab().save(ut + QStringLiteral("/TFormInfotext.png"));
    fonster.formInfotext->hide();
    klicka("SpeedButtonMaltid");

    // The cookbook: a recipe written by keyboard, its method and its nutrition per portion.
    program.berakning.Andrad = false;
    form->menyPost(QStringLiteral("Kokbok2"))->trigger();
    TFormKokbok* kokbok = fonster.formKokbok.get();
    (void)QTest::qWaitForWindowExposed(kokbok);
    auto* ksok = kokbok->findChild<QLineEdit*>("Edit1");
    auto* klivs = kokbok->findChild<QListWidget*>("ListBoxLivs");
    // Each ingredient is added the same way as in sokOchLagg, but through the cookbook's own
    // search field and list, with 300 ms waits.
    for (const char* ord : {"vetemjöl", "mjölk", "ägg", "smör"}) {
        ksok->setFocus();
        ksok->selectAll();
        Skriv(ksok, QString::fromUtf8(ord));
        QTest::qWait(300);
        QTest::keyClick(ksok, Qt::Key_Return);
        QTest::keyClick(klivs, Qt::Key_Return);
    }
    // falt works like skriv above, but it looks the field up in the cookbook window.
    auto falt = [&](const char* namn, const QString& text) {
        if (auto* e = kokbok->findChild<QLineEdit*>(QString::fromLatin1(namn))) {
            e->setText(text);
            emit e->textEdited(text);
        }
    };
    falt("EditRubrik", QStringLiteral("Pannkakor"));
    falt("EditGrupp1", QStringLiteral("Efterrätt"));
    falt("EditGrupp2", QStringLiteral("Ägg"));
    falt("EditPort", QStringLiteral("4"));
    falt("EditExtra1", QStringLiteral("Serveras med sylt"));
    if (auto* memo = kokbok->findChild<QPlainTextEdit*>("MemoIngred"))
        memo->setPlainText(QStringLiteral("Vispa mjöl och hälften av mjölken slätt.\nVispa i resten av mjölken och äggen.\n"
                                          "Stek tunna pannkakor i smör."));
    kokbok->findChild<QAbstractButton*>("ButtonSpara")->click();
    QTest::qWait(100);
    kokbok->grab().save(ut + QStringLiteral("/TFormKokbok.png"));
    kokbok->findChild<QAbstractButton*>("ButtonNaring")->click();
    QTest::qWait(100);
    kokbok->grab().save(ut + QStringLiteral("/TFormKokbok-naring.png"));
    kokbok->findChild<QAbstractButton*>("ButtonSkriv")->click();
    QTest::qWait(100);
    kokbok->grab().save(ut + QStringLiteral("/TFormKokbok-skriv.png"));
    // The printed recipe for 8 portions: the preview ("Papper"), then the PDF file.
    auto valjUtskrift = [&](const QString& text) {
        kokbok->findChild<QAbstractButton*>("ButtonSkriv")->click();
        for (QRadioButton* b : kokbok->findChild<QGroupBox*>("RadioGroup1")->findChildren<QRadioButton*>())
            if (b->text() == text)
                b->click();
    };
    dialoger.inmatningar.enqueue(QStringLiteral("8"));
    // The timer is set before the paper choice, which blocks while the preview is open. After 1.5
    // s it saves the active modal widget and closes it. If none is open, nothing is saved.
    QTimer::singleShot(1500, [&] {
        if (QWidget* forhand = QApplication::activeModalWidget()) {
            forhand->grab().save(ut + QStringLiteral("/Receptutskrift.png"));
            forhand->close();
        }
    });
    valjUtskrift(QStringLiteral("Papper"));
    dialoger.inmatningar.enqueue(QStringLiteral("8"));
    dialoger.filnamn.enqueue(ut + QStringLiteral("/Receptutskrift.pdf"));
    valjUtskrift(QStringLiteral("PDF"));
    dialoger.inmatningar.enqueue(QStringLiteral("8"));
    dialoger.filnamn.enqueue(ut + QStringLiteral("/Receptutskrift.rtf"));
    valjUtskrift(QStringLiteral("Word"));
    kokbok->findChild<QAbstractButton*>("ButtonStor")->click();
    QTest::qWait(100);
    fonster.formReceptTabStor->grab().save(ut + QStringLiteral("/TFormReceptTabStor.png"));
    fonster.formReceptTabStor->hide();
    program.recept().falt.Rubrik = QStringLiteral("Pannkakor");
    // One yes answer is queued before the recipe is saved to the general register.
    dialoger.svar.append({Dialoger::Svar::Ja});
    program.recept().SparaRecept(Register::Allmanna);
    kokbok->close();

    for (QWidget* w : {static_cast<QWidget*>(fonster.formReceptTab.get()),
                       static_cast<QWidget*>(fonster.formReceptTab2.get())}) {
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
        // The first grid cell is selected when the grid exists, so a recipe row is current in the
        // picture.
        if (auto* grid = w->findChild<QTableWidget*>("DBGridRecept"))
            grid->setCurrentCell(0, 0);
        QTest::qWait(100);
        w->grab().save(ut + u'/' + w->objectName() + QStringLiteral(".png"));
    }
    fonster.formRecept->show();
    (void)QTest::qWaitForWindowExposed(fonster.formRecept.get());
    fonster.formRecept->grab().save(ut + QStringLiteral("/TFormRecept.png"));
    fonster.formRecept->hide();

    // Diet registration: two persons over two days, typed as a user would, summarised and saved.
    form->menyPost(QStringLiteral("Kostunderskningar1"))->trigger();
    TFormForskning* forskning = fonster.formForskning.get();
    (void)QTest::qWaitForWindowExposed(forskning);
    // The registration grid's model is written to directly after each food is added through the
    // main window.
    auto* regGrid = forskning->findChild<QTableView*>(QStringLiteral("Grid1"));
    QAbstractItemModel* regModell = regGrid->model();
    const QList<QStringList> registrering{
        {"P1", "1", "mån", "Frukost", "mjölk", "250"}, {"P1", "1", "mån", "Frukost", "banan", "120"},
        {"P1", "1", "mån", "Lunch", "smör", "10"},     {"P1", "2", "tis", "Frukost", "mjölk", "200"},
        {"P2", "1", "mån", "Frukost", "banan", "150"}, {"P2", "2", "tis", "Middag", "smör", "15"}};
    // Each row is worked in a fixed way. The food word at index 4 is only searched for and added;
    // the added line is taken to be the grid's current row. Columns 0–3 get person, day, weekday
    // and meal, and column 4 gets the amount. For example,
    // {"P1","1","mån","Frukost","mjölk","250"} writes P1, 1, mån, Frukost and 250.
    for (const QStringList& rad : registrering) {
        sok->setFocus();
        sok->selectAll();
        Skriv(sok, rad.at(4));
        QTest::qWait(600);
        QTest::keyClick(sok, Qt::Key_Return);
        QTest::keyClick(livs, Qt::Key_Return);
        const int r = regGrid->currentIndex().row();
        for (int k = 0; k < 4; ++k)
            regModell->setData(regModell->index(r, k), rad.at(k));
        regModell->setData(regModell->index(r, 4), rad.at(5));
        QTest::qWait(600);
    }
    // Row 1, column 4 becomes current, and the context-menu signal is emitted at the centre of the
    // cell in row 1, column 5.
    regGrid->setCurrentIndex(regModell->index(1, 4));
    emit regGrid->customContextMenuRequested(regGrid->visualRect(regModell->index(1, 5)).center());
    QTest::qWait(100);
    forskning->grab().save(ut + QStringLiteral("/TFormForskning.png"));
    forskning->findChild<QAbstractButton*>(QStringLiteral("ButtonVisaResultat"))->click();
    (void)QTest::qWaitForWindowExposed(fonster.formForsk2.get());
    QTest::qWait(100);
    fonster.formForsk2->grab().save(ut + QStringLiteral("/TFormForsk2.png"));
    // One file name is queued before each of the two saves, in the order they ask for one.
    dialoger.filnamn.enqueue(ut + QStringLiteral("/undersokning.skv"));
    program.registrering().SparaRegistrering();
    dialoger.filnamn.enqueue(ut + QStringLiteral("/sammanstallning.skv"));
    program.registrering().TillExcel();
    fonster.formForsk2->hide();
    forskning->hide();

    // The statistics window over the folder of the saved calculation, nutrient sources chosen.
    form->menyPost(QStringLiteral("Utskrifttillstatistikfil1"))->trigger();
    TFormStatistik* statistik = fonster.formStatistik.get();
    (void)QTest::qWaitForWindowExposed(statistik);
    // This is the folder where exempel.diet was saved above, so the statistics file is built from
    // it.
    statistik->valjMapp(ut);
    statistik->findChild<QAbstractButton*>(QStringLiteral("rgrupp2_3"))->click();
    QTest::qWait(100);
    // Two yes answers are queued for questions asked while the statistics file is made.
    dialoger.svar.append({Dialoger::Svar::Ja, Dialoger::Svar::Ja});
    statistik->SkapaStatistikfil();
    QTest::qWait(100);
    statistik->grab().save(ut + QStringLiteral("/TFormStatistik.png"));

    // The food tables' windows, over a national banana and an apple.
    QString banan, apple;
    // In each list, only the first food whose name starts with "Banan" and the first whose name
    // starts with "Äpple" are kept. A missing food leaves its code empty.
    for (const TLivsmedelPost& p : std::as_const(program.listor.LivsLista)) {
        if (banan.isEmpty() && p.Namn.startsWith(QStringLiteral("Banan")))
            banan = p.Kod;
        if (apple.isEmpty() && p.Namn.startsWith(QStringLiteral("Äpple")))
            apple = p.Kod;
    }
    // bild shows a window, waits until it is exposed and a further 150 ms, then saves it.
    auto bild = [&](QWidget* w, const QString& fil) {
        w->show();
        (void)QTest::qWaitForWindowExposed(w);
        QTest::qWait(150);
        w->grab().save(ut + u'/' + fil);
    };
    bild(fonster.formTab.get(), QStringLiteral("TFormTab.png"));
    fonster.formTab->hide();
    // "tallrik" is queued before the own-foods button that may ask for a name.
    dialoger.inmatningar.enqueue(QStringLiteral("tallrik"));
    fonster.formEgna->findChild<QAbstractButton*>("Button1")->click();
    bild(fonster.formEgna.get(), QStringLiteral("TFormEgna.png"));
    fonster.formEgna->hide();
    bild(fonster.formDabas.get(), QStringLiteral("TFormDabas.png"));
    fonster.formDabas->hide();
    // Both foods' info is shown, banana last, before the nutrient window is grabbed.
    program.naringsinfo().VisaLivsmedelsinfo(apple);
    program.naringsinfo().VisaLivsmedelsinfo(banan);
    bild(fonster.formVisaNv.get(), QStringLiteral("TFormVisaNv.png"));
    fonster.formVisaNv->hide();
    program.tabellunderhall().VisaAndraLivsmedel(banan);
    bild(fonster.formAndraNv.get(), QStringLiteral("TFormAndraNv.png"));
    fonster.formAndraNv->hide();
    // Row index 19 is made current in the top list before its picture.
    fonster.formToppen->findChild<QListWidget*>("ListBox1")->setCurrentRow(21 - 2);
    bild(fonster.formToppen.get(), QStringLiteral("TFormToppen.png"));
    fonster.formToppen->hide();
    // Apple's standard weights are shown, and the button that moves them across is clicked. Then
    // banana's weights are shown before the picture.
    emit form->visaStandardvikter(apple);
    fonster.form2->findChild<QAbstractButton*>("ButtonFlyttaHela")->click();
    emit form->visaStandardvikter(banan);
    bild(fonster.form2.get(), QStringLiteral("TForm2.png"));
    fonster.form2->hide();
    fonster.formEnhetsforslag->oppna(banan);
    bild(fonster.formEnhetsforslag.get(), QStringLiteral("TFormEnhetsforslag.png"));
    fonster.formEnhetsforslag->hide();
    fonster.formNvPer100g->oppna();
    bild(fonster.formNvPer100g.get(), QStringLiteral("TFormNvPer100g.png"));
    // The default run ends here with 0. Every picture has been saved into OUTDIR.
    return 0;
}
