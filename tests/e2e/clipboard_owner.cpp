// A clipboard owner that is slow or never sends data, as a hung or busy program holds the
// clipboard:
//   clipboard_owner [--answer-after MS] [--trickle MS] [TARGET[=DATA]...]
// With no target it answers nothing at all; with targets it answers TARGETS with them (and
// TARGETS). A target given with data is answered with those bytes; one without never is.
// --answer-after makes it send each answer that many milliseconds after the request came;
// --trickle makes it send data incrementally (INCR), one byte at a time, each that many
// milliseconds after the requester took the one before. Every request is printed ("request
// NAME") as it arrives, and after each one the owner takes the clipboard again with its first
// timestamp, so that selection-change notifications reach the requester while it waits for the
// answer. It prints "owning" once it owns the clipboard and "lost" when another program takes it.
#include <poll.h>
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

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

void Notify(xcb_connection_t* c, const xcb_selection_request_event_t& request) {
    xcb_selection_notify_event_t notify{};
    notify.response_type = XCB_SELECTION_NOTIFY;
    notify.time = request.time;
    notify.requestor = request.requestor;
    notify.selection = request.selection;
    notify.target = request.target;
    notify.property = request.property;
    xcb_send_event(c, 0, request.requestor, XCB_EVENT_MASK_NO_EVENT,
                   reinterpret_cast<const char*>(&notify));
}

struct Owner {
    xcb_connection_t* c = nullptr;
    xcb_atom_t targetsAtom = XCB_ATOM_NONE;
    xcb_atom_t incr = XCB_ATOM_NONE;
    std::vector<xcb_atom_t> targets;
    std::map<xcb_atom_t, std::string> data;
    std::chrono::milliseconds answerAfter{0};
    std::chrono::milliseconds trickle{-1};  // none: the data is sent whole

    // An answer waiting for its time, or the next piece of an incremental one.
    struct Due {
        Clock::time_point at;
        xcb_selection_request_event_t request;
    };
    std::vector<Due> answers;
    struct Transfer {
        xcb_selection_request_event_t request;
        std::size_t sent = 0;
        bool finished = false;
        std::vector<Clock::time_point> nextPiece;  // at most one
    };
    std::vector<Transfer> transfers;

    void answer(const xcb_selection_request_event_t& request) {
        if (request.target == targetsAtom) {
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                XCB_ATOM_ATOM, 32, static_cast<uint32_t>(targets.size()),
                                targets.data());
        } else if (trickle.count() < 0) {
            const std::string& bytes = data[request.target];
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                request.target, 8, static_cast<uint32_t>(bytes.size()),
                                bytes.data());
        } else {
            const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &events);
            const auto size = static_cast<uint32_t>(data[request.target].size());
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property, incr,
                                32, 1, &size);
            transfers.push_back({request, 0, false, {}});
        }
        Notify(c, request);
    }

    // The requester took the last piece: the next one follows after the trickle's interval.
    void pieceTaken(const xcb_property_notify_event_t& change) {
        for (Transfer& transfer : transfers) {
            if (transfer.finished || transfer.request.requestor != change.window ||
                transfer.request.property != change.atom)
                continue;
            transfer.nextPiece = {Clock::now() + trickle};
        }
    }

    void sendPiece(Transfer& transfer) {
        const std::string& bytes = data[transfer.request.target];
        const std::size_t length = transfer.sent < bytes.size() ? 1 : 0;
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, transfer.request.requestor,
                            transfer.request.property, transfer.request.target, 8,
                            static_cast<uint32_t>(length), bytes.data() + transfer.sent);
        transfer.sent += length;
        transfer.finished = length == 0;
        transfer.nextPiece.clear();
    }

    // Sends what is due now; returns how long until the next thing is, or -1 for nothing.
    int runDue() {
        const Clock::time_point now = Clock::now();
        std::vector<Due> due;
        std::erase_if(answers, [&](const Due& answer) {
            if (answer.at > now) return false;
            due.push_back(answer);
            return true;
        });
        for (const Due& item : due) answer(item.request);
        for (Transfer& transfer : transfers)
            if (!transfer.nextPiece.empty() && transfer.nextPiece.front() <= now)
                sendPiece(transfer);
        xcb_flush(c);
        Clock::time_point next = Clock::time_point::max();
        for (const Due& answer : answers) next = std::min(next, answer.at);
        for (const Transfer& transfer : transfers)
            if (!transfer.nextPiece.empty()) next = std::min(next, transfer.nextPiece.front());
        if (next == Clock::time_point::max()) return -1;
        return static_cast<int>(
                   std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count()) +
               1;
    }
};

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
    Owner owner;
    owner.c = c;
    owner.targetsAtom = Atom(c, "TARGETS");
    owner.incr = Atom(c, "INCR");
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--answer-after" || argument == "--trickle") && i + 1 < argc) {
            const std::chrono::milliseconds value(std::atoi(argv[++i]));
            (argument == "--trickle" ? owner.trickle : owner.answerAfter) = value;
            continue;
        }
        const std::size_t equals = argument.find('=');
        const xcb_atom_t target = Atom(c, argument.substr(0, equals));
        owner.targets.push_back(target);
        if (equals != std::string::npos) owner.data[target] = argument.substr(equals + 1);
    }
    if (!owner.targets.empty()) owner.targets.push_back(owner.targetsAtom);

    const xcb_timestamp_t taken = ServerTime(c, window);
    xcb_set_selection_owner(c, window, clipboard, taken);
    xcb_get_selection_owner_reply_t* current =
        xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, clipboard), nullptr);
    const bool owning = current && current->owner == window;
    std::free(current);
    if (!owning) return 3;
    std::printf("owning\n");
    std::fflush(stdout);

    int waitMilliseconds = -1;
    while (true) {
        pollfd socket{xcb_get_file_descriptor(c), POLLIN, 0};
        ::poll(&socket, 1, waitMilliseconds);
        if (xcb_connection_has_error(c)) return 0;
        while (xcb_generic_event_t* event = xcb_poll_for_event(c)) {
            const int type = event->response_type & 0x7F;
            if (type == XCB_SELECTION_CLEAR) {
                std::printf("lost\n");
                std::fflush(stdout);
                return 0;
            }
            if (type == XCB_PROPERTY_NOTIFY) {
                const auto* change = reinterpret_cast<xcb_property_notify_event_t*>(event);
                if (change->state == XCB_PROPERTY_DELETE) owner.pieceTaken(*change);
            }
            if (type == XCB_SELECTION_REQUEST) {
                const auto* request = reinterpret_cast<xcb_selection_request_event_t*>(event);
                std::printf("request %s\n", Name(c, request->target).c_str());
                std::fflush(stdout);
                const bool answered = request->target == owner.targetsAtom
                                          ? !owner.targets.empty()
                                          : owner.data.count(request->target) > 0;
                if (answered) owner.answers.push_back({Clock::now() + owner.answerAfter, *request});
                xcb_set_selection_owner(c, window, clipboard, taken);
            }
            std::free(event);
        }
        waitMilliseconds = owner.runDue();
    }
}
