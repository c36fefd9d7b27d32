// The key orders of the keyboards, and keys from one to another.
#include "control/tables/zhuyin_layouts.h"

#include "support/io/file.h"

#include <algorithm>

namespace kavel {
namespace {

struct BuiltInLayout {
    int id;
    std::string_view keyOrder;
};

constexpr BuiltInLayout builtInLayouts[] = {
    {layoutId::hsu, hsuKeyOrder},
    {layoutId::byLetterSound, "bpmfdtnlvkhg7c,./j;'saorwiqzy890-=exu1 234"},
    {layoutId::byRows, "1234567890-qwertyuiopfghjkl;zxcvbnasd/ m,."},
    {layoutId::shiftedColumns, "2wsx3edcrfvtgb6yhnujm8ik,9ol.0p;/=-['1 qaz"},
    {layoutId::byPinyin, "bpmfdtnlgkhjqxzcsr123a456789o0-=[;ewu' ,./"},
};
static_assert(std::ranges::all_of(builtInLayouts,
                                  [](auto& layout) { return layout.keyOrder.size() == keyOrderSize; }));

char translateKey(char key, std::string_view from, std::string_view to) {
    const std::size_t place = from.find(key);
    return place < to.size() && to[place] != '\0' ? to[place] : key;
}

std::string fromStandardKeys(std::string_view keys, std::string_view keyOrder) {
    std::string translated;
    for (const char key : keys)
        translated += translateKey(key, standardKeyOrder, keyOrder);
    return translated;
}

} // namespace

std::optional<std::string> readKeyOrder(const std::string& keyFile) {
    const std::optional<Bytes> file = readFile(keyFile);
    return file ? parseKeyOrder(asText(*file)) : std::nullopt;
}

void KeyboardLayout::select(int id, const std::string& keyFile) {
    if (id == layoutId::userDefined)
        userKeyOrder_ = readKeyOrder(keyFile).value_or(std::string(standardKeyOrder));
    current_ = id;
}

std::string_view KeyboardLayout::keyOrder(int id) const {
    if (id == layoutId::userDefined)
        return userKeyOrder_;
    const auto layout = std::ranges::find(builtInLayouts, id, &BuiltInLayout::id);
    return layout == std::end(builtInLayouts) ? standardKeyOrder : layout->keyOrder;
}

char KeyboardLayout::toStandardKey(int id, char key) const {
    return id == layoutId::hsu ? key : translateKey(key, keyOrder(id), standardKeyOrder);
}

char KeyboardLayout::fromStandardKey(int id, char key) const {
    return translateKey(key, standardKeyOrder, keyOrder(id));
}

std::string KeyboardLayout::fromStandardKeys(std::string_view keys) const {
    return kavel::fromStandardKeys(keys, keyOrder());
}

std::string standardKeysToHsu(std::string_view keys) {
    return fromStandardKeys(keys, hsuKeyOrder);
}

std::string standardKeysToUser(std::string_view keys, const std::optional<std::string>& keyOrder) {
    return fromStandardKeys(keys, keyOrder ? *keyOrder : defaultUserKeyOrder);
}

std::optional<std::string> userKeysToZhuyin(std::string_view keys,
                                            const std::optional<std::string>& keyOrder) {
    if (keys == " ")
        return " ";
    const Pcode14 code = keyOrder ? syllableOfUserKeys(keys, *keyOrder) : Pcode14{};
    return code ? std::optional(zhuyinText(code)) : std::nullopt;
}

} // namespace kavel
