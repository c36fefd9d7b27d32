// The exports that configure an engine, and that open, set up and close its lines.
#include "engine/host/export_frame.h"

#include "support/io/path.h"
#include "support/win/registry.h"

namespace kavel::engine {
namespace {

constexpr char iniFileName[] = "KAVEL.INI";
constexpr char iniSection[] = "kernel";
constexpr int maxChainedFiles = 32;
constexpr short defaultQCycles = 3;
constexpr short majorVersion = 1;
constexpr short minorVersion = 256;

using PathField = char[enginePathSize];

std::string pathIn(const PathField& field) {
    return std::string(textInField(field, enginePathSize));
}

// A path that is cut short would name another file, so one that is too long names none.
void setPath(PathField& field, std::string_view path) {
    copyText(path.size() < enginePathSize ? path : "", field, enginePathSize);
}

// A file without a name has no keys: Windows would read WIN.INI instead.
std::string readIniText(const char* file, const char* key, const std::string& fallback) {
    if (!*file)
        return fallback;
    PathField text = {};
    GetPrivateProfileStringA(iniSection, key, fallback.c_str(), text, enginePathSize, file);
    return text;
}

short readIniNumber(const char* file, const char* key, int fallback) {
    if (!*file)
        return static_cast<short>(fallback);
    return static_cast<short>(GetPrivateProfileIntA(iniSection, key, fallback, file));
}

// The next link of the chain is a file, or a folder that holds one.
std::string chainedIniAt(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return {};
    return attributes & FILE_ATTRIBUTE_DIRECTORY ? joinPath(path, iniFileName) : path;
}

std::string getDicName() {
    const EngineTraits& traits = kernel().traits();
    const std::string chosen = getRegString(traits.userBaseValue);
    return chosen.empty() ? kernel().installFolder() + traits.tableFolder + "USER" : chosen;
}

void writeDefaults(kernelConfigRec& config) {
    config = {.qCycles = defaultQCycles, .flags = lineFlags::all};
    setPath(config.userBase, getDicName());
    setPath(config.chainedIni, kernel().folder() + iniFileName);
}

// A key that the file lacks leaves its field as it is.
void readIniFile(const char* file, kernelConfigRec& config) {
    setPath(config.userBase, readIniText(file, "UserBaseDirectory", pathIn(config.userBase)));
    setPath(config.standardKbMapFile,
            readIniText(file, "StandardKBMapFile", pathIn(config.standardKbMapFile)));
    const short method = readIniNumber(file, "KeyboardMethod", config.keyboardMethod);
    config.keyboardMethod =
        kernel().traits().keyboardMethodIsByte ? static_cast<std::int8_t>(method) : method;
    config.qCycles = readIniNumber(file, "QCycles", config.qCycles);
    if (readIniNumber(file, "ToLearn", config.flags & lineFlags::learning))
        config.flags |= lineFlags::learning;
    else
        config.flags &= ~lineFlags::learning;
    setPath(config.chainedIni, chainedIniAt(readIniText(file, "Kavel.ini", "")));
}

void readChain(kernelConfigRec& config) {
    writeDefaults(config);
    for (int i = 0; i < maxChainedFiles && config.chainedIni[0]; ++i)
        readIniFile(pathIn(config.chainedIni).c_str(), config);
}

template <typename Body>
int onConfig(const kernelConfigRec& config, Body&& body) {
    return guarded(status::failed, [&] {
        if (config.size < sizeof config)
            return status::failed;
        body();
        return status::ok;
    });
}

// What a body answers when memory runs out. Reporting it takes no memory.
struct NoMemory {
    short code;
    const char* messages;
};

short reported(short code, std::string_view text, char* messages) {
    copyText(text, messages, engineMessageSize);
    return code;
}

// Loads the tables if need be, then runs the body; the messages of either go to the caller. The tables
// fail with their own status.
short withTablesLoaded(char* messages, NoMemory onNoMemory, const std::function<Outcome()>& body) {
    copyText("", messages, engineMessageSize);
    return guarded(status::noMemoryForTables, [&] {
        Outcome outcome = kernel().openKavelKernel();
        if (outcome.code == status::ok && !guarded(false, [&] { return outcome = body(), true; }))
            return reported(onNoMemory.code, onNoMemory.messages, messages);
        return reported(outcome.code, outcome.messages, messages);
    });
}

} // namespace

short customizeBases(const kernelConfigRec& config, char* messages, const std::function<void()>& before) {
    return withTablesLoaded(messages, {status::userBaseNotStarted, "輔助辭典初始失敗"}, [&] {
        before();
        return kernel().customize(pathIn(config.userBase));
    });
}

short describeLine(short handle, kavelKernelInfo& info) {
    info.majorVersion = majorVersion;
    info.minorVersion = minorVersion;
    return onLine(handle, [&](Line& line) {
        info.maxLength = static_cast<short>(line.maxLength());
        info.qCycles = line.qCycles;
        info.flags = line.analysis().flags();
    });
}

KAVEL_EXPORT int KAVEL_CALL(getDefaultKernelConfig)(kernelConfigRec& config) {
    return onConfig(config, [&] { writeDefaults(config); });
}

KAVEL_EXPORT int KAVEL_CALL(getKernelConfig)(const char* iniFile, kernelConfigRec& config) {
    return onConfig(config, [&] { readIniFile(orEmpty(iniFile), config); });
}

KAVEL_EXPORT int KAVEL_CALL(getKernelConfigFromChain)(kernelConfigRec& config) {
    return onConfig(config, [&] { readChain(config); });
}

KAVEL_EXPORT short KAVEL_CALL(openKavelInputLine)(const kernelConfigRec& config, short& line, char* messages,
                                                  kavelApBase* client) {
    return withTablesLoaded(messages, {status::noMemoryForLine, WindowsBase::cannotOpenLine},
                            [&] { return kernel().openLine(config, client, line); });
}

KAVEL_EXPORT short KAVEL_CALL(closeKavelInputLine)(short handle) {
    return onLine(handle,
                  [&](Line&) { return kernel().closeLine(handle) ? status::ok : status::learningNotSaved; });
}

KAVEL_EXPORT int KAVEL_CALL(loadUddPhrase)(const char* uddFile) {
    return guarded(status::failed, [&] { return doneIf(kernel().loadUddBase(orEmpty(uddFile))); });
}

KAVEL_EXPORT short KAVEL_CALL(isKavelKernelReady)() {
    return onKernelOr(false, [] { return true; });
}

KAVEL_EXPORT short KAVEL_CALL(isKavelInputHandle)(short handle) {
    return onLineOr(false, handle, [](Line&) { return true; });
}

KAVEL_EXPORT char* KAVEL_CALL(getKavelDir)(char* out) {
    return guarded(nullptr, [&] { return filled(out, enginePathSize, kernel().folder()); });
}

KAVEL_EXPORT char* KAVEL_CALL(getCustBaseName)(char* out) {
    return guarded(nullptr, [&] { return filled(out, enginePathSize, kernel().userBase().name()); });
}

KAVEL_EXPORT short KAVEL_CALL(setLearning)(short handle, short on) {
    return onLine(handle, [&](Line& line) {
        const std::uint16_t flags = line.analysis().flags();
        const bool learns = on < 0 ? !(flags & lineFlags::learning) : on != 0;
        // What is learned ends up among the user's words, which stay in use when learning stops.
        line.analysis().setFlags(learns ? flags | lineFlags::learning | lineFlags::userWords
                                        : flags & ~lineFlags::learning);
        return line.analysis().flags() & lineFlags::learning;
    });
}

KAVEL_EXPORT short KAVEL_CALL(setRealTimeMode)(short handle, short mode) {
    return onLine(handle, [&](Line& line) -> short {
        if (mode != realTimeOn && mode != realTimeOff)
            return line.output().isRealTime();
        line.output().setRealTime(mode == realTimeOn);
        return mode;
    });
}

KAVEL_EXPORT short KAVEL_CALL(adjustKavelBufSize)(short handle, short bytes) {
    return onLineOr(status::failed, handle, [&](Line& line) { line.adjustSize(bytes); });
}

KAVEL_EXPORT int KAVEL_CALL(chooseKavelEnv)(short handle, unsigned char env) {
    return onLineOr(status::failed, handle,
                    [&](Line& line) { return doneIf(line.analysis().setUserEnv(env)); });
}

KAVEL_EXPORT int KAVEL_CALL(deChooseKavelEnv)(short handle, unsigned char env) {
    return onLineOr(status::failed, handle,
                    [&](Line& line) { return doneIf(line.analysis().removeUserEnv(env)); });
}

KAVEL_EXPORT int KAVEL_CALL(isKavelEnvChosen)(short handle, unsigned char env) {
    return onLineOr(false, handle, [&](Line& line) { return line.analysis().checkUserEnv(env); });
}

KAVEL_EXPORT int KAVEL_CALL(getKavelEnvAssign)(short i) {
    return onKernelOr(0, [&] { return kernel().tables().grammar().environments.assignment(i); });
}

KAVEL_EXPORT int KAVEL_CALL(getKavelEnvName)(unsigned char env, char* name, char* text) {
    return onKernelOr(0, [&] {
        const environment& environments = kernel().tables().grammar().environments;
        if (name)
            copyText(environments.getEnvEngName(env), name, envNameSize);
        if (text)
            copyText(environments.getEnvChiName(env), text, envTextSize);
        return env >= 1 && env <= environments.names.size();
    });
}

} // namespace kavel::engine
