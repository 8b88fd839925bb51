// A clipboard owner that never sends data, as a hung program holds the clipboard:
//   clipboard_owner [TARGET...]
// With no target it answers nothing at all; with targets it answers TARGETS with them (and
// TARGETS) but never sends the data of one. Every request is printed ("request NAME") as it
// arrives, and after each one the owner takes the clipboard again with its first timestamp, so
// that selection-change notifications reach the requester while it waits for the answer. It
// prints "owning" once it owns the clipboard and "lost" when another program takes it.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

xcb_atom_t Atom(xcb_connection_t* c, const std::string& name) {
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        c, xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.data()), nullptr);
    const xcb_atom_t atom = reply ? reply->atom : 0;
    std::free(reply);
    return atom;
}

std::string Name(xcb_connection_t* c, xcb_atom_t atom) {
    xcb_get_atom_name_reply_t* reply =
        xcb_get_atom_name_reply(c, xcb_get_atom_name(c, atom), nullptr);
    std::string name =
        reply ? std::string(xcb_get_atom_name_name(reply),
                            static_cast<std::size_t>(xcb_get_atom_name_name_length(reply)))
              : std::string("?");
    std::free(reply);
    return name;
}

// A timestamp of the server's, from the property change it reports.
xcb_timestamp_t ServerTime(xcb_connection_t* c, xcb_window_t window) {
    const xcb_atom_t property = Atom(c, "CLIPBOARD_OWNER_TIME");
    xcb_change_property(c, XCB_PROP_MODE_APPEND, window, property, XCB_ATOM_STRING, 8, 0, "");
    xcb_flush(c);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const bool change = (event->response_type & 0x7F) == XCB_PROPERTY_NOTIFY;
        const xcb_timestamp_t time =
            change ? reinterpret_cast<xcb_property_notify_event_t*>(event)->time : 0;
        std::free(event);
        if (change) return time;
    }
    return XCB_CURRENT_TIME;
}

}  // namespace

int main(int argc, char** argv) {
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) return 2;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screen);
    const xcb_window_t window = xcb_generate_id(c);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen.data->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    const xcb_atom_t clipboard = Atom(c, "CLIPBOARD");
    const xcb_atom_t targetsAtom = Atom(c, "TARGETS");
    std::vector<xcb_atom_t> targets;
    for (int i = 1; i < argc; ++i) targets.push_back(Atom(c, argv[i]));
    if (!targets.empty()) targets.push_back(targetsAtom);

    const xcb_timestamp_t taken = ServerTime(c, window);
    xcb_set_selection_owner(c, window, clipboard, taken);
    xcb_get_selection_owner_reply_t* owner =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    const bool owning = owner && owner->owner == window;
    std::free(owner);
    if (!owning) return 3;
    std::printf("owning\n");
    std::fflush(stdout);

    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const int type = event->response_type & 0x7F;
        if (type == XCB_SELECTION_CLEAR) {
            std::printf("lost\n");
            std::fflush(stdout);
            return 0;
        }
        if (type == XCB_SELECTION_REQUEST) {
            auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
            std::printf("request %s\n", Name(c, request->target).c_str());
            std::fflush(stdout);
            if (request->target == targetsAtom && !targets.empty()) {
                xcb_change_property(c, XCB_PROP_MODE_REPLACE, request->requestor, request->property,
                                    XCB_ATOM_ATOM, 32, static_cast<uint32_t>(targets.size()),
                                    targets.data());
                xcb_selection_notify_event_t notify{};
                notify.response_type = XCB_SELECTION_NOTIFY;
                notify.time = request->time;
                notify.requestor = request->requestor;
                notify.selection = request->selection;
                notify.target = request->target;
                notify.property = request->property;
                xcb_send_event(c, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&notify));
            }
            xcb_set_selection_owner(c, window, clipboard, taken);
            xcb_flush(c);
        }
        std::free(event);
    }
    return 0;
}
