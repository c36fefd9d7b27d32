#include "learn/evidence.h"

#include <algorithm>
#include <numeric>

namespace kavel::learn {
namespace {

constexpr std::size_t shortestRunWord = 2;
constexpr std::size_t characterSize = 2; // bytes of each character of a run

std::string_view textOfPiece(const Sentence& sentence, std::span<const Segment> piece) {
    return sentence.textOf({piece.front().place.start, piece.back().place.end});
}

std::vector<Pcode14> soundOfPiece(std::span<const Segment> piece) {
    std::vector<Pcode14> sound;
    for (const Segment& each : piece)
        sound.push_back(each.reading);
    return sound;
}

} // namespace

void TextEvidence::count(const Sentence& sentence) {
    const std::vector<std::span<const Segment>> runs = runsOf(sentence);
    const auto isInRun = [&](const Segment& segment) {
        return std::ranges::any_of(runs, [&](std::span<const Segment> run) {
            return &segment >= run.data() && &segment < run.data() + run.size();
        });
    };
    // The characters of runs wait until the whole text has been counted.
    for (const Segment& segment : sentence.segments) {
        if (segment.place.start != segment.word.start || isInRun(segment))
            continue;
        if (std::optional<Sound> sound = soundOf(sentence, segment.word))
            ++counts_[std::move(*sound)][std::string(sentence.textOf(segment.word))];
    }
    for (const std::span<const Segment> run : runs) {
        runs_.push_back({std::string(textOfPiece(sentence, run)), soundOfPiece(run)});
        for (std::size_t first = 0; first < run.size(); ++first) {
            for (std::size_t length = shortestRunWord;
                 length <= v2pLexicon::longestWord + 1 && first + length <= run.size(); ++length) {
                const std::span<const Segment> piece = run.subspan(first, length);
                const std::string text(textOfPiece(sentence, piece));
                ++pieces_[text];
                ++piecesOfSound_[soundOfPiece(piece)];
                if (length > shortestRunWord) {
                    longerPieces_[std::string(textOfPiece(sentence, piece.first(length - 1)))].insert(text);
                    longerPieces_[std::string(textOfPiece(sentence, piece.last(length - 1)))].insert(text);
                }
            }
        }
    }
}

void TextEvidence::finishCounting() {
    for (const Run& run : runs_) {
        for (std::size_t character = 0; character < run.sound.size(); ++character) {
            if (!isPartOfRepeat(run, character))
                ++counts_[{run.sound[character]}][run.text.substr(character * characterSize, characterSize)];
        }
    }
    runs_ = {};
}

bool TextEvidence::favours(const Sentence& sentence, Extent word) const {
    const std::optional<Sound> sound = soundOf(sentence, word);
    if (!sound)
        return false;
    const int times = countOf(*sound, sentence.textOf(word));
    return times >= leastCount && 2 * times > allOf(*sound);
}

std::optional<Extent> TextEvidence::favouredRunWord(const Sentence& sentence,
                                                    const Segment& character) const {
    std::optional<Extent> best;
    for (const std::span<const Segment> run : runsOf(sentence)) {
        for (std::size_t first = 0; first < run.size(); ++first) {
            for (std::size_t length = shortestRunWord;
                 length <= v2pLexicon::longestWord && first + length <= run.size(); ++length) {
                const std::span<const Segment> piece = run.subspan(first, length);
                const Extent extent{piece.front().place.start, piece.back().place.end};
                const std::string_view text = sentence.textOf(extent);
                if (!extent.covers(character.place.start) || (best && best->size() >= extent.size()))
                    continue;
                if (favoursRunWord(text, soundOfPiece(piece)))
                    best = extent;
            }
        }
    }
    return best;
}

bool TextEvidence::isRunWord(std::string_view text) const {
    const auto piece = pieces_.find(text);
    if (piece == pieces_.end() || piece->second < leastCount)
        return false;
    const auto longer = longerPieces_.find(text);
    return longer == longerPieces_.end() ||
           std::ranges::none_of(longer->second, [&](const std::string& other) {
               return pieces_.find(other)->second == piece->second;
           });
}

bool TextEvidence::favoursRunWord(std::string_view text, const Sound& sound) const {
    return isRunWord(text) &&
           2 * pieces_.find(text)->second > allOf(sound) + piecesOfSound_.find(sound)->second;
}

// A word of the text that it favours, or more characters than a word holds that come again as they stand.
bool TextEvidence::isPartOfRepeat(const Run& run, std::size_t character) const {
    const std::size_t longestRepeat = v2pLexicon::longestWord + 1;
    for (std::size_t first = character + 1 - std::min(character + 1, longestRepeat); first <= character;
         ++first) {
        for (std::size_t length = std::max(shortestRunWord, character + 1 - first);
             length <= longestRepeat && first + length <= run.sound.size(); ++length) {
            const std::string_view text =
                std::string_view(run.text).substr(first * characterSize, length * characterSize);
            const Sound sound(run.sound.begin() + first, run.sound.begin() + first + length);
            if (length == longestRepeat ? pieces_.find(text)->second >= leastCount
                                        : favoursRunWord(text, sound))
                return true;
        }
    }
    return false;
}

int TextEvidence::countOf(const Sound& sound, std::string_view form) const {
    const auto forms = counts_.find(sound);
    if (forms == counts_.end())
        return 0;
    const auto found = forms->second.find(form);
    return found == forms->second.end() ? 0 : found->second;
}

int TextEvidence::allOf(const Sound& sound) const {
    const auto forms = counts_.find(sound);
    if (forms == counts_.end())
        return 0;
    return std::accumulate(forms->second.begin(), forms->second.end(), 0,
                           [](int sum, const auto& other) { return sum + other.second; });
}

std::optional<TextEvidence::Sound> TextEvidence::soundOf(const Sentence& sentence, Extent word) {
    Sound sound;
    for (const Segment& segment : sentence.segments) {
        if (!word.covers(segment.place.start))
            continue;
        if (!segment.isChinese() || !segment.reading || segment.word.start != word.start ||
            segment.word.end != word.end)
            return std::nullopt;
        sound.push_back(segment.reading);
    }
    if (sound.empty())
        return std::nullopt;
    return sound;
}

std::vector<std::span<const Segment>> TextEvidence::runsOf(const Sentence& sentence) {
    std::vector<std::span<const Segment>> runs;
    const std::span<const Segment> segments(sentence.segments);
    for (std::size_t first = 0; first < segments.size();) {
        std::size_t end = first;
        while (end < segments.size() && segments[end].standsAlone() && segments[end].reading)
            ++end;
        if (end - first >= shortestRunWord)
            runs.push_back(segments.subspan(first, end - first));
        first = std::max(end, first + 1);
    }
    return runs;
}

} // namespace kavel::learn
