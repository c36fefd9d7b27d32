// The reader, the writer and the lookups of C2B.TAB.
#include "engine/shape/tables/cangjie_centre.h"

#include "support/formats/dic_line.h"

#include <algorithm>
#include <functional>
#include <map>
#include <stdexcept>

namespace kavel::engine {
namespace {

constexpr std::size_t codeEntrySize = 6;
constexpr std::size_t characterEntrySize = 5;
constexpr std::uint8_t rarest = UINT8_MAX;
constexpr int firstUserLead = 0xFA;

constexpr Big5Char breakCharacters[] = {"，"_b5, "。"_b5, "！"_b5, "？"_b5, "；"_b5, "："_b5};

using Blocks = std::map<CJ25, std::vector<Big5Char>>;

// A filler has no characters, and a fourth letter beyond Z, so no keys give it and it sorts behind
// the codes that begin and end as it does.
constexpr int firstFillerMiddle = 27 << 10;
constexpr int lastHeadTail = 26 * CJ25::letterValues - 1;

void addFiller(Blocks& blocks, int headTail, int number) {
    blocks[{static_cast<std::int16_t>(headTail), static_cast<std::uint16_t>(firstFillerMiddle + number)}];
}

// The word index of KAVEL.TAB is as long as this table, and is read by a character's ordinal.
void padToEveryOrdinal(Blocks& blocks) {
    constexpr int perHeadTail = CJ25::middleMask + 1 - firstFillerMiddle;
    for (int i = 0; blocks.size() < Big5Char::ordinalCount; ++i)
        addFiller(blocks, lastHeadTail - i / perHeadTail, i % perHeadTail);
}

// Its number means "no code", so the run of codes that lies there moves behind it.
void keepNoCodeFree(Blocks& blocks) {
    const auto occupant = std::next(blocks.begin(), noCode);
    if (occupant->second.empty())
        return;
    const int headTail = occupant->first.headTail;
    const auto runStart = blocks.lower_bound({static_cast<std::int16_t>(headTail), 0});
    const auto displaced = std::distance(runStart, occupant) + 1;
    for (int i = 0; i < displaced; ++i)
        addFiller(blocks, headTail - 1, i);
}

int placeOf(CodeIndex index) {
    return index == CodeIndex::none ? -1 : static_cast<int>(index);
}

} // namespace

CangjieCentre::CangjieCentre(std::span<const Filing> filings)
    : characters_(Big5Char::ordinalCount, {rarest, {}}) {
    Blocks blocks;
    for (const auto& [character, code, frequency] : filings) {
        blocks[code].push_back(character);
        if (CharacterInfo& info = characters_.at(character.ordinal()); !info.code.isCj25())
            info = {frequency, code};
    }
    padToEveryOrdinal(blocks);
    keepNoCodeFree(blocks);
    if (blocks.size() > INT16_MAX || !blocks.begin()->first.isCj25())
        throw std::length_error("C2B.TAB cannot hold these codes");
    for (const auto& [code, characters] : blocks) {
        codes_.push_back(code);
        blocks_.openBlock();
        for (const Big5Char character : characters)
            blocks_.append(character);
    }
}

std::optional<CangjieCentre> CangjieCentre::parse(ByteView bytes) {
    ByteReader in(bytes);
    CangjieCentre centre;
    centre.stamp = in.u32();
    const std::size_t bodySize = in.u32();
    const int codeCount = in.u16();
    centre.characters_.resize(in.u16());
    ByteReader body(in.bytes(bodySize));

    std::vector<std::uint16_t> starts;
    for (int index = 0; index <= codeCount; ++index) {
        centre.codes_.push_back(CJ25::fromPacked(body.u32()));
        starts.push_back(body.u16());
    }
    centre.codes_.pop_back(); // the closing entry only ends the last block
    for (CharacterInfo& info : centre.characters_)
        info = {body.u8(), CJ25::fromPacked(body.u32())};
    if (!body.ok() || codeCount == 0 || codeCount > INT16_MAX)
        return std::nullopt;

    auto blocks = CharacterBlocks::parse(std::move(starts), body.bytes(body.remaining()));
    const auto& codes = centre.codes_;
    if (!blocks || !codes[0].isCj25() ||
        std::ranges::adjacent_find(codes, std::greater_equal()) != codes.end())
        return std::nullopt;
    centre.blocks_ = std::move(*blocks);
    return centre;
}

Bytes CangjieCentre::serialize() const {
    ByteWriter out;
    out.u32(stamp);
    out.u32((codes_.size() + 1) * codeEntrySize + characters_.size() * characterEntrySize +
            blocks_.entryCount() * CharacterBlocks::entrySize);
    out.u16(codes_.size());
    out.u16(characters_.size());
    for (int index = 0; index <= codeCount(); ++index) {
        out.u32(index < codeCount() ? codes_[index].packed() : CJ25().packed());
        out.u16(blocks_.start(index));
    }
    for (const CharacterInfo& info : characters_) {
        out.u8(info.frequency);
        out.u32(info.code.packed());
    }
    blocks_.writeEntries(out);
    return out.take();
}

CodeIndex CangjieCentre::c2Ccode(CJ25 code) const {
    const auto found = std::ranges::equal_range(codes_, code);
    return found.empty() ? CodeIndex::none : static_cast<CodeIndex>(found.begin() - codes_.begin());
}

CJ25 CangjieCentre::c2Ccode(CodeIndex index) const {
    return isIcode11(placeOf(index)) ? codes_[placeOf(index)] : CJ25();
}

std::vector<Big5Char> CangjieCentre::getBlockBig5(CodeIndex index, int skip, int max) const {
    return blocks_.slice(placeOf(index), skip, max);
}

Big5Char CangjieCentre::nextSpWord(Big5Char character, Big5Char current, int max) const {
    return blocks_.next(placeOf(getBlockPhon(character)), current, max);
}

CJ25 CangjieCentre::b2Ccode(Big5Char character) const {
    return infoOf(character).code;
}

int CangjieCentre::getFreq(Big5Char character) const {
    return infoOf(character).frequency;
}

CangjieCentre::CharacterInfo CangjieCentre::infoOf(Big5Char character) const {
    const bool listed = character.isValid() && character.ordinal() < std::ssize(characters_);
    return listed ? characters_[character.ordinal()]
                  : CharacterInfo{.frequency = rarestFrequency, .code = {}};
}

bool CangjieCentre::isUnitCode(UnitCode code) const {
    return isWordCharacter(Big5Char::fromMemoryOrder(code));
}

bool CangjieCentre::isBreakCcode(UnitCode code) const {
    return std::ranges::count(breakCharacters, Big5Char::fromMemoryOrder(code)) != 0;
}

bool CangjieCentre::isSymbolCcode(UnitCode code) const {
    return b2Ccode(Big5Char::fromMemoryOrder(code)).isSymbolCcode();
}

bool CangjieCentre::joinsWords(UnitCode code) const {
    const Big5Char character = Big5Char::fromMemoryOrder(code);
    return character.isValid() && character.lead < firstUserLead;
}

Big5Char CangjieCentre::characterOf(UnitCode code, int position) const {
    return position == 0 && isUnitCode(code) ? Big5Char::fromMemoryOrder(code) : Big5Char{};
}

std::vector<UnitCode> CangjieCentre::unitCodesOf(Big5Char character) const {
    return isWordCharacter(character) ? std::vector{character.memoryOrder()} : std::vector<UnitCode>();
}

std::string CangjieCentre::codeText(UnitCode code) const {
    return cj2str(b2Ccode(Big5Char::fromMemoryOrder(code))).value_or("");
}

std::optional<UnitCode> CangjieCentre::fromStored(std::uint16_t stored) const {
    return isUnitCode(stored) ? std::optional(stored) : std::nullopt;
}

char CangjieCentre::initialKey(std::uint16_t stored, std::string_view) const {
    const CJ25 code = b2Ccode(Big5Char::fromMemoryOrder(stored));
    return code.isCj25() ? static_cast<char>(cj2hcode(code) - 'A' + 'a') : ' ';
}

std::optional<UnitCode> CangjieCentre::codeInWord(const UnitCode*, int, Big5Char character) const {
    return character.memoryOrder();
}

} // namespace kavel::engine
