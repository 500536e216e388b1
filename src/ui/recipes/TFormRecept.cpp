#include "TFormRecept.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormRecept::TFormRecept(Program& program, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::WindowStaysOnTopHint), m_recept(program.recept())
{
    setObjectName(QStringLiteral("TFormRecept"));
    setWindowTitle(QStringLiteral("Recept"));
    resize(460, 520);

    auto falt = [this](const QString& namn, QString TReceptfalt::*del) {
        auto* e = new QLineEdit(this);
        e->setObjectName(namn);
        connect(e, &QLineEdit::textEdited, this, [this, del](const QString& text) { m_recept.falt.*del = text; });
        return e;
    };
    m_rubrik = falt(QStringLiteral("EditRubrik"), &TReceptfalt::Rubrik);
    m_rubrik->setMaxLength(RUBRIK_MAX);
    m_grupp1 = falt(QStringLiteral("EditGrupp1"), &TReceptfalt::Grupp1);
    m_grupp1->setMaxLength(30);
    m_grupp2 = falt(QStringLiteral("EditGrupp2"), &TReceptfalt::Grupp2);
    m_grupp2->setMaxLength(30);
    m_port = falt(QStringLiteral("EditPort"), &TReceptfalt::Port);
    m_port->setMaximumWidth(60);
    m_extra1 = falt(QStringLiteral("EditExtra1"), &TReceptfalt::Extra1);
    m_extra1->setMaxLength(250);
    m_extra2 = falt(QStringLiteral("EditExtra2"), &TReceptfalt::Extra2);
    m_extra2->setMaxLength(50);
    m_arbetsgang = new QPlainTextEdit(this);
    m_arbetsgang->setObjectName(QStringLiteral("MemoIngred"));
    connect(m_arbetsgang, &QPlainTextEdit::textChanged, this, [this] {
        if (!m_visar)
            m_recept.falt.Arbetsgang = m_arbetsgang->toPlainText();
    });

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("Rubrik"), m_rubrik);
    form->addRow(QStringLiteral("Grupp1"), m_grupp1);
    form->addRow(QStringLiteral("Grupp2"), m_grupp2);
    form->addRow(QStringLiteral("Port-"), m_port);
    form->addRow(QStringLiteral("Extra1"), m_extra1);
    form->addRow(QStringLiteral("Extra2"), m_extra2);

    auto knapp = [this](const QString& namn, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(namn);
        return b;
    };
    QPushButton* spara = knapp(QStringLiteral("ButtonSpara"), QStringLiteral("Spara i egna recept"));
    QPushButton* spara2 = knapp(QStringLiteral("ButtonSpara2"), QStringLiteral("Spara i allmänna recept"));
    QPushButton* skriv = knapp(QStringLiteral("ButtonSkriv"), QStringLiteral("Skriv ut"));
    QPushButton* rensa = knapp(QStringLiteral("ButtonClear"), QStringLiteral("Radera arbetsgång"));
    QPushButton* taBort = knapp(QStringLiteral("ButtonTaBort"), QStringLiteral("Ta bort detta recept"));
    connect(spara, &QPushButton::clicked, this, [this] { m_recept.SparaRecept(Register::Egna); });
    connect(spara2, &QPushButton::clicked, this, [this] { m_recept.SparaRecept(Register::Allmanna); });
    connect(skriv, &QPushButton::clicked, this, [this] { m_recept.SkrivRecept(); });
    connect(rensa, &QPushButton::clicked, m_arbetsgang, &QPlainTextEdit::clear);
    connect(taBort, &QPushButton::clicked, this, [this] { m_recept.TaBortRecept(); });

    auto* knappar = new QGridLayout;
    knappar->addWidget(spara, 0, 0);
    knappar->addWidget(spara2, 0, 1);
    knappar->addWidget(skriv, 1, 0);
    knappar->addWidget(taBort, 1, 1);

    auto* arbetsgangRubrik = new QLabel(QStringLiteral("Arbetsgång:"), this);
    arbetsgangRubrik->setObjectName(QStringLiteral("LabelArbetsgang"));
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    auto* rad = new QHBoxLayout;
    rad->addWidget(arbetsgangRubrik);
    rad->addStretch();
    rad->addWidget(rensa);
    layout->addLayout(rad);
    layout->addWidget(m_arbetsgang, 1);
    layout->addLayout(knappar);

    connect(&m_recept, &Receptregister::faltAndrade, this, &TFormRecept::visaFalt);
    connect(&m_recept, &Receptregister::stangEditor, this, &QWidget::hide);
    visaFalt();
}

void TFormRecept::visaFalt()
{
    const TReceptfalt& f = m_recept.falt;
    m_visar = true;
    for (const auto& [edit, text] : {std::pair{m_rubrik, &f.Rubrik}, std::pair{m_grupp1, &f.Grupp1},
                                     std::pair{m_grupp2, &f.Grupp2}, std::pair{m_port, &f.Port},
                                     std::pair{m_extra1, &f.Extra1}, std::pair{m_extra2, &f.Extra2}}) {
        if (edit->text() != *text)
            edit->setText(*text);
    }
    if (m_arbetsgang->toPlainText() != f.Arbetsgang)
        m_arbetsgang->setPlainText(f.Arbetsgang);
    m_visar = false;
    setWindowTitle(f.Rubrik.isEmpty() ? QStringLiteral("Recept") : f.Rubrik);
}
