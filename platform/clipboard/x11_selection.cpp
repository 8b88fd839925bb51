/*
 * Fetches another program's clipboard through xcb, one target at a time. A Questions object fixes
 * the deadline for one action and passes each question to convert, which asks the owner, waits for
 * its event and reads the answer out of a property on a window of this connection. Both waits in
 * convert drop events they don't want, so conversions must run one after another on a connection.
 * A wait that times out replaces the window, which cuts off late answers.
 */
#include "platform/clipboard/x11_selection.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <functional>

namespace platform {

namespace {

using Clock = std::chrono::steady_clock;

// Replies and events from xcb are allocated with malloc, so they must go back through free and not
// delete.
struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// A property is read in pieces of this many 32-bit units (4 MB), so that no single reply is huge.
constexpr std::uint32_t kPieceUnits = 1u << 20;
// A target list is read whole, in pieces when it is long, up to 262144 targets.
constexpr std::size_t kMaxTargetsBytes = 1024 * 1024;

}  // namespace

// Holds the connection with the window and atoms that every conversion reuses. Connect fills it
// in, and the root must be known before newWindow is first called.
struct X11Selection::Connection {
    xcb_connection_t* xcb = nullptr;
    xcb_window_t root = XCB_WINDOW_NONE;
    xcb_window_t window = XCB_WINDOW_NONE;
    xcb_atom_t clipboard = XCB_ATOM_NONE;
    xcb_atom_t incr = XCB_ATOM_NONE;
    xcb_atom_t property = XCB_ATOM_NONE;

    // xcb_connect returns an object even when connecting fails, and that too has to be released
    // with xcb_disconnect.
    ~Connection() {
        if (xcb) xcb_disconnect(xcb);
    }

    // The 0 asks the server to create the atom if it doesn't exist yet, so XCB_ATOM_NONE here
    // means that no reply came, not that the name is unknown. The length travels in 16 bits, so a
    // name must be shorter than 65536 bytes.
    xcb_atom_t atom(const std::string& name) const {
        const auto cookie =
            xcb_intern_atom(xcb, 0, static_cast<std::uint16_t>(name.size()), name.data());
        const Reply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(xcb, cookie, nullptr));
        return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    }

    std::vector<std::string> atomNames(const std::vector<xcb_atom_t>& atoms) const {
        std::vector<xcb_get_atom_name_cookie_t> cookies;
        // All requests go out before the first reply is awaited, so a long list costs about one
        // round trip instead of one for each atom.
        for (const xcb_atom_t atom : atoms) cookies.push_back(xcb_get_atom_name(xcb, atom));
        std::vector<std::string> names;
        for (const auto& cookie : cookies) {
            const Reply<xcb_get_atom_name_reply_t> reply(
                xcb_get_atom_name_reply(xcb, cookie, nullptr));
            // An atom the server can't name is left out, so the result may be shorter than the
            // input and its indexes need not match.
            if (!reply) continue;
            names.emplace_back(
                xcb_get_atom_name_name(reply.get()),
                static_cast<std::size_t>(xcb_get_atom_name_name_length(reply.get())));
        }
        return names;
    }

    // A fresh window for the answers: whatever an owner still sends to the old one, after a
    // transfer was given up, can no longer be taken for an answer.
    void newWindow() {
        if (window != XCB_WINDOW_NONE) xcb_destroy_window(xcb, window);
        window = xcb_generate_id(xcb);
        // The pieces of an incremental transfer are noticed only through property changes, so the
        // window must select them from the start.
        const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(xcb, XCB_COPY_FROM_PARENT, window, root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                          &events);
        xcb_flush(xcb);
    }

    // The first event that `wanted` accepts; every other event is dropped. Nullptr when none
    // came before the deadline.
    Reply<xcb_generic_event_t> waitFor(
        const std::function<bool(const xcb_generic_event_t&)>& wanted,
        Clock::time_point deadline) const {
        // Events already queued are examined before the clock, so an answer that has arrived still
        // counts when the deadline has just passed.
        while (true) {
            while (xcb_generic_event_t* next = xcb_poll_for_event(xcb)) {
                Reply<xcb_generic_event_t> event(next);
                if (wanted(*event)) return event;
            }
            if (xcb_connection_has_error(xcb)) return nullptr;
            // The cast cuts off fractions: with 12.7 ms left it gives 12, and the 1 added below
            // makes poll wait 13 ms, so it doesn't wake just short of the deadline.
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
            if (left.count() <= 0) return nullptr;
            pollfd socket{xcb_get_file_descriptor(xcb), POLLIN, 0};
            ::poll(&socket, 1, static_cast<int>(left.count()) + 1);
        }
    }

