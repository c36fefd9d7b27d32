// Starting processes, and finding out about them.
#include "support/win/process.h"

#include <cwctype>
#include <iterator>

namespace kavel {

std::wstring systemErrorText(DWORD error, const wchar_t* library) {
    const HMODULE module = library ? GetModuleHandleW(library) : nullptr;
    const DWORD flags = FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS |
                        (module ? FORMAT_MESSAGE_FROM_HMODULE : 0);
    wchar_t buffer[512];
    std::wstring text(buffer, FormatMessageW(flags, module, error, 0, buffer, std::size(buffer), nullptr));
    text.erase(text.find_last_not_of(L"\r\n") + 1);
    return text;
}

std::wstring systemReason(DWORD error, std::wstring_view subject) {
    const std::wstring text = systemErrorText(error);
    std::wstring filled;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != L'%' || i + 1 == text.size() || !iswdigit(text[i + 1])) {
            filled += text[i];
            continue;
        }
        while (i + 1 < text.size() && iswdigit(text[i + 1]))
            ++i;
        if (const std::size_t end = text.find(L'!', i + 2);
            i + 1 < text.size() && text[i + 1] == L'!' && end != std::wstring::npos)
            i = end; // a printf format of the insert
        filled += subject;
    }
    return filled;
}

OwnedHandle startProgram(const std::string& path, const std::string& arguments) {
    std::string commandLine = '"' + path + '"';
    if (!arguments.empty())
        commandLine += ' ' + arguments;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process{};
    if (!CreateProcessA(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process))
        return nullptr;
    CloseHandle(process.hThread);
    return OwnedHandle(process.hProcess);
}

bool mutexExists(const wchar_t* name) {
    const OwnedHandle mutex(OpenMutexW(SYNCHRONIZE, FALSE, name));
    return mutex || GetLastError() == ERROR_ACCESS_DENIED;
}

} // namespace kavel
