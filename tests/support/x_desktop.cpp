/*
 * Runs a program in a process of its own and works on its window over one X connection: faked
 * input goes out, and painting, window and clipboard news come back on a single event queue.
 * start() fills a Program with the window, its place on the screen and its damage handle, which
 * the input, painting and pixel methods then need. Waits for events go through next(), which also
 * serves the clipboard, so offered data is handed out only while some method waits. A wait drops
 * the events it has no use for, so a later wait cannot find them.
 */
#include "x_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <X11/extensions/Xfixes.h>
#include <X11/keysym.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "process_spawn.h"

namespace support {

namespace {

constexpr int kStartTimeoutMs = 20000;
// The window of a program, not one of the 1 x 1 helpers a toolkit maps.
constexpr int kSmallestWindow = 100;

// Takes the line that starts with the field name and a colon, and reads the number behind it,
// which the kernel gives in kB: "VmRSS: 20480 kB" gives 20. With the colon in the match, a field
// is not confused with a longer one that begins alike. Without a process there is no file, the
// loop does not run and the result is 0.
double StatusMb(pid_t pid, const std::string& field) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(field + ":", 0) != 0) continue;
        std::istringstream value(line.substr(field.size() + 1));
        double kilobytes = 0;
        value >> kilobytes;
        return kilobytes / 1024;
    }
    return 0;
}

// A requestor that went away, or a property too large for one request, must not end the run.
int IgnoreError(Display*, XErrorEvent*) { return 0; }

// A span of milliseconds as the clock's own duration.
std::chrono::steady_clock::duration After(double milliseconds) {
    // The clock counts in whole ticks, so a fractional span converts only by an explicit cast,
    // which cuts off what is left below one tick.
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double, std::milli>(milliseconds));
}

// The comparisons are strict, so rectangles that only touch do not meet: one at x 0 with width 10
// and one at x 10 fail on 10 < 0 + 10.
bool Intersects(const XRectangle& a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

}  // namespace

double CpuMilliseconds(pid_t pid) {
    namespace fs = std::filesystem;
    double nanoseconds = 0;
    // With an error code the iterator of a missing directory is simply empty instead of throwing,
    // and the sum stays 0.
    std::error_code ignored;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
        // The first number in schedstat is the time on the processor. A thread that ended after it
        // was listed cannot be read and adds nothing.
        std::ifstream schedstat(task.path() / "schedstat");
        double onCpu = 0;
        if (schedstat >> onCpu) nanoseconds += onCpu;
    }
    return nanoseconds / 1e6;
}

double ResidentMb(pid_t pid) { return StatusMb(pid, "VmRSS"); }
double PeakResidentMb(pid_t pid) { return StatusMb(pid, "VmHWM"); }

XDesktop::XDesktop(const std::string& display) : name_(display) {
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) return;
    // The handler holds for the whole process, not just this connection. It replaces Xlib's
    // default one, which would end the process on the first protocol error.
    XSetErrorHandler(IgnoreError);
    root_ = DefaultRootWindow(display_);
    int error = 0, major = 0, minor = 0;
    // The first event numbers of both extensions are kept, because the server assigns them and
    // events are recognised by adding an offset to them. The other results are not used.
    if (!XDamageQueryExtension(display_, &damageEvent_, &error) ||
        !XFixesQueryExtension(display_, &fixesEvent_, &error) ||
        !XTestQueryExtension(display_, &error, &error, &major, &minor)) {
        XCloseDisplay(display_);
        display_ = nullptr;
        return;
    }
    // This window is never mapped. It stands as the clipboard's owner in own() and as the
    // requestor in paste(), where its property changes announce the pieces of an INCR transfer.
    own_ = XCreateSimpleWindow(display_, root_, 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(display_, own_, PropertyChangeMask);
    // Reports the mapping of the root's children, which is how start() learns of a new top-level
    // window.
    XSelectInput(display_, root_, SubstructureNotifyMask);
    XFixesSelectSelectionInput(display_, root_, atom("CLIPBOARD"),
                               XFixesSetSelectionOwnerNotifyMask);
    XSync(display_, False);
}

XDesktop::~XDesktop() {
    if (display_) XCloseDisplay(display_);
}

unsigned long XDesktop::atom(const char* name) { return XInternAtom(display_, name, False); }

