// A keyboard and a pointer for a Wayland compositor that has none (a headless one), for the
// window's tests. Both are made through the compositor's virtual keyboard and virtual pointer
// protocols before the game starts, so that the game's window finds them on its seat from the
// first (a device that comes later makes the window bind it late, and what it sends meanwhile is
// lost). Then driven by lines on standard input:
//   key CODE         a press and a release of the key with this evdev code
//   click X Y W H    the pointer to X,Y of a layout W x H, the left button pressed and released
// Each line is answered "done" once the compositor has had it; "ready" comes first.
#include "virtual_keyboard-client.h"
#include "virtual_pointer-client.h"

#include <wayland-client.h>
#include <xkbcommon/xkbcommon.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <iostream>
#include <sstream>
#include <string>

#include <linux/input-event-codes.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

struct Globals {
    wl_seat* seat = nullptr;
    zwp_virtual_keyboard_manager_v1* keyboards = nullptr;
    zwlr_virtual_pointer_manager_v1* pointers = nullptr;
};

void announced(void* data, wl_registry* registry, std::uint32_t name, const char* interface, std::uint32_t)
{
    auto& g = *static_cast<Globals*>(data);
    const auto bind = [&](const wl_interface* wanted) { return wl_registry_bind(registry, name, wanted, 1); };
    if (std::strcmp(interface, wl_seat_interface.name) == 0 && !g.seat)
        g.seat = static_cast<wl_seat*>(bind(&wl_seat_interface));
    else if (std::strcmp(interface, zwp_virtual_keyboard_manager_v1_interface.name) == 0)
        g.keyboards = static_cast<zwp_virtual_keyboard_manager_v1*>(bind(&zwp_virtual_keyboard_manager_v1_interface));
    else if (std::strcmp(interface, zwlr_virtual_pointer_manager_v1_interface.name) == 0)
        g.pointers = static_cast<zwlr_virtual_pointer_manager_v1*>(bind(&zwlr_virtual_pointer_manager_v1_interface));
}

void removed(void*, wl_registry*, std::uint32_t) {}

std::uint32_t nowMs()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<std::uint32_t>(t.tv_sec * 1000 + t.tv_nsec / 1000000);
}

// The keyboard's keymap: xkbcommon's default one (us), handed over in a memory file.
bool giveKeymap(zwp_virtual_keyboard_v1* keyboard)
{
    xkb_context* context = xkb_context_new(XKB_CONTEXT_NO_FLAGS);
    xkb_keymap* keymap = context ? xkb_keymap_new_from_names(context, nullptr, XKB_KEYMAP_COMPILE_NO_FLAGS) : nullptr;
    char* text = keymap ? xkb_keymap_get_as_string(keymap, XKB_KEYMAP_FORMAT_TEXT_V1) : nullptr;
    const int fd = text ? memfd_create("keymap", MFD_CLOEXEC) : -1;
    const std::size_t size = text ? std::strlen(text) + 1 : 0;
    const bool written = fd >= 0 && write(fd, text, size) == static_cast<ssize_t>(size);
    if (written)
        zwp_virtual_keyboard_v1_keymap(keyboard, WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1, fd,
                                       static_cast<std::uint32_t>(size));
    if (fd >= 0)
        close(fd);
    std::free(text);
    xkb_keymap_unref(keymap);
    xkb_context_unref(context);
    return written;
}

int fail(const char* why)
{
    std::fprintf(stderr, "wayland_input: %s\n", why);
    return 1;
}

}  // namespace

int main()
{
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return fail("cannot connect to the compositor (WAYLAND_DISPLAY, XDG_RUNTIME_DIR)");
    Globals g;
    const wl_registry_listener listener{announced, removed};
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &listener, &g);
    wl_display_roundtrip(display);
    if (!g.seat || !g.keyboards || !g.pointers)
        return fail("the compositor offers no seat, or no virtual keyboard or pointer");
    zwp_virtual_keyboard_v1* keyboard = zwp_virtual_keyboard_manager_v1_create_virtual_keyboard(g.keyboards, g.seat);
    zwlr_virtual_pointer_v1* pointer = zwlr_virtual_pointer_manager_v1_create_virtual_pointer(g.pointers, g.seat);
    if (!giveKeymap(keyboard))
        return fail("cannot make a keymap");
    const auto answer = [&](const char* word) {
        if (wl_display_roundtrip(display) < 0)
            return false;
        std::cout << word << std::endl;
        return true;
    };
    if (!answer("ready"))
        return fail("the compositor went away");
    for (std::string line; std::getline(std::cin, line);) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (std::uint32_t code = 0; command == "key" && words >> code) {
            zwp_virtual_keyboard_v1_key(keyboard, nowMs(), code, WL_KEYBOARD_KEY_STATE_PRESSED);
            zwp_virtual_keyboard_v1_key(keyboard, nowMs(), code, WL_KEYBOARD_KEY_STATE_RELEASED);
        } else if (std::uint32_t x = 0, y = 0, w = 0, h = 0; command == "click" && words >> x >> y >> w >> h) {
            zwlr_virtual_pointer_v1_motion_absolute(pointer, nowMs(), x, y, w, h);
            zwlr_virtual_pointer_v1_frame(pointer);
            zwlr_virtual_pointer_v1_button(pointer, nowMs(), BTN_LEFT, WL_POINTER_BUTTON_STATE_PRESSED);
            zwlr_virtual_pointer_v1_frame(pointer);
            zwlr_virtual_pointer_v1_button(pointer, nowMs(), BTN_LEFT, WL_POINTER_BUTTON_STATE_RELEASED);
            zwlr_virtual_pointer_v1_frame(pointer);
        } else {
            return fail(("not a command: " + line).c_str());
        }
        if (!answer("done"))
            return fail("the compositor went away");
    }
    wl_display_disconnect(display);
    return 0;
}
