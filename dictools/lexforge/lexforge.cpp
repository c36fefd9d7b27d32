// lexforge.dll: the editor of the user's words, for either engine.
#include "dictools/editors.h"
#include "dictools/lexforge/dic_base.h"
#include "dictools/lexforge/resource.h"
#include "dictools/lexforge/word_list.h"
#include "dictools/shell/editor_dialog.h"
#include "engine/include/records.h"
#include "learn/kvlrnw.h"
#include "support/formats/dic_line.h"
#include "support/io/path.h"
#include "support/protocol/centre_client.h"
#include "support/win/folders.h"
#include "support/win/install_folder.h"
#include "support/win/shell.h"

#include <map>
#include <ranges>
#include <set>

KAVEL_EXPORT INT_PTR CALLBACK lexforgeProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::Dialog::procedure(window, message, wParam, lParam);
}

KAVEL_EXPORT INT_PTR CALLBACK addDicProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    return kavel::Dialog::procedure(window, message, wParam, lParam);
}

namespace kavel::dictools {
namespace {

namespace msg {
constexpr Message caption{100, L"常用詞彙"};
constexpr Message notBound{101, L"動態連結失敗"};
constexpr Message noInputLine{102, L"輸入行開啟失敗（%s）\n\n%s"};
constexpr Message noMemory{103, L"記憶體不足！"};
constexpr Message noWords{104, L"無法讀取常用詞彙"};
constexpr Message full{503, L"常用詞彙已滿 [%d]"};
constexpr Message wouldOverwrite{504, L"轉換的結果不可覆蓋 %s"};
constexpr Message crowded{505, L"同音的詞最多只能有 %d 個：%s"};
constexpr Message fileFilter{510, L"常用詞彙 (*.DIC)|*.DIC|純文字檔 (*.TXT)|*.TXT|所有檔案 (*.*)|*.*|"};
constexpr int textFilesFilter = 2; // of fileFilter
constexpr Message loading{520, L"載入中..."};
constexpr Message learn{627, L"整篇學習", L"注音学习"};
constexpr Message wordLabel{640, L"自定詞彙", L"自定词"};
constexpr Message spellingLabel{641, L"注音碼", L"自定键"};
} // namespace msg

std::wstring limitMessage(const Shell& shell) {
    return shell.text(msg::full, {std::to_wstring(RecordStore::maxRecords)});
}

// With the file named when it is damaged, which the engine then leaves as it is.
std::wstring noWordsText(const Shell& shell, const dicBase& engine) {
    const std::wstring text = shell.text(msg::noWords);
    return engine.damage().empty() ? text
                                   : text + L"\n\n" + shell.text(widen(shownEngineMessages(engine.damage())));
}

// The engine's files of the user's words as they were before learning, to be put back when the user
// does not keep what was learned.
class FilesAside {
public:
    // Nothing when one of them cannot be read; `unread` then names it.
    static std::optional<FilesAside> keep(const std::string& baseName, std::string& unread) {
        FilesAside aside(baseName);
        for (const FolderEntry& entry : listFolder(aside.folder_, aside.pattern_)) {
            if (entry.isFolder)
                continue;
            std::optional<Bytes> contents = readFile(aside.folder_ + entry.name);
            if (!contents) {
                unread = aside.folder_ + entry.name;
                return std::nullopt;
            }
            aside.files_.emplace(toUpperAscii(entry.name), std::pair(entry.name, std::move(*contents)));
        }
        return aside;
    }

    // The path of the first file that could not be put back; empty when all were.
    std::string putBack() const {
        std::string failed;
        const auto note = [&](bool done, const std::string& path) {
            if (!done && failed.empty())
                failed = path;
        };
        for (const FolderEntry& entry : listFolder(folder_, pattern_)) {
            if (!entry.isFolder && !files_.contains(toUpperAscii(entry.name)))
                note(removeFile(folder_ + entry.name), folder_ + entry.name);
        }
        for (const auto& [name, contents] : std::views::values(files_))
            note(replaceFile(folder_ + name, contents), folder_ + name);
        return failed;
    }

private:
    explicit FilesAside(const std::string& baseName)
        : folder_(folderOf(baseName)), pattern_(std::string(fileNameOf(baseName)) + ".*") {}

