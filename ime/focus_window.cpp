// Telling windows apart by their class.
#include "ime/focus_window.h"

#include "support/text/big5.h"

#include <windows.h>

#include <iterator>

namespace kavel::ime {

TargetKind detectTargetWindow() {
    char buffer[128];
    const int length = GetClassNameA(GetFocus(), buffer, std::size(buffer));
    if (length == 0)
        return TargetKind::none;
    const std::string fullName = toUpperAscii(std::string_view(buffer, length));
    const std::string name = fullName.substr(fullName.rfind('\\') + 1);
    if (name == "INTERNET EXPLORER_SERVER")
        return TargetKind::browserDocument;
    return name.starts_with("_WWG") ? TargetKind::drawsOwnCaret : TargetKind::ordinary;
}

} // namespace kavel::ime
