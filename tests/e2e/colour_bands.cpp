// Shows known colours on an X screen, as another program's window would:
//   colour_bands X Y WIDTH HEIGHT RRGGBB...
// One band WIDTH x HEIGHT pixels per colour, side by side from (X, Y) to the right, in windows
// that no window manager moves. The server paints them itself from their background pixel, so
// they show their colours for as long as the program runs. It prints "shown" once they are up.
//   colour_bands --pointer-grabbed
// Exits with 0 when another program holds the pointer grabbed, 1 when nobody does.
#include <unistd.h>
#include <xcb/xcb.h>

#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

// A 0xRRGGBB colour as a pixel of the screen's true-colour visual.
std::uint32_t PixelOf(const xcb_screen_t* screen, std::uint32_t rgb) {
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v)) {
            if (v.data->visual_id != screen->root_visual) continue;
            const auto place = [](std::uint32_t byte, std::uint32_t mask) {
                return (byte << std::countr_zero(mask)) & mask;
            };
            return place(rgb >> 16 & 0xFF, v.data->red_mask) |
                   place(rgb >> 8 & 0xFF, v.data->green_mask) |
                   place(rgb & 0xFF, v.data->blue_mask);
        }
    return rgb;
}

}  // namespace

// Another client's grab makes ours fail; ours, when it succeeds, is given back at once.
int PointerGrabbed(xcb_connection_t* c, const xcb_screen_t* screen) {
    xcb_grab_pointer_reply_t* reply = xcb_grab_pointer_reply(
        c,
        xcb_grab_pointer(c, 0, screen->root, XCB_EVENT_MASK_BUTTON_PRESS, XCB_GRAB_MODE_ASYNC,
                         XCB_GRAB_MODE_ASYNC, XCB_NONE, XCB_NONE, XCB_CURRENT_TIME),
        nullptr);
    const bool grabbed = reply && reply->status == XCB_GRAB_STATUS_ALREADY_GRABBED;
    if (reply && reply->status == XCB_GRAB_STATUS_SUCCESS) {
        xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
    std::free(reply);
    return grabbed ? 0 : 1;
}

int main(int argc, char** argv) {
    const bool probe = argc == 2 && std::string(argv[1]) == "--pointer-grabbed";
    if (argc < 6 && !probe) {
        std::fprintf(stderr, "usage: colour_bands X Y WIDTH HEIGHT RRGGBB...\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* c = xcb_connect(nullptr, &screenNumber);
    if (xcb_connection_has_error(c)) return 2;
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    for (int i = 0; i < screenNumber; ++i) xcb_screen_next(&screens);
    const xcb_screen_t* screen = screens.data;
    if (probe) {
        const int status = PointerGrabbed(c, screen);
        xcb_disconnect(c);
        return status;
    }
    const int x = std::atoi(argv[1]), y = std::atoi(argv[2]);
    const int width = std::atoi(argv[3]), height = std::atoi(argv[4]);
    for (int band = 0; band + 5 < argc; ++band) {
        const auto rgb = static_cast<std::uint32_t>(std::strtoul(argv[band + 5], nullptr, 16));
        const xcb_window_t window = xcb_generate_id(c);
        const std::uint32_t values[] = {PixelOf(screen, rgb), 1};
        xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root,
                          static_cast<std::int16_t>(x + band * width), static_cast<std::int16_t>(y),
                          static_cast<std::uint16_t>(width), static_cast<std::uint16_t>(height), 0,
                          XCB_WINDOW_CLASS_INPUT_OUTPUT, screen->root_visual,
                          XCB_CW_BACK_PIXEL | XCB_CW_OVERRIDE_REDIRECT, values);
        xcb_map_window(c, window);
    }
    std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    std::printf("shown\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(c)) std::free(event);
    return 0;
}
