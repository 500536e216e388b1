#pragma once

#include <QPushButton>
#include <QToolButton>

// Buttons that stay pressed (the meal buttons, the view and chart modes, "Visa hjälptexter") are told
// to a screen reader as what they are: one of a group of which one is pressed (a radio button, as the
// meal buttons behave) or a button that is pressed or not, with its caption as its name. Qt would call
// them check boxes. Installed once for the program; later calls change nothing.
void InstalleraVaxelknappar();

// The buttons that stay pressed, as they are made: Qt's own checkable buttons keep Qt's roles.
class Vaxelknapp : public QToolButton {
    Q_OBJECT
public:
    using QToolButton::QToolButton;
};
class Vaxeltryckknapp : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;
};
