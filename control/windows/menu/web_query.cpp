// Percent-encoding and HTML escaping.
#include "control/windows/menu/web_query.h"

namespace kavel {
namespace {

bool isUnreserved(char byte) {
    const char letter = static_cast<char>(byte | ' ');
    return (letter >= 'a' && letter <= 'z') || (byte >= '0' && byte <= '9') ||
           std::string_view("-._~").find(byte) != std::string_view::npos;
}

std::string percentEncoded(std::string_view text) {
    constexpr char digits[] = "0123456789ABCDEF";
    std::string encoded;
    for (const unsigned char byte : text) {
        if (isUnreserved(static_cast<char>(byte)))
            encoded += static_cast<char>(byte);
        else
            encoded.append({'%', digits[byte / 16], digits[byte % 16]});
    }
    return encoded;
}

// Byte by byte, since none of the four can be the trail of a Big5 character.
std::string htmlEscaped(std::string_view text) {
    constexpr std::string_view special = "&<>\"";
    constexpr std::string_view entities[] = {"&amp;", "&lt;", "&gt;", "&quot;"};
    std::string escaped;
    for (const char& byte : text) {
        const std::size_t place = special.find(byte);
        escaped += place == special.npos ? std::string_view(&byte, 1) : entities[place];
    }
    return escaped;
}

} // namespace

std::string dictionaryAddress(std::string_view host, std::string_view utf8) {
    if (host.ends_with('/'))
        host.remove_suffix(1);
    return std::string(host) + "/search/dictionary?p%20=" + percentEncoded(utf8);
}

std::string queryPageText(std::string_view opening, std::string_view big5) {
    return std::string(opening) + '"' + htmlEscaped(big5) + "\" " +
           "size =30 name =QueryString ><INPUT type =submit value =開始查詢 >\r\n </BODY></HTML>";
}

} // namespace kavel
