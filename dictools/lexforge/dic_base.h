// A conversion engine, loaded by name, as the source of the user's words and of readings.
#pragma once

#include "dictools/lexforge/word_text.h"
#include "engine/include/kvph.h"
#include "support/win/handles.h"
#include "support/win/module.h"

#include <optional>

namespace kavel::dictools {

class dicBase {
public:
    enum class Binding { bound, noLibrary, missingFunction };

    dicBase() = default;
    dicBase(const dicBase&) = delete;
    dicBase& operator=(const dicBase&) = delete;
    virtual ~dicBase() { closeEngine(); }

    // The engine writes what it learned as the line closes.
    void closeEngine();

    virtual const char* dllName() const = 0;
    virtual WordKeys keys() const = 0;

    Binding bindEngine();
    // The engine's words of complaint when it fails.
    std::optional<std::string> openInputLine();

    // Has the engine load the user's files, and lists the words added there. Nothing when it cannot.
    std::optional<std::vector<Record>> loadWords();
    // The path of those files without an extension; empty until they have been loaded.
    std::string baseName() const;
    // The engine's words that name the user's file of words, when loadWords last found it damaged.
    const std::string& damage() const { return damage_; }

    // The main reading of each character, followed by a blank. Empty when one has none.
    virtual std::string spell(std::string_view) const { return {}; }

protected:
    template <typename Function>
    bool bind(Function*& function, const char* name) const {
        function = findExport<Function>(library_.get(), (std::string(apiPrefix()) + name).c_str());
        return function != nullptr;
    }
    virtual bool bindFunctions();

private:
    virtual const char* apiPrefix() const = 0;
    virtual std::optional<std::vector<Record>> readWords() const;

    // Appends the added words, and answers how many the key has with the suppressed ones.
    short readWordsOfKey(std::int32_t key, std::vector<Record>& words) const;
    kernelConfigRec config() const;

    OwnedLibrary library_;
    std::optional<short> line_;
    std::string damage_;

    // These have the same type in both engines.
    decltype(KVPH_getDefaultKernelConfig)* getDefaultKernelConfig_ = nullptr;
    decltype(KVPH_openKavelInputLine)* openKavelInputLine_ = nullptr;
    decltype(KVPH_closeKavelInputLine)* closeKavelInputLine_ = nullptr;
    decltype(KVPH_customizeKavelBase)* customizeKavelBase_ = nullptr;
    decltype(KVPH_getCustBaseName)* getCustBaseName_ = nullptr;
    decltype(KVPH_getCustIndex)* getCustIndex_ = nullptr;
    decltype(KVPH_getCustIndexedVoc)* getCustIndexedVoc_ = nullptr;
};

class cjDicBase final : public dicBase {
public:
    const char* dllName() const override { return "KVBF32.DLL"; }
    WordKeys keys() const override { return WordKeys::none; }

private:
    const char* apiPrefix() const override { return "KVCJ_"; }
};

class phDicBase final : public dicBase {
public:
    const char* dllName() const override { return "KVPH32.DLL"; }
    WordKeys keys() const override { return WordKeys::zhuyin; }
    std::string spell(std::string_view word) const override;

private:
    const char* apiPrefix() const override { return "KVPH_"; }
    bool bindFunctions() override;
    // These come from a dump, which spells them out.
    std::optional<std::vector<Record>> readWords() const override;

    decltype(KVPH_dumpCustomBase)* dumpCustomBase_ = nullptr;
    decltype(KVPH_big5ToIcodes)* big5ToIcodes_ = nullptr;
    decltype(KVPH_Icode11to14)* icode11to14_ = nullptr;
};

} // namespace kavel::dictools
