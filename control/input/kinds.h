// The choices that the settings ImeID, MapID and OCodePg make.
#pragma once

namespace kavel {

enum class InputKind { zhuyin = 1, pinyin, cangjie, phrases, big5Code };

// Zhuyin for a number that names no kind.
constexpr InputKind inputKindOf(int number) {
    const auto kind = static_cast<InputKind>(number);
    return kind >= InputKind::zhuyin && kind <= InputKind::big5Code ? kind : InputKind::zhuyin;
}

constexpr bool usesPhoneticEngine(InputKind kind) {
    return kind != InputKind::cangjie && kind != InputKind::phrases;
}

// What the key-mapping window shows of a character.
enum class MapId { none, zhuyin, tongyong, hanyu, cangjie, braille };

// The form in which text leaves for the application.
enum class OutputCode {
    big5 = 1, // goes out as `traditional` does
    simplified,
    traditional,
    tongyong,
    hanyu,
    zhuyin,
    braille,
    traditionalTongyong,
    traditionalHanyu,
    traditionalZhuyin,
    simplifiedTongyong,
    simplifiedHanyu,
    simplifiedZhuyin,
};

} // namespace kavel
