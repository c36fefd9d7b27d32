// Choosing and filling in a message.
#include "support/win/messages.h"

#include "support/formats/big5_tables.h"
#include "support/win/install_folder.h"

#include <algorithm>

namespace kavel {

std::wstring getLocalMsg(std::span<const Message> table, int id, CodePage codePage) {
    const auto message = std::ranges::find(table, id, &Message::id);
    if (message == table.end())
        return {};
    if (codePage == CodePage::gb && !message->simplified.empty())
        return std::wstring(message->simplified);
    return getAppTxt(message->traditional, codePage);
}

std::wstring toSimplified(std::wstring_view traditional) {
    static const b5Base table = loadTBL<b5Base>().value_or(b5Base{});
    std::wstring text(traditional);
    for (wchar_t& unit : text) {
        const Big5Char character = Big5Char::at(narrow({&unit, 1}));
        if (const auto gb = table.getGB(character); gb && character.isIdeograph())
            unit = widen(gb->text(), CodePage::gb)[0];
    }
    return text;
}

std::wstring getAppTxt(std::wstring_view traditional, CodePage codePage) {
    return codePage == CodePage::gb ? toSimplified(traditional) : std::wstring(traditional);
}

std::wstring fillMessage(std::wstring_view pattern, std::initializer_list<std::wstring_view> arguments) {
    std::wstring text;
    for (const std::wstring_view argument : arguments) {
        const std::size_t place = std::min(pattern.find(L"%s"), pattern.find(L"%d"));
        if (place == std::wstring_view::npos)
            break;
        text.append(pattern.substr(0, place)).append(argument);
        pattern.remove_prefix(place + 2);
    }
    return text.append(pattern);
}

} // namespace kavel
