// Asking GDI for a face by name.
#include "support/win/font_faces.h"

#include "support/win/handles.h"

namespace kavel {
namespace {

int CALLBACK stopAtFirstFont(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) {
    *reinterpret_cast<bool*>(found) = true;
    return 0;
}

} // namespace

bool isFaceInstalled(const wchar_t* face) {
    LOGFONTW pattern{};
    pattern.lfCharSet = DEFAULT_CHARSET;
    lstrcpynW(pattern.lfFaceName, face, LF_FACESIZE);
    const OwnedMemoryDc screen(CreateCompatibleDC(nullptr));
    bool found = false;
    EnumFontFamiliesExW(screen.get(), &pattern, stopAtFirstFont, reinterpret_cast<LPARAM>(&found), 0);
    return found;
}

} // namespace kavel
