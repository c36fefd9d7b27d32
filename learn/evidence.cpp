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
        if (std::optional<Sound> sound = soundOf(sentence, segment.word)) {
            const std::string word(sentence.textOf(segment.word));
            if (segment.standsAlone())
                wordsAlone_.insert(word);
            ++counts_[std::move(*sound)][word];
        }
    }
    for (const std::span<const Segment> run : runs) {
        runs_.push_back({std::string(textOfPiece(sentence, run)), soundOfPiece(run)});
        const std::optional<std::string> before = wordBeside(sentence, run, -1);
        const std::optional<std::string> after = wordBeside(sentence, run, +1);
        for (std::size_t first = 0; first < run.size(); ++first) {
            for (std::size_t length = shortestRunWord;
                 length <= v2pLexicon::longestWord + 1 && first + length <= run.size(); ++length) {
                const std::span<const Segment> piece = run.subspan(first, length);
                const std::string text(textOfPiece(sentence, piece));
                ++pieces_[text];
                ++piecesOfSound_[soundOfPiece(piece)];
                if (first == 0 && before)
                    ++wordsBeside_[text]['<' + *before];
                if (first + length == run.size() && after)
                    ++wordsBeside_[text]['>' + *after];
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
            std::string text = run.text.substr(character * characterSize, characterSize);
            if (isPartOfRepeat(run, character))
                continue;
            if (wordsAlone_.contains(text))
                ++counts_[{run.sound[character]}][std::move(text)];
            else
                ++runCharacters_[{run.sound[character]}];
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
    const bool alwaysInLonger =
        longer != longerPieces_.end() && std::ranges::any_of(longer->second, [&](const std::string& other) {
            return pieces_.find(other)->second == piece->second;
        });
    return !alwaysInLonger && !isAlwaysBesideWord(text);
}

bool TextEvidence::isAlwaysBesideWord(std::string_view text) const {
    const auto beside = wordsBeside_.find(text);
    return beside != wordsBeside_.end() && std::ranges::any_of(beside->second, [&](const auto& word) {
               return word.second == pieces_.find(text)->second;
           });
}

bool TextEvidence::favoursRunWord(std::string_view text, const Sound& sound) const {
    return isRunWord(text) &&
           2 * pieces_.find(text)->second > allOf(sound) + piecesOfSound_.find(sound)->second;
}

// A word of the text that it favours, or more characters than a word holds, or characters always beside the
// same word, that come again as they stand.
bool TextEvidence::isPartOfRepeat(const Run& run, std::size_t character) const {
    const std::size_t longestRepeat = v2pLexicon::longestWord + 1;
    for (std::size_t first = character + 1 - std::min(character + 1, longestRepeat); first <= character;
         ++first) {
        for (std::size_t length = std::max(shortestRunWord, character + 1 - first);
             length <= longestRepeat && first + length <= run.sound.size(); ++length) {
            const std::string_view text =
                std::string_view(run.text).substr(first * characterSize, length * characterSize);
            const Sound sound(run.sound.begin() + first, run.sound.begin() + first + length);
            const bool repeats = pieces_.find(text)->second >= leastCount;
            if (length == longestRepeat
                    ? repeats
                    : favoursRunWord(text, sound) || (repeats && isAlwaysBesideWord(text)))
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
    const auto pieces = runCharacters_.find(sound);
    const int all = pieces == runCharacters_.end() ? 0 : pieces->second;
    const auto forms = counts_.find(sound);
    if (forms == counts_.end())
        return all;
    return std::accumulate(forms->second.begin(), forms->second.end(), all,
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

std::optional<std::string> TextEvidence::wordBeside(const Sentence& sentence, std::span<const Segment> run,
                                                    int side) {
    const std::size_t first = static_cast<std::size_t>(run.data() - sentence.segments.data());
    const std::size_t place = side < 0 ? first - 1 : first + run.size();
    if ((side < 0 && first == 0) || place >= sentence.segments.size())
        return std::nullopt;
    const Segment& neighbour = sentence.segments[place];
    if (!neighbour.isChinese() || !neighbour.reading)
        return std::nullopt;
    return std::string(sentence.textOf(neighbour.word));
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
