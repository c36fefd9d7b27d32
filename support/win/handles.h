// One owner for every kind of handle.
#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace kavel {

template <auto release>
struct Releaser {
    template <typename Handle>
    void operator()(Handle handle) const {
        release(handle);
    }
};

// A null handle owns nothing.
template <typename Handle, auto release>
using Owned = std::unique_ptr<std::remove_pointer_t<Handle>, Releaser<release>>;

// Imported functions have no constant address, so each is called through one of our own.
namespace release {
inline void kernel(HANDLE handle) {
    CloseHandle(handle);
}
inline void view(void* address) {
    UnmapViewOfFile(address);
}
inline void key(HKEY handle) {
    RegCloseKey(handle);
}
inline void library(HMODULE handle) {
    FreeLibrary(handle);
}
inline void search(HANDLE handle) {
    FindClose(handle);
}
inline void window(HWND handle) {
    DestroyWindow(handle);
}
inline void menu(HMENU handle) {
    DestroyMenu(handle);
}
inline void gdi(HGDIOBJ handle) {
    DeleteObject(handle);
}
inline void memoryDc(HDC handle) {
    DeleteDC(handle);
}
} // namespace release

using OwnedHandle = Owned<HANDLE, release::kernel>;
using OwnedView = Owned<void*, release::view>;
using OwnedKey = Owned<HKEY, release::key>;
using OwnedLibrary = Owned<HMODULE, release::library>;
using OwnedSearch = Owned<HANDLE, release::search>;
using OwnedWindow = Owned<HWND, release::window>;
using OwnedMenu = Owned<HMENU, release::menu>;
using OwnedFont = Owned<HFONT, release::gdi>;
using OwnedBrush = Owned<HBRUSH, release::gdi>;
using OwnedBitmap = Owned<HBITMAP, release::gdi>;
using OwnedRegion = Owned<HRGN, release::gdi>;
using OwnedMemoryDc = Owned<HDC, release::memoryDc>;

// Keeps a font, pen, brush or bitmap selected while it lives.
class Selected {
public:
    Selected(HDC dc, HGDIOBJ object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;
    ~Selected() { SelectObject(dc_, previous_); }

private:
    HDC dc_;
    HGDIOBJ previous_;
};

// For the calls that fail with INVALID_HANDLE_VALUE.
inline HANDLE nullIfInvalid(HANDLE handle) {
    return handle == INVALID_HANDLE_VALUE ? nullptr : handle;
}

// A window handle crosses processes as 32 bits: HandleToLong one way, this the other.
inline HWND windowFromLong(LONG value) {
    return static_cast<HWND>(LongToHandle(value));
}

} // namespace kavel
