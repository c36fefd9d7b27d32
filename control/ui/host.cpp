// The program around the windows.
#include "control/ui/host.h"

namespace kavel {
namespace {

UiHost* installed = nullptr;

} // namespace

void setUiHost(UiHost* host) {
    installed = host;
}

UiHost& uiHost() {
    static UiHost nobody;
    return installed ? *installed : nobody;
}

} // namespace kavel
