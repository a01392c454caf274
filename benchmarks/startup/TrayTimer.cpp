// tray-timer: how long a program takes from its start until its tray icon sits in the tray.
//
//   tray-timer CLASS RUNS -- PROGRAM [ARGUMENTS...]
//
// Starts the program RUNS times on $DISPLAY (which needs a tray host) and watches the X
// server for a viewable window of WM_CLASS CLASS inside another window (the embedded tray
// icon). Prints each run in milliseconds and the median, then ends each run's program.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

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

// A viewable window of the class below a window that is not the root.
bool FindEmbedded(Display* display, Window window, Window root, const std::string& wanted)
{
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, window, &rootReturn, &parent, &children, &count))
        return false;
    bool found = false;
    for (unsigned int i = 0; i < count && !found; ++i) {
        const Window child = children[i];
        if (window != root && HasClass(display, child, wanted)) {
            XWindowAttributes attributes{};
            if (XGetWindowAttributes(display, child, &attributes) && attributes.map_state == IsViewable)
                found = true;
        }
        if (!found)
            found = FindEmbedded(display, child, root, wanted);
    }
    if (children)
        XFree(children);
    return found;
}

int IgnoreErrors(Display*, XErrorEvent*)
{
    return 0; // windows come and go while the tree is walked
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
        const auto start = std::chrono::steady_clock::now();
        const pid_t child = fork();
        if (child == 0) {
            execvp(argv[4], argv + 4);
            _exit(127);
        }
        bool seen = false;
        while (!seen) {
            seen = FindEmbedded(display, root, root, wanted);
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
            if (!seen)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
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
