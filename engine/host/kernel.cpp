// Loading an engine's bases, and opening and closing its lines.
#include "engine/host/kernel.h"

#include "engine/core/user/user_dialect.h"
#include "support/win/code_page.h"
#include "support/win/install_folder.h"
#include "support/win/progress_wnd.h"
#include "support/win/shell.h"

namespace kavel::engine {
namespace {

constexpr std::size_t mostEntriesWithoutProgress = 250;

} // namespace

WindowsBase::WindowsBase(const EngineTraits& traits, dataBase& tables)
    : traits_(traits), installFolder_(getAppPath()), folder_(installFolder_), tables_(tables),
      userBase_(tables), allBases_(userBase_) {}

Outcome WindowsBase::openKavelKernel() {
    if (ready_)
        return {};
    folder_ = installFolder_ + traits_.tableFolder;
    const LoadResult result = tables_.loadTable(folder_);
    ready_ = static_cast<bool>(result);
    return {result.code, result.message};
}

Outcome WindowsBase::customize(const std::string& userBaseName) {
    Outcome outcome{static_cast<short>(allBases_.customize(userBaseName))};
    const std::string& name = userBase_.name();
    // The user's words are in that file still; nothing is written over it until it reads again.
    if (const std::string& damaged = userBase_.damagedFile(); !damaged.empty())
        return {status::userFileFailed, "* 輔助辭典檔已損毀，這次不載入也不回存：\n" + damaged + "\n"};
    if (name.empty())
        outcome.messages += "* 輔助辭典僅供線上測試，不回存\n";
    if (outcome.code & customized::wordChangesFaulty)
        outcome.messages += "* 輔助辭典異動檔有誤，請參看 " + name + ".DIC\n";
    if (outcome.code & customized::shorthandChangesFaulty)
        outcome.messages += "* 略語辭典異動檔有誤，請參看 " + name + ".BOX\n";
    return outcome;
}

Outcome WindowsBase::openLine(const kernelConfigRec& config, kavelApBase* client, short& handle) {
    const auto slot = std::ranges::find_if(lines_, std::logical_not());
    if (slot == lines_.end())
        return {status::badHandle, WindowsBase::cannotOpenLine};

    const gnRuleManager& grammar = tables_.grammar();
    const RunClasses runClasses{grammar.special(SpecialClass::letter), grammar.special(SpecialClass::digit)};
    *slot = std::make_shared<winAnalysisEntity>(allBases_, config.flags, runClasses,
                                                LineOutput(releaseBuffer_, client, traits_.sendCodes));
    (*slot)->qCycles = config.qCycles;
    handle = static_cast<short>(slot - lines_.begin());
    return {};
}

bool WindowsBase::closeLine(short handle) {
    lines_[handle].reset();
    // What could not be written stays unsaved for the next attempt.
    return allBases_.learned().saveHeuristic();
}

std::shared_ptr<winAnalysisEntity> WindowsBase::line(short handle) const {
    return handle >= 0 && handle < maxInputLines ? lines_[handle] : nullptr;
}

bool WindowsBase::loadUddBase(const std::string& path) {
    const WaitCursor hourglass;
    progressWnd progress;
    return userBase_.loadUddBase(path, [&](std::size_t done, std::size_t total) {
        if (done > 0) {
            progress.checkProgressing();
        } else if (total > mostEntriesWithoutProgress) {
            progress.createWnd(L"Loading Udd", widen(tables_.userDialect().importProgressText), nullptr);
            progress.initialStep(static_cast<int>(total));
        }
    });
}

} // namespace kavel::engine
