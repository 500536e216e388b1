#include "Dialogtangenter.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {

class Dialogtangenter : public QObject {
public:
    Dialogtangenter(QWidget& fonster, QAbstractButton* standard, QAbstractButton* avbryt)
        : QObject(&fonster), m_fonster(fonster), m_standard(standard), m_avbryt(avbryt)
    {
        if (auto* k = qobject_cast<QPushButton*>(standard))
            k->setDefault(true);
    }

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override
    {
        // A key press reaches the window when the control with the focus left it unused.
        if (objekt != &m_fonster || handelse->type() != QEvent::KeyPress)
            return false;
        auto* tangent = static_cast<QKeyEvent*>(handelse);
        if (tangent->modifiers() & ~Qt::KeypadModifier)
            return false;
        const bool enter = tangent->key() == Qt::Key_Return || tangent->key() == Qt::Key_Enter;
        if (enter && m_standard && m_standard->isVisible() && m_standard->isEnabled()) {
            m_standard->click();
            return true;
        }
        if (tangent->key() == Qt::Key_Escape) {
            if (m_avbryt && m_avbryt->isVisible() && m_avbryt->isEnabled())
                m_avbryt->click();
            else
                m_fonster.close();
            return true;
        }
        return false;
    }

private:
    QWidget& m_fonster;
    QPointer<QAbstractButton> m_standard;
    QPointer<QAbstractButton> m_avbryt;
};

} // namespace

void KopplaDialogtangenter(QWidget& fonster, QAbstractButton* standard, QAbstractButton* avbryt)
{
    fonster.installEventFilter(new Dialogtangenter(fonster, standard, avbryt));
}
