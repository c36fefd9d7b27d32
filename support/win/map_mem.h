// A named block of memory that processes share. It lives as long as any of them holds it.
#pragma once

#include "support/win/handles.h"

#include <cstddef>

namespace kavel {

class mapMem {
public:
    // Opens the block, or creates it with `size` zero bytes; with a size of 0 it only opens. Null on
    // failure, which is recorded in the setting ErrMsg. A block smaller than `size` is a failure.
    void* openMem(const char* name, std::size_t size);

    // For a layout that carries its `blockName`.
    template <typename Block>
    Block* open() {
        return static_cast<Block*>(openMem(Block::blockName, sizeof(Block)));
    }

    // The bytes that can be reached through the view; 0 without one.
    std::size_t size() const;
    std::byte* item(std::size_t offset) const { return static_cast<std::byte*>(view_.get()) + offset; }

    // Ends this use. A block that this object created stays alive until closeAll().
    void freeMem();
    void closeMap() { opened_.reset(); }
    void closeAll();

private:
    OwnedHandle created_;
    OwnedHandle opened_;
    OwnedView view_;
};

} // namespace kavel
