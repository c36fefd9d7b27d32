// The COM class of kvbf32.
#include "engine/host/com_server.h"
#include "engine/include/kvcj_com.h"

namespace kavel {
namespace {

#define KAVEL_SLOT(name) methodOf<KVCJ_##name>,
constexpr kvcjMethods methods = {componentMethods, KVCJ_METHODS(KAVEL_SLOT)};
#undef KAVEL_SLOT

} // namespace

const CFactoryData engineClass = {.classId = CLSID_kvcjComponent,
                                  .interfaceId = IID_kvcjInterface,
                                  .methods = methods,
                                  .friendlyName = "Kavel Changjei Base Engine COM",
                                  .progId = "KavelCJ2.0",
                                  .versionIndependentProgId = "KavelCJ32"};

} // namespace kavel
