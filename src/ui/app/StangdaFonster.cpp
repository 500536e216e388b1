#include "StangdaFonster.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {

// QWidget::destroy() is protected: its address is taken through a class of its own.
struct Fonsterresurser : QWidget {
    static void slapp(QWidget& fonster)
    {
        const auto forstor = &Fonsterresurser::destroy;
        (fonster.*forstor)(true, true);
    }
};

// The program's own windows carry their names; Qt's dialogs, menus and tooltips do not, or have
// names of Qt's own.
bool arProgrammetsFonster(const QWidget& w)
{
    const Qt::WindowType typ = w.windowType();
    if (typ == Qt::Popup || typ == Qt::ToolTip || typ == Qt::SplashScreen || typ == Qt::Desktop)
        return false;
    const QString namn = w.objectName();
    return !namn.isEmpty() && !namn.startsWith(u'Q') && !namn.startsWith(QLatin1String("qt_"));
}

// A window of its own that stays open, as the large recipe table of the cookbook, keeps its
// owner's native window: the window system keeps it above that one.
bool harOppetBarnfonster(const QWidget& w)
{
    for (const QWidget* barn : w.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (barn->isWindow() && barn->isVisible())
            return true;
    return false;
}

} // namespace

StangdaFonster::StangdaFonster(QWidget& huvud) : m_huvud(&huvud)
{
    QCoreApplication::instance()->installEventFilter(this);
}

bool StangdaFonster::eventFilter(QObject* objekt, QEvent* handelse)
{
    // A hiding by the program or the user, not a minimising by the window system.
    if (handelse->type() != QEvent::Hide || handelse->spontaneous() || !objekt->isWidgetType())
        return false;
    auto* w = static_cast<QWidget*>(objekt);
    if (!w->isWindow() || w == m_huvud || !arProgrammetsFonster(*w))
        return false;
    // Once the hiding is done, and only if the window was not shown again meanwhile.
    QTimer::singleShot(0, w, [w] {
        if (!w->isVisible() && w->windowHandle() && !harOppetBarnfonster(*w) && !QCoreApplication::closingDown())
            Fonsterresurser::slapp(*w);
    });
    return false;
}
