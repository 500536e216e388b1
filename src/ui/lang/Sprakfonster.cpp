#include "Sprakfonster.h"

#include "Tillgangligafonster.h"
#include "lang/Sprakbyte.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFormLayout>
#include <QHash>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSqlQueryModel>
#include <QSqlRecord>
#include <QTableWidget>
#include <QTextEdit>
#include <QtCharts/QAbstractAxis>
#include <QtCharts/QAbstractSeries>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>

namespace {

// The texts and states as the window was made, by target, kept on the window the first time a
// switch changes them.
constexpr const char* URSPRUNG = "matlundSprakUrsprung";
// Which switch a window has taken (Sprakbyte::byten), so that a window made after a switch is
// found when it is first shown.
constexpr const char* BYTE = "matlundSprakByte";
// Whether a window shown before any switch has had its accessible names.
constexpr const char* NAMNGIVET = "matlundNamngivet";

QString nyckel(const TSprakpost& p)
{
    return p.mal + u'|' + QString::number(int(p.art)) + u'|' + QString::number(p.a) + u'|' + QString::number(p.b);
}

QObject* hitta(QObject* fran, const QString& namn)
{
    for (QObject* barn : fran->children()) {
        if (barn->objectName() == namn)
            return barn;
    }
    for (QObject* barn : fran->children()) {
        auto* w = qobject_cast<QWidget*>(barn);
        if (w && w->isWindow() && !qobject_cast<QMenu*>(w))
            continue; // another window: its controls are its own (a menu belongs to its window)
        if (QObject* o = hitta(barn, namn))
            return o;
    }
    return nullptr;
}

// Targets whose control carries the name another part of the program gives it, or that are the
// label of a form row ("etikett:" and the row's field).
const QHash<QString, QString>& alias()
{
    static const QHash<QString, QString> tabell{
        {QStringLiteral("TForm1/SpeedButton10"), QStringLiteral("SpeedButtonStaplar")},
        {QStringLiteral("TForm1/SpeedButton11"), QStringLiteral("SpeedButtonEnergicirklar")},
        {QStringLiteral("TForm1/Label2"), QStringLiteral("MemoHogerklick")},
        {QStringLiteral("TFormStatistik/Button2"), QStringLiteral("ButtonSkapa")},
        {QStringLiteral("TFormKokbok/Label2"), QStringLiteral("etikett:EditRubrik")},
        {QStringLiteral("TFormKokbok/Label4"), QStringLiteral("etikett:EditGrupp1")},
        {QStringLiteral("TFormKokbok/Button1"), QStringLiteral("ButtonNytt")},
        {QStringLiteral("TFormKokbok/LabelPort"), QStringLiteral("etikett:EditPort")},
        {QStringLiteral("TFormKokbok/LabelExtra1"), QStringLiteral("etikett:EditExtra1")},
        {QStringLiteral("TFormKokbok/Button2"), QStringLiteral("ButtonStor")},
        {QStringLiteral("TFormKokbok/Button6"), QStringLiteral("ButtonTaBortRad")},
        {QStringLiteral("TFormKokbok/buttontomrad"), QStringLiteral("ButtonTomRad")},
        {QStringLiteral("TFormKokbok/ButtonSkrivRecept"), QStringLiteral("ButtonSkrivRegister")},
        {QStringLiteral("TFormKokbok/Rubrik"), QStringLiteral("DBISAMDBGridRecept")},
        {QStringLiteral("TFormKokbok/Grupp1"), QStringLiteral("DBISAMDBGridRecept")},
        {QStringLiteral("TFormKokbok/Grupp2"), QStringLiteral("DBISAMDBGridRecept")},
        {QStringLiteral("TFormAktiv/Label1"), QStringLiteral("etikett:EditAge")},
        {QStringLiteral("TFormAktiv/Label2"), QStringLiteral("etikett:Editkg")},
        {QStringLiteral("TFormAktiv/Label3"), QStringLiteral("LabelBMR")},
        {QStringLiteral("TFormAktiv/Label4"), QStringLiteral("LabelTot")},
        {QStringLiteral("TFormAktiv/Label5"), QStringLiteral("etikett:EditMinKvar")},
        {QStringLiteral("TFormEgenNorm/Edit1"), QStringLiteral("LabelSumma")},
        {QStringLiteral("TFormEgenNorm/Button1"), QStringLiteral("ButtonOK")},
        {QStringLiteral("TFormEgenNorm/Button2"), QStringLiteral("ButtonAvbryt")},
        {QStringLiteral("TFormHarris/Edit1"), QStringLiteral("GroupBoxBehov")},
        {QStringLiteral("TFormHarris/Button1"), QStringLiteral("ButtonOK")},
        {QStringLiteral("TFormHarris/Button2"), QStringLiteral("ButtonAvbryt")},
        {QStringLiteral("TFormPerson/Edit1"), QStringLiteral("etikett:editage")},
        {QStringLiteral("TFormPerson/Edit3"), QStringLiteral("etikett:Editkg")},
        {QStringLiteral("TFormPerson/Edit4"), QStringLiteral("etikett:EditLangd")},
        {QStringLiteral("TFormPerson/Edit7"), QStringLiteral("LabelBMR")},
        {QStringLiteral("TFormToppen/Button1"), QStringLiteral("ButtonUtskrift")},
        {QStringLiteral("TFormTab/Kod"), QStringLiteral("DBISAMDBGrid1")},
        {QStringLiteral("TFormTab/Livsmedel"), QStringLiteral("DBISAMDBGrid1")},
        {QStringLiteral("TFormTab/Portionsstorlek"), QStringLiteral("DBISAMDBGrid1")},
        {QStringLiteral("TFormTab/Enhet"), QStringLiteral("DBISAMDBGrid1")},
        {QStringLiteral("TFormTab/Avfall"), QStringLiteral("DBISAMDBGrid1")},
        {QStringLiteral("TFormTab/Button2"), QStringLiteral("ButtonKopiera")},
        {QStringLiteral("TFormTab/Button3"), QStringLiteral("ButtonAlfasok")},
        {QStringLiteral("TFormTab/SpeedButton1"), QStringLiteral("SpeedButtonNummer")},
        {QStringLiteral("TFormTab/SpeedButton2"), QStringLiteral("SpeedButtonAlfa")},
        {QStringLiteral("TFormTab/Memo1"), QStringLiteral("LabelNotis")},
        {QStringLiteral("TFormFabrikant/SpeedButton1"), QStringLiteral("SpeedButtonNummer")},
        {QStringLiteral("TFormFabrikant/SpeedButton2"), QStringLiteral("SpeedButtonAlfa")},
        {QStringLiteral("TFormEgna/SpeedButton1"), QStringLiteral("SpeedButtonNummer")},
        {QStringLiteral("TFormEgna/SpeedButton2"), QStringLiteral("SpeedButtonAlfa")},
        {QStringLiteral("TFormEgna/ButtonSlutet"), QStringLiteral("ButtonSlut")},
        {QStringLiteral("TFormEgna/Memo1"), QStringLiteral("LabelNotis")},
        {QStringLiteral("TFormVisaNv/ChartEnergi"), QStringLiteral("PieSeries1")},
        {QStringLiteral("TFormVisaNv/ChartEnergi2"), QStringLiteral("PieSeries2")},
        {QStringLiteral("TFormVisaNv/CheckBoxLatsta"), QStringLiteral("CheckBoxLas")},
        {QStringLiteral("TFormVisaNv/CheckBoxVisaAllaNv"), QStringLiteral("CheckBoxAlla")},
        {QStringLiteral("TFormVisaNv/CheckBoxStayOnTop"), QStringLiteral("CheckBoxStang")},
        {QStringLiteral("TFormKolhkvot/Edit1"), QStringLiteral("etikett:Edit500")},
        {QStringLiteral("TFormKolhkvot/Edit2"), QStringLiteral("etikett:EditDygnsdos")},
        {QStringLiteral("TFormKolhkvot/Edit3"), QStringLiteral("etikett:Editkolhkvot")},
        {QStringLiteral("TFormNvPer100g/Labelkg"), QStringLiteral("etikett:EditGram")},
        {QStringLiteral("TFormNvPer100g/Label1"), QStringLiteral("etikett:EditKorrigeradVikt")},
        {QStringLiteral("TFormNvPer100g/Button1"), QStringLiteral("ButtonUtskrift")},
        {QStringLiteral("TFormNorm/Nr"), QStringLiteral("DBISAMDBGridNorm")},
        {QStringLiteral("TFormNorm/Norm"), QStringLiteral("DBISAMDBGridNorm")},
        {QStringLiteral("TFormReceptTab/Rubrik"), QStringLiteral("DBGridRecept")},
        {QStringLiteral("TFormReceptTab/Grupp1"), QStringLiteral("DBGridRecept")},
        {QStringLiteral("TFormReceptTab/Grupp2"), QStringLiteral("DBGridRecept")},
        {QStringLiteral("TFormReceptTab2/Rubrik"), QStringLiteral("DBGridRecept")},
        {QStringLiteral("TFormReceptTab2/Grupp1"), QStringLiteral("DBGridRecept")},
        {QStringLiteral("TFormReceptTab2/Grupp2"), QStringLiteral("DBGridRecept")},
        {QStringLiteral("TFormReceptTabStor/Rubrik"), QStringLiteral("DBISAMDBGridRecept")},
        {QStringLiteral("TFormReceptTabStor/Grupp1"), QStringLiteral("DBISAMDBGridRecept")},
        {QStringLiteral("TFormReceptTabStor/Grupp2"), QStringLiteral("DBISAMDBGridRecept")},
        {QStringLiteral("TFormRecept/LabelRubrik"), QStringLiteral("etikett:EditRubrik")},
        {QStringLiteral("TFormRecept/LabelGrupp1"), QStringLiteral("etikett:EditGrupp1")},
        {QStringLiteral("TFormRecept/LabelGrupp2"), QStringLiteral("etikett:EditGrupp2")},
        {QStringLiteral("TFormRecept/LabelPort"), QStringLiteral("etikett:EditPort")},
        {QStringLiteral("TFormRecept/LabelExtra1"), QStringLiteral("etikett:EditExtra1")},
        {QStringLiteral("TFormRecept/LabelExtra2"), QStringLiteral("etikett:EditExtra2")},
    };
    return tabell;
}

// The label of the form row whose field is the control (or a layout holding it).
QWidget* radetikett(QWidget& fonster, QWidget* falt)
{
    for (QFormLayout* form : fonster.findChildren<QFormLayout*>()) {
        for (int r = 0; r < form->rowCount(); ++r) {
            QLayoutItem* f = form->itemAt(r, QFormLayout::FieldRole);
            QLayoutItem* e = form->itemAt(r, QFormLayout::LabelRole);
            if (!f || !e || !e->widget())
                continue;
            if (f->widget() == falt || (f->layout() && f->layout()->indexOf(falt) >= 0))
                return e->widget();
        }
    }
    return nullptr;
}

// The column of a table grid that shows a field: by the model's record, or by the title the grid
// was made with (kept on the grid the first time, as a switch changes the title).
int kolumn(QAbstractItemView* vy, const QString& falt)
{
    if (!vy || !vy->model())
        return -1;
    const QByteArray egenskap = "matlundKolumn_" + falt.toUtf8();
    if (const QVariant v = vy->property(egenskap.constData()); v.isValid())
        return v.toInt();
    int k = -1;
    if (auto* sql = qobject_cast<QSqlQueryModel*>(vy->model())) {
        const QSqlRecord post = sql->record();
        k = post.indexOf(falt);
        // A field named with its unit ("Avfall _%_") is found by its first word too.
        for (int c = 0; k < 0 && c < post.count(); ++c)
            if (post.fieldName(c).startsWith(falt + u' '))
                k = c;
    }
    for (int c = 0; k < 0 && c < vy->model()->columnCount(); ++c)
        if (vy->model()->headerData(c, Qt::Horizontal).toString() == falt)
            k = c;
    if (k >= 0)
        vy->setProperty(egenskap.constData(), k);
    return k;
}

QList<QAbstractButton*> radioknappar(QObject* grupp)
{
    if (auto* g = qobject_cast<QButtonGroup*>(grupp))
        return g->buttons();
    QList<QAbstractButton*> knappar;
    for (QRadioButton* r : grupp->findChildren<QRadioButton*>())
        knappar.append(r);
    return knappar;
}

QChart* diagram(QObject* o)
{
    if (auto* v = qobject_cast<QChartView*>(o))
        return v->chart();
    return qobject_cast<QChart*>(o);
}

// The line under a chart: the title of its bottom axis.
QAbstractAxis* nedreAxel(QObject* o)
{
    QChart* d = diagram(o);
    if (!d)
        return nullptr;
    for (QAbstractAxis* x : d->axes(Qt::Horizontal))
        if (x->alignment() == Qt::AlignBottom)
            return x;
    return nullptr;
}

// The grid cell [c, r] of a heading: a header section where the grid shows its header for it,
// otherwise the fixed cell itself.
struct Cell {
    QAbstractItemView* vy = nullptr;
    QTableWidget* tabell = nullptr;
    Qt::Orientation riktning = Qt::Horizontal;
    int sektion = -1; // -1: the cell itself
};

Cell cell(QObject* o, int c, int r)
{
    Cell cl;
    cl.vy = qobject_cast<QAbstractItemView*>(o);
    cl.tabell = qobject_cast<QTableWidget*>(o);
    if (!cl.vy || !cl.vy->model())
        return cl;
    auto* tabellvy = qobject_cast<QTableView*>(o);
    const bool vagrat = !tabellvy || tabellvy->horizontalHeader()->isVisibleTo(tabellvy) ||
                        !cl.tabell || cl.tabell->rowCount() <= r;
    const bool lodrat = tabellvy && tabellvy->verticalHeader()->isVisibleTo(tabellvy);
    if (r == 0 && vagrat) {
        cl.riktning = Qt::Horizontal;
        cl.sektion = c;
    } else if (c == 0 && r > 0 && lodrat) {
        cl.riktning = Qt::Vertical;
        cl.sektion = r - 1;
    }
    return cl;
}

QVariant las(QObject* o, const TSprakpost& p)
{
    switch (p.art) {
    case Malart::Rubrik:
        return static_cast<QWidget*>(o)->windowTitle();
    case Malart::Synlig:
        if (auto* a = qobject_cast<QAction*>(o))
            return a->isVisible();
        if (auto* m = qobject_cast<QMenu*>(o))
            return m->menuAction()->isVisible();
        if (auto* w = qobject_cast<QWidget*>(o))
            return !w->isHidden();
        return {};
    case Malart::Kryss:
        return {};
    case Malart::Titel:
        if (QChart* d = diagram(o))
            return d->title();
        return {};
    case Malart::Fot:
        if (QAbstractAxis* x = nedreAxel(o))
            return x->titleText();
        return {};
    case Malart::Serie:
        if (QChart* d = diagram(o); d && p.a < d->series().size())
            return d->series().at(p.a)->name();
        return {};
    case Malart::Post: {
        if (auto* c = qobject_cast<QComboBox*>(o))
            return p.a < c->count() ? QVariant(c->itemText(p.a)) : QVariant();
        if (auto* l = qobject_cast<QListWidget*>(o))
            return p.a < l->count() ? QVariant(l->item(p.a)->text()) : QVariant();
        const auto knappar = radioknappar(o);
        return p.a < knappar.size() ? QVariant(knappar[p.a]->text()) : QVariant();
    }
    case Malart::Cell: {
        const Cell cl = cell(o, p.a, p.b);
        if (!cl.vy || !cl.vy->model())
            return {};
        if (cl.sektion >= 0)
            return cl.vy->model()->headerData(cl.sektion, cl.riktning, Qt::DisplayRole).toString();
        if (!cl.tabell || p.b >= cl.tabell->rowCount() || p.a >= cl.tabell->columnCount())
            return {};
        return cl.tabell->item(p.b, p.a) ? cl.tabell->item(p.b, p.a)->text() : QString();
    }
    case Malart::Kolumn: {
        auto* vy = qobject_cast<QAbstractItemView*>(o);
        const int k = kolumn(vy, p.mal);
        if (k < 0)
            return {};
        return vy->model()->headerData(k, Qt::Horizontal).toString();
    }
    case Malart::Text:
        if (auto* a = qobject_cast<QAction*>(o))
            return a->text();
        if (auto* m = qobject_cast<QMenu*>(o))
            return m->title();
        if (auto* b = qobject_cast<QAbstractButton*>(o))
            return b->text();
        if (auto* l = qobject_cast<QLabel*>(o))
            return l->text();
        if (auto* g = qobject_cast<QGroupBox*>(o))
            return g->title();
        if (auto* e = qobject_cast<QLineEdit*>(o))
            return e->text();
        if (auto* t = qobject_cast<QPlainTextEdit*>(o))
            return t->toPlainText();
        if (auto* t = qobject_cast<QTextEdit*>(o))
            return t->toPlainText();
        return o->property("text");
    }
    return {};
}

void skriv(QObject* o, const TSprakpost& p, const QVariant& varde)
{
    const QString text = varde.toString();
    switch (p.art) {
    case Malart::Rubrik:
        static_cast<QWidget*>(o)->setWindowTitle(text);
        return;
    case Malart::Synlig:
        if (auto* a = qobject_cast<QAction*>(o))
            a->setVisible(varde.toBool());
        else if (auto* m = qobject_cast<QMenu*>(o))
            m->menuAction()->setVisible(varde.toBool());
        else if (auto* w = qobject_cast<QWidget*>(o))
            w->setVisible(varde.toBool());
        return;
    case Malart::Kryss:
        // A change of the box runs its click handling, as a user's click does.
        if (auto* k = qobject_cast<QAbstractButton*>(o); k && k->isChecked() != varde.toBool())
            k->click();
        return;
    case Malart::Titel:
        if (QChart* d = diagram(o))
            d->setTitle(text);
        return;
    case Malart::Fot:
        if (QAbstractAxis* x = nedreAxel(o))
            x->setTitleText(text);
        return;
    case Malart::Serie:
        if (QChart* d = diagram(o); d && p.a < d->series().size())
            d->series().at(p.a)->setName(text);
        return;
    case Malart::Post: {
        if (auto* c = qobject_cast<QComboBox*>(o)) {
            if (p.a < c->count())
                c->setItemText(p.a, text);
        } else if (auto* l = qobject_cast<QListWidget*>(o)) {
            if (p.a < l->count())
                l->item(p.a)->setText(text);
        } else if (const auto knappar = radioknappar(o); p.a < knappar.size()) {
            knappar[p.a]->setText(text);
        }
        return;
    }
    case Malart::Cell: {
        const Cell cl = cell(o, p.a, p.b);
        if (!cl.vy || !cl.vy->model())
            return;
        if (cl.sektion >= 0) {
            if (cl.tabell) {
                auto* rubrik = cl.riktning == Qt::Horizontal ? cl.tabell->horizontalHeaderItem(cl.sektion)
                                                             : cl.tabell->verticalHeaderItem(cl.sektion);
                if (rubrik)
                    rubrik->setText(text);
                else if (cl.riktning == Qt::Horizontal)
                    cl.tabell->setHorizontalHeaderItem(cl.sektion, new QTableWidgetItem(text));
                else
                    cl.tabell->setVerticalHeaderItem(cl.sektion, new QTableWidgetItem(text));
            } else {
                cl.vy->model()->setHeaderData(cl.sektion, cl.riktning, text);
            }
        } else if (cl.tabell && p.b < cl.tabell->rowCount() && p.a < cl.tabell->columnCount()) {
            if (auto* item = cl.tabell->item(p.b, p.a))
                item->setText(text);
            else
                cl.tabell->setItem(p.b, p.a, new QTableWidgetItem(text));
        }
        return;
    }
    case Malart::Kolumn: {
        auto* vy = qobject_cast<QAbstractItemView*>(o);
        const int k = kolumn(vy, p.mal);
        if (k < 0)
            return;
        if (auto* tabell = qobject_cast<QTableWidget*>(o); tabell && tabell->horizontalHeaderItem(k))
            tabell->horizontalHeaderItem(k)->setText(text);
        else
            vy->model()->setHeaderData(k, Qt::Horizontal, text);
        return;
    }
    case Malart::Text:
        if (auto* a = qobject_cast<QAction*>(o))
            a->setText(text);
        else if (auto* m = qobject_cast<QMenu*>(o))
            m->setTitle(text);
        else if (auto* b = qobject_cast<QAbstractButton*>(o))
            b->setText(text);
        else if (auto* l = qobject_cast<QLabel*>(o))
            l->setText(text);
        else if (auto* g = qobject_cast<QGroupBox*>(o))
            g->setTitle(text);
        else if (auto* e = qobject_cast<QLineEdit*>(o))
            e->setText(text);
        else if (auto* t = qobject_cast<QPlainTextEdit*>(o))
            t->setPlainText(text);
        else if (auto* t = qobject_cast<QTextEdit*>(o))
            t->setPlainText(text);
        else if (o->property("text").isValid()) {
            o->setProperty("text", text);
            if (auto* w = qobject_cast<QWidget*>(o->parent()))
                w->update();
        }
        return;
    }
}

TSprakpost franNyckel(const QString& k)
{
    const QStringList d = k.split(u'|');
    return {{}, d.value(0), Malart(d.value(1).toInt()), d.value(2).toInt(), d.value(3).toInt(), {}};
}

} // namespace

