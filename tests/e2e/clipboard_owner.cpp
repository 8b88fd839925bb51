// A clipboard owner that is slow or never sends data, as a hung or busy program holds the
// clipboard:
//   clipboard_owner [OPTION...] [TARGET[=DATA] | TARGET@FILE | TARGET!]...
// With no target it answers nothing at all; with targets it answers TARGETS with them (and
// TARGETS). A target given with data is answered with those bytes (none after a bare =), one
// given with a file with the file's bytes; one marked ! is refused, one without any of these is
// never answered.
// Options:
//   --answer-after MS  each answer goes that many milliseconds after the request came
//   --trickle MS       data goes incrementally (INCR), a piece at a time, each that many
//                      milliseconds after the requester took the one before
//   --piece BYTES      the size of such a piece (1 unless told)
//   --incr-targets     the target list goes incrementally too
//   --many-targets N   N made-up targets are listed before the others, for a long list Every
//   request is printed ("request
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
#include <fstream>
#include <iterator>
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

// Atoms named x-made-up-target-1, -2, …, interned all at once.
void AddMadeUpTargets(xcb_connection_t* c, int count, std::vector<xcb_atom_t>* targets) {
    std::vector<xcb_intern_atom_cookie_t> cookies;
    for (int i = 1; i <= count; ++i) {
        const std::string name = "x-made-up-target-" + std::to_string(i);
        cookies.push_back(xcb_intern_atom(c, 0, static_cast<uint16_t>(name.size()), name.data()));
    }
    for (const auto& cookie : cookies) {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(c, cookie, nullptr);
        if (reply) targets->push_back(reply->atom);
        std::free(reply);
    }
}

std::string FileBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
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
    std::vector<xcb_atom_t> refused;
    std::chrono::milliseconds answerAfter{0};
    std::chrono::milliseconds trickle{-1};  // none: the data is sent whole
    std::size_t piece = 1;
    bool incrTargets = false;

    bool refuses(xcb_atom_t target) const {
        return std::find(refused.begin(), refused.end(), target) != refused.end();
    }
    // The bytes of a target's answer, and their unit: the target list is a list of atoms.
    std::string bytesOf(xcb_atom_t target) {
        if (target != targetsAtom) return data[target];
        return std::string(reinterpret_cast<const char*>(targets.data()),
                           targets.size() * sizeof(xcb_atom_t));
    }
    uint8_t unitOf(xcb_atom_t target) const { return target == targetsAtom ? 32 : 8; }
    xcb_atom_t typeOf(xcb_atom_t target) const {
        return target == targetsAtom ? xcb_atom_t(XCB_ATOM_ATOM) : target;
    }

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

    void answer(xcb_selection_request_event_t request) {
        const bool incremental =
            trickle.count() >= 0 && (request.target != targetsAtom || incrTargets);
        if (refuses(request.target)) {
            request.property = XCB_ATOM_NONE;
        } else if (!incremental) {
            const std::string bytes = bytesOf(request.target);
            const uint8_t unit = unitOf(request.target);
            xcb_change_property(c, XCB_PROP_MODE_REPLACE, request.requestor, request.property,
                                typeOf(request.target), unit,
                                static_cast<uint32_t>(bytes.size() / (unit / 8)), bytes.data());
        } else {
            const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
            xcb_change_window_attributes(c, request.requestor, XCB_CW_EVENT_MASK, &events);
            const auto size = static_cast<uint32_t>(bytesOf(request.target).size());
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
        const xcb_atom_t target = transfer.request.target;
        const std::string bytes = bytesOf(target);
        const std::size_t length = std::min(piece, bytes.size() - transfer.sent);
        const uint8_t unit = unitOf(target);
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, transfer.request.requestor,
                            transfer.request.property, typeOf(target), unit,
                            static_cast<uint32_t>(length / (unit / 8)),
                            bytes.data() + transfer.sent);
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
        const bool valued = i + 1 < argc;
        if (argument == "--answer-after" && valued) {
            owner.answerAfter = std::chrono::milliseconds(std::atoi(argv[++i]));
        } else if (argument == "--trickle" && valued) {
            owner.trickle = std::chrono::milliseconds(std::atoi(argv[++i]));
        } else if (argument == "--piece" && valued) {
            owner.piece = static_cast<std::size_t>(std::atol(argv[++i]));
        } else if (argument == "--incr-targets") {
            owner.incrTargets = true;
        } else if (argument == "--many-targets" && valued) {
            AddMadeUpTargets(c, std::atoi(argv[++i]), &owner.targets);
        } else if (argument.back() == '!') {
            owner.targets.push_back(Atom(c, argument.substr(0, argument.size() - 1)));
            owner.refused.push_back(owner.targets.back());
        } else if (const std::size_t at = argument.find('@'); at != std::string::npos) {
            owner.targets.push_back(Atom(c, argument.substr(0, at)));
            owner.data[owner.targets.back()] = FileBytes(argument.substr(at + 1));
        } else {
            const std::size_t equals = argument.find('=');
            owner.targets.push_back(Atom(c, argument.substr(0, equals)));
            if (equals != std::string::npos)
                owner.data[owner.targets.back()] = argument.substr(equals + 1);
        }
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
                const bool answered =
                    request->target == owner.targetsAtom
                        ? !owner.targets.empty()
                        : owner.data.count(request->target) > 0 || owner.refuses(request->target);
                if (answered) owner.answers.push_back({Clock::now() + owner.answerAfter, *request});
                xcb_set_selection_owner(c, window, clipboard, taken);
            }
            std::free(event);
        }
        waitMilliseconds = owner.runDue();
    }
}
