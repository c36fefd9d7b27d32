// The component, its class factory, and the exports of an in-process server.
#include "engine/host/com_server.h"

#include "engine/host/kernel.h"
#include "support/win/module.h"

#include <olectl.h>

#include <new>

namespace kavel {
namespace {

LONG liveComponents = 0;
LONG serverLocks = 0;

// The object deletes itself with its last reference.
template <typename Object>
ULONG dropReference(Object* object) {
    const LONG left = InterlockedDecrement(&object->references);
    if (left == 0)
        delete object;
    return left;
}

// A component cannot be aggregated, so its one interface serves as its IUnknown too.
struct CUnknown {
    const UnknownMethods* methods = &engineClass.methods;
    LONG references = 1;

    CUnknown() { InterlockedIncrement(&liveComponents); }
    CUnknown(const CUnknown&) = delete;
    CUnknown& operator=(const CUnknown&) = delete;
    ~CUnknown() { InterlockedDecrement(&liveComponents); }
};

bool isFactoryInterface(REFIID iid) {
    return iid == IID_IUnknown || iid == IID_IClassFactory;
}

struct CFactory final : IClassFactory {
    LONG references = 1;

    HRESULT __stdcall QueryInterface(REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (!isFactoryInterface(iid))
            return E_NOINTERFACE;
        AddRef();
        *out = this;
        return S_OK;
    }
    ULONG __stdcall AddRef() override { return InterlockedIncrement(&references); }
    ULONG __stdcall Release() override { return dropReference(this); }

    HRESULT __stdcall CreateInstance(IUnknown* outer, REFIID iid, void** out) override {
        if (!out)
            return E_POINTER;
        *out = nullptr;
        if (outer)
            return CLASS_E_NOAGGREGATION;
        auto* component = new (std::nothrow) CUnknown;
        if (!component)
            return E_OUTOFMEMORY;
        const HRESULT result = queryComponent(component, iid, out);
        releaseComponent(component);
        return result;
    }
    HRESULT __stdcall LockServer(BOOL lock) override {
        InterlockedExchangeAdd(&serverLocks, lock ? 1 : -1);
        return S_OK;
    }
};

} // namespace

HRESULT __stdcall queryComponent(void* self, REFIID iid, void** out) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (iid != IID_IUnknown && iid != engineClass.interfaceId)
        return E_NOINTERFACE;
    addComponentRef(self);
    *out = self;
    return S_OK;
}

ULONG __stdcall addComponentRef(void* self) {
    return InterlockedIncrement(&static_cast<CUnknown*>(self)->references);
}

ULONG __stdcall releaseComponent(void* self) {
    return dropReference(static_cast<CUnknown*>(self));
}

} // namespace kavel

using namespace kavel;

KAVEL_EXPORT HRESULT WINAPI DllGetClassObject(REFCLSID classId, REFIID iid, void** out) {
    if (!out)
        return E_POINTER;
    *out = nullptr;
    if (!isFactoryInterface(iid))
        return E_NOINTERFACE;
    if (classId != engineClass.classId)
        return CLASS_E_CLASSNOTAVAILABLE;
    *out = new (std::nothrow) CFactory;
    return *out ? S_OK : E_OUTOFMEMORY;
}

// For a loader that calls this entry itself. The library's handle is always at hand, so on attach it
// only settles the engine's folder, which the first call would settle otherwise.
KAVEL_EXPORT BOOL WINAPI DllEntryPoint(HINSTANCE, DWORD reason, void*) {
    if (reason == DLL_PROCESS_ATTACH)
        guarded([] { engine::kernel(); });
    return TRUE;
}

KAVEL_EXPORT HRESULT WINAPI DllCanUnloadNow() {
    return liveComponents > 0 || serverLocks > 0 ? S_FALSE : S_OK;
}

KAVEL_EXPORT HRESULT WINAPI DllRegisterServer() {
    return guarded(false, [] { return RegisterServer(thisModule(), engineClass); }) ? S_OK : SELFREG_E_CLASS;
}

KAVEL_EXPORT HRESULT WINAPI DllUnregisterServer() {
    return guarded(false, [] { return UnregisterServer(engineClass); }) ? S_OK : SELFREG_E_CLASS;
}