QObject* HittaSprakmal(QWidget& fonster, const TSprakpost& post)
{
    if (post.mal.isEmpty())
        return &fonster;
    const QString namn = alias().value(fonster.objectName() + u'/' + post.mal, post.mal);
    if (namn.startsWith(u"etikett:")) {
        auto* falt = qobject_cast<QWidget*>(hitta(&fonster, namn.mid(8)));
        return falt ? radetikett(fonster, falt) : nullptr;
    }
    return hitta(&fonster, namn);
}

bool SprakmalFinns(QWidget& fonster, const TSprakpost& post)
{
    QObject* o = HittaSprakmal(fonster, post);
    if (!o)
        return false;
    if (post.art == Malart::Kryss)
        return qobject_cast<QCheckBox*>(o) != nullptr;
    return las(o, post).isValid();
}

QString SprakmalText(QWidget& fonster, const TSprakpost& post)
{
    QObject* o = HittaSprakmal(fonster, post);
    return o ? las(o, post).toString() : QString();
}

void TillampaSprak(QWidget& fonster, const Sprakbyte& sprak)
{
    QVariantMap ursprung = fonster.property(URSPRUNG).toMap();
    // Back to the texts the window was made with.
    for (auto it = ursprung.cbegin(); it != ursprung.cend(); ++it) {
        const TSprakpost p = franNyckel(it.key());
        if (QObject* o = HittaSprakmal(fonster, p))
            skriv(o, p, it.value());
    }
    const QString namn = fonster.objectName();
    for (const TSprakpost& p : sprak.poster()) {
        // An empty text leaves the target as it is (a search field, a computed total).
        if (p.fonster != namn || (p.art == Malart::Text && p.text.isEmpty()))
            continue;
        QObject* o = HittaSprakmal(fonster, p);
        if (!o)
            continue;
        const QString k = nyckel(p);
        if (p.art != Malart::Kryss && !ursprung.contains(k)) {
            const QVariant fore = las(o, p);
            if (!fore.isValid())
                continue;
            ursprung.insert(k, fore);
        }
        skriv(o, p, p.art == Malart::Synlig || p.art == Malart::Kryss ? QVariant(p.text == u"1") : QVariant(p.text));
    }
    fonster.setProperty(URSPRUNG, ursprung);
    fonster.setProperty(BYTE, sprak.byten());
    SattTillgangligaNamn(fonster, sprak.sprak());
    SattMnemonics(fonster);
}

