#include "Sidofonster.h"

#include "ui/widgets/Stapeldiagram.h"
#include "calc/Omrakna.h"

#include <QHeaderView>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

TFormsiffror::TFormsiffror(Program& program, QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormsiffror"));
    setWindowTitle(QStringLiteral("Näringen i siffror"));
    auto* anvisning = new QLabel(QStringLiteral("Klicka på en rad i måltiden för att se radens näring."), this);
    anvisning->setObjectName(QStringLiteral("LabelSiffror"));
    anvisning->setContentsMargins(6, 4, 6, 4);
    m_grid = new QTableWidget(100, 6, this);
    m_grid->setObjectName(QStringLiteral("StringGrid1"));
    m_grid->horizontalHeader()->hide();
    m_grid->verticalHeader()->hide();
    m_grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_grid->verticalHeader()->setDefaultSectionSize(20);
    const int bredder[6] = {70, 214, 70, 70, 70, 70};
    for (int k = 0; k < 6; ++k)
        m_grid->setColumnWidth(k, k == 0 ? 110 : bredder[k]);
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        for (int k = 0; k < 6; ++k) {
            auto* cell = new QTableWidgetItem;
            cell->setTextAlignment(k >= 2 ? Qt::AlignRight | Qt::AlignVCenter : Qt::AlignLeft | Qt::AlignVCenter);
            if (r == 0) {
                QFont f = cell->font();
                f.setBold(true);
                cell->setFont(f);
            }
            m_grid->setItem(r, k, cell);
        }
    }
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(anvisning);
    layout->addWidget(m_grid);
    resize(640, 520);
}

void TFormsiffror::uppdatera()
{
    const QList<QStringList> tabell = Siffertabell(m_program.resultat());
    for (int r = 0; r < m_grid->rowCount(); ++r) {
        for (int k = 0; k < 6; ++k)
            m_grid->item(r, k)->setText(r < tabell.size() ? tabell.at(r).value(k) : QString());
    }
}

TFormSalt::TFormSalt(Program& program, QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormSalt"));
    setWindowTitle(QStringLiteral("Salt (NaCl) i förhållande till behovet"));
    // The fixed scale: too little, advised, upper limit, too much; for women and for men.
    auto falt = [this](const QString& text, const char* farg, const char* namn = nullptr) {
        auto* f = new QLineEdit(text, this);
        if (namn)
            f->setObjectName(QLatin1String(namn));
        f->setReadOnly(true);
        f->setFocusPolicy(Qt::NoFocus);
        f->setStyleSheet(QStringLiteral("background: %1; color: black;").arg(QLatin1String(farg)));
        return f;
    };
    auto* skala = new QGridLayout;
    auto etikett = [this](const QString& text, const char* namn) {
        auto* l = new QLabel(text, this);
        l->setObjectName(QLatin1String(namn));
        return l;
    };
    skala->addWidget(etikett(QStringLiteral("Kvinna"), "Label1"), 0, 0);
    skala->addWidget(falt(QStringLiteral("     < 4 g  För lite"), "#ff6b6b", "Edit3"), 0, 1);
    skala->addWidget(falt(QStringLiteral("       5 - 7 g"), "#7ddc7d"), 0, 2);
    skala->addWidget(falt(QStringLiteral("  8 g"), "#ffe66b"), 0, 3);
    skala->addWidget(falt(QStringLiteral("              > 8 gram   För mycket"), "#ff6b6b", "Edit4"), 0, 4);
    skala->addWidget(etikett(QStringLiteral("Man"), "Label2"), 1, 0);
    skala->addWidget(falt(QStringLiteral("        < 4 g För lite"), "#ff6b6b", "Edit5"), 1, 1);
    skala->addWidget(falt(QStringLiteral("  5 - 6 g"), "#7ddc7d"), 1, 2);
    skala->addWidget(falt(QStringLiteral("  7 g"), "#ffe66b"), 1, 3);
    skala->addWidget(falt(QStringLiteral("                     > 7 gram   För mycket"), "#ff6b6b", "EditObesitas"), 1, 4);
    skala->addWidget(etikett(QStringLiteral("Du"), "Label3"), 2, 0);
    m_stapel = new QProgressBar(this);
    m_stapel->setObjectName(QStringLiteral("ProgressBar1"));
    m_stapel->setRange(0, 20);
    m_stapel->setFormat(QStringLiteral("%v g"));
    skala->addWidget(m_stapel, 2, 1, 1, 4);
    m_memo = new QLabel(QStringLiteral("Kvinnor bör äta högst 6 gram salt per dag och män högst 7 gram.\n"
                                       "En ytterligare sänkning till 5-6 gram salt per dag är önskvärd."),
                        this);
    m_memo->setObjectName(QStringLiteral("Memo1"));
    m_memo->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(skala);
    layout->addWidget(m_memo);
    resize(640, 200);
}

void TFormSalt::uppdatera()
{
    const double salt = SaltGramVisning(m_program.resultat());
    m_stapel->setValue(std::isfinite(salt) ? int(std::lround(std::clamp(salt, 0.0, 20.0))) : 0);
    m_memo->setText(Salttext(m_program.resultat()));
}

TFormEnergiCirkel::TFormEnergiCirkel(Program& program, QWidget* parent)
    : Resultatfonster(program, parent, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    setObjectName(QStringLiteral("TFormEnergiCirkel"));
    setWindowTitle(QStringLiteral("Energifördelning"));
    m_cirkel = new Energicirkel(QStringLiteral("ChartCirkel"), QStringLiteral("Energifördelning för valt livsmedel"), this);
    m_cirkel->chart()->setTitleBrush(palette().windowText());
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_cirkel);
    resize(340, 320);
}

void TFormEnergiCirkel::uppdatera()
{
    if (!m_program.visningslage.energicirkelOppen)
        return;
    const TBerakning& b = m_program.berakning;
    const int r = b.AktuellRad;
    if (r < 1 || r > SISTA_RAD) {
        m_cirkel->visa({});
        return;
    }
    const TMaltidRad& rad = b.Rad(b.AktuellDag, b.AktuellMaltid, r);
    m_cirkel->sattTitel(rad.ArTom() ? QString() : rad.Namn.text());
    const TRadEnergi e = RadEnergifordelning(rad.Naring, m_program.installningar.Alkoholfaktor);
    m_cirkel->visa(rad.ArTom() ? QList<TCirkelbit>{} : Cirkel(e.Protein, e.Fett, e.Kolhydrat, e.Alkohol));
}
