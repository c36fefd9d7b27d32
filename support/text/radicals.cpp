// The radicals on the Cangjie keyboard.
#include "support/text/radicals.h"

#include "support/text/key_caps.h"

namespace kavel {
namespace {

constexpr KeyCaps radicalCaps{"QWERTYUIOPASDFGHJKLZXCVBNM*?~",
                              "手田水口廿卜山戈人心日尸木火土竹十大中重難金女月弓一＊？～"};
static_assert(radicalCaps.isComplete());

} // namespace

std::string keysToCodes(std::string_view keys) {
    return radicalCaps.shown(keys);
}

std::string radicalsToKeys(std::string_view radicals) {
    return radicalCaps.typed(radicals);
}

} // namespace kavel
