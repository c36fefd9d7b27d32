// The wizard's message table. Each text is there in both scripts, because some tell of missing tables.
#include "learn/texts.h"

#include "support/win/messages.h"

namespace kavel::learn {
namespace {

constexpr Message row(Text id, std::wstring_view traditional, std::wstring_view simplified) {
    return {static_cast<int>(id), traditional, simplified};
}

constexpr Message messages[] = {
    row(Text::prompt, L"請輸入學習檔名（純文字檔*.TXT）", L"请输入学习档名（纯文字档*.TXT）"),
    row(Text::introduction1, L"『整篇學習精靈』可以預先「閱讀」您過去輸入的文字檔案",
        L"『注音学习精灵』可以预先「阅读」您过去输入的文字档案"),
    row(Text::introduction2, L"，自動為您建立個人的詞彙。如此，當您開始使用本系統時，",
        L"，自动为您建立个人的词库。如此，当您开始使用本系统时，"),
    row(Text::introduction3, L"以往常用的專有名詞以及人名都會正確地分析出來，不必修",
        L"以往常用的专有名词以及人名都会正确地分析出来，不必修"),
    row(Text::introduction4, L"改，節省您許多寶貴的時間。", L"改，节省您许多宝贵的时间。"),
    row(Text::browse, L"瀏 覽...", L"浏 览..."),
    row(Text::ok, L"確　定", L"确　定"),
    row(Text::cancel, L"取　消", L"取　消"),
    row(Text::wizardTitle, L"整篇學習精靈", L"注音学习精灵"),
    row(Text::pleaseWait, L"請稍候．．．", L"请稍候・・・"),
    row(Text::tableMissing, L"資料庫檔 %s 不存在\n", L"资料库档 %s 不存在\n"),
    row(Text::tableShort, L"資料庫檔 %s 不完整\n", L"资料库档 %s 不完整\n"),
    row(Text::noMemory, L"系統記憶體不足\n", L"系统记忆体不足\n"),
    row(Text::aborted, L"執行被迫中斷\n", L"执行被迫中断\n"),
    row(Text::errorCaption, L"學詞程式起始失敗", L"学词程式起始失败"),
    row(Text::lineNotOpened, L"輸入行開啟失敗", L"输入行开启失败"),
    row(Text::browseTitle, L"開啟檔案", L"开启档案"),
    row(Text::browseFilter, L"純文字檔 Txt Files(*.TXT)|*.TXT|所有檔案 All Files(*.*)|*.*|",
        L"纯文字档 Txt Files(*.TXT)|*.TXT|所有档案 All Files(*.*)|*.*|"),
    row(Text::reading, L"整篇學習精靈：%s 正在處理中．．．", L"注音学习精灵∶%s 正在处理中・・・"),
    row(Text::fileNotOpened, L"檔案開啟失敗", L"档案开启失败"),
    row(Text::fileDone, L"整篇學習精靈處理完畢", L"注音学习精灵处理完毕"),
    row(Text::finished, L"工作完成", L"工作完成"),
    row(Text::cancelled, L"使用者中斷", L"使用者中断"),
    row(Text::closingCaption, L"整篇學習精靈", L"注音学习精灵"),
    row(Text::notSaved, L"學習結果無法儲存", L"学习结果无法储存"),
};

} // namespace

std::wstring getAppTxt(Text text) {
    return getLocalMsg(messages, static_cast<int>(text), displayCodePage());
}

} // namespace kavel::learn
