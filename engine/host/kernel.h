// The state behind an engine's exports: its tables, the user's bases and the open lines.
#pragma once

#include "engine/core/analysis/super_base.h"
#include "engine/core/line/editable_translator.h"
#include "engine/core/user/custom_base.h"
#include "engine/include/status.h"

#include <array>
#include <memory>

namespace kavel::engine {

// What sets the two libraries apart in the frame that they share.
struct EngineTraits {
    const char* tableFolder;   // below the install folder, with its backslash
    const char* userBaseValue; // the registry value that names the user's files
    SendCodes sendCodes;
    bool keyboardMethodIsByte; // of the number in an INI file, only the low byte counts
    bool listsAllVocs;         // kavelGetAllVocs gives words
};

// An open line.
struct winAnalysisEntity : editableTranslator {
    using editableTranslator::editableTranslator;

    short qCycles = 0;
};

// A status, and what a person should read about it.
struct Outcome {
    short code = status::ok;
    std::string messages{};
};

class WindowsBase {
public:
    WindowsBase(const EngineTraits& traits, dataBase& tables);

    const EngineTraits& traits() const { return traits_; }
    const std::string& installFolder() const { return installFolder_; }
    // The install folder, and the table folder from the first attempt to load.
    const std::string& folder() const { return folder_; }

    // Loads the tables unless they are there. After a failure the next call tries again.
    Outcome openKavelKernel();
    bool isReady() const { return ready_; }

    const dataBase& tables() const { return tables_; }
    customBase& userBase() { return userBase_; }
    superBase& allBases() { return allBases_; }

    // These two need the tables. The code of the first is the `customized` flags.
    Outcome customize(const std::string& userBaseName);
    // Memory may run out.
    Outcome openLine(const kernelConfigRec& config, kavelApBase* client, short& handle);
    static constexpr char cannotOpenLine[] = "* 無法開啟新輸入行\n";
    // False when what the line learned could not be saved; the line is closed all the same.
    [[nodiscard]] bool closeLine(short handle);
    // Null for a handle that is not open. A share, because a client may close its line from inside a call.
    std::shared_ptr<winAnalysisEntity> line(short handle) const;

    // Shows its progress when the file is long.
    bool loadUddBase(const std::string& path);

private:
    const EngineTraits& traits_;
    std::string installFolder_;
    std::string folder_;
    bool ready_ = false;

    dataBase& tables_;
    customBase userBase_;
    superBase allBases_;

    std::string releaseBuffer_;
    std::array<std::shared_ptr<winAnalysisEntity>, maxInputLines> lines_;
};

// The one kernel of the library. Each engine defines it.
WindowsBase& kernel();

} // namespace kavel::engine
