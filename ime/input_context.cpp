// The composition record and the message buffer of an input context.
#include "ime/input_context.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace kavel::ime {
namespace {

using enum ImePrivate::Flag;

// 64-bit Wine looks for the messages of a list four bytes too early.
constexpr bool listIsTrusted = sizeof(void*) == 4;

constexpr DWORD resultParts = GCS_RESULTSTR | GCS_RESULTCLAUSE;
constexpr DWORD compositionParts = GCS_COMPREADSTR | GCS_COMPREADATTR | GCS_COMPREADCLAUSE | GCS_COMPSTR |
                                   GCS_COMPATTR | GCS_COMPCLAUSE | GCS_CURSORPOS | GCS_DELTASTART;

// The reading and the composition share their areas.
struct CompositionRecord {
    static constexpr int markedAttributes = 16;

    COMPOSITIONSTRING header;
    BYTE attributes[20];
    DWORD clause[2];
    char16_t text[10];
    DWORD resultReadClause[2];
    char16_t resultReading[10];
    DWORD resultClause[2];
    char16_t result[InputContext::maxResult + 1];
};
static_assert(offsetof(CompositionRecord, attributes) == 100 && offsetof(CompositionRecord, result) == 184);
static_assert(sizeof(CompositionRecord) == 444);

CompositionRecord recordWith(std::u16string_view result) {
    CompositionRecord record{};
    COMPOSITIONSTRING& header = record.header;
    header.dwSize = sizeof record;
    header.compReadAttr.offset = header.compAttr.offset = offsetof(CompositionRecord, attributes);
    header.compReadClause.offset = header.compClause.offset = offsetof(CompositionRecord, clause);
    header.compReadStr.offset = header.compStr.offset = offsetof(CompositionRecord, text);
    header.resultReadClause.offset = offsetof(CompositionRecord, resultReadClause);
    header.resultReadStr.offset = offsetof(CompositionRecord, resultReading);
    header.resultClause.offset = offsetof(CompositionRecord, resultClause);
    header.resultStr.offset = offsetof(CompositionRecord, result);
    std::fill_n(record.attributes, CompositionRecord::markedAttributes, ATTR_TARGET_CONVERTED);
    if (!result.empty()) {
        header.resultStr.length = static_cast<DWORD>(result.copy(record.result, InputContext::maxResult));
        header.resultClause.length = sizeof record.resultClause;
        record.resultClause[1] = header.resultStr.length;
    }
    return record;
}

// Gives a block that size, creating it when there is none. A block that cannot be resized stays.
bool resizeBlock(HIMCC& block, std::size_t size) {
    const auto bytes = static_cast<DWORD>(size);
    if (block && ImmGetIMCCSize(block) == bytes)
        return true;
    const HIMCC resized = block ? ImmReSizeIMCC(block, bytes) : ImmCreateIMCC(bytes);
    if (resized)
        block = resized;
    return resized != nullptr;
}

template <typename Item>
bool writeToBlock(HIMCC& block, std::size_t index, const Item* items, std::size_t count) {
    if (!resizeBlock(block, (index + count) * sizeof(Item)))
        return false;
    auto* const memory = static_cast<Item*>(ImmLockIMCC(block));
    if (!memory)
        return false;
    std::copy_n(items, count, memory + index);
    ImmUnlockIMCC(block);
    return true;
}

std::vector<TRANSMSG> takeRequests(ImePrivate& own) {
    std::vector<TRANSMSG> messages;
    std::uint32_t& flags = own.msgFlags;
    if (flags & wantStart && !(flags & started)) {
        messages.push_back({WM_IME_STARTCOMPOSITION, 0, 0});
        flags |= started;
    }
    if (flags & wantComposition)
        messages.push_back({WM_IME_COMPOSITION, own.compChar, static_cast<LPARAM>(own.compFlags)});
    if (flags & wantCandidatesClosed && flags & candidatesOpen) {
        messages.push_back({WM_IME_NOTIFY, IMN_CLOSECANDIDATE, 1});
        flags &= ~candidatesOpen;
    }
    if (flags & wantEnd && flags & started) {
        messages.push_back({WM_IME_ENDCOMPOSITION, 0, 0});
        flags &= ~started;
    }
    flags &= lasting;
    own.compFlags = 0;
    return messages;
}

} // namespace

InputContext::InputContext(HIMC handle) : handle_(handle), context_(handle ? ImmLockIMC(handle) : nullptr) {
    if (!context_)
        return;
    // Wine leaves the block as the previous input method had it.
    const bool fits = context_->hPrivate && ImmGetIMCCSize(context_->hPrivate) >= sizeof(ImePrivate);
    const ImePrivate fresh{};
    if (fits || writeToBlock(context_->hPrivate, 0, &fresh, 1))
        own_ = static_cast<ImePrivate*>(ImmLockIMCC(context_->hPrivate));
}

InputContext::~InputContext() {
    if (own_)
        ImmUnlockIMCC(context_->hPrivate);
    if (context_)
        ImmUnlockIMC(handle_);
}

bool InputContext::initCompositionRecord(std::u16string_view result) {
    const CompositionRecord record = recordWith(result);
    if (writeToBlock(context_->hCompStr, 0, &record, 1))
        return true;
    if (context_->hCompStr) {
        ImmDestroyIMCC(context_->hCompStr);
        context_->hCompStr = ImmCreateIMCC(sizeof record); // for the next try
    }
    return false;
}

void InputContext::resetCandidateForm() {
    if (context_->cfCandForm[0].dwIndex != 0)
        context_->cfCandForm[0].dwStyle = CFS_DEFAULT;
}

// An edit control that hears of a composition which has not started, or was left open while the caret
// moved, jumps back to where the last one began.
void InputContext::requestComposition(bool goesOn) {
    own_->keySent = 1;
    own_->msgFlags |= goesOn ? wantStart | wantComposition : wantEnd;
    own_->compFlags = compositionParts;
}

void InputContext::putResultString(std::u16string_view text) {
    if (!initCompositionRecord(text))
        return;
    // The result of a key arrives while that key is being translated, but it cannot wait: the next
    // record will take its place.
    own_->msgFlags = wantComposition;
    own_->compChar = 0;
    own_->compFlags = resultParts;
    sendRequests();
    updateResultString(true);
}

void InputContext::updateResultString(bool withResult) {
    own_->msgFlags = withResult ? wantEnd | started | candidatesOpen : own_->msgFlags | wantEnd;
    sendRequests();
}

void InputContext::beginTranslation() {
    own_->msgFlags = (own_->msgFlags & lasting) | translating;
}

UINT InputContext::endTranslation(TRANSMSGLIST* list) {
    own_->msgFlags &= ~translating;
    if (listIsTrusted)
        return generateMessages(list);
    sendRequests();
    return 0;
}

UINT InputContext::generateMessages(TRANSMSGLIST* list) {
    const std::vector<TRANSMSG> messages = takeRequests(*own_);
    const auto count = static_cast<UINT>(messages.size());
    if (list && list->uMsgCount >= count) {
        std::ranges::copy(messages, list->TransMsg);
    } else if (count != 0) {
        if (!context_->hMsgBuf)
            context_->dwNumMsgBuf = 0;
        if (!writeToBlock(context_->hMsgBuf, context_->dwNumMsgBuf, messages.data(), count))
            return 0;
        context_->dwNumMsgBuf += count;
    }
    return count;
}

void InputContext::sendRequests() {
    if (!(own_->msgFlags & translating) && generateMessages(nullptr) != 0)
        ImmGenerateMessage(handle_);
}

} // namespace kavel::ime
