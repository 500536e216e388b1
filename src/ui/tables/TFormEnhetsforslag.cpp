#include "TFormEnhetsforslag.h"

#include "lang/Meddelandekatalog.h"
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormEnhetsforslag::TFormEnhetsforslag(Program& program, QWidget* parent) : QDialog(parent), m_program(program)
{
    setObjectName(QStringLiteral("FormEnhetsforslag"));
    setWindowTitle(QStringLiteral("Förslag på hushållsmått"));
    auto* lager = new QVBoxLayout(this);
    auto* info = new QLabel(QStringLiteral("Sök bland publicerade tabeller över hushållsmått. Välj ett livsmedel och "
                                           "klicka på \"Kopiera enheterna\":\nde fyra första enheterna blir "
                                           "livsmedlets enheter, den första dess huvudenhet."),
                            this);
    lager->addWidget(info);
    m_sok = new QLineEdit(this);
    m_sok->setObjectName(QStringLiteral("EditSok"));
    m_sok->setPlaceholderText(QStringLiteral("Sökord"));
    lager->addWidget(m_sok);
    m_lista = new QTreeWidget(this);
    m_lista->setObjectName(QStringLiteral("ListViewForslag"));
    m_lista->setHeaderLabels({QStringLiteral("Livsmedel"), QStringLiteral("Enheter (gram)"), QStringLiteral("Källa")});
    m_lista->setRootIsDecorated(false);
    m_lista->header()->resizeSection(0, 230);
    m_lista->header()->resizeSection(1, 330);
    lager->addWidget(m_lista, 1);
    m_kalla = new QLabel(this);
    m_kalla->setObjectName(QStringLiteral("LabelKalla"));
    m_kalla->setWordWrap(true);
    lager->addWidget(m_kalla);
    auto* knappar = new QDialogButtonBox(this);
    auto* kopieraKnapp = knappar->addButton(QStringLiteral("Kopiera enheterna"), QDialogButtonBox::AcceptRole);
    kopieraKnapp->setObjectName(QStringLiteral("ButtonKopieraEnheter"));
    knappar->addButton(QStringLiteral("Stäng"), QDialogButtonBox::RejectRole);
    lager->addWidget(knappar);
    resize(760, 460);

    connect(m_sok, &QLineEdit::textChanged, this, &TFormEnhetsforslag::sok);
    connect(knappar, &QDialogButtonBox::accepted, this, [this] {
        if (kopiera())
            accept();
    });
    connect(knappar, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_lista, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (kopiera())
            accept();
    });
}

void TFormEnhetsforslag::oppna(const QString& kod)
{
    m_kod = kod;
    const auto fynd = m_program.uppslag().HittaLivsmedel(kod);
    m_namn = fynd ? fynd->livsmedel.Livsmedel : kod;
    setWindowTitle(OversattMeddelande(QStringLiteral("Förslag på hushållsmått för %1").arg(m_namn), m_program.AktuelltSprak));
    QString fel;
    if (!m_program.hushallsmatt().las(&fel)) {
        m_program.dialoger().visaMeddelande(
            QStringLiteral("Tabellerna över hushållsmått finns inte här: %1").arg(fel), Dialoger::Ikon::Varning);
        return;
    }
    const QString ord = m_namn.section(QRegularExpression(QStringLiteral("[ ,]")), 0, 0, QString::SectionSkipEmpty);
    m_sok->setText(ord);
    sok(ord);
    show();
    raise();
    activateWindow();
}

void TFormEnhetsforslag::sok(const QString& text)
{
    m_traffar = m_program.hushallsmatt().Sok(text);
    m_lista->clear();
    for (const THushallsforslag& f : std::as_const(m_traffar)) {
        QStringList enheter;
        for (const THushallsenhet& e : f.enheter)
            enheter.append(QStringLiteral("%1 %2").arg(e.enhet, QString::number(e.gram, 'g', 6)));
        const QString namn = f.grupp.isEmpty() ? f.namn : QStringLiteral("%1 (%2)").arg(f.namn, f.grupp);
        auto* rad = new QTreeWidgetItem({namn, enheter.join(QStringLiteral("; ")), f.kallaKort});
        rad->setToolTip(0, f.namnEngelska);
        rad->setToolTip(2, f.kalla);
        m_lista->addTopLevelItem(rad);
    }
    m_kalla->setText(m_traffar.isEmpty() ? QStringLiteral("Inga träffar.")
                                         : QStringLiteral("%1 träffar. Källor: Fineli (THL, CC BY 4.0) och «Mål, vekt og "
                                                          "porsjonsstørrelser for matvarer» (Mattilsynet, UiO, "
                                                          "Helsedirektoratet 2015).")
                                               .arg(m_traffar.size()));
    // Units the tables give no usable weight are not offered; the window says so and where they are.
    const QStringList& lamnade = m_program.hushallsmatt().varningar();
    if (!lamnade.isEmpty()) {
        m_kalla->setText(m_kalla->text() + u'\n' +
                         QStringLiteral("%1 enheter i tabellerna har ingen användbar vikt och visas inte, t.ex. %2")
                             .arg(lamnade.size())
                             .arg(lamnade.first()));
        m_kalla->setToolTip(lamnade.mid(0, 50).join(u'\n'));
    }
}

bool TFormEnhetsforslag::kopiera()
{
    const int rad = m_lista->indexOfTopLevelItem(m_lista->currentItem());
    if (rad < 0 || rad >= m_traffar.size() || m_kod.isEmpty())
        return false;
    const auto fynd = m_program.uppslag().HittaLivsmedel(m_kod);
    if (!fynd) {
        m_program.dialoger().visaMeddelande(LivsmedelFinnsEj(m_kod));
        return false;
    }
    const THushallsforslag& f = m_traffar.at(rad);
    QString fel;
    if (!Hushallsmatt::KopieraTill(m_program.tabeller(), fynd->kalla, m_kod, f, &fel)) {
        m_program.dialoger().visaMeddelande(QStringLiteral("Enheterna kunde inte sparas: %1").arg(fel),
                                            Dialoger::Ikon::Fel);
        return false;
    }
    m_program.dialoger().visaMeddelande(
        QStringLiteral("Enheterna från %1 (%2) är kopierade till %3.").arg(f.namn, f.kalla, m_namn));
    emit kopierat(m_kod);
    return true;
}
