// From text records to result strings.
#include "ime/delivery.h"

#include "ime/centre_link.h"
#include "ime/focus_window.h"
#include "ime/input_context.h"
#include "ime/settings.h"
#include "support/protocol/text_record.h"
#include "support/win/code_page.h"
#include "support/win/registry.h"

namespace kavel::ime {
namespace {

char16_t throughCodePage(Big5Char character) {
    const std::wstring wide = character.hasValidTrail() ? widen(character.text()) : L"";
    return wide.size() == 1 ? wide[0] : 0;
}

void sendTextRecord(InputContext& context, std::u16string_view text, bool lineEmpty) {
    static const bool englishMode = getRegInt("EngMode", 0) == 1;
    if (!englishMode && lineEmpty && detectTargetWindow() == TargetKind::none) {
        for (const char16_t character : context->hWnd ? text : u"")
            PostMessageW(context->hWnd, WM_CHAR, character, 0);
        context.updateResultString(true);
        return;
    }
    for (std::size_t start = 0; start < text.size(); start += InputContext::maxResult)
        context.putResultString(text.substr(start, InputContext::maxResult));
}

} // namespace

void deliverTextRecords(HIMC handle) {
    KavelShareMem* const state = centreLink().attachShareMem();
    if (!state)
        return;
    const std::vector<std::string> records = takeTextRecords(*state);
    InputContext context(handle);
    if (!context)
        return;
    const RecordForm form = recordFormOf(readOutputCode());
    for (const std::string& record : records)
        sendTextRecord(context, decodeTextRecord(record, form, throughCodePage), state->lineEmpty != 0);
}

} // namespace kavel::ime