    std::string folder_;
    std::string pattern_;
    std::map<std::string, std::pair<std::string, Bytes>> files_; // by the name in capitals
};

class WordDialog final : public EntryDialog {
public:
    WordDialog(const Shell& shell, const WordList& words, const dicBase& engine)
        : EntryDialog(shell, words,
                      {.procedure = addDicProc,
                       .text = {IDC_WORD, 2 * maxVocLength, IDC_WORD_LABEL, msg::wordLabel},
                       .key = {IDC_SPELLING, maxSpellingSize, IDC_SPELLING_LABEL, msg::spellingLabel},
                       .hasKey = engine.keys() != WordKeys::none}),
          engine_(engine) {}

private:
    void onInit() override {
        EntryDialog::onInit();
        if (engine_.keys() != WordKeys::none)
            return;
        for (const int id : {IDC_SPELLING, IDC_SPELLING_LABEL, IDC_SPELL}) {
            enable(id, false);
            ShowWindow(item(id), SW_HIDE);
        }
    }

    void onCommand(int id, int notification) override {
        if (id != IDC_SPELL)
            return EntryDialog::onCommand(id, notification);
        if (const std::string spelling = engine_.spell(trimBlanks(typed().text)); !spelling.empty())
            setText(IDC_SPELLING, shell().screenText().shown(spelling));
        focus(IDC_SPELLING);
    }

    const dicBase& engine_;
};

class WordEditor final : public EditorDialog {
public:
    WordEditor(const Shell& shell, WordList& words, WordDialog& entry, dicBase& engine, bool isComplete)
        : EditorDialog(shell, words, entry,
                       {lexforgeProc, msg::fileFilter, msg::loading, L"LOADING_DIC",
                        maxSpellingSize + 2 * maxVocLength}),
          words_(words), engine_(engine), isComplete_(isComplete) {}

    // What the engine's files were before the learning that has not been saved since.
    const std::optional<FilesAside>& unsavedLearning() const { return beforeLearning_; }

private:
    std::wstring fullMessage() const override { return limitMessage(shell()); }
    bool isEditable() const override { return isComplete_; }

    bool isFitToSave() const override {
        const std::string spelling = words_.crowdedSpelling();
        if (!spelling.empty())
            shell().warn(
                shell().text(msg::crowded, {std::to_wstring(WordList::maxWordsOfSpelling), widen(spelling)}));
        return spelling.empty();
    }

    void onInit() override {
        EditorDialog::onInit();
        setText(IDC_LEARN, shell().text(msg::learn));
        // Only the phonetic engine learns, and only from Big5.
        enable(IDC_LEARN,
               isComplete_ && engine_.keys() == WordKeys::zhuyin && shell().codePage() != CodePage::gb);
    }

    void onCommand(int id, int notification) override {
        if (id == IDC_LEARN)
            learn();
        else if (id != IDC_CONVERT)
            EditorDialog::onCommand(id, notification);
        else if (const std::optional<ChosenFile> file = chooseFile(msg::textFilesFilter))
            convertFile(*file);
        if (id == IDC_APPLY && !words_.isModified())
            beforeLearning_.reset(); // saved, and so kept
    }

    std::vector<Record> readList(const ChosenFile& file, WordKeys keys) const {
        const std::optional<std::string> utf16 = shell().screenText().fromUtf16File(file.contents);
        ImportedText text = readWordList(utf16 ? *utf16 : asText(file.contents), keys);
        shell().warnOf(text.badLines);
        return std::move(text.records);
    }

    void importFile(const ChosenFile& file) override {
        showAdded(words_.addAll(readList(file, engine_.keys())));
    }

