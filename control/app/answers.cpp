// Filling and reading the answer blocks. Any process can have made one, so none is trusted.
#include "control/app/answers.h"

#include "control/app/centre.h"
#include "control/app/char_tables.h"
#include "control/app/engine_link.h"
#include "control/app/shared_block.h"
#include "control/input/input_line.h"
#include "control/windows/lists/word_lists.h"
#include "control/windows/symbols/symbols.h"
#include "support/protocol/answer_blocks.h"
#include "support/win/map_mem.h"

#include <algorithm>

namespace kavel {
namespace {

// Null unless the block is there, and large enough.
template <typename Block>
Block* openExisting(mapMem& memory) {
    void* view = memory.openMem(Block::blockName, 0);
    return memory.size() >= sizeof(Block) ? static_cast<Block*>(view) : nullptr;
}

void answerSameCharacters() {
    mapMem memory;
    auto* answer = memory.open<KavelImeSameB5>();
    if (!answer)
        return;
    *answer = {};
    std::vector<Candidate> offered = centre().line().candidates();
    offered.resize(std::min(offered.size(), std::size(answer->characters)));
    for (const Candidate& candidate : offered)
        answer->characters[answer->count++] = candidate.character.memoryOrder();
}

void answerSameWords(std::span<const std::string> words) {
    mapMem memory;
    auto* answer = memory.open<KavelImeSameVc>();
    if (!answer)
        return;
    answer->count = 0;
    for (std::string word : words) {
        word.resize(KavelImeSameVc::paddedWordSize, ' ');
        std::copy_n(word.c_str(), word.size() + 1,
                    answer->slots + KavelImeSameVc::slotSize * answer->count++);
    }
}

// Such a word goes to the phonetic engine whatever the input method is.
std::optional<CodedWord> wordInBlock() {
    mapMem memory;
    const auto* block = memory.open<KavelImeVoc>();
    if (!block || !centre().syncTalk() || !centre().openPhoneticLink())
        return std::nullopt;
    // Four long readings run a little past their field, into the rest of the block's page.
    constexpr std::size_t start = offsetof(KavelImeVoc, readings);
    const std::string_view readings =
        textInField(reinterpret_cast<const char*>(memory.item(start)), memory.size() - start);
    return centre().phoneticLink().codedWord(textInField(block->word, sizeof block->word),
                                             parseSyllables(readings));
}

} // namespace

void answerStatus() {
    mapMem memory;
    auto* answer = openExisting<KavelImeStatus>(memory);
    if (!answer)
        return;
    const auto [text, marks] = centre().link().getKavelBufWhole();
    copyText(text, answer->text, KavelImeStatus::maxTextBytes + 1);
    copyText(marks, answer->marks, KavelImeStatus::maxTextBytes + 1);
    answer->caretCell = centre().line().caretCell();
    answer->chinese = sharedState().modeWord != 0;
}

void answerSameSound() {
    if (isSymbolPickerShown())
        answerSameCharacters();
    if (const std::vector<std::string> words = shownHomophones(); !words.empty())
        answerSameWords(words);
}

void answerReading(Big5Char character) {
    mapMem memory;
    if (auto* answer = openExisting<KavelImeBcode2phStrz>(memory))
        copyText(zhuyinText(centre().tables().base().pcode(character)), answer->reading,
                 sizeof answer->reading);
}

void addVocFromBlock() {
    if (const std::optional<CodedWord> word = wordInBlock())
        centre().phoneticLink().addKavelCustVoc(*word, userVocKind);
}

void delVocFromBlock() {
    if (const std::optional<CodedWord> word = wordInBlock())
        centre().phoneticLink().delKavelCustVoc(*word, userVocKind);
}

} // namespace kavel
