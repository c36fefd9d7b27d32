// Binding an engine, and asking it for the user's words.
#include "dictools/lexforge/dic_base.h"

#include "support/text/big5.h"
#include "support/text/zhuyin.h"
#include "support/win/install_folder.h"

namespace kavel::dictools {

dicBase::Binding dicBase::bindEngine() {
    library_ = loadUtilsLibrary(dllName());
    if (!library_)
        return Binding::noLibrary;
    return bindFunctions() ? Binding::bound : Binding::missingFunction;
}

bool dicBase::bindFunctions() {
    return bind(getDefaultKernelConfig_, "getDefaultKernelConfig") &&
           bind(openKavelInputLine_, "openKavelInputLine") &&
           bind(closeKavelInputLine_, "closeKavelInputLine") &&
           bind(customizeKavelBase_, "customizeKavelBase") && bind(getCustBaseName_, "getCustBaseName") &&
           bind(getCustIndex_, "getCustIndex") && bind(getCustIndexedVoc_, "getCustIndexedVoc");
}

kernelConfigRec dicBase::config() const {
    kernelConfigRec record;
    getDefaultKernelConfig_(record);
    record.flags = lineFlags::mainWords;
    return record;
}

std::optional<std::string> dicBase::openInputLine() {
    char messages[engineMessageSize] = {};
    short line = 0;
    if (openKavelInputLine_(config(), line, messages, nullptr) != status::ok)
        return messages;
    line_ = line;
    return std::nullopt;
}

void dicBase::closeEngine() {
    if (line_)
        closeKavelInputLine_(*line_);
    line_.reset();
}

std::optional<std::vector<Record>> dicBase::loadWords() {
    char messages[engineMessageSize] = {};
    damage_.clear();
    if (!line_)
        return std::nullopt;
    const short answer = customizeKavelBase_(config(), messages);
    if (answer == status::userFileFailed)
        damage_ = messages;
    // The engine gives no name to a base whose file is damaged.
    if (answer < 0 || baseName().empty())
        return std::nullopt;
    return readWords();
}

std::string dicBase::baseName() const {
    char name[enginePathSize] = {};
    getCustBaseName_(name);
    return name;
}

// The index stops counting once it is full of keys that several words share. So we walk the keys until
// one has no word, and the count only shows that the walk did not end early.
std::optional<std::vector<Record>> dicBase::readWords() const {
    sameVocIndex index[maxSameVocRecords];
    const int closing = getCustIndex_(index);
    if (closing < 0)
        return std::nullopt;

    std::vector<Record> words;
    std::int32_t seen = 0;
    std::int32_t key = 0;
    while (const short count = readWordsOfKey(key++, words))
        seen += count;
    return seen < index[closing].position ? std::nullopt : std::optional(std::move(words));
}

short dicBase::readWordsOfKey(std::int32_t key, std::vector<Record>& words) const {
    for (short number = 0;; ++number) {
        short codes[maxVocLength];
        char text[vocTextSize] = {};
        const int kind = getCustIndexedVoc_(key, number, codes, text);
        if (kind < 0)
            return number;
        if (kind == userVocKind)
            words.push_back({{}, text});
    }
}

bool phDicBase::bindFunctions() {
    return dicBase::bindFunctions() && bind(dumpCustomBase_, "dumpCustomBase") &&
           bind(big5ToIcodes_, "big5ToIcodes") && bind(icode11to14_, "Icode11to14");
}

std::optional<std::vector<Record>> phDicBase::readWords() const {
    const std::string path = getAppFullPath("PHTAB\\KVUDC.TMP");
    if (!removeFile(path) || dumpCustomBase_(path.c_str()) != status::ok) // the engine appends
        return std::nullopt;
    const std::optional<Bytes> dump = readFile(path);
    removeFile(path);
    return dump ? std::optional(readDump(asText(*dump))) : std::nullopt;
}

std::string phDicBase::spell(std::string_view word) const {
    std::string spelling;
    for (const std::string_view character : splitChars(word)) {
        short codes[maxReadings];
        if (big5ToIcodes_(codes, Big5Char::at(character).memoryOrder()) <= 0)
            return {};
        spelling += zhuyinText({static_cast<std::uint16_t>(icode11to14_(codes[0]))}) + ' ';
    }
    return spelling;
}

} // namespace kavel::dictools
