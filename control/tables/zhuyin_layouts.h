// The Zhuyin keyboards that the user can choose from.
#pragma once

#include "support/text/zhuyin_keys.h"

#include <optional>
#include <string>
#include <string_view>

namespace kavel {

// The values of the setting KbdID. Any other stands for the standard keyboard.
namespace layoutId {
inline constexpr int standard = 601;
inline constexpr int hsu = 602;
inline constexpr int byLetterSound = 603;
inline constexpr int byRows = 604;
inline constexpr int shiftedColumns = 606;
inline constexpr int byPinyin = 607;
inline constexpr int userDefined = 608;
} // namespace layoutId

// Nothing when the file cannot be read or gives no key order.
std::optional<std::string> readKeyOrder(const std::string& keyFile);

class KeyboardLayout {
public:
    // `keyFile`, read for the user-defined keyboard only, is the setting KBdef or else userKeyFileName
    // in the install folder. Without a usable one that keyboard is the standard one.
    void select(int id, const std::string& keyFile);

    int current() const { return current_; }
    std::string_view keyOrder() const { return keyOrder(current_); }
    std::string_view keyOrder(int id) const;

    // The key of the same symbol on the standard keyboard; a key without a symbol stays as it is.
    // Hsu keys cannot be read one by one: see hsuKeysToStandard().
    char toStandardKey(int id, char key) const;
    // The reverse: the key of the same symbol on that keyboard.
    char fromStandardKey(int id, char key) const;
    // Keys of the standard keyboard as they are typed on the current one.
    std::string fromStandardKeys(std::string_view keys) const;

private:
    int current_ = layoutId::standard;
    std::string userKeyOrder_ = std::string(keyOrderSize, ' ');
};

std::string standardKeysToHsu(std::string_view keys);

// These two take what readKeyOrder() gave for userKeyFileName in the install folder.
std::string standardKeysToUser(std::string_view keys, const std::optional<std::string>& keyOrder);
// Nothing when the keys spell no syllable; a lone blank stays a blank.
std::optional<std::string> userKeysToZhuyin(std::string_view keys,
                                            const std::optional<std::string>& keyOrder);

} // namespace kavel
