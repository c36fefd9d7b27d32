// The bitmap resources of the library that this is built into, each loaded once.
#pragma once

#include "support/win/handles.h"
#include "support/win/module.h"

#include <map>
#include <string>

namespace kavel {

// It lives until the library is unloaded. A load that fails gives null, and is tried again the next time.
inline HBITMAP cachedBitmap(const std::string& name) {
    static std::map<std::string, OwnedBitmap> cache;
    OwnedBitmap& bitmap = cache[name];
    if (!bitmap)
        bitmap.reset(LoadBitmapA(thisModule(), name.c_str()));
    return bitmap.get();
}

} // namespace kavel
