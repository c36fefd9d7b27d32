// The edge of a binary: its own handle, what it exports, and what it binds by name.
#pragma once

#include <windows.h>

#include <type_traits>

// Goes before the definition of an export. The name comes out undecorated.
#define KAVEL_EXPORT extern "C" __declspec(dllexport)

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace kavel {

// The program or DLL that this code is linked into.
inline HINSTANCE thisModule() {
    return reinterpret_cast<HINSTANCE>(&__ImageBase);
}

// No exception leaves an export or a window procedure: each runs its body through one of these.
template <typename Body>
std::invoke_result_t<Body> guarded(std::invoke_result_t<Body> onFailure, Body&& body) noexcept {
    try {
        return body();
    } catch (...) {
        return onFailure;
    }
}

template <typename Body>
void guarded(Body&& body) noexcept {
    guarded(false, [&] { return body(), true; });
}

// findExport<decltype(Big5toGB)>(library, "Big5toGB"); null when the library or the export is missing.
template <typename Function>
Function* findExport(HMODULE library, const char* name) {
    return library ? reinterpret_cast<Function*>(reinterpret_cast<void*>(GetProcAddress(library, name)))
                   : nullptr;
}

} // namespace kavel