    // Reads the answer property whole and deletes it. False when it cannot be read or holds
    // more than maxBytes.
    bool takeProperty(std::size_t maxBytes, std::string* bytes, xcb_atom_t* type) const {
        // Offsets count 32-bit units, lengths count bytes. A 10 MB property is read at offsets 0,
        // 1048576 and 2097152, as 4, 4 and 2 MB. The server carries out the requested deletion
        // only with the piece that leaves no bytes after it.
        for (std::uint32_t offset = 0;;) {
            const auto cookie = xcb_get_property(xcb, 1, window, property,
                                                 XCB_GET_PROPERTY_TYPE_ANY, offset, kPieceUnits);
            const Reply<xcb_get_property_reply_t> reply(
                xcb_get_property_reply(xcb, cookie, nullptr));
            if (!reply) return false;
            *type = reply->type;
            const auto length =
                static_cast<std::size_t>(xcb_get_property_value_length(reply.get()));
            // Checked before appending, so bytes never grows past maxBytes; the pieces read
            // earlier stay in it for the caller to clear.
            if (bytes->size() + length > maxBytes) return false;
            bytes->append(static_cast<const char*>(xcb_get_property_value(reply.get())), length);
            if (reply->bytes_after == 0) return true;
            offset += static_cast<std::uint32_t>(length / 4);
        }
    }
};

std::unique_ptr<X11Selection> X11Selection::Connect() {
    int screenNumber = 0;
    xcb_connection_t* xcb = xcb_connect(nullptr, &screenNumber);
    auto connection = std::make_unique<Connection>();
    // Handed over before the error check, so that the early returns below release it too.
    connection->xcb = xcb;
    if (xcb_connection_has_error(xcb)) return nullptr;
    xcb_screen_iterator_t screen = xcb_setup_roots_iterator(xcb_get_setup(xcb));
    // Steps to the screen the display name selects; rem reaches 0 if the server has fewer screens
    // than that.
    for (int i = 0; i < screenNumber && screen.rem > 0; ++i) xcb_screen_next(&screen);
    if (screen.rem == 0) return nullptr;
    connection->root = screen.data->root;
    connection->clipboard = connection->atom("CLIPBOARD");
    connection->incr = connection->atom("INCR");
    connection->property = connection->atom("HUEVANE_CLIPBOARD_ANSWER");
    connection->newWindow();
    return std::unique_ptr<X11Selection>(new X11Selection(std::move(connection)));
}

