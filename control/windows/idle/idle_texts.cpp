// Choosing and scrolling the idle show's texts.
#include "control/windows/idle/idle_texts.h"

#include "support/text/big5.h"

namespace kavel {

std::vector<std::string> idleTexts(const NotesFile& file, NoteDate today, std::string_view productName,
                                   Greetings greetings) {
    constexpr std::size_t maxBytes = 300;
    constexpr char shownMark = '1'; // the first line is shown only behind this
    std::vector<std::string> texts;
    const auto add = [&](std::string_view text) {
        if (!text.empty())
            texts.emplace_back(cutBetweenChars(text, maxBytes));
    };
    if (greetings == Greetings::yes) {
        const auto line = [&](std::size_t number) {
            return number < file.header.size() ? file.header[number] : "";
        };
        const std::string first = line(0), second = line(1);
        if (first.empty())
            add("您現在使用的是 " + std::string(productName) + " 版，謝謝您的愛用！！");
        else if (first.front() == shownMark)
            add(first.substr(1));
        add(second.empty() ? "翠嵐輸入法，整句輸入，越用越順手。" : second);
    }
    add(file.noteFor(today));
    return texts;
}

std::optional<ScrollFrame> scrollFrame(std::string_view text, int columns, int step) {
    int column = columns - 1 - step;
    while (column < 0 && !text.empty()) {
        const std::size_t length = charLength(text);
        text.remove_prefix(length);
        column += static_cast<int>(length);
    }
    if (text.empty())
        return std::nullopt;
    return ScrollFrame{column,
                       std::string(cutBetweenChars(text, static_cast<std::size_t>(columns - column)))};
}

} // namespace kavel
