// Reading and writing the voice files.
#include "support/voice/voice_files.h"

#include "support/io/file.h"
#include "support/io/path.h"
#include "support/text/big5.h"

#include <algorithm>

namespace kavel {
namespace {

constexpr std::size_t keySize = 6;
constexpr std::size_t rowSize = keySize + 4;

// Its row marks the end of the last snippet, so it sorts after every real key.
constexpr std::string_view closingKey = "~~~~~~";

} // namespace

std::string speechFilePath(std::string_view dataFolder, std::string_view name) {
    return joinPath(joinPath(dataFolder, speechFolderName), name);
}

std::string pcodeToVoiceKey(Pcode14 code) {
    constexpr std::string_view initials = "@0123456789abcdefghijk";
    constexpr std::string_view medials = "@lmn";
    constexpr std::string_view finals = "@opqrstuvwxyz#";
    constexpr std::string_view tones = "12340";
    if (code.initialField() > Pcode14::noInitial || code.final() >= std::ssize(finals) ||
        code.tone() > Tone::neutral)
        return {};
    return {initials[code.initial()], medials[code.medial()], finals[code.final()],
            tones[static_cast<std::size_t>(code.tone())], 'f'};
}

VoiceFiles::Opening VoiceFiles::open(std::string_view dataFolder, const std::string& name) {
    *this = {};
    const std::string indexPath = speechFilePath(dataFolder, name + indexExtension);
    const std::optional<Bytes> index = readFile(indexPath);
    if (!index)
        return fileExists(indexPath) ? Opening::indexUnreadable : Opening::indexMissing;

    sounds_.reset(std::fopen(speechFilePath(dataFolder, name + soundsExtension).c_str(), "rb"));
    if (!sounds_ || std::fseek(sounds_.get(), 0, SEEK_END) != 0)
        return Opening::soundsMissing;
    soundsSize_ = std::max(std::ftell(sounds_.get()), 0L);

    for (ByteReader reader(*index); reader.canRead(1, rowSize);)
        rows_.push_back({std::string(textInField(reader.text(keySize).data(), keySize)), reader.u32()});
    return Opening::done;
}

std::optional<int> VoiceFiles::find(std::string_view key) const {
    const auto found = std::ranges::lower_bound(rows_, key, {}, &Row::key);
    const int row = static_cast<int>(found - rows_.begin());
    if (lengthOf(row) == 0 || found->key != key)
        return std::nullopt;
    return row;
}

std::size_t VoiceFiles::lengthOf(int row) const {
    if (row < 0 || row + 1 >= std::ssize(rows_))
        return 0;
    const std::size_t start = rows_[row].offset;
    const std::size_t end = rows_[row + 1].offset;
    return start < end && end <= soundsSize_ ? end - start : 0;
}

void VoiceFiles::read(int row, std::size_t length, Samples& out) const {
    length = std::min(length, lengthOf(row));
    if (length == 0 || std::fseek(sounds_.get(), static_cast<long>(rows_[row].offset), SEEK_SET) != 0)
        return;
    const std::size_t start = out.size();
    out.resize(start + length);
    out.resize(start + std::fread(&out[start], 1, length, sounds_.get()));
}

VoiceFiles::Images VoiceFiles::serialize(const std::map<std::string, Samples>& snippets) {
    ByteWriter index;
    Bytes sounds;
    const auto addRow = [&](std::string_view key) {
        index.field(key, keySize);
        index.u32(sounds.size());
    };
    for (const auto& [key, samples] : snippets) {
        addRow(key);
        const ByteView snippet = std::as_bytes(std::span(samples));
        sounds.insert(sounds.end(), snippet.begin(), snippet.end());
    }
    addRow(closingKey);
    return {index.take(), std::move(sounds)};
}

} // namespace kavel