X11Selection::X11Selection(std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

X11Selection::~X11Selection() = default;

// One conversion, incremental (INCR) transfers included, whole by the deadline: an owner that
// keeps sending but has not finished by then is given up as a silent one.
X11Selection::Outcome X11Selection::convert(const std::string& target, std::size_t maxBytes,
                                            std::string* bytes, Clock::time_point deadline) {
    if (Clock::now() >= deadline) return Outcome::Silent;
    Connection& c = *connection_;
    // Interning waits for a reply of its own, outside the deadline.
    const xcb_atom_t targetAtom = c.atom(target);
    if (targetAtom == XCB_ATOM_NONE) return Outcome::Refused;
    // Clears anything an earlier conversion left under this property, so that what is read below
    // belongs to this question.
    xcb_delete_property(c.xcb, c.window, c.property);
    xcb_convert_selection(c.xcb, c.window, c.clipboard, targetAtom, c.property, XCB_CURRENT_TIME);
    // Requests sit in xcb's buffer until flushed; without this the wait below could pass with the
    // owner never asked.
    xcb_flush(c.xcb);
    const xcb_window_t window = c.window;
    const auto answer = c.waitFor(
        [&](const xcb_generic_event_t& event) {
            // The top bit marks an event sent by another client, as a selection owner's answer is,
            // so it is masked off before comparing.
            if ((event.response_type & 0x7F) != XCB_SELECTION_NOTIFY) return false;
            const auto& notify = reinterpret_cast<const xcb_selection_notify_event_t&>(event);
            return notify.requestor == window && notify.selection == c.clipboard &&
                   notify.target == targetAtom;
        },
        deadline);
    if (!answer) {
        c.newWindow();
        return Outcome::Silent;
    }
    // No property means the owner can't supply this target, or that the clipboard has no owner.
    if (reinterpret_cast<const xcb_selection_notify_event_t*>(answer.get())->property ==
        XCB_ATOM_NONE)
        return Outcome::Refused;
    xcb_atom_t type = XCB_ATOM_NONE;
    if (!c.takeProperty(maxBytes, bytes, &type)) {
        bytes->clear();
        return Outcome::TooLarge;
    }
    // Any type but INCR means the property held the whole data.
    if (type != c.incr) return Outcome::Data;
    // An INCR answer holds a lower bound of the size, not data. If it is shorter than four bytes,
    // announced stays 0 and only the running limit below applies.
    std::uint32_t announced = 0;
    if (bytes->size() >= sizeof announced) std::memcpy(&announced, bytes->data(), sizeof announced);
    bytes->clear();
    if (announced > maxBytes) {
        c.newWindow();
        return Outcome::TooLarge;
    }
    // Deleting the property, as takeProperty does, tells the owner to send the next piece; an
    // empty piece ends the transfer. The limit covers the sum: with maxBytes 10 and a first piece
    // of 6, the second may hold at most 4.
    while (true) {
        const auto piece = c.waitFor(
            [&](const xcb_generic_event_t& event) {
                if ((event.response_type & 0x7F) != XCB_PROPERTY_NOTIFY) return false;
                const auto& change = reinterpret_cast<const xcb_property_notify_event_t&>(event);
                return change.window == window && change.atom == c.property &&
                       change.state == XCB_PROPERTY_NEW_VALUE;
            },
            deadline);
        if (!piece) {
            bytes->clear();
            c.newWindow();
            return Outcome::Silent;
        }
        std::string next;
        if (!c.takeProperty(maxBytes - bytes->size(), &next, &type)) {
            bytes->clear();
            c.newWindow();
            return Outcome::TooLarge;
        }
        if (next.empty()) return Outcome::Data;
        bytes->append(next);
    }
}

X11Selection::Questions::Questions(X11Selection& selection)
    : selection_(selection),
      deadline_(Clock::now() + std::chrono::milliseconds(kActionWaitMilliseconds)) {}

const std::vector<std::string>& X11Selection::Questions::targets() {
    if (targets_) return *targets_;
    // Set to an empty list before asking, so that a failed question is remembered too and isn't
    // repeated.
    targets_.emplace();
    if (silent_) return *targets_;
    std::string bytes;
    const Outcome outcome = selection_.convert("TARGETS", kMaxTargetsBytes, &bytes, deadline_);
    if (outcome == Outcome::Silent) silent_ = true;
    if (outcome != Outcome::Data) return *targets_;
    // The division drops an incomplete atom at the end: 10 bytes give 2 atoms.
    std::vector<xcb_atom_t> atoms(bytes.size() / sizeof(xcb_atom_t));
    std::memcpy(atoms.data(), bytes.data(), atoms.size() * sizeof(xcb_atom_t));
    *targets_ = selection_.connection_->atomNames(atoms);
    return *targets_;
}

std::optional<std::string> X11Selection::Questions::data(const std::string& target,
                                                         std::size_t maxBytes) {
    // The target is recorded before its outcome is known. A second call for it returns nullopt
    // even if the first one succeeded, so the caller must keep the bytes.
    if (silent_ || !asked_.insert(target).second) return std::nullopt;
    std::string bytes;
    const Outcome outcome = selection_.convert(target, maxBytes, &bytes, deadline_);
    if (outcome == Outcome::Silent) silent_ = true;
    if (outcome != Outcome::Data) return std::nullopt;
    return bytes;
}

}  // namespace platform
