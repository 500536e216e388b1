#include "Fonsterplacering.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QScreen>
#include <QWidget>

namespace {

constexpr const char* PLACERAD = "matlundPlacerad";

// The program's own windows carry their names; Qt's dialogs, menus and tooltips do not, or have
// names of Qt's own.
bool arProgrammetsFonster(const QObject* objekt)
{
    if (!objekt->isWidgetType())
        return false;
    const auto* w = static_cast<const QWidget*>(objekt);
    if (!w->isWindow())
        return false;
    const Qt::WindowType typ = w->windowType();
    if (typ == Qt::Popup || typ == Qt::ToolTip || typ == Qt::SplashScreen || typ == Qt::Desktop)
        return false;
    const QString namn = w->objectName();
    return !namn.isEmpty() && !namn.startsWith(u'Q') && !namn.startsWith(QLatin1String("qt_"));
}

QRect tillgangligYta(const QWidget& w, const QWidget* huvud)
{
    const QScreen* skarm = huvud && huvud->isVisible() ? huvud->screen() : w.screen();
    if (!skarm)
        skarm = QGuiApplication::primaryScreen();
    return skarm ? skarm->availableGeometry() : QRect();
}

} // namespace

Fonsterplacering::Fonsterplacering(const QString& sokvag, QWidget& huvud) : m_platser(sokvag), m_huvud(&huvud)
{
    QCoreApplication::instance()->installEventFilter(this);
}

Fonsterplacering::~Fonsterplacering()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->property(PLACERAD).toBool())
            notera(*w);
    m_platser.spara();
}

bool Fonsterplacering::eventFilter(QObject* objekt, QEvent* handelse)
{
    const QEvent::Type typ = handelse->type();
    if ((typ == QEvent::Show || typ == QEvent::Hide) && arProgrammetsFonster(objekt)) {
        auto* w = static_cast<QWidget*>(objekt);
        if (typ == QEvent::Show && !w->property(PLACERAD).toBool()) {
            w->setProperty(PLACERAD, true);
            placera(*w);
        } else if (typ == QEvent::Show) {
            // Shown again: where it was hidden, unless that place has left the screen (the window
            // manager moves windows it hides with a minimised main window; the screen may have changed).
            hallInom(*w);
        } else if (typ == QEvent::Hide && w->property(PLACERAD).toBool() && !w->isMinimized() &&
                   !(m_huvud && m_huvud != w && m_huvud->isMinimized())) {
            notera(*w);
            m_platser.spara();
        }
    }
    return false;
}

void Fonsterplacering::placera(QWidget& fonster)
{
    const QRect yta = tillgangligYta(fonster, m_huvud);
    if (!yta.isValid())
        return;
    const QSize ram = ramgissning(fonster);
    const auto sparad = m_platser.plats(fonster.objectName());
    QRect plats;
    if (sparad) {
        plats = InomOmrade(sparad->ram, yta);
    } else if (m_huvud && m_huvud->isVisible() && m_huvud != &fonster) {
        QList<QRect> knappar;
        for (const QAbstractButton* k : m_huvud->findChildren<QAbstractButton*>())
            if (k->isVisible() && k->window() == m_huvud)
                knappar.append(QRect(k->mapToGlobal(QPoint(0, 0)), k->size()));
        plats = ForstaPlats(fonster.size() + ram, m_huvud->frameGeometry(), knappar, yta);
    } else {
        // The main window the first time: in the middle of the screen.
        plats = QRect(QPoint(), (fonster.size() + ram).boundedTo(yta.size()));
        plats.moveCenter(yta.center());
    }
    fonster.resize(plats.size() - ram);
    fonster.move(plats.topLeft());
    if (sparad && sparad->maximerad)
        fonster.setWindowState(fonster.windowState() | Qt::WindowMaximized);
}

QSize Fonsterplacering::ramgissning(const QWidget& fonster) const
{
    // The frame (title bar, borders) is not known before the window is shown: the main window's, once
    // it is shown, is the best guess.
    if (fonster.isVisible() && fonster.frameGeometry().size() != fonster.geometry().size())
        return fonster.frameGeometry().size() - fonster.geometry().size();
    if (m_huvud && m_huvud->isVisible() && m_huvud != &fonster)
        return m_huvud->frameGeometry().size() - m_huvud->geometry().size();
    return {0, 0};
}

void Fonsterplacering::hallInom(QWidget& fonster)
{
    if (fonster.isMaximized() || fonster.isFullScreen())
        return;
    const QRect yta = tillgangligYta(fonster, m_huvud);
    if (!yta.isValid())
        return;
    const QRect ram(fonster.pos(), fonster.size() + ramgissning(fonster));
    const QRect inom = InomOmrade(ram, yta);
    if (inom.size() != ram.size())
        fonster.resize(inom.size() - (ram.size() - fonster.size()));
    if (inom.topLeft() != ram.topLeft())
        fonster.move(inom.topLeft());
}

void Fonsterplacering::notera(const QWidget& fonster)
{
    const bool maximerad = fonster.isMaximized();
    const QRect normal = maximerad ? fonster.normalGeometry() : fonster.geometry();
    const QSize ram = fonster.frameGeometry().size() - fonster.geometry().size();
    const QPoint horn = maximerad ? normal.topLeft() - (fonster.geometry().topLeft() - fonster.frameGeometry().topLeft())
                                  : fonster.frameGeometry().topLeft();
    // A place whose title bar is off the screen is no place to open at: what is kept lies inside the area.
    const QRect yta = tillgangligYta(fonster, m_huvud);
    const QRect plats(horn, normal.size() + ram);
    m_platser.satt(fonster.objectName(), {yta.isValid() ? InomOmrade(plats, yta) : plats, maximerad});
}
