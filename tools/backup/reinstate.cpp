// reinstate: brings the user's files back from an archive.
#include "support/io/file.h"
#include "support/io/path.h"
#include "support/win/code_page.h"
#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "support/win/shell.h"
#include "tools/backup/archive.h"
#include "tools/backup/backup_form.h"
#include "tools/backup/user_files.h"
#include "tools/setup/installation.h"

namespace kavel {
namespace {

// Why the restore failed; empty when it did not.
using Failure = std::wstring;

// The user's files belong together, so when one cannot be written the others go back as they were.
Failure writeAll(const std::vector<ArchiveMember>& files) {
    std::vector<std::pair<std::string, std::optional<Bytes>>> replaced;
    for (const auto& [path, contents] : files) {
        std::optional<Bytes> before = readFile(path);
        if ((before || !fileExists(path)) && createFolder(std::string(folderOf(path))) &&
            replaceFile(path, contents)) {
            replaced.emplace(replaced.begin(), path, std::move(before));
            continue;
        }
        bool undone = true;
        for (const auto& [written, old] : replaced)
            undone &= old ? replaceFile(written, *old) : removeFile(written);
        return L"無法寫入 " + widen(path, CodePage::system) + (undone ? L"" : L"\n部分檔案已還原");
    }
    return {};
}

Failure restore(const std::string& archivePath) {
    const WaitCursor waiting;
    const std::optional<Bytes> archive = readFile(archivePath);
    auto members = archive ? unpackArchive(*archive) : std::nullopt;
    if (!members || members->empty())
        return L"來源檔案不是完整的備份檔";
    for (ArchiveMember& member : *members) {
        const std::optional<std::string> path = restoredPathOf(member.name);
        if (!path)
            return L"備份檔含有不明的檔案 " + widen(shownMemberName(member.name), CodePage::system);
        member.name = installFolderOrDefault() + *path;
    }
    // A running control centre would save its own learning over what we restore.
    return stopCentre() ? writeAll(*members) : L"輸入法仍在執行";
}

class frmRstorData final : public BackupForm {
public:
    frmRstorData() : BackupForm(L"我的資料還原", L"請輸入資料還原位置來源。例如：c:\\tmp") {}

private:
    std::optional<std::string> browse() override {
        return getFile(window(), L"Zip Files (*.tar)|*.tar|All Files (*.*)|*.*|", "C:\\", L"選擇備份檔");
    }

    void execute(const std::string& location) override {
        // The prompt's example is a folder: that stands for the archive in it.
        const std::string path = folderExists(location) ? joinPath(location, archiveFileName) : location;
        if (location.empty())
            tell(L"來源檔案不能為空白", MB_ICONWARNING);
        else if (!fileExists(path))
            tell(L"來源檔案不存在", MB_ICONWARNING);
        else if (const Failure failure = restore(path); !failure.empty())
            tell(L"執行失敗 - " + failure, MB_ICONERROR);
        else
            tell(L"執行成功", MB_ICONINFORMATION);
    }
};

} // namespace
} // namespace kavel

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    kavel::keepImeOut();
    return kavel::frmRstorData().runProgram();
}
