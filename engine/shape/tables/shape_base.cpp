// The word records and the user's files of the shape-code engine.
#include "engine/shape/tables/shape_base.h"

#include "engine/core/user/user_dialect.h"
#include "support/formats/dic_line.h"

namespace kavel::engine {

std::size_t ShapeLayout::recordSize(int length) const {
    constexpr std::size_t sizes[] = {5, 10, 12, 14};
    return sizes[length - 1];
}

int ShapeLayout::keyOf(UnitCode first) const {
    return centre_.joinsWords(first) ? Big5Char::fromMemoryOrder(first).ordinal() : -1;
}

bool ShapeLayout::read(ByteReader& in, Tag, int key, int length, MainWord& entry) const {
    if (length > 1)
        entry.weights.lengthWeight = in.u8();
    entry.weights.baseWeight = in.u8();
    for (int i = 0; i < length; ++i) {
        const UnitCode code = length > 1 ? in.u16() : Big5Char::fromOrdinal(key).memoryOrder();
        entry.word.append(code, Big5Char::fromMemoryOrder(code));
    }
    return keyOf(entry.word.codes[0]) == key && fits(entry.word);
}

bool ShapeLayout::fits(const SpelledWord& word) const {
    for (int i = 0; i < word.length; ++i) {
        if (!isWordCharacter(word.chars[i]))
            return false;
    }
    const int key = keyOf(word.codes[0]);
    return key >= 0 && key < keyCount();
}

void ShapeLayout::write(ByteWriter& out, const MainWord& entry) const {
    if (entry.word.length == 1)
        return out.u8(entry.weights.baseWeight);
    out.u8(entry.weights.lengthWeight);
    out.u8(entry.weights.baseWeight);
    out.text(entry.word.text());
}

TableFiles ShapeBase::write(CangjieCentre centre, TableSource source) {
    restamp(centre);
    return writeTables(std::move(source), ShapeLayout(centre), CangjieCentre::fileName, centre.serialize());
}

const LessonRules& ShapeBase::lessonRules() const {
    static constexpr LessonRules rules{
        .breakTeachesJoinedWords = false,
        .doubt = LessonRules::Doubt::joinedWords,
        .learnsItsSentence = false,
        .learnsAcrossSymbols = false,
        .suppressesMainWords = true,
    };
    return rules;
}

const UserDialect& ShapeBase::userDialect() const {
    static constexpr UserDialect dialect{
        .spellsWords = false,
        .indexCountsUnits = false,
        .foldKey = toLowerAscii,
        .continuesKeys = true,
        .badFullWidthKey = "全形略語鍵或少空一格",
        .mixedKey = "半形全形夾雜的略語鍵",
        .zhuyinKey = "略語索引鍵不可用中文表示",
        .maxImportedKey = 7,
        .maxImportedPhrase = 120,
        .importProgressText = "載入詞庫檔...",
    };
    return dialect;
}

const dataBase::CodeTableKind& ShapeBase::codeTableKind() const {
    static constexpr CodeTableKind kind{CangjieCentre::fileName, CangjieCentre::headSize,
                                        "同碼字表讀取失敗\n",
                                        [](std::size_t) { return std::string("Out Of Memory!!!"); }};
    return kind;
}

bool ShapeBase::parseCodeTable(ByteView bytes) {
    centre_ = CangjieCentre::parse(bytes).value_or(CangjieCentre());
    return centre_.codeCount() != 0;
}

} // namespace kavel::engine