std::optional<Program> XDesktop::start(const std::vector<std::string>& argv) {
    ProcessEnvironment environment = ProcessEnvironment::inherited();
    environment.set("QT_QPA_PLATFORM", "xcb");
    environment.set("DISPLAY", name_);
    // The sync brings in whatever the server has already sent, and the loop below throws it away.
    // Otherwise a window mapped earlier could pass for the one of the program about to start.
    XSync(display_, False);
    XEvent event;
    while (XPending(display_)) XNextEvent(display_, &event);

    Program program;
    program.started = Now();
    program.pid = spawnInOwnGroup(argv, environment, {}, nullptr);
    if (program.pid < 0) return std::nullopt;
    const Time deadline = program.started + std::chrono::milliseconds(kStartTimeoutMs);
    while (next(&event, deadline)) {
        // Menus, tooltips and the like set override_redirect and are not the window looked for.
        if (event.type != MapNotify || event.xmap.override_redirect) continue;
        XWindowAttributes attributes;
        if (!XGetWindowAttributes(display_, event.xmap.window, &attributes) ||
            attributes.width < kSmallestWindow || attributes.height < kSmallestWindow)
            continue;
        program.mapped = Now();
        program.window = event.xmap.window;
        Window child = 0;
        // The window's origin in screen coordinates, read once: pointAt() and moveTo() add it to
        // their points, so they hit the right place only while the window stays where it was
        // mapped.
        XTranslateCoordinates(display_, program.window, root_, 0, 0, &program.left, &program.top,
                              &child);
        // At this report level each damaged rectangle comes as an event of its own, and nothing
        // has to be subtracted from the damage for further ones to arrive.
        program.damage = XDamageCreate(display_, program.window, XDamageReportRawRectangles);
        XSync(display_, False);
        return program;
    }
    // The process may still run without a window, so it is killed and reaped before the failure is
    // returned.
    stop(program);
    return std::nullopt;
}

void XDesktop::stop(Program& program) {
    if (program.pid <= 0) return;
    // The whole group is killed, so children of the program in that group go with it, and
    // waitpid() then reaps the program. The pid of -1 makes a second call do nothing.
    killProcessGroup(program.pid, SIGKILL);
    waitpid(program.pid, nullptr, 0);
    program.pid = -1;
    XSync(display_, False);
}

void XDesktop::pointAt(const Program& program, int x, int y) {
    // The keyboard goes to the window under the pointer, as a window manager gives it.
    XSetInputFocus(display_, program.window, RevertToParent, CurrentTime);
    XTestFakeMotionEvent(display_, -1, program.left + x, program.top + y, 0);
    XSync(display_, False);
    // Reads away the damage the motion causes, so that a lastPainted() after the click does not
    // take it for the click's own.
    settle(program, 50);
}

Time XDesktop::click(const Program& program, int x, int y, const std::string& held) {
    pointAt(program, x, y);
    // Code 0 stands for no key: either none was named or the keyboard has none for that name. The
    // click is then sent plain.
    const KeyCode key =
        held.empty() ? 0 : XKeysymToKeycode(display_, XStringToKeysym(held.c_str()));
    // Taken after the pointer has settled and before the first event is queued, so a time measured
    // from here includes the sending but not the motion. The key goes down before the button and
    // up after it, which makes the button events carry the modifier.
    const Time sent = Now();
    if (key != 0) XTestFakeKeyEvent(display_, key, True, 0);
    XTestFakeButtonEvent(display_, 1, True, 0);
    XTestFakeButtonEvent(display_, 1, False, 0);
    if (key != 0) XTestFakeKeyEvent(display_, key, False, 0);
    XFlush(display_);
    return sent;
}

void XDesktop::press(bool down) {
    XTestFakeButtonEvent(display_, 1, down ? True : False, 0);
    XFlush(display_);
}

void XDesktop::moveTo(const Program& program, int x, int y) {
    XTestFakeMotionEvent(display_, -1, program.left + x, program.top + y, 0);
    XFlush(display_);
}

Time XDesktop::key(const std::string& keysym, bool control) {
    const KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysym.c_str()));
    const KeyCode ctrl = XKeysymToKeycode(display_, XK_Control_L);
    const Time sent = Now();
    if (control) XTestFakeKeyEvent(display_, ctrl, True, 0);
    XTestFakeKeyEvent(display_, code, True, 0);
    XTestFakeKeyEvent(display_, code, False, 0);
    if (control) XTestFakeKeyEvent(display_, ctrl, False, 0);
    XFlush(display_);
    return sent;
}

