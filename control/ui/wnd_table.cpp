// The table of window objects.
#include "control/ui/wnd_table.h"

#include <array>

namespace kavel {
namespace {

std::array<wndBase*, static_cast<std::size_t>(WndId::animation) + 1> objects;

} // namespace

void setWndObject(WndId id, wndBase& object) {
    objects[static_cast<std::size_t>(id)] = &object;
}

void removeWndObject(const wndBase& object) {
    std::ranges::replace(objects, &object, nullptr);
}

wndBase* findWndObject(WndId id) {
    return objects[static_cast<std::size_t>(id)];
}

wndBase* findShownWnd(WndId id) {
    wndBase* object = findWndObject(id);
    return object && object->isOnScreen() ? object : nullptr;
}

std::vector<wndBase*> allWndObjects() {
    std::vector<wndBase*> present(objects.begin(), objects.end());
    std::erase(present, nullptr);
    return present;
}

} // namespace kavel
