#include "TFormInfo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QVBoxLayout>

TFormInfo::TFormInfo(Program& program, QWidget* parent) : QWidget(parent, Qt::Window), m_program(program)
{
    setObjectName(QStringLiteral("TFormInfo"));
    setWindowTitle(QStringLiteral("Info"));
    auto* etikett = new QLabel(QStringLiteral("Här kan du skriva uppgifter som du vill knyta till denna beräkning."), this);
    etikett->setObjectName(QStringLiteral("Label1"));
    m_memo = new QPlainTextEdit(this);
    m_memo->setObjectName(QStringLiteral("MemoInfo"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(etikett);
    layout->addWidget(m_memo);
    resize(520, 360);
    connect(m_memo, &QPlainTextEdit::textChanged, this, [this] {
        if (m_fyller)
            return;
        const QString text = m_memo->toPlainText();
        m_program.texter.Anteckningar = text.isEmpty() ? QStringList{} : text.split(u'\n');
        m_program.berakning.Andrad = true;
    });
    auto visa = [this] {
        m_fyller = true;
        m_memo->setPlainText(m_program.texter.Anteckningar.join(u'\n'));
        m_fyller = false;
    };
    connect(&m_program.dokument(), &Dokument::anteckningarAndrade, this, visa);
    visa(); // the window is made when first opened: the notes of the calculation already open
}