void XDesktop::type(const std::string& digits) {
    // Each character serves as a keysym name. That works for digits, whose names are the digits
    // themselves, but not for a character such as the blank, which is named "space".
    for (const char digit : digits) key(std::string(1, digit));
    XSync(display_, False);
}

std::optional<Time> XDesktop::lastPainted(const Program& program, Rect area, double quietMs,
                                          double timeoutMs) {
    std::optional<Time> last;
    // The deadline first bounds the wait for any painting; each hit then moves it to quietMs after
    // that hit, and timeoutMs no longer counts. With quietMs 200 and damage read at 30 and 150 ms,
    // the call returns at about 350 ms with the time of the second.
    Time deadline = Now() + After(timeoutMs);
    XEvent event;
    while (next(&event, deadline)) {
        if (event.type != damageEvent_ + XDamageNotify) continue;
        const auto* damage = reinterpret_cast<XDamageNotifyEvent*>(&event);
        if (damage->damage != program.damage || !Intersects(damage->area, area)) continue;
        last = Now();
        deadline = *last + After(quietMs);
    }
    return last;
}

std::vector<unsigned long> XDesktop::pixels(const Program& program, Rect area) {
    XImage* image =
        XGetImage(display_, program.window, area.x, area.y, static_cast<unsigned>(area.width),
                  static_cast<unsigned>(area.height), AllPlanes, ZPixmap);
    if (!image) return {};
    std::vector<unsigned long> shown;
    shown.reserve(static_cast<std::size_t>(area.width) * static_cast<std::size_t>(area.height));
    // The mask keeps the low 24 bits, so whatever a 32-bit pixel carries above the colour does not
    // disturb a comparison.
    for (int y = 0; y < area.height; ++y)
        for (int x = 0; x < area.width; ++x) shown.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    XDestroyImage(image);
    return shown;
}

void XDesktop::settle(const Program& program, double quietMs) {
    // The square spans 0 to 32767 both ways, the positive range of X's 16-bit coordinates. With
    // quietMs as the timeout too, a window that paints nothing costs just that long.
    lastPainted(program, {0, 0, 1 << 15, 1 << 15}, quietMs, quietMs);
}

bool XDesktop::own(std::map<std::string, std::string> targets) {
    offered_.clear();
    for (auto& [name, bytes] : targets) offered_[atom(name.c_str())] = std::move(bytes);
    const unsigned long clipboard = atom("CLIPBOARD");
    XSetSelectionOwner(display_, clipboard, own_, CurrentTime);
    XSync(display_, False);
    // The server is asked who owns the clipboard, since setting the owner reports no result by
    // itself.
    owner_ = XGetSelectionOwner(display_, clipboard) == own_;
    // Its own change of owner is not the one a later wait is for.
    XEvent event;
    // A deadline that is already due makes next() hand out what is queued and return without
    // blocking.
    while (next(&event, Now())) {
    }
    return owner_;
}

bool XDesktop::waitOwnerChange(double timeoutMs) {
    const Time deadline = Now() + After(timeoutMs);
    XEvent event;
    // A change that is already queued and unread counts at once.
    while (next(&event, deadline))
        if (event.type == fixesEvent_ + XFixesSelectionNotify) return true;
    return false;
}

