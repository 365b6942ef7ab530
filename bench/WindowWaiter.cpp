// Waits until a window of the given process shows its first frame on the X display, without
// polling: the start-up measure (bench/startup.sh) starts a program, runs this, and ends the
// program the moment its first frame arrives. The X server tells: every new top-level window gets
// a DAMAGE object at once, and the first damage of a mapped window whose _NET_WM_PID is the
// process is its first frame. (Polling `xdotool search` every few milliseconds spawned some two
// hundred processes a second on the measured machine's other core and saw only the mapping.)
// Usage: WindowWaiter PID [timeout-ms]. Exit 0 on the first frame, 1 on timeout, when the
// process ends first or when no display (or no DAMAGE extension) is there.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <set>
#include <poll.h>

namespace {
struct Freed {
    void operator()(void* p) const { std::free(p); }
};
template <typename T>
using Reply = std::unique_ptr<T, Freed>;

xcb_atom_t Atom(xcb_connection_t* connection, const char* name)
{
    const Reply<xcb_intern_atom_reply_t> reply(
        xcb_intern_atom_reply(connection, xcb_intern_atom(connection, 0, std::strlen(name), name), nullptr));
    return reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
}

bool BelongsTo(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t pidAtom, std::uint32_t pid)
{
    const Reply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1), nullptr));
    return reply && xcb_get_property_value_length(reply.get()) == 4
           && *static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get())) == pid;
}

bool Viewable(xcb_connection_t* connection, xcb_window_t window)
{
    const Reply<xcb_get_window_attributes_reply_t> reply(
        xcb_get_window_attributes_reply(connection, xcb_get_window_attributes(connection, window), nullptr));
    return reply && reply->map_state == XCB_MAP_STATE_VIEWABLE;
}

// A window of the process that was mapped before we listened.
bool AlreadyShown(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t pidAtom, std::uint32_t pid)
{
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(connection, xcb_query_tree(connection, root), nullptr));
    if (!tree)
        return false;
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i)
        if (BelongsTo(connection, children[i], pidAtom, pid) && Viewable(connection, children[i]))
            return true;
    return false;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "Usage: WindowWaiter PID [timeout-ms]\n");
        return 1;
    }
    const auto pid = static_cast<std::uint32_t>(std::strtoul(argv[1], nullptr, 10));
    const std::chrono::milliseconds timeout(argc > 2 ? std::strtol(argv[2], nullptr, 10) : 10000);
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "WindowWaiter: no X display\n");
        return 1;
    }
    const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "WindowWaiter: the X server has no DAMAGE extension\n");
        return 1;
    }
    free(xcb_damage_query_version_reply(connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
    const xcb_atom_t pidAtom = Atom(connection, "_NET_WM_PID");
    if (AlreadyShown(connection, root, pidAtom, pid))
        return 0;

    std::set<xcb_window_t> mapped; // windows of the process on the screen
    const auto end = std::chrono::steady_clock::now() + timeout;
    pollfd display = {xcb_get_file_descriptor(connection), POLLIN, 0};
    while (std::chrono::steady_clock::now() < end) {
        while (const Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection)}) {
            const int type = event->response_type & 0x7f;
            if (type == XCB_CREATE_NOTIFY) {
                // Watched from its creation, so that no frame drawn right after mapping is missed.
                const auto* created = reinterpret_cast<const xcb_create_notify_event_t*>(event.get());
                xcb_damage_create(connection, xcb_generate_id(connection), created->window,
                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY);
                xcb_flush(connection);
            } else if (type == XCB_MAP_NOTIFY) {
                const auto* shown = reinterpret_cast<const xcb_map_notify_event_t*>(event.get());
                if (BelongsTo(connection, shown->window, pidAtom, pid))
                    mapped.insert(shown->window);
            } else if (type == damage->first_event + XCB_DAMAGE_NOTIFY) {
                const auto* drawn = reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
                if (mapped.count(drawn->drawable))
                    return 0;
            }
        }
        if (xcb_connection_has_error(connection) || ::kill(static_cast<pid_t>(pid), 0) != 0)
            return 1;
        ::poll(&display, 1, 50);
    }
    return 1;
}
