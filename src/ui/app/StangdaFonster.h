#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// A program window that is closed gives back its native window and the image it is drawn in (megabytes
// for a large window) until it is shown again. Its widgets and what they hold stay, so it opens again
// as it was left, at the same place. One watcher for all the program's windows except the main window.
class StangdaFonster : public QObject {
public:
    explicit StangdaFonster(QWidget& huvud);

protected:
    bool eventFilter(QObject* objekt, QEvent* handelse) override;

private:
    QPointer<QWidget> m_huvud;
};
