// Starting processes, and finding out about them.
#include "support/win/process.h"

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
