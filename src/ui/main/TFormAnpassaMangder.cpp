#include "TFormAnpassaMangder.h"

#include "calc/Anpassningstabell.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QSplitter>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int INGEN_GRANS = 0; // a percentage spin box at 0 sets no bound

QTableWidget* tabell(const QString& namn, QWidget* forälder)
{
    auto* t = new QTableWidget(forälder);
    t->setObjectName(namn);
    t->verticalHeader()->hide();
    t->setSelectionMode(QAbstractItemView::NoSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    t->horizontalHeader()->setStretchLastSection(true);
    return t;
}

QTableWidgetItem* text(const QString& s)
{
    auto* item = new QTableWidgetItem(s);
    item->setFlags(Qt::ItemIsEnabled);
    item->setToolTip(s);
    return item;
}

QSpinBox* procentruta(int varde, bool ingenGrans, QWidget* forälder)
{
    auto* ruta = new QSpinBox(forälder);
    ruta->setRange(0, 1000);
    ruta->setSuffix(QStringLiteral(" %"));
    if (ingenGrans)
        ruta->setSpecialValueText(QStringLiteral("–"));
    ruta->setValue(varde);
    return ruta;
}

QCheckBox* kryss(bool pa, QWidget* forälder)
{
    auto* ruta = new QCheckBox(forälder);
    ruta->setChecked(pa);
    return ruta;
}

// Long food names are cut with "…" (the full name is the cell's tip) so that the columns beside them stay in view.
void begransaBredd(QTableWidget* t)
{
    t->resizeColumnsToContents();
    for (int k = 0; k < t->columnCount(); ++k)
        t->setColumnWidth(k, std::min(t->columnWidth(k), 260));
    t->setWordWrap(false);
    t->setTextElideMode(Qt::ElideRight);
}

void fyllTabell(QTableWidget* t, const QStringList& kolumner, const QVector<QStringList>& rader)
{
    t->clear();
    t->setColumnCount(int(kolumner.size()));
    t->setHorizontalHeaderLabels(kolumner);
    t->setRowCount(int(rader.size()));
    for (int r = 0; r < rader.size(); ++r)
        for (int k = 0; k < rader[r].size(); ++k)
            t->setItem(r, k, text(rader[r][k]));
    begransaBredd(t);
}

} // namespace

