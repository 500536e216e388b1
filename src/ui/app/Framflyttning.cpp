#include "Framflyttning.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef MATLUND_XCB
#include <xcb/xcb.h>

#include <cstring>
#include <optional>
#endif

namespace {

#ifdef MATLUND_XCB
xcb_atom_t atom(xcb_connection_t* c, const char* namn)
{
    xcb_intern_atom_reply_t* svar = xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(namn)), namn), nullptr);
    if (!svar)
        return XCB_ATOM_NONE;
    const xcb_atom_t a = svar->atom;
    free(svar);
    return a;
}

// A window's or the root's CARDINAL property, when it has one.
std::optional<uint32_t> kardinal(xcb_connection_t* c, xcb_window_t fonster, xcb_atom_t egenskap)
{
    if (egenskap == XCB_ATOM_NONE)
        return std::nullopt;
    xcb_get_property_reply_t* svar =
        xcb_get_property_reply(c, xcb_get_property(c, 0, fonster, egenskap, XCB_ATOM_CARDINAL, 0, 1), nullptr);
    std::optional<uint32_t> v;
    if (svar && svar->format == 32 && xcb_get_property_value_length(svar) >= 4)
        v = *static_cast<const uint32_t*>(xcb_get_property_value(svar));
    free(svar);
    return v;
}

void skicka(xcb_connection_t* c, const xcb_screen_t* skarm, xcb_window_t fonster, xcb_atom_t typ, uint32_t d0,
            uint32_t d1)
{
    xcb_client_message_event_t h{};
    h.response_type = XCB_CLIENT_MESSAGE;
    h.format = 32;
    h.window = fonster;
    h.type = typ;
    h.data.data32[0] = d0;
    h.data.data32[1] = d1;
    xcb_send_event(c, 0, skarm->root, XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&h));
}

// Asks the window manager as a pager asks, which its focus-stealing prevention does not turn away from a
// program in the background. A window on another workspace first moves to the one the user works on (a
// window manager may otherwise only mark it as wanting attention there): the user asked for it here.
void aktiveraSomPager(QWidget& fonster)
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (!x11 || !x11->connection() || !fonster.windowHandle())
        return;
    xcb_connection_t* c = x11->connection();
    const xcb_screen_t* skarm = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_atom_t aktiv = atom(c, "_NET_ACTIVE_WINDOW");
    if (!skarm || aktiv == XCB_ATOM_NONE)
        return;
    const auto id = xcb_window_t(fonster.windowHandle()->winId());
    const xcb_atom_t skrivbord = atom(c, "_NET_WM_DESKTOP");
    const std::optional<uint32_t> har = kardinal(c, skarm->root, atom(c, "_NET_CURRENT_DESKTOP"));
    const std::optional<uint32_t> ligger = kardinal(c, id, skrivbord);
    constexpr uint32_t PA_ALLA = 0xFFFFFFFF, SOM_PAGER = 2;
    if (har && ligger && *ligger != PA_ALLA && *ligger != *har)
        skicka(c, skarm, id, skrivbord, *har, SOM_PAGER);
    skicka(c, skarm, id, aktiv, SOM_PAGER, XCB_CURRENT_TIME);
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
