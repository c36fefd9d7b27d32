// The oracles: what must arrive in the application, and what must lie on the disk.
#include "tests/soak/checks.h"

#include "control/app/settings.h"
#include "control/input/kinds.h"
#include "engine/core/learning/learn_file.h"
#include "engine/core/user/user_base_file.h"
#include "engine/phonetic/tables/phonetic_base.h"
#include "engine/shape/tables/shape_base.h"
#include "support/formats/big5_tables.h"
#include "support/io/file.h"
#include "support/protocol/answer_blocks.h"
#include "support/protocol/centre_client.h"
#include "support/win/code_page.h"
#include "support/win/install_folder.h"
#include "support/win/map_mem.h"

namespace kavel::soak {
namespace {

using namespace test;
using engine::LearnFile;

constexpr char phoneticUser[] = "PHTAB\\USER";
constexpr char shapeUser[] = "B5TAB\\USER";
constexpr char wordsExtension[] = ".UDB";

// Text leaves as it stands on the line while this lives.
class PlainOutput {
public:
    PlainOutput() { setting::OCodePg.set(OutputCode::traditional); }
    PlainOutput(const PlainOutput&) = delete;
    PlainOutput& operator=(const PlainOutput&) = delete;
    ~PlainOutput() { setting::OCodePg.set(chosen_); }

private:
    OutputCode chosen_ = setting::OCodePg.get();
};

std::string quoted(std::wstring_view text) {
    return '"' + narrow(text, CodePage::utf8) + '"';
}

std::wstring reportedLine() {
    static const b5UniTbl unicode = loadTBL<b5UniTbl>().value();
    mapMem block;
    KavelImeStatus& status = *block.open<KavelImeStatus>();
    sendCommand(Command::status);
    std::wstring line;
    for (const std::string_view character : splitChars(status.text)) {
        const auto unit = character.size() == 2 ? unicode.lookup(Big5Char::at(character)) : std::nullopt;
        line += unit ? std::wstring(1, *unit) : widen(character);
    }
    return line;
}

// Leaves nothing open, no keys of an unfinished character, and both applications empty.
void prepare(Desk& desk) {
    desk.tidy();
    sendCommand(Command::stopSpeech); // or that is all that Escape does
    desk.press(VK_ESCAPE);
    desk.settle();
    desk.front().clear();
    desk.back().clear();
}

void expectNothingAtBack(User& user) {
    if (const std::wstring stray = user.desk.back().text(); !stray.empty())
        user.report.fault(Count::wrongTexts, "the other application got " + quoted(stray));
}

void typePassage(User& user) {
    user.desk.front().clear();
    user.desk.back().clear();
    const PlainOutput plain;
    const std::size_t length = user.dice.between(1, 40);
    std::string keys;
    for (std::size_t i = 0; i < length; ++i)
        keys += zhuyinSyllable(user.dice);
    user.report.step("passage " + keys);
    user.desk.type(keys + '\r');
    if (!user.desk.centre()) {
        user.desk.waitForCentre();
        std::ignore = eventually([&] { return user.desk.front().text().size() >= length; });
    }
    user.desk.settle();

    user.report.add(Count::passagesChecked);
    if (const std::wstring text = user.desk.front().text(); text.size() != length)
        user.report.fault(Count::wrongTexts, std::to_string(length) + " syllables gave " + quoted(text));
    expectNothingAtBack(user);
}

// Starts a command and does not wait for it.
void startCommand(Command command) {
    mapMem block; // the centre holds it too
    block.open<KavelCustomMsg>()->record = {command};
    SendNotifyMessageW(findCentre(), WM_CUSTOMMSG, messageMarker, 0);
}

// Has the centre save a new word, or what it has learned, and kills it once the draft is there.
void killInSave(User& user) {
    constexpr DWORD patienceMs = 300;
    constexpr std::string_view characters = "山水風月花鳥雲石";
    constexpr std::string_view readings[] = {"ㄕㄢ",   "ㄕㄨㄟˇ", "ㄈㄥ",  "ㄩㄝˋ",
                                             "ㄏㄨㄚ", "ㄋㄧㄠˇ", "ㄩㄣˊ", "ㄕˊ"};
    std::string word, spelling;
    for (int i = 0; i < maxVocLength; ++i) {
        const int chosen = user.dice.between(0, std::size(readings) - 1);
        word += characters.substr(2 * chosen, 2);
        spelling += std::string(readings[chosen]) + ' ';
    }
    mapMem block;
    KavelImeVoc& request = *block.open<KavelImeVoc>();
    copyText(word, request.word, sizeof request.word);
    copyText(spelling, request.readings, sizeof request.readings);

    sendCommand(Command::addVoc);

    const bool words = user.dice.oneIn(2);
    const std::string draft =
        draftPathOf(getAppFullPath(phoneticUser) + (words ? wordsExtension : LearnFile::extension));
    removeFile(draft);
    startCommand(words ? Command::reloadDict : Command::saveLearning);
    for (const DWORD start = GetTickCount(); !fileExists(draft) && GetTickCount() - start < patienceMs;) {
    }
    user.desk.killCentre();
    if (fileExists(draft))
        user.report.add(Count::killsInSave);
}

// A file that has once been there must stay.
void checkFile(Report& report, const std::string& name, const std::function<bool(ByteView)>& loads) {
    static std::set<std::string> seen;
    const std::optional<Bytes> contents = readFile(getAppFullPath(name));
    if (contents)
        seen.insert(name);
    if (!seen.contains(name))
        return;
    report.add(Count::filesChecked);
    if (!contents || !loads(*contents))
        report.fault(Count::damagedFiles, name + " does not load");
}

void checkFilesOf(Report& report, const std::string& user, const engine::dataBase& tables) {
    checkFile(report, user + LearnFile::extension,
              [](ByteView file) { return LearnFile::parse(file).has_value(); });
    checkFile(report, user + wordsExtension, [&](ByteView file) {
        return engine::UserBaseFile::parse(file, tables.userDialect()).has_value();
    });
}

} // namespace

void checkLine(User& user) {
    user.report.step("check the line");
    prepare(user.desk);
    const std::wstring line = reportedLine();
    if (line.empty())
        return;
    const PlainOutput plain;
    user.desk.press(VK_RETURN);
    user.desk.settle();

    user.report.add(Count::linesChecked);
    const std::wstring text = user.desk.front().text();
    if (const std::wstring left = reportedLine(); text != line || !left.empty())
        user.report.fault(Count::wrongTexts, "the line " + quoted(line) + " gave " + quoted(text) +
                                                 " and left " + quoted(left) + ", with " +
                                                 std::to_string(user.desk.undeliveredRecords()) +
                                                 " records undelivered");
    expectNothingAtBack(user);
}

void checkPassage(User& user) {
    checkLine(user);
    if (user.desk.isChinese() && typesStandardZhuyin())
        typePassage(user);
}

void checkCrash(User& user) {
    user.report.step("kill");
    user.report.add(Count::kills);
    if (user.dice.oneIn(3))
        user.desk.killCentre();
    else
        killInSave(user);
    checkUserFiles(user.report);

    for (const IntSetting& typing : {setting::ImeID, setting::HsuID, setting::KbdID, setting::Expert})
        typing.remove();
    user.desk.tidy();
    if (GetKeyState(VK_CAPITAL) & 1)
        user.desk.press(VK_CAPITAL);
    typePassage(user);
}

void checkUserFiles(Report& report) {
    checkFilesOf(report, phoneticUser, engine::PhoneticBase());
    checkFilesOf(report, shapeUser, engine::ShapeBase());
}

} // namespace kavel::soak
