// The two input methods that type a syllable and leave the character to the engine.
#pragma once

#include "control/input/input_line.h"

namespace kavel {

class PhoneticMode : public kavelIME {
public:
    using kavelIME::kavelIME;

    std::vector<CandidateRow> nearRows() override;

protected:
    // The table's keys for a syllable.
    virtual std::string keysOfSyllable(Pcode14 syllable) const = 0;
    // The keys that the engine keeps with it: the typed ones may hold a wildcard or a shorthand.
    virtual std::string keysToReading(Pcode14 syllable) const = 0;
    virtual std::string labelOf(Pcode14 syllable) const = 0;
    virtual bool endsSyllable(std::string_view keys) const = 0;
    // Whether keys that were put right are worth having.
    virtual bool isLikelySyllable(std::string_view keys) = 0;

private:
    bool handleOtherKey(Keystroke key) override;
    std::optional<std::string> isFullCode(std::string_view keys) override;
    std::string focusKeys() const override;
    bool putBig5Code(std::span<const Candidate> found) override;
};

class ZhuyinMode : public PhoneticMode {
public:
    using PhoneticMode::PhoneticMode;

    InputKind inputKind() const override { return InputKind::zhuyin; }
    int cellsPerKey() const override { return 2; }

private:
    bool handleCycleKey(Keystroke key) override;
    bool lookupKeys(std::string_view keys) override;
    std::string mapKeys(std::string_view keys) const override;
    std::string deriveReading(std::string_view keys) const override;
    Pcode14 soundOf(const Candidate& candidate) const override;
    std::string keysOfSyllable(Pcode14 syllable) const override;
    std::string keysToReading(Pcode14 syllable) const override;
    std::string labelOf(Pcode14 syllable) const override;
    bool endsSyllable(std::string_view keys) const override;
    bool isLikelySyllable(std::string_view keys) override;
};

class PinyinMode final : public PhoneticMode {
public:
    using PhoneticMode::PhoneticMode;

    InputKind inputKind() const override { return InputKind::pinyin; }

private:
    bool isCodeKey(Keystroke key) const override { return key.isPrintable(); }
    bool lookupKeys(std::string_view keys) override;
    std::string mapKeys(std::string_view keys) const override;
    std::string deriveReading(std::string_view keys) const override;
    Pcode14 soundOf(const Candidate& candidate) const override;
    std::string keysOfSyllable(Pcode14 syllable) const override;
    std::string keysToReading(Pcode14 syllable) const override;
    std::string labelOf(Pcode14 syllable) const override;
    bool endsSyllable(std::string_view keys) const override;
    bool isLikelySyllable(std::string_view keys) override;
};

} // namespace kavel
