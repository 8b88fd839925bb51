/*
 * Reads the colour of one screen pixel from the X server and turns its raw bytes into a colour
 * value. The read makes three round trips in a fixed order, because each request needs the reply
 * before it: window to root, root to pointer position, position to a one-pixel image. The image's
 * depth and visual then select a layout from the connection's setup data, and decoding needs only
 * that layout and the bytes. A step that fails ends the read with no colour.
 */
#include "platform/screen_pixel.h"

#include <xcb/xcb.h>

#include <QGuiApplication>
#include <bit>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {

// xcb allocates replies with malloc and leaves them to the caller, so they must go back through
// free, not delete.
struct FreeDeleter {
    void operator()(void* pointer) const { std::free(pointer); }
};
template <typename T>
using Reply = std::unique_ptr<T, FreeDeleter>;

// A channel of any width scaled to a byte, so that a 5-bit or 10-bit visual reads as 8 bits do.
int Channel(std::uint32_t pixel, std::uint32_t mask) {
    // A zero mask has 32 trailing zeros; shifting by that is undefined, and the division below
    // would be by zero.
    if (mask == 0) return 0;
    const std::uint32_t value = (pixel & mask) >> std::countr_zero(mask);
    const std::uint32_t top = mask >> std::countr_zero(mask);
    // Adding half of top rounds to the nearest: 16 in a 5-bit channel gives (4080 + 15) / 31 =
    // 132, not 131.
    return static_cast<int>((value * 255 + top / 2) / top);
}

std::optional<PixelLayout> LayoutOf(const xcb_setup_t* setup, const xcb_screen_t* screen,
                                    std::uint8_t depth, xcb_visualid_t visual) {
    PixelLayout layout;
    layout.mostSignificantFirst = setup->image_byte_order == XCB_IMAGE_ORDER_MSB_FIRST;
    // Depth alone does not give the storage size: pixels of depth 24 often take 32 bits. With no
    // matching format the size stays 0, which DecodeX11Pixel rejects.
    for (auto f = xcb_setup_pixmap_formats_iterator(setup); f.rem; xcb_format_next(&f))
        if (f.data->depth == depth) layout.bytesPerPixel = f.data->bits_per_pixel / 8;
    for (auto d = xcb_screen_allowed_depths_iterator(screen); d.rem; xcb_depth_next(&d))
        for (auto v = xcb_depth_visuals_iterator(d.data); v.rem; xcb_visualtype_next(&v))
            if (v.data->visual_id == visual) {
                if (v.data->_class != XCB_VISUAL_CLASS_TRUE_COLOR &&
                    v.data->_class != XCB_VISUAL_CLASS_DIRECT_COLOR)
                    return std::nullopt;
                layout.redMask = v.data->red_mask;
                layout.greenMask = v.data->green_mask;
                layout.blueMask = v.data->blue_mask;
                return layout;
            }
    return std::nullopt;
}

const xcb_screen_t* ScreenOf(const xcb_setup_t* setup, xcb_window_t root) {
    for (auto s = xcb_setup_roots_iterator(setup); s.rem; xcb_screen_next(&s))
        if (s.data->root == root) return s.data;
    return nullptr;
}

}  // namespace

std::optional<engine::ColourValue> DecodeX11Pixel(const std::uint8_t* bytes, std::size_t size,
                                                  const PixelLayout& layout) {
    if (layout.bytesPerPixel < 2 || layout.bytesPerPixel > 4 ||
        size < static_cast<std::size_t>(layout.bytesPerPixel))
        return std::nullopt;
    std::uint32_t pixel = 0;
    for (int i = 0; i < layout.bytesPerPixel; ++i) {
        // The most significant byte goes in first: 33 22 11 00 (hex), least significant first,
        // becomes 0x00112233.
        const int byte = layout.mostSignificantFirst ? i : layout.bytesPerPixel - 1 - i;
        pixel = (pixel << 8) | bytes[byte];
    }
    return engine::MakeColour(Channel(pixel, layout.redMask), Channel(pixel, layout.greenMask),
                              Channel(pixel, layout.blueMask));
}

// The pointer is asked where it is rather than taken from Qt's event, whose position is in the
// program's scaled units: at any scale this is the device pixel under the hot spot.
std::optional<engine::ColourValue> ReadX11PixelUnderPointer(std::uintptr_t window) {
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    xcb_connection_t* const xcb = x11 ? x11->connection() : nullptr;
    if (!xcb) return std::nullopt;
    const Reply<xcb_query_tree_reply_t> tree(
        xcb_query_tree_reply(xcb, xcb_query_tree(xcb, static_cast<xcb_window_t>(window)), nullptr));
    if (!tree) return std::nullopt;
    const xcb_window_t root = tree->root;
    const Reply<xcb_query_pointer_reply_t> pointer(
        xcb_query_pointer_reply(xcb, xcb_query_pointer(xcb, root), nullptr));
    // With the pointer on another screen, its coordinates belong to that screen's root, not this
    // one.
    if (!pointer || !pointer->same_screen) return std::nullopt;
    const Reply<xcb_get_image_reply_t> image(
        xcb_get_image_reply(xcb,
                            xcb_get_image(xcb, XCB_IMAGE_FORMAT_Z_PIXMAP, root, pointer->root_x,
                                          pointer->root_y, 1, 1, ~0u),
                            nullptr));
    if (!image) return std::nullopt;
    const xcb_setup_t* setup = xcb_get_setup(xcb);
    const xcb_screen_t* screen = ScreenOf(setup, root);
    if (!screen) return std::nullopt;
    const std::optional<PixelLayout> layout = LayoutOf(setup, screen, image->depth, image->visual);
    if (!layout) return std::nullopt;
    // The data lies inside the reply, so `image` must outlive this call.
    return DecodeX11Pixel(xcb_get_image_data(image.get()),
                          static_cast<std::size_t>(xcb_get_image_data_length(image.get())),
                          *layout);
}

}  // namespace platform
