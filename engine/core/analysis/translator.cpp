#include "engine/core/analysis/translator.h"

#include "engine/core/analysis/conclusion.h"
#include "engine/core/analysis/lessons.h"

#include <utility>

namespace kavel::engine {
namespace {

constexpr std::size_t maxEnvironments = 4;

// A word that the line shows, with its characters.
struct ShownWord {
    Stretch stretch;
    std::vector<Big5Char> characters;
};

struct LearningRequest {
    int position = 0;
    std::optional<int> length; // none for a word break
    int vote = 0;
    // Learned words that a correction here took from what it replaced, by the places of their
    // characters from the position, with their votes: the correction's result takes those over.
    std::vector<std::pair<std::vector<int>, int>> carried{};
    // The words shown before a correction here that it took only part of.
    std::vector<ShownWord> cutWords{};
};

// The words that the line shows over the stretch and beyond it.
std::vector<ShownWord> wordsReachingOut(const Lattice& lattice, Stretch stretch) {
    std::vector<ShownWord> words;
    for (int unit = std::max(0, stretch.start - (maxWordLength - 1));
         unit < std::min(stretch.end, lattice.size()); ++unit) {
        const Stretch word{unit, std::min(unit + lattice.unit(unit).maxPosLength(), lattice.size())};
        if (!lattice.isCharacter(unit) || word.length() < 2 || !word.overlaps(stretch) ||
            stretch.contains(word))
            continue;
        ShownWord shown{word, {}};
        for (int i = word.start; i < word.end; ++i)
            shown.characters.push_back(lattice.unit(i).character);
        words.push_back(std::move(shown));
    }
    return words;
}

// Those of the words that the correction has changed.
std::vector<Stretch> changedWords(const Lattice& lattice, std::span<const ShownWord> words) {
    std::vector<Stretch> changed;
    for (const ShownWord& word : words) {
        // The line may have changed since.
        for (int i = word.stretch.start; i < std::min(word.stretch.end, lattice.size()); ++i) {
            if (lattice.unit(i).character != word.characters[i - word.stretch.start]) {
                changed.push_back(word.stretch);
                break;
            }
        }
    }
    return changed;
}

// Where a unit is once the stretch has been taken out.
int afterErasing(int index, Stretch erased) {
    return index < erased.start ? index : std::max(erased.start, index - erased.length());
}

} // namespace

struct translator::State {
    Lattice lattice;
    AnalysisSettings settings;
    // The first and the last of the units that have changed. The last may be the unit count.
    std::optional<std::pair<int, int>> changed{};
    std::optional<LearningRequest> pending{};
    // What the last correction took back, at its position, for the request that confirms it.
    std::optional<std::pair<int, std::vector<std::pair<std::vector<int>, int>>>> replaced{};
    std::optional<std::pair<int, std::vector<ShownWord>>> cut{};
    // The words that the picks of this line voted for, since it was last empty: the homophone that the
    // line shows elsewhere was there when the user made the pick, and takes nothing from it.
    std::vector<SpelledWord> picked{};

    void erase(Stretch stretch) {
        lattice.erase(stretch);
        if (changed)
            changed = {afterErasing(changed->first, stretch), afterErasing(changed->second, stretch)};
        if (pending && stretch.contains({pending->position, pending->position + 1}))
            pending.reset();
        if (pending)
            pending->position = afterErasing(pending->position, stretch);
    }

    // Analyses the sentences that hold the two units, or lie on either side of them, and all between.
    void analyse(int first, int last, const AnalysisSettings& with) {
        int start = first;
        while (start > 0 && !lattice.isBreak(start - 1))
            --start;
        while (start <= last + 1 && start < lattice.size()) {
            int end = start;
            while (end < lattice.size() && !lattice.isBreak(end))
                ++end;
            singleSentenceProc(lattice, {start, end}, with);
            if (end < lattice.size() && lattice.unit(end).fixed)
                showFixedCharacter(lattice.unit(end), lattice.base().codes());
            start = end + 1;
        }
    }

