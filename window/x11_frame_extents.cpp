/*
 * Two blocking round trips on Qt's own X connection, one for the atom and one for the property,
 * fetch the extents afresh at each call. Any step that fails ends in an empty optional, not zero
 * margins.
 */
#include "x11_frame_extents.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <QWindow>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace ferrolin {
namespace {

// xcb allocates replies with malloc, so they are released with free, not delete.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

xcb_atom_t FrameExtentsAtom(xcb_connection_t* connection) {
    // The 1 asks only for an existing atom: if no client has interned the name, the answer is
    // XCB_ATOM_NONE and nothing is created.
    constexpr const char* kName = "_NET_FRAME_EXTENTS";
    const XcbReply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 1, std::strlen(kName), kName),
                              nullptr),
        &std::free);
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

}  // namespace

std::optional<QMargins> CurrentFrameExtents(const QWindow& window) {
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 != nullptr ? x11->connection() : nullptr;
    if (connection == nullptr) {
        return std::nullopt;
    }
    const xcb_atom_t atom = FrameExtentsAtom(connection);
    if (atom == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    const XcbReply<xcb_get_property_reply_t> reply(
        xcb_get_property_reply(
            connection,
            xcb_get_property(connection, 0, static_cast<xcb_window_t>(window.winId()), atom,
                             XCB_ATOM_CARDINAL, 0, 4),
            nullptr),
        &std::free);
    // The four 32-bit values asked for make 16 bytes; a shorter property would be read past its
    // end below.
    if (!reply || reply->type != XCB_ATOM_CARDINAL || reply->format != 32 ||
        xcb_get_property_value_length(reply.get()) != 16) {
        return std::nullopt;
    }
    // The property holds the left, right, top and bottom extents, in that order.
    const auto* extents = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
    // QMargins takes left, top, right, bottom, so extents 1, 2, 24, 4 become QMargins(1, 24, 2,
    // 4).
    return QMargins(static_cast<int>(extents[0]), static_cast<int>(extents[2]),
                    static_cast<int>(extents[1]), static_cast<int>(extents[3]));
}

}  // namespace ferrolin
