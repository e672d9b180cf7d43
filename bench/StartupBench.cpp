// Time from starting a program to its window being mapped, on the X
// display in DISPLAY (Xvfb with a window manager), for the editor against
// the bare window this bench builds. The two start in turn, nine times
// each; the medians and their ratio are printed.
#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <vector>

extern char** environ;

namespace {

constexpr int Runs = 9;

struct Connection {
    xcb_connection_t* c = nullptr;
    ~Connection() { xcb_disconnect(c); }
};

// Starts the program and waits for the first window mapped on the screen
// after it; then ends the program. Milliseconds, or a negative number when
// the display went away.
double startToMapped(xcb_connection_t* c, const char* program)
{
    char* argv[] = {const_cast<char*>(program), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, nullptr, nullptr, argv, environ) != 0)
        return -1;
    double ms = -1;
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) {
        const bool mapped = (event->response_type & ~0x80) == XCB_MAP_NOTIFY;
        std::free(event);
        if (mapped) {
            ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
            break;
        }
    }
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // The window's unmapping and destruction are no one's start-up.
    xcb_flush(c);
    while (xcb_generic_event_t* event = xcb_poll_for_event(c))
        std::free(event);
    return ms;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv)
{
    const char* editor = argc > 1 ? argv[1] : TAVIX_EDITOR;
    const char* bare = argc > 2 ? argv[2] : TAVIX_BARE_WINDOW;
    Connection connection;
    connection.c = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection.c)) {
        std::fprintf(stderr, "no X display (set DISPLAY to an Xvfb with a window manager)\n");
        return 1;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection.c)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection.c, root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection.c);

    // One start of each first, unmeasured: the files are then cached for
    // both alike.
    startToMapped(connection.c, bare);
    startToMapped(connection.c, editor);
    std::vector<double> bareTimes;
    std::vector<double> editorTimes;
    for (int run = 0; run < Runs; ++run) {
        bareTimes.push_back(startToMapped(connection.c, bare));
        editorTimes.push_back(startToMapped(connection.c, editor));
        if (bareTimes.back() < 0 || editorTimes.back() < 0) {
            std::fprintf(stderr, "a program did not start or the display went away\n");
            return 1;
        }
    }
    std::printf("start to mapped window, median of %d alternating runs\n", Runs);
    std::printf("  bare QMainWindow with a Japanese label: %.1f ms\n", median(bareTimes));
    std::printf("  editor:                                 %.1f ms\n", median(editorTimes));
    std::printf("  ratio editor / bare:                    %.2fx (target <= 1.15x)\n",
                median(editorTimes) / median(bareTimes));
    return 0;
}
