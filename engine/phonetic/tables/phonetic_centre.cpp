// The reader, the writer and the lookups of P2B.TAB.
#include "engine/phonetic/tables/phonetic_centre.h"

#include "engine/core/user/shorthand.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

namespace kavel::engine {
namespace {

constexpr std::size_t codeEntrySize = 4;
constexpr Pcode14 lowestPcode{0x200};
constexpr Pcode14 highestPcode{0x2FFF};

constexpr std::string_view breakKeys = "!,.:;<>?";

// From group A on.
constexpr std::string_view groupNames[] = {"標記 ", "括弧 ", "箭頭 ", "圖塊 ", "數字1", "數字2", "數字3",
                                           "日文1", "日文2", "日文3", "日文4", "希臘L", "希臘S", "英文L",
                                           "英文S", "注音 ", "單位 ", "數學 ", "標線 ", "標點 "};

// In pairs, which speakers mix up.
constexpr std::string_view nearSounds = "ㄋㄌㄓㄗㄔㄘㄕㄙㄜㄡㄣㄥㄈㄏ";

bool namesGroup(char key) {
    return key >= 'A' && key <= 'Z';
}

// The syllable first. Each symbol that has a partner doubles the list.
std::vector<Pcode14> nearSounding(Pcode14 syllable) {
    std::vector<std::string> texts{zhuyinText(syllable)};
    for (std::size_t at = 0; at < texts[0].size(); at += 2) {
        for (std::size_t sound = 0; sound < nearSounds.size(); sound += 2) {
            if (Big5Char::at(nearSounds, sound) != Big5Char::at(texts[0], at))
                continue;
            for (std::size_t i = 0, count = texts.size(); i < count; ++i)
                texts.push_back(std::string(texts[i]).replace(at, 2, nearSounds.substr(sound ^ 2, 2)));
        }
    }
    std::vector<Pcode14> syllables(texts.size());
    std::ranges::transform(texts, syllables.begin(), parseSyllable);
    return syllables;
}

std::vector<Tone> tonesBeginningWith(Tone own) {
    std::vector tones{own};
    for (const Tone tone : {Tone::first, Tone::second, Tone::third, Tone::fourth, Tone::neutral}) {
        if (tone != own)
            tones.push_back(tone);
    }
    return tones;
}

} // namespace

PhoneticCentre::PhoneticCentre(const std::map<Pcode14, std::vector<Homophone>>& homophones) {
    for (const auto& [pcode, characters] : homophones) {
        pcodes_.push_back(pcode);
        blocks_.openBlock();
        for (const Homophone& homophone : characters)
            blocks_.append(homophone.character, homophone.isMainReading);
    }
    if (codeCount() > noCode || bodySize() > UINT16_MAX)
        throw std::length_error("too many readings for P2B.TAB");
}

std::optional<PhoneticCentre> PhoneticCentre::parse(ByteView bytes) {
    ByteReader in(bytes);
    PhoneticCentre centre;
    centre.stamp = in.u32();
    const std::size_t bodySize = in.u16();
    const int codeCount = in.u16();
    ByteReader body(in.bytes(bodySize));
    if (codeCount == 0 || codeCount > noCode || !body.canRead(codeCount + 1, codeEntrySize))
        return std::nullopt;

    std::vector<std::uint16_t> starts;
    for (int code = 0; code <= codeCount; ++code) {
        centre.pcodes_.push_back({body.u16()});
        starts.push_back(body.u16());
    }
    centre.pcodes_.pop_back(); // the closing entry only ends the last block
    auto blocks = CharacterBlocks::parse(std::move(starts), body.bytes(body.remaining()));
    const auto& pcodes = centre.pcodes_;
    if (!blocks || !pcodes.front() ||
        std::ranges::adjacent_find(pcodes, std::greater_equal()) != pcodes.end())
        return std::nullopt;
    centre.blocks_ = std::move(*blocks);
    return centre;
}

Bytes PhoneticCentre::serialize() const {
    ByteWriter out;
    out.u32(stamp);
    out.u16(bodySize());
    out.u16(codeCount());
    for (int code = 0; code <= codeCount(); ++code) {
        out.u16(code < codeCount() ? pcodes_[code].value : UINT16_MAX);
        out.u16(blocks_.start(code));
    }
    blocks_.writeEntries(out);
    return out.take();
}

std::size_t PhoneticCentre::bodySize() const {
    return (pcodes_.size() + 1) * codeEntrySize + blocks_.entryCount() * CharacterBlocks::entrySize;
}

Pcode14 PhoneticCentre::Icode11to14(Icode11 code) const {
    return isIcode11(code) ? pcodes_[code] : Pcode14{};
}

Icode11 PhoneticCentre::Icode14to11(Pcode14 pcode) const {
    const auto found = std::ranges::equal_range(pcodes_, pcode);
    return found.empty() ? noCode : static_cast<Icode11>(found.begin() - pcodes_.begin());
}

int PhoneticCentre::symbolToIcode11(char key) const {
    return key == '\0' || namesGroup(key) ? -1 : Icode14to11(Pcode14::fromSymbol(key));
}

std::string PhoneticCentre::Icode2strz11(Icode11 code) const {
    const Pcode14 pcode = Icode11to14(code);
    if (!pcode.isSymbol() || !namesGroup(pcode.symbol()))
        return zhuyinText(pcode);
    const std::size_t group = pcode.symbol() - 'A';
    return std::string(group < std::size(groupNames) ? groupNames[group] : "");
}

std::vector<Big5Char> PhoneticCentre::IcodeToBig5s(Icode11 code, int start, int max) const {
    return blocks_.slice(code, start, max);
}

Big5Char PhoneticCentre::IcodeToNextBig5(Icode11 code, Big5Char current, int limit) const {
    return blocks_.next(code, current, limit);
}

std::vector<Icode11> PhoneticCentre::big5ToIcodes(Big5Char character) const {
    std::vector<Icode11> codes;
    for (Icode11 code = 0; code < codeCount(); ++code) {
        const int position = positionOf(code, character);
        if (position < 0 || (pcodes_[code].isSymbol() && !namesGroup(pcodes_[code].symbol())))
            continue;
        codes.push_back(code);
        if (blocks_.isMarked(code, position))
            std::swap(codes.front(), codes.back());
    }
    codes.resize(std::min<std::size_t>(codes.size(), maxReadings));
    return codes;
}

std::vector<Icode11> PhoneticCentre::getIcodeGestures(Pcode14 pcode) const {
    std::vector<Icode11> codes;
    const auto add = [&](Pcode14 gesture) {
        const Icode11 code = Icode14to11(gesture);
        if (code != noCode)
            codes.push_back(code);
        return code != noCode;
    };
    if (pcode < lowestPcode || pcode > highestPcode)
        return codes;
    if (pcode.isSymbol()) {
        char group = 'A';
        while (namesGroup(group) && add(Pcode14::fromSymbol(group)))
            ++group;
        return codes;
    }
    const std::vector<Pcode14> syllables = nearSounding(pcode);
    for (const Tone tone : tonesBeginningWith(syllables[0].tone())) {
        for (const Pcode14 syllable : syllables)
            add(syllable.withTone(tone));
    }
    return codes;
}

bool PhoneticCentre::isBreakCcode(UnitCode code) const {
    const Pcode14 pcode = Icode11to14(code);
    return pcode.isSymbol() && breakKeys.find(pcode.symbol()) != std::string_view::npos;
}

Big5Char PhoneticCentre::characterOf(UnitCode code, int position) const {
    return blocks_.at(code, position);
}

std::optional<UnitCode> PhoneticCentre::fromStored(std::uint16_t stored) const {
    const Icode11 code = Icode14to11({stored});
    return code != noCode ? std::optional(code) : std::nullopt;
}

char PhoneticCentre::initialKey(std::uint16_t stored, std::string_view layoutKeys) const {
    const Pcode14 pcode{stored};
    if (pcode.isSymbol())
        return pcode.symbol();
    return layoutKeyOf(zhuyinSymbolNumber(Big5Char::at(zhuyinText(pcode))), layoutKeys);
}

std::optional<UnitCode> PhoneticCentre::codeInWord(const UnitCode* codes, int i, Big5Char) const {
    return codes && isIcode11(codes[i]) ? std::optional(codes[i]) : std::nullopt;
}

} // namespace kavel::engine