std::optional<std::string> XDesktop::paste(const std::string& target, double timeoutMs) {
    const unsigned long property = atom("HUEVANE_BENCH_PASTE");
    const unsigned long incr = atom("INCR");
    // Removes what an earlier paste may have left, so that only the new answer can be read.
    XDeleteProperty(display_, own_, property);
    XConvertSelection(display_, atom("CLIPBOARD"), atom(target.c_str()), property, own_,
                      CurrentTime);
    XFlush(display_);
    const Time deadline = Now() + After(timeoutMs);
    // Reads the property whole and deletes it, which asks an INCR owner for the next piece.
    const auto take = [&](unsigned long* type) {
        std::string bytes;
        long offset = 0;
        for (;;) {
            Atom actual = 0;
            int format = 0;
            unsigned long count = 0, after = 0;
            unsigned char* data = nullptr;
            // Offset and length count units of 4 bytes, so one request fetches up to 16 MiB.
            if (XGetWindowProperty(display_, own_, property, offset, 1 << 22, False,
                                   AnyPropertyType, &actual, &format, &count, &after,
                                   &data) != Success)
                break;
            *type = actual;
            // Xlib hands out 32-bit items as longs: where a long has 8 bytes, 3 atoms fill 24
            // bytes here but 12 in the property. The offset below follows the property's size, so
            // it adds 3 for them.
            const std::size_t size =
                count * static_cast<std::size_t>(format == 32 ? sizeof(long) : format / 8);
            if (data) bytes.append(reinterpret_cast<const char*>(data), size);
            XFree(data);
            offset += static_cast<long>(count) * format / 32;
            if (after == 0) break;
        }
        XDeleteProperty(display_, own_, property);
        XFlush(display_);
        return bytes;
    };
    XEvent event;
    bool incremental = false;
    std::string received;
    // When this session owns the clipboard itself, next() answers the request from inside this
    // loop, and the reply arrives here as well. One deadline covers all pieces together.
    while (next(&event, deadline)) {
        if (!incremental && event.type == SelectionNotify) {
            if (event.xselection.property == None) return std::nullopt;
            unsigned long type = 0;
            std::string bytes = take(&type);
            if (type != incr) return bytes;
            incremental = true;
        } else if (incremental && event.type == PropertyNotify &&
                   event.xproperty.atom == property && event.xproperty.state == PropertyNewValue) {
            unsigned long type = 0;
            const std::string piece = take(&type);
            // An empty piece is how the owner marks the end of an INCR transfer.
            if (piece.empty()) return received;
            received += piece;
        }
    }
    return std::nullopt;
}

bool XDesktop::next(void* out, Time deadline) {
    auto* event = static_cast<XEvent*>(out);
    for (;;) {
        // The queue has to be emptied before poll(): Xlib may have read events from the socket
        // already, and poll() would not see those. XPending() also flushes requests still in the
        // buffer.
        while (XPending(display_)) {
            XNextEvent(display_, event);
            if (event->type == SelectionRequest) {
                answer(event);
                continue;
            }
            if (event->type == SelectionClear) {
                owner_ = false;
                continue;
            }
            return true;
        }
        const double left = Milliseconds(Now(), deadline);
        if (left <= 0) return false;
        pollfd ready{ConnectionNumber(display_), POLLIN, 0};
        // Rounded up, so that 0.4 ms left waits 1 ms instead of spinning with 0. The result is not
        // needed, as the loop looks at the queue and the clock again.
        poll(&ready, 1, static_cast<int>(left) + 1);
    }
}

// The whole data in one property: the server's largest request holds every text and picture
// the figures offer, so no INCR transfer is needed.
void XDesktop::answer(void* out) {
    const XSelectionRequestEvent& request = static_cast<XEvent*>(out)->xselectionrequest;
    XEvent reply{};
    reply.xselection.type = SelectionNotify;
    reply.xselection.requestor = request.requestor;
    reply.xselection.selection = request.selection;
    reply.xselection.target = request.target;
    reply.xselection.time = request.time;
    // None tells the requestor that it was refused; it stays so unless one of the branches below
    // writes the data.
    reply.xselection.property = None;
    // Old clients may name no property; by convention the target's atom then serves as its name.
    const Atom property = request.property == None ? request.target : request.property;
    if (owner_ && request.target == atom("TARGETS")) {
        // Format 32 takes an array of longs, which Atom is in Xlib, whatever the size of a long.
        std::vector<Atom> targets{atom("TARGETS")};
        for (const auto& [target, bytes] : offered_) targets.push_back(target);
        XChangeProperty(display_, request.requestor, property, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(targets.data()),
                        static_cast<int>(targets.size()));
        reply.xselection.property = property;
    } else if (const auto found = offered_.find(request.target);
               owner_ && found != offered_.end()) {
        XChangeProperty(display_, request.requestor, property, request.target, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(found->second.data()),
                        static_cast<int>(found->second.size()));
        reply.xselection.property = property;
    }
    // Sent after the property is written, because the requestor reads it on this event, and sent
    // for a refusal too, so that it does not wait in vain.
    XSendEvent(display_, request.requestor, False, NoEventMask, &reply);
    XFlush(display_);
}

}  // namespace support
