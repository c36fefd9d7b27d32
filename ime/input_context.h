// An application's input context: the records that IMM32 keeps for it, and the messages that it gets.
#pragma once

#include "ime/imm_ddk.h"

#include <cstdint>
#include <string_view>

namespace kavel::ime {

// Our block in each context. Its requests become messages when they are next sent.
struct ImePrivate {
    enum Flag : std::uint32_t {
        wantComposition = 0x1,
        wantStart = 0x2,
        wantEnd = 0x4,
        wantCandidatesClosed = 0x40,
        started = 0x8,
        candidatesOpen = 0x80,
        translating = 0x800000, // ImeToAsciiEx is running, and will hand the messages over
        lasting = started | candidatesOpen | 0x8004000,
    };

    std::uint32_t msgFlags;
    std::uint32_t compChar;  // wParam and
    std::uint32_t compFlags; // lParam of the next WM_IME_COMPOSITION
    std::uint32_t keySent;
    std::uint32_t unused[5];
};
static_assert(sizeof(ImePrivate) == 36);

// A context and our block in it, locked while this lives. False when either cannot be locked.
class InputContext {
public:
    // The longest result string.
    static constexpr std::size_t maxResult = 129;

    explicit InputContext(HIMC handle);
    InputContext(const InputContext&) = delete;
    InputContext& operator=(const InputContext&) = delete;
    ~InputContext();

    explicit operator bool() const { return own_ != nullptr; }
    INPUTCONTEXT* operator->() const { return context_; }
    ImePrivate& own() const { return *own_; }

    // Makes the composition record ours and empty. The line being typed is never shown through it.
    bool initCompositionRecord(std::u16string_view result = {});
    void resetCandidateForm();

    // Asks that the application be told of a key that went to the input line: the composition goes on
    // (and starts if need be), or it is over.
    void requestComposition(bool goesOn);

    // These send their messages at once.
    void putResultString(std::u16string_view text);
    void updateResultString(bool withResult);

    // Between these two, requests wait to be handed over in the list of ImeToAsciiEx. Returns their number.
    void beginTranslation();
    UINT endTranslation(TRANSMSGLIST* list);

private:
    // Without a list, or with one that is too small, the messages go into the context's own buffer.
    UINT generateMessages(TRANSMSGLIST* list);
    void sendRequests();

    HIMC handle_;
    INPUTCONTEXT* context_ = nullptr;
    ImePrivate* own_ = nullptr;
};

} // namespace kavel::ime
