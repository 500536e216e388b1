#include "Sidodialog.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>

Sidodialog::Sidodialog(QWidget* parent, Qt::WindowFlags flaggor) : QDialog(parent, flaggor) {}

void Sidodialog::sattStandardknapp(QPushButton* knapp)
{
    m_standard = knapp;
    if (knapp)
        knapp->setDefault(true);
}

void Sidodialog::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && !(event->modifiers() & ~Qt::KeypadModifier)) {
        // A key press reaches the window when the control with the focus left it unused.
        if (!qobject_cast<QPushButton*>(QApplication::focusWidget()) && m_standard && m_standard->isVisible() &&
            m_standard->isEnabled())
            m_standard->click();
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
