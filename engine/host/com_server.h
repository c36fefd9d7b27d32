// What an engine puts into the in-process COM server.
#pragma once

#include "engine/include/com.h"

#include <type_traits>

namespace kavel {

struct CFactoryData {
    const CLSID& classId;
    const IID& interfaceId;
    const UnknownMethods& methods; // the head of the interface's whole table
    const char* friendlyName;
    const char* progId;
    const char* versionIndependentProgId;
};

// Each library defines its one class.
extern const CFactoryData engineClass;

// The first three slots of every interface. A component holds nothing but its count.
HRESULT __stdcall queryComponent(void* self, REFIID iid, void** out);
ULONG __stdcall addComponentRef(void* self);
ULONG __stdcall releaseComponent(void* self);
inline constexpr UnknownMethods componentMethods = {queryComponent, addComponentRef, releaseComponent};

// The slot that passes its arguments on to an export.
template <auto& call>
inline constexpr auto methodOf =
    ComMethodFor<std::remove_reference_t<decltype(call)>>::template forward<&call>;

// Under HKEY_CLASSES_ROOT. False when a key could not be written or removed.
bool RegisterServer(HMODULE module, const CFactoryData& entry);
bool UnregisterServer(const CFactoryData& entry);

} // namespace kavel
