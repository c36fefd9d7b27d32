#include "learn/evidence.h"

#include <algorithm>
#include <numeric>

namespace kavel::learn {
namespace {

constexpr std::size_t shortestRunWord = 2;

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
    for (const Segment& segment : sentence.segments) {
        if (segment.place.start != segment.word.start)
            continue;
        if (std::optional<Sound> sound = soundOf(sentence, segment.word))
            ++counts_[std::move(*sound)][std::string(sentence.textOf(segment.word))];
    }
    for (const std::span<const Segment> run : runsOf(sentence)) {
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
                if (!extent.covers(character.place.start) || (best && best->size() >= extent.size()) ||
                    !isRunWord(text))
                    continue;
                const Sound sound = soundOfPiece(piece);
                if (2 * pieces_.find(text)->second > allOf(sound) + piecesOfSound_.find(sound)->second)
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
