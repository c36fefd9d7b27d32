// The COM class of kvph32.
#include "engine/host/com_server.h"
#include "engine/include/kvph_com.h"

namespace kavel {
namespace {

#define KAVEL_SLOT(name) methodOf<KVPH_##name>,
constexpr kvphMethods methods = {componentMethods, KVPH_METHODS(KAVEL_SLOT)};
#undef KAVEL_SLOT

} // namespace

const CFactoryData engineClass = {.classId = CLSID_kvphComponent,
                                  .interfaceId = IID_kvphInterface,
                                  .methods = methods,
                                  .friendlyName = "Kavel Phonetic Base Engine COM",
                                  .progId = "KavelPh2.0",
                                  .versionIndependentProgId = "KavelPh32"};

} // namespace kavel