    void learn(const LearningRequest& request) {
        if (!lattice.isLearning())
            return;
        heuristicBase& learned = lattice.base().learned();
        if (request.length && *request.length > 0 && request.vote < 0)
            cut = {request.position,
                   wordsReachingOut(lattice, {request.position, request.position + *request.length})};
        const std::vector<learnRecord> lessons =
            request.length ? lessonsAround(lattice, request.position, *request.length, request.vote,
                                           changedWords(lattice, request.cutWords))
                           : lessonsBesideBreak(lattice, request.position, request.vote);
        for (const learnRecord& lesson : lessons) {
            if (lesson.vote > 0 && std::ranges::find(picked, lesson.word) == picked.end())
                picked.push_back(lesson.word);
        }
        learned.learn(lessons);
        if (!request.length || *request.length == 0)
            return;
        if (request.vote < 0) {
            // A learned word that holds what the correction replaces, with its neighbours, was learned
            // from that: its votes go over to what the correction makes of the same characters.
            replaced = {request.position, {}};
            std::vector<learnRecord> takenBack;
            for (const auto& [units, record] :
                 learnedAroundReplaced(lattice, request.position, *request.length)) {
                std::vector<int> places;
                for (const int unit : units)
                    places.push_back(unit - request.position);
                replaced->second.emplace_back(std::move(places), record.vote);
                takenBack.push_back({record.word, static_cast<std::int8_t>(-record.vote)});
            }
            learned.learn(std::move(takenBack));
            return;
        }
        std::vector<learnRecord> carried;
        // Nor do they go over to what cuts into a word that this correction rejected, where a record
        // could hold that word with the choice: such a record comes again wherever the rest of that
        // word does not, and what holds the choice there is what the correction teaches itself.
        const Stretch choice{request.position, request.position + *request.length};
        const std::vector<Stretch> rejected = changedWords(lattice, request.cutWords);
        const auto cutsIntoRejected = [&](const std::vector<int>& units) {
            const Stretch run{units.front(), units.back() + 1};
            return std::ranges::any_of(rejected, [&](Stretch word) {
                const Stretch both{std::min(word.start, choice.start), std::max(word.end, choice.end)};
                return both.length() <= maxWordLength && run.overlaps(word) && !run.contains(word) &&
                       !word.contains(run);
            });
        };
        for (const auto& [places, vote] : request.carried) {
            std::vector<int> units;
            for (const int place : places)
                units.push_back(request.position + place);
            if (units.empty() || cutsIntoRejected(units))
                continue;
            // What the correction teaches of the same place already holds the choice made there
            // before: the votes carried over only make up what it gives less, so that a word mended
            // one character at a time is not counted once for each character.
            auto record = lessonOfUnits(lattice, units, vote);
            const auto same =
                record ? std::ranges::find(lessons, record->word, &learnRecord::word) : lessons.end();
            if (record && same != lessons.end() && same->vote > 0)
                record->vote = static_cast<std::int8_t>(std::max(0, record->vote - same->vote));
            if (record && record->vote > 0)
                carried.push_back(*record);
        }
        learned.learn(std::move(carried));
    }
};

translator::translator(superBase& base, std::uint16_t flags, std::function<void()> shareCpuTime)
    : state_(new State{Lattice(base, flags), {.shareCpuTime = std::move(shareCpuTime)}}) {}

translator::~translator() = default;

std::uint16_t translator::flags() const {
    return state_->lattice.flags();
}

void translator::setFlags(std::uint16_t flags) {
    state_->lattice.setFlags(flags);
}

std::span<const analysisUnit> translator::units() const {
    return state_->lattice.units();
}

analysisUnit& translator::unit(int index) {
    return state_->lattice.unit(index);
}

void translator::reset() {
    state_->lattice.clear();
    state_->changed.reset();
    state_->pending.reset();
    state_->replaced.reset();
    state_->picked.clear();
}

void translator::insertUnit(int index, analysisUnit unit) {
    state_->lattice.insert(index, std::move(unit));
    if (state_->changed && state_->changed->second >= index)
        ++state_->changed->second;
    if (state_->pending && state_->pending->position >= index)
        ++state_->pending->position;
    markUpdate(index);
}

void translator::eraseUnits(int first, int count) {
    state_->erase({first, first + count});
    markUpdate(first);
}

void translator::dropFromHead(int count) {
    state_->erase({0, count});
}

// Only what is sent out is final: a line that the user clears or empties, or changes before it goes,
// takes no vote away. The units still show what the last conclusion noted there, or the note is stale.
void translator::sendOut(int count) {
    Lattice& lattice = state_->lattice;
    if (!lattice.isLearning())
        return;
    heuristicBase& learned = lattice.base().learned();
    for (int unit = 0; unit < std::min(count, unitCount()); ++unit) {
        for (const SpelledWord& word : std::exchange(lattice.doubted(unit), {})) {
            if (lattice.showsHomophone(unit, word) &&
                std::ranges::find(state_->picked, word) == state_->picked.end())
                learned.doubt(word);
        }
    }
}

void translator::setCodes(int index, std::vector<UnitCode> codes) {
    state_->lattice.setCodes(index, std::move(codes));
    markUpdate(index);
}

void translator::regetLink(int index) {
    state_->lattice.getAuLink(index);
    markUpdate(index);
}

void translator::markUpdate(int index) {
    index = std::clamp(index, 0, unitCount());
    const auto [first, last] = state_->changed.value_or(std::pair(index, index));
    state_->changed = {std::min(first, index), std::max(last, index)};
}

bool translator::isDirty() const {
    return state_->changed.has_value();
}

int translator::firstDirtyUnit() const {
    return isDirty() ? state_->changed->first : unitCount();
}

bool translator::translate() {
    if (!isDirty())
        return false;
    state_->analyse(state_->changed->first, state_->changed->second, state_->settings);
    state_->changed.reset();
    if (const auto request = std::exchange(state_->pending, std::nullopt))
        state_->learn(*request);
    return true;
}

void translator::learnInclude(int index, int length, int vote) {
    state_->learn({index, length, vote});
}

void translator::learnDisconnect(int index, int vote) {
    state_->learn({index, std::nullopt, vote});
}

void translator::requestLearnInclude(int index, int length, int vote) {
    state_->pending = {index, length, vote};
    if (const auto replaced = std::exchange(state_->replaced, std::nullopt);
        replaced && replaced->first == index && vote > 0)
        state_->pending->carried = replaced->second;
    if (const auto cut = std::exchange(state_->cut, std::nullopt); cut && cut->first == index && vote > 0)
        state_->pending->cutWords = cut->second;
}

void translator::requestLearnDisconnect(int index, int vote) {
    state_->pending = {index, std::nullopt, vote};
}

bool translator::setUserEnv(std::uint8_t environment) {
    std::vector<std::uint8_t>& chosen = state_->settings.environments;
    if (!checkUserEnv(environment) && chosen.size() < maxEnvironments)
        chosen.push_back(environment);
    return checkUserEnv(environment);
}

bool translator::removeUserEnv(std::uint8_t environment) {
    return std::erase(state_->settings.environments, environment) != 0;
}

bool translator::checkUserEnv(std::uint8_t environment) const {
    return std::ranges::count(state_->settings.environments, environment) != 0;
}

Candidates translator::getLinkedVocs(int index, int length) const {
    Candidates listed;
    for (const vocaInfo& word : state_->lattice.words(index)) {
        const auto isSame = [&](const vocaIndexInfo& other) { return other.word.chars == word.word.chars; };
        if (word.length() > 1 && (length == 0 || word.length() == length) &&
            word.wordClass != WordClass::learned && std::ranges::none_of(listed, isSame))
            listed.push_back(word);
    }
    return listed;
}

Candidates translator::getAllVocLink(int index) const {
    const std::list<vocaInfo>& words = state_->lattice.words(index);
    return {words.begin(), words.end()};
}

BatchResult translator::getResult(bool splitNames) {
    translate();
    BatchResult result;
    for (const analysisUnit& each : units())
        result.text += each.shownText();

    for (int index = 0; index < unitCount();) {
        const analysisUnit& first = units()[index];
        const int length = splitNames || first.nameLength == 0 ? first.length() : first.nameLength;
        if (first.isCharacter())
            result.pieces.push_back({length, first.semantic, first.chosenCode()});
        else if (first.kind == UnitKind::big5Run)
            result.pieces.insert(result.pieces.end(), length, {.length = 1});
        else
            result.pieces.push_back({length, first.bareClass});
        index += first.isCharacter() ? length : 1;
    }
    return result;
}

void translator::traceTranslation(int index, const std::function<void(std::string_view)>& log) {
    translate();
    int start = index;
    for (int earlier = std::max(0, index - (maxWordLength - 1)); earlier < index; ++earlier) {
        if (units()[earlier].isCharacter() && earlier + units()[earlier].span > index)
            start = earlier;
    }
    AnalysisSettings traced = state_->settings;
    traced.log = log;
    traced.traced = {start, start + units()[start].span};
    state_->analyse(index, index, traced);
}

} // namespace kavel::engine
