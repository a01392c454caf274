// tray-timer: how long a program takes from its start until its tray icon sits in the tray.
//
//   tray-timer CLASS RUNS -- PROGRAM [ARGUMENTS...]
//
// Starts the program RUNS times on $DISPLAY (which needs a tray host) and waits for a viewable
// window of WM_CLASS CLASS inside another window (the embedded tray icon). Prints each run in
// milliseconds and the median, then ends each run's program.
//
// The timer waits on the X server's notices of windows made, mapped and moved to another
// parent, and looks only at the windows a notice names. Walking the whole window tree over
// and over would cost a few milliseconds of the server's and the timer's processor time per
// walk, time the measured program would not have on a small machine.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

bool HasClass(Display* display, Window window, const std::string& wanted)
{
    XClassHint hint{};
    if (!XGetClassHint(display, window, &hint))
        return false;
    const bool match = hint.res_class && wanted == hint.res_class;
    XFree(hint.res_name);
    XFree(hint.res_class);
    return match;
}

// A window's parent and children; none of either once it is gone.
struct TreeNode
{
    Window parent = 0;
    std::vector<Window> children;
};

TreeNode QueryTree(Display* display, Window window)
{
    Window root = 0;
    TreeNode node;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &root, &node.parent, &children, &count))
        return {};
    node.children.assign(children, children + count);
    if (children)
        XFree(children);
    return node;
}

// The icon in its place: a viewable window of the class whose parent is not the root.
bool IsEmbedded(Display* display, Window window, Window parent, Window root, const std::string& wanted)
{
    XWindowAttributes attributes{};
    return parent && parent != root && HasClass(display, window, wanted)
        && XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

// The icon in its place below a window.
bool FindEmbedded(Display* display, Window window, Window root, const std::string& wanted)
{
    for (const Window child : QueryTree(display, window).children) {
        if (IsEmbedded(display, child, window, root, wanted) || FindEmbedded(display, child, root, wanted))
            return true;
    }
    return false;
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0; // windows come and go while the tree is walked
}

// The icon in its place: the window itself or a window below it.
bool HoldsEmbedded(Display* display, Window window, Window root, const std::string& wanted)
{
    return IsEmbedded(display, window, QueryTree(display, window).parent, root, wanted)
        || FindEmbedded(display, window, root, wanted);
}

// Asks for the notices of windows made, mapped and moved below every window there is.
void WatchTree(Display* display, Window window)
{
    XSelectInput(display, window, SubstructureNotifyMask);
    for (const Window child : QueryTree(display, window).children)
        WatchTree(display, child);
}

// Handles the notices that have come; true once one of them shows the icon in its place.
bool NoticesShowEmbedded(Display* display, Window root, const std::string& wanted)
{
    bool found = false;
    while (XPending(display) > 0) {
        XEvent event{};
        XNextEvent(display, &event);
        if (found)
            continue;
        Window changed = 0;
        switch (event.type) {
        case CreateNotify:
            // Watched from now on; what happened below it before that is looked at at once.
            changed = event.xcreatewindow.window;
            WatchTree(display, changed);
            break;
        case MapNotify:
            changed = event.xmap.window;
            break;
        case ReparentNotify:
            changed = event.xreparent.window;
            break;
        default:
            break;
        }
        if (changed)
            found = HoldsEmbedded(display, changed, root, wanted);
    }
    return found;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc < 5 || std::strcmp(argv[3], "--") != 0) {
        std::fprintf(stderr, "usage: tray-timer CLASS RUNS -- PROGRAM [ARGUMENTS...]\n");
        return 2;
    }
    const std::string wanted = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "tray-timer: no X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    const Window root = XDefaultRootWindow(display);

    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        while (FindEmbedded(display, root, root, wanted))
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        WatchTree(display, root);
        XSync(display, True);
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execvp(argv[4], argv + 4);
            _exit(127);
        }
        bool seen = false;
        auto lastWalk = start;
        while (!seen) {
            pollfd connection{ConnectionNumber(display), POLLIN, 0};
            (void)poll(&connection, 1, 100);
            seen = NoticesShowEmbedded(display, root, wanted);
            // A slow walk of the whole tree in case a notice was missed.
            if (!seen && std::chrono::steady_clock::now() - lastWalk > std::chrono::milliseconds(500)) {
                seen = FindEmbedded(display, root, root, wanted);
                lastWalk = std::chrono::steady_clock::now();
            }
            int status = 0;
            if (!seen && waitpid(child, &status, WNOHANG) == child) {
                std::fprintf(stderr, "tray-timer: the program ended without a tray icon\n");
                return 1;
            }
            if (!seen && std::chrono::steady_clock::now() - start > std::chrono::seconds(60)) {
                std::fprintf(stderr, "tray-timer: no tray icon after a minute (is a tray host running?)\n");
                kill(child, SIGTERM);
                waitpid(child, nullptr, 0);
                return 1;
            }
        }
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        times.push_back(ms);
        std::printf("run %d: %.1f ms\n", run + 1, ms);
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    }
    std::vector<double> sorted = times;
    std::sort(sorted.begin(), sorted.end());
    std::printf("median %.1f ms, min %.1f ms, max %.1f ms over %d runs\n", sorted[sorted.size() / 2], sorted.front(),
                sorted.back(), runs);
    XCloseDisplay(display);
    return 0;
}
