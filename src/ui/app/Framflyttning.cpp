#include "Framflyttning.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef MATLUND_XCB
#include <xcb/xcb.h>
#endif

namespace {

#ifdef MATLUND_XCB
// _NET_ACTIVE_WINDOW with source indication 2: the window manager's focus-stealing prevention turns
// away an application that activates itself from the background, but not a pager.
void aktiveraSomPager(QWidget& fonster)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !fonster.windowHandle())
        return;
    xcb_connection_t* c = x11->connection();
    static const char NAMN[] = "_NET_ACTIVE_WINDOW";
    const xcb_intern_atom_cookie_t fraga = xcb_intern_atom(c, 0, sizeof NAMN - 1, NAMN);
    xcb_intern_atom_reply_t* svar = xcb_intern_atom_reply(c, fraga, nullptr);
    if (!svar)
        return;
    const xcb_atom_t aktiv = svar->atom;
    free(svar);
    const xcb_screen_t* skarm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    if (!skarm || aktiv == XCB_ATOM_NONE)
        return;
    xcb_client_message_event_t h{};
    h.response_type = XCB_CLIENT_MESSAGE;
    h.format = 32;
    h.window = xcb_window_t(fonster.windowHandle()->winId());
    h.type = aktiv;
    h.data.data32[0] = 2; // source: a pager
    h.data.data32[1] = XCB_CURRENT_TIME;
    xcb_send_event(c, 0, skarm->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&h));
    xcb_flush(c);
}
#endif

} // namespace

void HamtaFram(QWidget& fonster)
{
    if (fonster.isMinimized())
        fonster.setWindowState((fonster.windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    fonster.show();
    fonster.raise();
    fonster.activateWindow();
#ifdef MATLUND_XCB
    if (QGuiApplication::platformName() == u"xcb")
        aktiveraSomPager(fonster);
#endif
}
