// The shape of an engine's COM interface. It is declared as C sees one, a table of functions that take
// the interface first, so that each method can take its type from the export behind it:
//     engine->lpVtbl->insertAscii(engine, line, 'a');
#pragma once

#include <unknwn.h>

namespace kavel {

template <typename Call>
struct ComMethodFor;

template <typename Result, typename... Arguments>
struct ComMethodFor<Result __stdcall(Arguments...)> {
    using Type = Result(__stdcall*)(void* self, Arguments...);

    template <auto call>
    static Result __stdcall forward(void*, Arguments... arguments) {
        return call(arguments...);
    }
};

template <typename Call>
using ComMethod = typename ComMethodFor<Call>::Type;

struct UnknownMethods {
    HRESULT(__stdcall* QueryInterface)(void* self, REFIID iid, void** out);
    ULONG(__stdcall* AddRef)(void* self);
    ULONG(__stdcall* Release)(void* self);
};

template <typename Methods>
struct ComInterface {
    const Methods* lpVtbl;
};

} // namespace kavel