    // Writes the file's words with their main readings into a .DIC file beside it.
    void convertFile(const ChosenFile& file) const {
        const std::string output = withExtension(file.path, dicFileExtension);
        if (equalIgnoringCase(output, file.path) || equalIgnoringCase(output, words_.dicPath()))
            return shell().warn(shell().text(msg::wouldOverwrite, {shownPath(output)}));
        std::vector<Record> words = readList(file, WordKeys::none);
        if (engine_.keys() == WordKeys::zhuyin) {
            for (Record& word : words)
                word.key = engine_.spell(word.text);
            std::erase_if(words, [](const Record& word) { return word.key.empty(); });
        }
        if (!replaceFile(output, asBytes(dicLines(words, Change::add)), Backup::tilde))
            shell().warnUnwritable(output);
    }

    // The wizard teaches the engine itself, so the list only has to catch up with what is new there.
    void learn() {
        const OwnedLibrary library = loadUtilsLibrary("KVLRNW.DLL");
        auto* runWizard = findExport<decltype(kavelAutoLearn)>(library.get(), "kavelAutoLearn");
        if (!runWizard)
            return shell().warn(shell().text(msg::notBound));
        const std::optional<std::vector<Record>> before = engine_.loadWords();
        if (!beforeLearning_ && !keepFilesAside())
            return;
        if (!runWizard())
            return;
        std::optional<std::vector<Record>> after = engine_.loadWords();
        if (!before || !after)
            return shell().warn(noWordsText(shell(), engine_));
        const std::set<Record> known(before->begin(), before->end());
        std::erase_if(*after, [&](const Record& word) { return known.contains(word); });
        showAdded(words_.addAll(std::move(*after)));
    }

    // The control centre first writes what it has learned, which is the user's too.
    bool keepFilesAside() {
        sendCommand(Command::saveLearning);
        std::string unread;
        beforeLearning_ = FilesAside::keep(engine_.baseName(), unread);
        if (!beforeLearning_)
            shell().warnUnreadable(unread);
        return beforeLearning_.has_value();
    }

    WordList& words_;
    dicBase& engine_;
    bool isComplete_;
    std::optional<FilesAside> beforeLearning_;
};

// A list that is not kept takes back what was learned for it.
void undoLearning(const Shell& shell, dicBase& engine, const FilesAside& before) {
    engine.closeEngine();
    if (const std::string failed = before.putBack(); !failed.empty())
        shell.warnUnwritable(failed);
    shell.notify();
}

// Nothing once the user has been told why there are no words.
std::optional<std::vector<Record>> openDictionary(const Shell& shell, dicBase& engine) {
    const WaitCursor hourglass;
    if (const std::optional<std::string> complaint = engine.openInputLine()) {
        shell.warn(shell.text(msg::noInputLine, {widen(engine.dllName()), shell.text(widen(*complaint))}));
        return std::nullopt;
    }
    std::optional<std::vector<Record>> words = engine.loadWords();
    if (!words)
        shell.warn(noWordsText(shell, engine));
    return words;
}

bool editWords(const Shell& shell, dicBase&& engine) try {
    if (const dicBase::Binding binding = engine.bindEngine(); binding != dicBase::Binding::bound) {
        if (binding == dicBase::Binding::missingFunction)
            shell.warn(shell.text(msg::notBound));
        return false;
    }
    std::optional<std::vector<Record>> loaded = openDictionary(shell, engine);
    WordList words(engine.baseName(), engine.keys());
    const bool isComplete = loaded && words.open(std::move(*loaded));
    if (loaded && !isComplete)
        shell.warn(limitMessage(shell));
    WordDialog entry(shell, words, engine);
    WordEditor editor(shell, words, entry, engine, isComplete);
    if (editor.edit())
        return true;
    if (editor.unsavedLearning())
        undoLearning(shell, engine, *editor.unsavedLearning());
    return false;
} catch (const std::bad_alloc&) {
    shell.warn(shell.text(msg::noMemory));
    return false;
}

} // namespace

KAVEL_EXPORT std::int32_t __stdcall makeDic(std::int32_t window, const char* modeText) {
    return guarded(false, [&] {
        const Mode mode(window, modeText);
        const Shell shell(msg::caption, mode.windowToNotify);
        return mode.keys == "CJ" ? editWords(shell, cjDicBase()) : editWords(shell, phDicBase());
    });
}

} // namespace kavel::dictools
