// Asking the system's stroke library, where it has one.
#include "control/windows/lookup/stroke_library.h"

#include "support/win/install_folder.h"

#include <algorithm>
#include <utility>

namespace kavel {
namespace {

template <typename Function>
Function* findOrdinal(HMODULE library, WORD ordinal) {
    return reinterpret_cast<Function*>(
        reinterpret_cast<void*>(GetProcAddress(library, MAKEINTRESOURCEA(ordinal))));
}

} // namespace

bool StrokeLibrary::load() {
    if (state_ != State::unloaded)
        return state_ == State::ready;
    state_ = State::missing;
    library_.reset(LoadLibraryA((systemFolder() + tyxdraw::fileName).c_str()));
    if (!library_)
        return false;
    const auto init = findOrdinal<tyxdraw::Init>(library_.get(), tyxdraw::initOrdinal);
    lookup_ = findOrdinal<tyxdraw::Lookup>(library_.get(), tyxdraw::lookupOrdinal);
    setMode_ = findOrdinal<tyxdraw::SetMode>(library_.get(), tyxdraw::setModeOrdinal);
    if (!init || !lookup_ || !setMode_ || init() != 0) {
        library_.reset();
        return false;
    }
    state_ = State::ready;
    return true;
}

void StrokeLibrary::setMode(StrokeBase base) {
    if (state_ == State::ready && std::exchange(mode_, base) != base)
        setMode_(base == StrokeBase::mixed ? tyxdraw::mixedMode : tyxdraw::standardMode);
}

StrokeLookup::Groups StrokeLibrary::lookup(Pcode14 reading, Big5Char character) {
    if (state_ != State::ready)
        return {};
    tyxdraw::Key key{};
    copyText(zhuyinText(reading), key.reading, sizeof key.reading);
    key.character[0] = character.lead;
    key.character[1] = character.trail;
    // The codes have room to be laid out in rows of eight, group by group.
    std::vector<std::uint16_t> codes(2 * tyxdraw::mostCodes);
    std::array<std::int16_t, tyxdraw::mostGroups + 1> counts;
    counts.fill(-1);
    std::array<std::uint8_t, tyxdraw::firstScratchBytes> scratch{};
    std::array<std::uint8_t, tyxdraw::otherScratchBytes> scratch2{}, scratch3{};
    const int found = lookup_(scratch.data(), &key, tyxdraw::mostCodes, codes.data(), scratch2.data(),
                              counts.data(), scratch3.data());
    codes.resize(std::clamp(found, 0, tyxdraw::mostCodes));
    counts.back() = -1;
    return groupsOfCodes(codes, counts);
}

} // namespace kavel
