/*
 * Checks that a window's client still handles events by sending it a _NET_WM_PING message and
 * waiting for that message to come back at the root window. Each call opens its own X connection
 * and listens on the root before it sends, then drains events and sleeps in turn until an answer,
 * a connection error or the deadline.
 */
#include "window_ping.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <memory>

namespace e2e {

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const char* name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(std::strlen(name)), name), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return atom;
}

bool IsAnswer(const xcb_generic_event_t& event, xcb_atom_t ping, std::uint32_t stamp) {
    // The top bit marks events sent by a client, as answers are, so it is masked off.
    if ((event.response_type & 0x7F) != XCB_CLIENT_MESSAGE) return false;
    const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
    return message.data.data32[0] == ping && message.data.data32[1] == stamp;
}

}  // namespace

bool AnswersPing(const std::string& display, std::uint32_t window,
                 std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const std::unique_ptr<xcb_connection_t, void (*)(xcb_connection_t*)> connection(
        xcb_connect(display.c_str(), nullptr), xcb_disconnect);
    xcb_connection_t* c = connection.get();
    if (xcb_connection_has_error(c)) return false;
    // The answer goes to the root window, to those who listen to its own changes.
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    const std::uint32_t events = XCB_EVENT_MASK_STRUCTURE_NOTIFY;
    xcb_change_window_attributes(c, root, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t ping = Atom(c, "_NET_WM_PING");
    const std::uint32_t stamp = 0x5eed;
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = window;
    message.type = Atom(c, "WM_PROTOCOLS");
    message.data.data32[0] = ping;
    message.data.data32[1] = stamp;
    message.data.data32[2] = window;
    // With an empty mask the server delivers the event to the client that created the window.
    xcb_send_event(c, 0, window, XCB_EVENT_MASK_NO_EVENT, reinterpret_cast<const char*>(&message));
    xcb_flush(c);
    while (true) {
        // XCB may already hold events it has read, which poll() on the socket would not report.
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const bool answer = IsAnswer(*event, ping, stamp);
            std::free(event);
            if (answer) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || xcb_connection_has_error(c)) return false;
        // The cast cuts 20.7 ms to 20; adding 1 waits 21, so the sleep does not end just short of
        // the deadline.
        pollfd socket{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&socket, 1, static_cast<int>(left.count()) + 1);
    }
}

}  // namespace e2e
