// Named blocks, backed by the paging file.
#include "support/win/map_mem.h"

#include "support/win/code_page.h"
#include "support/win/process.h"
#include "support/win/registry.h"

namespace kavel {

void* mapMem::openMem(const char* name, std::size_t size) {
    constexpr DWORD access = FILE_MAP_READ | FILE_MAP_WRITE;
    view_.reset();
    opened_.reset(OpenFileMappingA(access, FALSE, name));
    HANDLE mapping = opened_.get();
    if (!mapping && size != 0) {
        // Should another process create it first, this gives us that block, which serves as well.
        mapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                     static_cast<DWORD>(size), name);
        created_.reset(mapping);
    }
    if (mapping)
        view_.reset(MapViewOfFile(mapping, access, 0, 0, size));
    if (!view_) {
        saveRegString("ErrMsg", narrow(systemErrorText(GetLastError()), CodePage::system));
        closeMap();
    }
    return view_.get();
}

std::size_t mapMem::size() const {
    MEMORY_BASIC_INFORMATION region;
    return view_ && VirtualQuery(view_.get(), &region, sizeof region) ? region.RegionSize : 0;
}

void mapMem::freeMem() {
    view_.reset();
    closeMap();
}

void mapMem::closeAll() {
    freeMem();
    created_.reset();
}

} // namespace kavel
