// The dialog that tells of the missing voice files.
#include "control/windows/info/info_dialogs.h"

#include "control/app/settings.h"
#include "control/windows/info/info_dlg.h"
#include "control/windows/menu/launch.h"

namespace kavel {
namespace {

constexpr std::string_view lines[] = {"尚未安裝語音元件，發音功能無法啟動。", "您可選擇上網下載語音程式，",
                                      "或關閉同步發音功能。"};

class SpeechMissingDlg final : public InfoDlg {
public:
    SpeechMissingDlg() : InfoDlg({.columns = 40, .rows = 7}) {
        addButton({8, 5, 10}, "立即下載", [] { openWebAddress(setting::BuyURL.get(), help::speech); });
        addButton({22, 5, 10}, "取消");
    }

private:
    void paintContents(const Canvas& canvas) override {
        for (int row = 1; const std::string_view line : lines)
            drawTextCell(canvas, 2, row++, line);
    }
};

} // namespace

void showSpeechMissingDlg() {
    static SpeechMissingDlg dialog;
    dialog.showInfoDlg();
}

} // namespace kavel
