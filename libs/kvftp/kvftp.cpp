// One anonymous download through WinINet.
#include "libs/kvftp/kvftp.h"

#include "support/io/file.h"
#include "support/io/path.h"
#include "support/win/code_page.h"
#include "support/win/handles.h"
#include "support/win/messages.h"
#include "support/win/module.h"
#include "support/win/shell.h"

#include <wininet.h>

#include <optional>

namespace kavel {
namespace {

constexpr int failed = -1;

void closeInternet(HINTERNET handle) {
    InternetCloseHandle(handle);
}
using OwnedInternet = Owned<HINTERNET, closeInternet>;

std::wstring lastResponse() {
    DWORD detail = 0;
    DWORD length = 0;
    InternetGetLastResponseInfoA(&detail, nullptr, &length);
    std::string response(++length, '\0');
    if (!InternetGetLastResponseInfoA(&detail, response.data(), &length))
        return L"Unable to get Internet error. Error code: " + std::to_wstring(GetLastError());
    return widen(response.c_str(), CodePage::system);
}

void showInetError(HWND owner, DWORD error, std::wstring_view context) {
    std::wstring text =
        fillMessage(L"%s error code: %d\nMessage: %s\n",
                    {context, std::to_wstring(error), systemErrorText(error, L"wininet.dll")});
    if (error == ERROR_INTERNET_EXTENDED_ERROR) {
        const std::wstring response = lastResponse();
        if (response.empty())
            return;
        text += response;
    }
    MessageBoxW(owner, text.c_str(), L"Error", MB_OK);
}

// The download goes into a file that Windows has just made for us alone, in the folder of the local file
// so that it can take that file's place in one step. Nothing when the folder takes no file.
std::optional<std::string> newDraftBeside(const std::string& localPath) {
    const std::string_view folder = folderOf(localPath);
    char draft[MAX_PATH];
    if (!GetTempFileNameA(folder.empty() ? "." : std::string(folder).c_str(), "kvf", 0, draft))
        return std::nullopt;
    return draft;
}

int download(const std::string& localPath, const char* server, const char* remotePath) {
    const OwnedInternet internet(InternetOpenA("KvFTP", INTERNET_OPEN_TYPE_DIRECT, nullptr, nullptr, 0));
    if (!internet)
        return failed;
    const OwnedInternet connection(InternetConnectA(internet.get(), server, INTERNET_DEFAULT_FTP_PORT,
                                                    "anonymous", "kavel@example.com", INTERNET_SERVICE_FTP,
                                                    INTERNET_FLAG_PASSIVE, 0));
    if (!connection)
        return failed;

    const std::optional<std::string> draft = newDraftBeside(localPath);
    if (!draft) {
        showInetError(nullptr, GetLastError(), widen(localPath, CodePage::system));
        return failed;
    }
    // The box names what failed: the file on the server, or the local file that the download could not
    // take the place of.
    std::string failedAt;
    DWORD error = ERROR_SUCCESS;
    if (!FtpGetFileA(connection.get(), remotePath, draft->c_str(), FALSE, FILE_ATTRIBUTE_NORMAL,
                     FTP_TRANSFER_TYPE_BINARY | INTERNET_FLAG_RELOAD, 0)) {
        error = GetLastError();
        failedAt = "ftp://" + std::string(server) + (remotePath[0] == '/' ? "" : "/") + remotePath;
    } else if (!moveFile(*draft, localPath)) {
        error = GetLastError();
        failedAt = localPath;
    } else {
        return 0;
    }
    removeFile(*draft);
    showInetError(nullptr, error, widen(failedAt, CodePage::system));
    return failed;
}

} // namespace
} // namespace kavel

KAVEL_EXPORT int KVFTP_get(const char* localPath, const char* server, const char* remotePath) {
    using namespace kavel;
    if (!localPath || !server || !remotePath)
        return failed;
    return guarded(failed, [&] { return download(localPath, server, remotePath); });
}
