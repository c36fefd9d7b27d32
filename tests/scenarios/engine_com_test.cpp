// The conversion engines as COM servers. On 32 bits this also proves their calling convention.
#include "engine/include/kvcj_com.h"
#include "engine/include/kvph_com.h"
#include "support/win/install_folder.h"
#include "support/win/module.h"
#include "support/win/registry.h"
#include "tests/scenarios/engine_lines.h"

#include <objbase.h>

using namespace kavel;
using namespace kavel::test;

namespace {

struct Server {
    const char* library;
    const wchar_t* progId;
    const CLSID& classId;
    const IID& interfaceId;

    HRESULT call(const char* name) const {
        return findExport<HRESULT WINAPI()>(GetModuleHandleA(library), name)();
    }
};

// Registers the class, has `type` fill a line of one of its objects, and takes the class away again.
template <typename Interface, typename Type>
std::string convertThrough(const Server& server, Type type) {
    CoInitialize(nullptr);
    REQUIRE(server.call("DllRegisterServer") == S_OK);
    CLSID classId;
    REQUIRE(CLSIDFromProgID(server.progId, &classId) == S_OK);
    CHECK(classId == server.classId);

    void* object = nullptr;
    const auto create = [&](IUnknown* outer, REFIID iid) {
        return CoCreateInstance(classId, outer, CLSCTX_INPROC_SERVER, iid, &object);
    };
    CHECK(create(nullptr, IID_IClassFactory) == E_NOINTERFACE);
    REQUIRE(create(nullptr, server.interfaceId) == S_OK);
    auto* const engine = static_cast<Interface*>(object);
    CHECK(create(static_cast<IUnknown*>(object), IID_IUnknown) == CLASS_E_NOAGGREGATION);
    CHECK(server.call("DllCanUnloadNow") == S_FALSE);

    const auto& methods = *engine->lpVtbl;
    kernelConfigRec config;
    short line = 0;
    char text[engineMessageSize];
    char marks[engineMessageSize];
    methods.getDefaultKernelConfig(engine, config);
    REQUIRE(methods.openKavelInputLine(engine, config, line, text, nullptr) == status::ok);
    type(engine, line);
    methods.updateKavelBuffer(engine, line);
    methods.getKavelBufWhole(engine, line, text, marks);
    methods.closeKavelInputLine(engine, line);

    CHECK(methods.Release(engine) == 0);
    CHECK(server.call("DllCanUnloadNow") == S_OK);
    CHECK(server.call("DllUnregisterServer") == S_OK);
    CHECK(server.call("DllUnregisterServer") == S_OK);
    CHECK(FAILED(CLSIDFromProgID(server.progId, &classId)));
    return text;
}

} // namespace

TEST_CASE("the phonetic class registers, is created and converts a line") {
    const Server server{"kvph32.dll", L"KavelPh32", CLSID_kvphComponent, IID_kvphInterface};
    const auto type = [](kvphInterface* engine, short line) {
        for (const short code : syllableCodes("ㄕㄨ ㄖㄨˋ ㄈㄚˇ"))
            engine->lpVtbl->insertIcode11(engine, line, &code, 1);
    };
    CHECK(convertThrough<kvphInterface>(server, type) == "輸入法");
}

TEST_CASE("a factory is given for the library's own class only, and its lock keeps the library loaded") {
    const Server server{"kvph32.dll", L"KavelPh32", CLSID_kvphComponent, IID_kvphInterface};
    const auto getClassObject =
        findExport<decltype(DllGetClassObject)>(GetModuleHandleA(server.library), "DllGetClassObject");
    void* object = nullptr;
    CHECK(getClassObject(CLSID_kvcjComponent, IID_IClassFactory, &object) == CLASS_E_CLASSNOTAVAILABLE);
    CHECK(getClassObject(server.classId, server.interfaceId, &object) == E_NOINTERFACE);
    REQUIRE(getClassObject(server.classId, IID_IClassFactory, &object) == S_OK);

    auto* const factory = static_cast<IClassFactory*>(object);
    CHECK(factory->CreateInstance(nullptr, IID_kvcjInterface, &object) == E_NOINTERFACE);
    CHECK(object == nullptr);
    factory->LockServer(TRUE);
    CHECK(server.call("DllCanUnloadNow") == S_FALSE);
    factory->LockServer(FALSE);
    CHECK(server.call("DllCanUnloadNow") == S_OK);
    CHECK(factory->Release() == 0);
}

TEST_CASE("a null place for the answer is refused, not written through") {
    const Server servers[] = {{"kvph32.dll", L"KavelPh32", CLSID_kvphComponent, IID_kvphInterface},
                              {"kvbf32.dll", L"KavelCJ2.0", CLSID_kvcjComponent, IID_kvcjInterface}};
    for (const Server& server : servers) {
        CAPTURE(std::string(server.library));
        const auto getClassObject =
            findExport<decltype(DllGetClassObject)>(GetModuleHandleA(server.library), "DllGetClassObject");
        CHECK(getClassObject(server.classId, IID_IClassFactory, nullptr) == E_POINTER);
        void* object = nullptr;
        REQUIRE(getClassObject(server.classId, IID_IClassFactory, &object) == S_OK);
        auto* const factory = static_cast<IClassFactory*>(object);
        CHECK(factory->QueryInterface(IID_IClassFactory, nullptr) == E_POINTER);
        CHECK(factory->CreateInstance(nullptr, server.interfaceId, nullptr) == E_POINTER);
        REQUIRE(factory->CreateInstance(nullptr, server.interfaceId, &object) == S_OK);
        auto* const component = static_cast<IUnknown*>(object);
        CHECK(component->QueryInterface(server.interfaceId, nullptr) == E_POINTER);
        CHECK(component->Release() == 0);
        CHECK(factory->Release() == 0);
        CHECK(server.call("DllCanUnloadNow") == S_OK);
    }
}

TEST_CASE("each server's entry by name settles the engine's folder and answers TRUE") {
    for (const char* library : {"kvph32.dll", "kvbf32.dll"}) {
        CAPTURE(std::string(library));
        const HMODULE module = GetModuleHandleA(library);
        const auto entry = findExport<BOOL WINAPI(HINSTANCE, DWORD, void*)>(module, "DllEntryPoint");
        REQUIRE(static_cast<bool>(entry));
        CHECK(entry(module, DLL_PROCESS_ATTACH, nullptr) == TRUE);
        CHECK(entry(module, DLL_PROCESS_DETACH, nullptr) == TRUE);
    }
    char folder[MAX_PATH];
    CHECK(std::string(KVPH_getKavelDir(folder)).starts_with(getAppPath()));
    CHECK(std::string(KVCJ_getKavelDir(folder)).starts_with(getAppPath()));
}

TEST_CASE("the shape-code class registers, is created and converts a line") {
    const Server server{"kvbf32.dll", L"KavelCJ2.0", CLSID_kvcjComponent, IID_kvcjInterface};
    const auto type = [](kvcjInterface* engine, short line) {
        B5CAND candidate;
        short character = 0;
        KVCJ_IcodeToBig5s(&character, engine->lpVtbl->str2Icode(engine, "ab"), 0, 1);
        candidate.entries[0].value = character;
        engine->lpVtbl->insertBcode(engine, line, &candidate, 1);
    };
    CHECK(convertThrough<kvcjInterface>(server, type) == "明");
}
