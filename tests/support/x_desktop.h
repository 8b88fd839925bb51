#pragma once

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a user's desktop does to a program, from a process of its own on an X server: the
// program started there, mouse and keys sent through XTest, its painting seen through XDamage,
// and the clipboard owned or pasted from as another program does it. Only Xlib: nothing here
// shares the toolkit of the programs it drives and times.
struct _XDisplay;

namespace support {

using Time = std::chrono::steady_clock::time_point;
inline Time Now() { return std::chrono::steady_clock::now(); }
inline double Milliseconds(Time from, Time to) {
    return std::chrono::duration<double, std::milli>(to - from).count();
}

struct Rect {
    int x, y, width, height;
};

// A program started on the server, with its top-level window once mapped.
struct Program {
    pid_t pid = -1;
    unsigned long window = 0;
    int left = 0, top = 0;  // of the window's client area on the screen
    unsigned long damage = 0;
    Time started{}, mapped{};
};

// Resident memory of a process now and at its peak, in MB, from /proc (0 where missing).
double ResidentMb(pid_t pid);
double PeakResidentMb(pid_t pid);
// The processor time all threads of a process have had so far, in milliseconds, from the
// scheduler's count in nanoseconds (0 where missing).
double CpuMilliseconds(pid_t pid);

class XDesktop {
public:
    // Connects to the X server of `display`; ok() false when it cannot, or when the server
    // lacks XTest, DAMAGE or XFIXES.
    explicit XDesktop(const std::string& display);
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;
    bool ok() const { return display_ != nullptr; }

    // Starts the program and waits until its top-level window is mapped; no window when it is
    // not within seconds.
    std::optional<Program> start(const std::vector<std::string>& argv);
    void stop(Program& program);

    // Moves the pointer to the point of the window (client coordinates), gives the window the
    // keyboard as a window manager does, and lets the motion's own repaints pass; then clicks
    // there, with the key `held` (a keysym such as "Shift_L") held down when one is named.
    // Returns the time the press was sent.
    void pointAt(const Program& program, int x, int y);
    Time click(const Program& program, int x, int y, const std::string& held = {});
    // The left button pressed or released where the pointer is, and the pointer moved with it
    // held, to a point of the window; each sent at once.
    void press(bool down);
    void moveTo(const Program& program, int x, int y);
    // A key with or without Control held, as a keyboard sends it; the time it was sent.
    Time key(const std::string& keysym, bool control = false);
    void type(const std::string& digits);

    // Waits for painting of the program inside `area` and then for `quietMs` without any; the
    // time of the last damage there, none when nothing was painted within `timeoutMs`.
    std::optional<Time> lastPainted(const Program& program, Rect area, double quietMs,
                                    double timeoutMs = 60000);
    // The pixels shown in an area of the window, row by row as 0xRRGGBB; none when it cannot be
    // read. The window must lie unobscured on the screen.
    std::vector<unsigned long> pixels(const Program& program, Rect area);
    // Lets the window's painting settle: `quietMs` without any damage anywhere in it.
    void settle(const Program& program, double quietMs);

    // Takes the clipboard and offers each target's bytes to whoever asks, until another owner
    // takes it; served while this session waits for anything.
    bool own(std::map<std::string, std::string> targets);
    // Waits for the next change of the clipboard's owner after `since`; false when none came.
    bool waitOwnerChange(double timeoutMs = 60000);
    // Asks the clipboard's owner for a target and receives it whole, INCR transfers included;
    // none when the owner refuses or does not answer.
    std::optional<std::string> paste(const std::string& target, double timeoutMs = 60000);

private:
    unsigned long atom(const char* name);
    // The next event that is not a clipboard request, which it answers; false at the deadline.
    bool next(void* event, Time deadline);
    void answer(void* request);

    std::string name_;
    ::_XDisplay* display_ = nullptr;
    unsigned long root_ = 0, own_ = 0;
    int damageEvent_ = 0, fixesEvent_ = 0;
    std::map<unsigned long, std::string> offered_;
    bool owner_ = false;
};

}  // namespace support
