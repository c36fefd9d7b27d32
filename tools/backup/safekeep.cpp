// safekeep: packs the user's files into one archive.
#include "support/io/file.h"
#include "support/io/path.h"
#include "support/protocol/centre_client.h"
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

class frmSaveData final : public BackupForm {
public:
    frmSaveData() : BackupForm(L"我的資料備份", L"請輸入資料備份位置。例如：c:\\tmp") {}

private:
    std::optional<std::string> browse() override { return getFolder(window(), L"C:\\"); }

    void execute(const std::string& location) override {
        if (!folderExists(location)) {
            tell(L"目的地檔案夾不存在", MB_ICONWARNING);
            return;
        }
        const std::string path = joinPath(location, archiveFileName);
        if (const auto members = readUserFiles()) {
            const std::optional<Bytes> archive = packArchive(*members, std::time(nullptr));
            const bool saved = archive && replaceFile(path, *archive);
            tell((saved ? L"執行成功 - 資料備份至" : L"執行失敗 - 無法寫入 ") + widen(path, CodePage::system),
                 saved ? MB_ICONINFORMATION : MB_ICONERROR);
        }
    }

    std::optional<std::vector<ArchiveMember>> readUserFiles() const {
        constexpr DWORD patienceMs = 5000;
        sendCommand(findCentre(), {Command::saveLearning}, {}, patienceMs);
        const std::string home = installFolderOrDefault();
        std::vector<ArchiveMember> members;
        for (const auto& [folder, pattern] : userFilePatterns) {
            for (const FolderEntry& entry : listFolder(joinPath(home, folder), std::string(pattern))) {
                const std::string name = folder.empty() ? entry.name : std::string(folder) + '/' + entry.name;
                if (entry.isFolder || !restoredPathOf(name))
                    continue;
                std::optional<Bytes> contents = readFile(home + name);
                if (!contents) {
                    tell(L"執行失敗 - 無法讀取 " + widen(home + name, CodePage::system), MB_ICONERROR);
                    return std::nullopt;
                }
                members.push_back({name, std::move(*contents)});
            }
        }
        return members;
    }
};

} // namespace
} // namespace kavel

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return kavel::frmSaveData().runProgram();
}
