#pragma once

#include "base/Fonsterplatser.h"

#include <QObject>
#include <QPointer>

class QWidget;

// Where the program's windows open: the first time a window is shown in a run it gets the place the
// user left it at last time (fonsterplatser.txt of the working folder), or, the very first time,
// a place beside the main window that covers none of its buttons; always inside the screen's
// available area, title bar included, also when it is shown again. A window's place is noted when it is
// hidden (inside the area; not while the main window is minimised) and written when it changes.
// One watcher for all the program's windows (those it names).
class Fonsterplacering : public QObject {
public:
    Fonsterplacering(const QString& sokvag, QWidget& huvud);
    // Notes the windows still shown and writes the file.
    ~Fonsterplacering() override;

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override;

private:
    void placera(QWidget& fonster);
    // A window shown again is moved back inside the available area when its frame has left it.
    void hallInom(QWidget& fonster);
    void notera(const QWidget& fonster);
    QSize ramgissning(const QWidget& fonster) const;

    Fonsterplatser m_platser;
    QPointer<QWidget> m_huvud;
};
