#include "TFormInfo.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QTimer>
#include <algorithm>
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
        if (m_program.dokument().AnteckningarFel(text).isEmpty()) {
            m_program.dokument().SkrivAnteckningar(text);
            return;
        }
        // Letters the notes file cannot hold: the memo goes back to the stored notes before the reason is
        // shown (after the edit that emitted this signal has ended).
        QTimer::singleShot(0, this, &TFormInfo::aterstall);
    });
    connect(&m_program.dokument(), &Dokument::anteckningarAndrade, this, &TFormInfo::visa);
    visa(); // the window is made when first opened: the notes of the calculation already open
}

void TFormInfo::visa()
{
    m_fyller = true;
    m_memo->setPlainText(m_program.texter.Anteckningar.join(u'\n'));
    m_fyller = false;
}

void TFormInfo::aterstall()
{
    const QString fel = m_program.dokument().AnteckningarFel(m_memo->toPlainText());
    if (fel.isEmpty())
        return;
    // The cursor stays where the refused text began.
    const int langd = m_memo->document()->characterCount();
    const int plats = m_memo->textCursor().position();
    visa();
    QTextCursor markor = m_memo->textCursor();
    markor.setPosition(std::clamp(plats - (langd - m_memo->document()->characterCount()), 0,
                                  m_memo->document()->characterCount() - 1));
    m_memo->setTextCursor(markor);
    m_program.dialoger().visaMeddelande(fel, Dialoger::Ikon::Varning);
}

