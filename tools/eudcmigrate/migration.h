// One run of the converter: from a dictionary of Windows into the tables of the install folder.
#pragma once

#include "support/text/big5.h"
#include "tools/eudcmigrate/eudc_dictionary.h"
#include "tools/eudcmigrate/merge.h"

#include <cstdio>
#include <string>

namespace kavel::eudc {

// The program's exit codes.
enum class Outcome { done = 0, cannotWrite = 2, cannotRead = 3 };

class Migration {
public:
    // No character where code page 950 has no double-byte code.
    using ToBig5 = Big5Char (*)(char16_t);

    Migration(std::string installFolder, ToBig5 toBig5, std::FILE* progress)
        : folder_(std::move(installFolder)), toBig5_(toBig5), progress_(progress) {}

    // A dictionary that cannot be read is skipped. A table is replaced only by its merged self.
    void addDictionary(const std::string& path, const DictionaryKind& kind);

    // The first failure; the other tables were still merged.
    Outcome outcome() const { return outcome_; }

private:
    Records recordsOf(const std::vector<UserCharacter>& characters, Method method) const;
    void mergeInto(const KeyTableLayout& layout, const Records& records, const std::string& source);
    bool extendSoundAlikes(const KeyTable& zhuyinTable, const Records& added);
    bool write(const std::string& path, ByteView contents);
    void fail(Outcome outcome, const std::string& path);

    std::string folder_;
    ToBig5 toBig5_;
    std::FILE* progress_;
    Outcome outcome_ = Outcome::done;
};

} // namespace kavel::eudc
