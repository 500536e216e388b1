#pragma once

#include <QDialog>
#include <QPointer>

class QPushButton;

// A side window that stays open beside the main window and is a dialog to the keyboard and to a
// screen reader: Esc closes it as "Avbryt" does (reject), and Enter presses its standard button, if it
// has one, from wherever the focus is but a button (a focused button takes Enter itself). Enter never
// presses a button the window did not choose: Qt would otherwise make the first button the default.
class Sidodialog : public QDialog {
    Q_OBJECT
public:
    explicit Sidodialog(QWidget* parent = nullptr, Qt::WindowFlags flaggor = {});

    void sattStandardknapp(QPushButton* knapp);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    QPointer<QPushButton> m_standard;
};
