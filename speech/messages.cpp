// The texts of the speech engine.
#include "speech/messages.h"

#include "support/formats/environment_table.h"
#include "support/voice/voice_files.h"
#include "support/win/messages.h"
#include "support/win/registry.h"

#include <algorithm>

namespace kavel::speech {
namespace {

struct ErrorText {
    SpeechError error;
    const wchar_t* text;
};

constexpr ErrorText errorTexts[] = {
    {SpeechError::noWindow, L"無法建立主控程式！"},
    {SpeechError::noMemory, L"記憶體不足"},
    {SpeechError::indexMissing, L"無法開啟語音索引檔"},
    {SpeechError::indexMemory, L"無法配置語音索引記憶體"},
    {SpeechError::indexUnreadable, L"讀取語音索引記錄失敗"},
    {SpeechError::soundsMissing, L"無法開啟語音資料檔"},
    {SpeechError::headerMemory, L"無法配置語音資料記憶體"},
    {SpeechError::bufferMemory, L"讀取語音資料記錄失敗"},
    {SpeechError::badDevice, L"不合法的指定設備資源 ID 值"},
    {SpeechError::deviceInUse, L"指定的設備資源正在使用中"},
    {SpeechError::deviceMemory, L"無法鎖定記憶體"},
    {SpeechError::badFormat, L"無法開啟不明之設備資源"},
    {SpeechError::deviceFailed, L"無法開啟語音設備資源"},
    {SpeechError::tablesFailed, L"翠嵐語音模組啟動失敗"},
    {SpeechError::sourceMissing, L"來源檔案開啟失敗"},
    {SpeechError::targetFailed, L"目的檔案建立失敗"},
};

int showMessage(const std::wstring& text, UINT style = MB_OK) {
    return MessageBoxW(nullptr, text.c_str(), L"翠嵐聲音模組", style);
}

std::wstring textOf(const TableFault& fault, std::string_view dataFolder) {
    const auto pathOf = [&](const char* name) {
        return widen(speechFilePath(dataFolder, name), CodePage::system);
    };
    switch (fault.kind) {
        using enum TableFault::Kind;
    case readingsMissing:
        return L"FAIL OPEN " + pathOf(multiPcodeBase::fileName) + L" TO READ\n";
    case environmentsMissing:
        return L"語境樹檔 " + pathOf(environment::fileName) + L" 開啟失敗";
    case classesMismatch:
        return L"主資料檔與語意樹檔不符\n";
    case readingsMismatch:
        return L"主資料檔與破音字表檔不符\n";
    case environmentsMismatch:
        return L"主資料檔與語境樹表檔不符\n";
    case readingsDamaged:
        return L"同音字表讀取失敗\n";
    case environmentsDamaged:
        return L"語境樹讀取失敗\n";
    case wordsDamaged:
        return L"主資料庫讀取失敗 " + std::to_wstring(fault.size) + L'/' +
               std::to_wstring(fault.expectedSize) + L'\n';
    case unreadable:
        break;
    }
    return {};
}

} // namespace

void showError(SpeechError error) {
    constexpr int big5Display = 1, gbDisplay = 2;
    const auto found = std::ranges::find(errorTexts, error, &ErrorText::error);
    if (error == SpeechError::badDevice && getRegInt("DCodePg", gbDisplay) == big5Display)
        showMessage(L"您的音效卡未安裝或安裝不完全");
    else if (found != std::end(errorTexts))
        showMessage(found->text);
}

std::wstring userDicNotice(const UserDicFile& file, std::string_view askedName) {
    using enum UserDicFile::Flag;
    if (file.flags == 0)
        return L"*『輔助辭典』僅供線上使用，不回存";
    if (file.flags == (standIn | read) || file.flags == (standIn | writable)) {
        return L"*『輔助辭典』" + widen(askedName, CodePage::system) + L" 無法開啟為寫入狀態，以 " +
               widen(file.name, CodePage::system) + L" 取代";
    }
    return {};
}

void showNotice(const std::wstring& text) {
    showMessage(text);
}

bool showTableFault(const TableFault& fault, std::string_view dataFolder) {
    const bool offersRetry = fault.kind == TableFault::Kind::environmentsMissing;
    const std::wstring text = textOf(fault, dataFolder);
    if (!text.empty() &&
        showMessage(text, offersRetry ? MB_RETRYCANCEL | MB_ICONWARNING | MB_TASKMODAL : MB_OK) == IDRETRY)
        return true;
    showMessage(L"載入 TABLE 失敗");
    return false;
}

} // namespace kavel::speech