void TillampaSprakAllaFonster(const Sprakbyte& sprak)
{
    for (QWidget* w : QApplication::allWidgets()) {
        if (w->isWindow() && !w->objectName().isEmpty())
            TillampaSprak(*w, sprak);
    }
}

namespace {

// Gives a window shown for the first time since the last switch the current language.
class Sprakvakt : public QObject {
public:
    Sprakvakt(QObject& agare, const Sprakbyte& sprak) : QObject(&agare), m_sprak(sprak) {}

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override
    {
        if (handelse->type() == QEvent::Show) {
            auto* w = qobject_cast<QWidget*>(objekt);
            if (!w || !w->isWindow() || w->objectName().isEmpty())
                return false;
            if (w->property(BYTE).toInt() != m_sprak.byten())
                TillampaSprak(*w, m_sprak);
            else if (!w->property(NAMNGIVET).toBool()) {
                SattTillgangligaNamn(*w, m_sprak.sprak());
                SattMnemonics(*w);
            }
            w->setProperty(NAMNGIVET, true);
        }
        return false;
    }

private:
    const Sprakbyte& m_sprak;
};

} // namespace

void KopplaSprak(QObject& agare, const Sprakbyte& sprak)
{
    QObject::connect(&sprak, &Sprakbyte::bytt, &agare, [&sprak] { TillampaSprakAllaFonster(sprak); });
    QCoreApplication::instance()->installEventFilter(new Sprakvakt(agare, sprak));
}
