// The toolbar's faces by name.
#include "libs/kvtbar2/kvtbar2.h"

#include "libs/bitmap_cache.h"
#include "support/text/big5.h"

using namespace kavel;

namespace {

constexpr const char* faceNames[] = {
    "bmp_klogo", "bmp_menus", "bmp_cmodc", "bmp_cmodp", "bmp_cmodh", "bmp_cmody", "bmp_emode",  "bmp_fabc1",
    "bmp_fabc2", "bmp_symb1", "bmp_symb2", "bmp_kvvc1", "bmp_kvvc2", "bmp_big5",  "bmp_gb",     "bmp_uni",
    "bmp_out2",  "bmp_out3",  "bmp_out4",  "bmp_out5",  "bmp_out6",  "bmp_out7",  "bmp_out8",   "bmp_out9",
    "bmp_out10", "bmp_out11", "bmp_out12", "bmp_out13", "bmp_playV", "bmp_stopV", "bmp_cmodps",
};

} // namespace

KAVEL_EXPORT HBITMAP getKvTbarBmpID(const char* name) {
    return guarded(nullptr, [&]() -> HBITMAP {
        for (const char* face : faceNames) {
            if (name && equalIgnoringCase(name, face))
                return cachedBitmap(face);
        }
        return nullptr;
    });
}
