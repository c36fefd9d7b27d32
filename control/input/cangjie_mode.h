// Cangjie: up to five radicals and Space. Keys that type nothing are put right where they can be.
#pragma once

#include "control/input/input_line.h"

namespace kavel {

// The 25 radical keys, starting with those that look most like this one.
std::string similarKeys(char key);

// Whether two codes with the same ends are at most one inner key apart.
bool fuzzyCompare(std::string_view a, std::string_view b);

class CangjieMode final : public kavelIME {
public:
    using kavelIME::kavelIME;

    InputKind inputKind() const override { return InputKind::cangjie; }
    int cellsPerKey() const override { return 2; }
    Conversion commitKeys() override;
    void reset() override;

private:
    bool cycleSameKeys() override;
    bool handleOtherKey(Keystroke key) override;
    bool lookupKeys(std::string_view keys) override;
    std::optional<std::string> lookupFallback(std::string_view keys) override;
    std::string mapKeys(std::string_view keys) const override { return toUpperAscii(keys); }
    std::string deriveReading(std::string_view keys) const override;
    std::string focusKeys() const override;

    bool isFull() const;
    std::optional<std::string> commonestNearCode(const std::string& keys);
    std::optional<std::string> withSimilarKey(const std::string& keys);
    std::optional<std::string> completed(const std::string& keys);

    bool fullMiss_ = false; // five keys have found nothing once
};

} // namespace kavel
