// Loading and storing the analyser's tables.
#include "speech/analysis/data_base.h"

#include "support/formats/environment_table.h"
#include "support/io/file.h"
#include "support/voice/voice_files.h"

namespace kavel::speech {

std::variant<dataBase4s2p, TableFault> dataBase4s2p::load(std::string_view dataFolder) {
    using enum TableFault::Kind;
    const auto read = [&](const char* name) { return readFile(speechFilePath(dataFolder, name)); };

    std::optional<semnTable> classes =
        semnTable::parse(read(semnTable::fileName).value_or(Bytes()), specialClassCount);
    if (!classes)
        return TableFault{unreadable};

    const std::optional<Bytes> readingFile = read(multiPcodeBase::fileName);
    std::optional<multiPcodeBase> readings = multiPcodeBase::parse(readingFile.value_or(Bytes()));
    if (!readings)
        return TableFault{readingFile ? readingsDamaged : readingsMissing};

    // Speech never selects an environment, so only the stamp of their tree is of use.
    const std::optional<Bytes> environmentFile = read(environment::fileName);
    const std::optional<environment> environments = environment::parse(environmentFile.value_or(Bytes()));
    if (!environments)
        return TableFault{environmentFile ? environmentsDamaged : environmentsMissing};

    const std::optional<Bytes> wordFile = read(WordTable::fileName);
    if (!wordFile)
        return TableFault{unreadable};
    const WordTable::Outline outline = WordTable::outline(*wordFile, *readings);
    if (outline.stamps.classes != classes->stamp)
        return TableFault{classesMismatch};
    if (outline.stamps.readings != readings->stamp)
        return TableFault{readingsMismatch};
    if (outline.stamps.environments != environments->stamp)
        return TableFault{environmentsMismatch};
    std::optional<WordTable> words = WordTable::parse(*wordFile, *readings);
    if (!words)
        return TableFault{wordsDamaged, wordFile->size(), outline.size};

    return dataBase4s2p{std::move(*classes), std::move(*readings), std::move(*words)};
}

std::map<std::string, Bytes> dataBase4s2p::serialize() const {
    dataBase4s2p stamped = *this;
    environment environments;
    restamp(stamped.classes);
    restamp(stamped.readings);
    restamp(environments);
    stamped.words.stamps = {stamped.classes.stamp, stamped.readings.stamp, environments.stamp};
    return {{semnTable::fileName, stamped.classes.serialize()},
            {multiPcodeBase::fileName, stamped.readings.serialize()},
            {environment::fileName, environments.serialize()},
            {WordTable::fileName, stamped.words.serialize(readings)}};
}

} // namespace kavel::speech
