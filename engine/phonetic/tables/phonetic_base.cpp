// The word records and the user's files of the phonetic engine.
#include "engine/phonetic/tables/phonetic_base.h"

#include "engine/core/user/user_dialect.h"
#include "support/formats/udd_file.h"

namespace kavel::engine {
namespace {

constexpr int firstPlaces = 512; // the tag has nine bits

} // namespace

std::size_t PhoneticLayout::recordSize(int length) const {
    constexpr std::size_t sizes[] = {5, 8, 10, 12};
    return sizes[length - 1];
}

bool PhoneticLayout::read(ByteReader& in, Tag tag, int key, int length, MainWord& entry) const {
    const auto append = [&](int code, int place) {
        const Big5Char character = centre_.characterOf(static_cast<UnitCode>(code), place);
        entry.word.append(static_cast<UnitCode>(code), character);
        return static_cast<bool>(character);
    };
    if (length == 1) {
        in.u8();
        entry.weights = {.baseWeight = tag == 0};
    } else {
        entry.weights.lengthWeight = in.u8();
        entry.weights.baseWeight = in.u8();
    }
    const int radix = centre_.radix();
    bool known = append(key, tag);
    for (int i = 1; i < length; ++i) {
        const int packed = in.u16();
        known &= append(packed / radix, packed % radix);
    }
    return known;
}

bool PhoneticLayout::fits(const SpelledWord& word) const {
    for (int i = 0; i < word.length; ++i) {
        const int place = centre_.positionOf(word.codes[i], word.chars[i]);
        if (place < 0 || place >= (i == 0 ? firstPlaces : centre_.radix()))
            return false;
    }
    return true;
}

WordLayout::Tag PhoneticLayout::tagOf(const SpelledWord& word) const {
    return static_cast<Tag>(centre_.positionOf(word.codes[0], word.chars[0]));
}

void PhoneticLayout::write(ByteWriter& out, const MainWord& entry) const {
    const SpelledWord& word = entry.word;
    if (word.length == 1)
        return out.u8(0);
    out.u8(entry.weights.lengthWeight);
    out.u8(entry.weights.baseWeight);
    for (int i = 1; i < word.length; ++i)
        out.u16(word.codes[i] * centre_.radix() + centre_.positionOf(word.codes[i], word.chars[i]));
}

TableFiles PhoneticBase::write(PhoneticCentre centre, TableSource source) {
    restamp(centre);
    return writeTables(std::move(source), PhoneticLayout(centre), PhoneticCentre::fileName,
                       centre.serialize());
}

const LessonRules& PhoneticBase::lessonRules() const {
    static constexpr LessonRules rules{
        .breakTeachesJoinedWords = true,
        .doubt = LessonRules::Doubt::shortWords,
        .learnsItsSentence = true,
        .learnsAcrossSymbols = true,
        .suppressesMainWords = false,
    };
    return rules;
}

const UserDialect& PhoneticBase::userDialect() const {
    static constexpr UserDialect dialect{
        .spellsWords = true,
        .indexCountsUnits = true,
        .foldKey = toUpperAscii,
        .continuesKeys = false,
        .badFullWidthKey = "非注音的全形略語鍵或少空一格",
        .mixedKey = "半形注音夾雜的略語鍵",
        .zhuyinKey = {},
        .maxImportedKey = UddEntry::maxKeySize,
        .maxImportedPhrase = 40,
        .importProgressText = "載入詞庫檔",
    };
    return dialect;
}

const dataBase::CodeTableKind& PhoneticBase::codeTableKind() const {
    static constexpr CodeTableKind kind{
        PhoneticCentre::fileName, PhoneticCentre::headSize, "同音字表讀取失敗\n",
        [](std::size_t bytes) { return "KVPH32.DLL 記憶體不足 " + std::to_string(bytes) + " 位元組!"; }};
    return kind;
}

bool PhoneticBase::parseCodeTable(ByteView bytes) {
    centre_ = PhoneticCentre::parse(bytes).value_or(PhoneticCentre());
    return centre_.codeCount() != 0;
}

} // namespace kavel::engine