TFormAnpassaMangder::TFormAnpassaMangder(Program& program, QWidget* parent) : QDialog(parent), m_program(program)
{
    setObjectName(QStringLiteral("FormAnpassaMangder"));
    const TAnpassningstexter& t = Anpassningstexter(program.AktuelltSprak);
    setWindowTitle(t.rubrik.chopped(1));
    auto* lager = new QVBoxLayout(this);

    auto* omfang = new QHBoxLayout;
    omfang->addWidget(new QLabel(t.omfang + u':', this));
    m_omfangsknappar = new QButtonGroup(this);
    int id = 0;
    for (const auto& [namn, rubrik] : {std::pair{QStringLiteral("RadioMaltid"), t.maltid},
                                       std::pair{QStringLiteral("RadioDag"), t.dag},
                                       std::pair{QStringLiteral("RadioAllaDagar"), t.allaDagar}}) {
        auto* knapp = new QRadioButton(rubrik, this);
        knapp->setObjectName(namn);
        m_omfangsknappar->addButton(knapp, id++);
        omfang->addWidget(knapp);
    }
    omfang->addStretch();
    lager->addLayout(omfang);

    auto* delning = new QSplitter(Qt::Vertical, this);
    auto* val = new QSplitter(Qt::Horizontal, delning);
    auto* radgrupp = new QGroupBox(t.raderRubrik, val);
    (new QVBoxLayout(radgrupp))->addWidget(m_radtabell = tabell(QStringLiteral("GridRader"), radgrupp));
    auto* malgrupp = new QGroupBox(t.malRubrik, val);
    (new QVBoxLayout(malgrupp))->addWidget(m_maltabell = tabell(QStringLiteral("GridMal"), malgrupp));
    auto* resultat = new QSplitter(Qt::Horizontal, delning);
    auto* andringsgrupp = new QGroupBox(t.andringarRubrik, resultat);
    (new QVBoxLayout(andringsgrupp))->addWidget(m_andringar = tabell(QStringLiteral("GridAndringar"), andringsgrupp));
    auto* utfallsgrupp = new QGroupBox(t.utfallRubrik, resultat);
    (new QVBoxLayout(utfallsgrupp))->addWidget(m_utfall = tabell(QStringLiteral("GridUtfall"), utfallsgrupp));
    m_maltabell->horizontalHeader()->setStretchLastSection(false);
    // The foods and their changes need the room; the targets' columns are short.
    for (QSplitter* sida : {val, resultat})
        sida->setSizes({640, 500});
    lager->addWidget(delning, 1);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("LabelStatus"));
    m_status->setWordWrap(true);
    lager->addWidget(m_status);

    auto* knappar = new QDialogButtonBox(this);
    auto* beraknaKnapp = knappar->addButton(t.berakna, QDialogButtonBox::ActionRole);
    beraknaKnapp->setObjectName(QStringLiteral("ButtonBerakna"));
    m_anvand = knappar->addButton(t.anvand, QDialogButtonBox::AcceptRole);
    m_anvand->setObjectName(QStringLiteral("ButtonAnvand"));
    knappar->addButton(t.avbryt, QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("ButtonAvbryt"));
    lager->addWidget(knappar);
    resize(1180, 760);

    connect(m_omfangsknappar, &QButtonGroup::idClicked, this, [this](int id) { oppna(Anpassningsomfang(id)); });
    connect(beraknaKnapp, &QPushButton::clicked, this, &TFormAnpassaMangder::berakna);
    connect(knappar, &QDialogButtonBox::accepted, this, &TFormAnpassaMangder::anvand);
    connect(knappar, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void TFormAnpassaMangder::oppna(Anpassningsomfang omfang)
{
    m_omfang = omfang;
    m_omfangsknappar->button(int(omfang))->setChecked(true);
    m_rader = m_program.mangdanpassning().Standardrader(omfang);
    fyllRader();
    fyllMal();
    berakna();
}

void TFormAnpassaMangder::fyllRader()
{
    const TAnpassningstexter& t = Anpassningstexter(m_program.AktuelltSprak);
    m_radtabell->clear();
    m_radtabell->setColumnCount(7);
    m_radtabell->setHorizontalHeaderLabels(
        {t.kolumnLast, t.kolumnDag, t.kolumnMaltid, t.kolumnLivsmedel, t.kolumnMin, t.kolumnMax, t.kolumnHelaEnheter});
    m_radtabell->setRowCount(int(m_rader.size()));
    for (int i = 0; i < m_rader.size(); ++i) {
        const TRadfrihet& f = m_rader[i];
        const TMaltidRad& rad = m_program.berakning.Rad(f.dag, f.maltid, f.rad);
        auto* last = kryss(f.last, m_radtabell);
        connect(last, &QCheckBox::toggled, this, &TFormAnpassaMangder::inaktueltResultat);
        m_radtabell->setCellWidget(i, 0, last);
        m_radtabell->setItem(i, 1, text(QString::number(f.dag + 1)));
        m_radtabell->setItem(i, 2, text(m_program.texter.Maltidsnamn[f.maltid]));
        m_radtabell->setItem(i, 3, text(rad.Namn.text()));
        m_radtabell->item(i, 3)->setToolTip(rad.Namn.text());
        for (int k = 4; k <= 5; ++k) {
            auto* ruta = procentruta(int(k == 4 ? f.minProcent : f.maxProcent), false, m_radtabell);
            connect(ruta, &QSpinBox::valueChanged, this, &TFormAnpassaMangder::inaktueltResultat);
            m_radtabell->setCellWidget(i, k, ruta);
        }
        // Whole units only where the row has a household unit: grams have no pieces.
        auto* hela = kryss(f.helaEnheter, m_radtabell);
        hela->setEnabled(ArHushallsenhet(rad));
        hela->setText(hela->isEnabled() ? rad.Enhet.text() : QString());
        connect(hela, &QCheckBox::toggled, this, &TFormAnpassaMangder::inaktueltResultat);
        m_radtabell->setCellWidget(i, 6, hela);
    }
    begransaBredd(m_radtabell);
}

void TFormAnpassaMangder::fyllMal()
{
    const TAnpassningstexter& t = Anpassningstexter(m_program.AktuelltSprak);
    const QVector<TAnpassningsmal> standard = m_program.mangdanpassning().Standardmal();
    // Every nutrient with a requirement is offered; the defaults are ticked.
    QVector<TAnpassningsmal> alla;
    QVector<bool> valda;
    for (int k = 0; k < ANTAL_NV; ++k) {
        if (k == NV_ENERGI_KJ || m_program.AktivNorm.Varden[k] <= INGET_KRAV)
            continue;
        auto it = std::find_if(standard.begin(), standard.end(), [k](const TAnpassningsmal& m) { return m.nv == k; });
        alla.append(it != standard.end() ? *it
                    : ArOvreGrans(k)     ? TAnpassningsmal{k, 0.0, 1.0}
                                         : TAnpassningsmal{k, 1.0, std::numeric_limits<double>::infinity()});
        valda.append(it != standard.end());
    }
    m_maltabell->clear();
    m_maltabell->setColumnCount(4);
    m_maltabell->setHorizontalHeaderLabels({QString(), t.kolumnNaring, t.kolumnMin, t.kolumnMax});
    m_maltabell->setRowCount(int(alla.size()));
    for (int i = 0; i < alla.size(); ++i) {
        const TAnpassningsmal& m = alla[i];
        auto* pa = kryss(valda[i], m_maltabell);
        connect(pa, &QCheckBox::toggled, this, &TFormAnpassaMangder::inaktueltResultat);
        m_maltabell->setCellWidget(i, 0, pa);
        auto* namn = text(m_program.NvKatalog.Namn(m.nv));
        namn->setData(Qt::UserRole, m.nv);
        m_maltabell->setItem(i, 1, namn);
        auto* min = procentruta(int(std::lround(m.minAndel * 100)), true, m_maltabell);
        auto* max = procentruta(std::isfinite(m.maxAndel) ? int(std::lround(m.maxAndel * 100)) : INGEN_GRANS, true,
                                m_maltabell);
        for (QSpinBox* ruta : {min, max})
            connect(ruta, &QSpinBox::valueChanged, this, &TFormAnpassaMangder::inaktueltResultat);
        m_maltabell->setCellWidget(i, 2, min);
        m_maltabell->setCellWidget(i, 3, max);
    }
    m_maltabell->resizeColumnsToContents();
}

TAnpassningsval TFormAnpassaMangder::val() const
{
    TAnpassningsval v{m_omfang, m_rader, {}};
    for (int i = 0; i < v.rader.size(); ++i) {
        TRadfrihet& f = v.rader[i];
        f.last = static_cast<QCheckBox*>(m_radtabell->cellWidget(i, 0))->isChecked();
        f.minProcent = float(static_cast<QSpinBox*>(m_radtabell->cellWidget(i, 4))->value());
        f.maxProcent = float(static_cast<QSpinBox*>(m_radtabell->cellWidget(i, 5))->value());
        auto* hela = static_cast<QCheckBox*>(m_radtabell->cellWidget(i, 6));
        f.helaEnheter = hela->isEnabled() && hela->isChecked();
    }
    for (int i = 0; i < m_maltabell->rowCount(); ++i) {
        if (!static_cast<QCheckBox*>(m_maltabell->cellWidget(i, 0))->isChecked())
            continue;
        const int min = static_cast<QSpinBox*>(m_maltabell->cellWidget(i, 2))->value();
        const int max = static_cast<QSpinBox*>(m_maltabell->cellWidget(i, 3))->value();
        v.mal.append({m_maltabell->item(i, 1)->data(Qt::UserRole).toInt(), min / 100.0,
                      max == INGEN_GRANS ? std::numeric_limits<double>::infinity() : max / 100.0});
    }
    return v;
}

void TFormAnpassaMangder::berakna()
{
    m_resultat = m_program.mangdanpassning().Berakna(val());
    visaResultat();
}

void TFormAnpassaMangder::visaResultat()
{
    const TAnpassningstexter& t = Anpassningstexter(m_program.AktuelltSprak);
    const TAnpassningstabell tabell =
        Anpassningstabell(m_resultat, m_program.NvKatalog, t, m_program.texter.Maltidsnamn);
    fyllTabell(m_andringar, tabell.radKolumner, tabell.rader);
    fyllTabell(m_utfall, tabell.malKolumner, tabell.mal);
    QString status;
    if (!m_resultat.ok)
        status = m_resultat.fel == Anpassningsfel::IngenMaltidsandel ? t.ingenMaltidsandel : t.losarfel;
    else if (m_rader.isEmpty())
        status = t.ingaRader;
    else if (m_resultat.allaUppfyllda())
        status = m_resultat.andringar.isEmpty() ? t.ingaAndringar : t.allaNas;
    else
        status = tabell.ejUppfyllda.join(u'\n');
    m_status->setText(status);
    // Red where a target is not met: the list says by how much.
    m_status->setStyleSheet(m_resultat.ok && !m_resultat.allaUppfyllda() ? QStringLiteral("color: #a00000")
                                                                         : QString());
    m_anvand->setEnabled(m_resultat.ok && !m_resultat.andringar.isEmpty());
}

void TFormAnpassaMangder::inaktueltResultat()
{
    // A preview of other choices than those shown must not be applied.
    m_anvand->setEnabled(false);
    m_status->setStyleSheet(QString());
    m_status->setText(QString());
    m_andringar->setRowCount(0);
    m_utfall->setRowCount(0);
}

void TFormAnpassaMangder::anvand()
{
    if (!m_resultat.ok || m_resultat.andringar.isEmpty())
        return;
    m_program.mangdanpassning().Anvand(m_resultat);
    accept();
}
