#include "engine/core/learning/heuristic_base.h"

#include "engine/core/learning/room.h"
#include "engine/core/rules/cluster.h"
#include "engine/core/tables/rule_tables.h"

#include "support/io/file.h"

#include <algorithm>
#include <cstdio>
#include <tuple>

namespace kavel::engine {
namespace {

constexpr int votesForPromotion = 4;
// Where a word's votes stop adding up.
constexpr int mostVotes = 100;

// Just above those of the user's own words.
constexpr Weights characterWeights{3, 0};
// What a word of two or more characters weighs at most. It starts from what the tables give it, or,
// when they lack it, from that of the heaviest word of theirs that it holds, else from the weight of a
// word exactly as likely as its characters apart. Its votes add one each, and having any one more: so
// it is set against a common homophone by the evidence for each, and where the two are even, as many
// votes as the tables weigh the homophone above it, the user's own choices win over the text that the
// tables were counted from. With a vote fewer the weights are level, and the tables' word, which comes
// first among words of one place and length, stays.
constexpr Weights wordWeights{21, 22};
constexpr Weights unlistedWordWeights{14, 14};
// What the user merely accepts takes a word no further than a correction short of promotion.
constexpr int mostAcceptedVotes = votesForPromotion - 1;

std::int8_t sumOfVotes(int a, int b) {
    return static_cast<std::int8_t>(std::clamp(a + b, -mostVotes, mostVotes));
}

std::uint8_t weighed(std::uint8_t weight, int vote, std::uint8_t most) {
    return static_cast<std::uint8_t>(std::min(weight + vote, static_cast<int>(most)));
}

bool cmpLearnVoc(const learnRecord& a, const learnRecord& b) {
    return std::tie(a.word.length, a.word.codes, a.word.chars) <
           std::tie(b.word.length, b.word.codes, b.word.chars);
}

// Whether the codes of `part` occur in a row among those of `whole`.
bool phonInclude(const SpelledWord& whole, const SpelledWord& part) {
    return !std::ranges::search(std::span(whole.codes).first(whole.length),
                                std::span(part.codes).first(part.length))
                .empty();
}

bool haveOppositeSigns(int a, int b) {
    return (a < 0) != (b < 0);
}

} // namespace

bool heuristicBase::loadHeuristic() {
    const std::string path = user_.name().empty() ? "" : user_.name() + LearnFile::extension;
    if (!path.empty() && path != path_)
        removeLeftDrafts(path);
    // What was learned under another name stays with that name, if it can.
    if (path != path_)
        std::ignore = saveHeuristic();
    std::optional<Bytes> image = path.empty() ? std::nullopt : readFile(path);
    // A file that cannot be read, or that is gone while there are votes to save, takes none of them.
    const bool keepsVotes = !image && (fileExists(path) || changed_);
    if (path == path_ && (image == image_ || keepsVotes))
        return image.has_value();

    entries_.clear();
    if (const auto file = image ? LearnFile::parse(*image) : std::nullopt) {
        for (const learnRecord& stored : file->records)
            entries_.push_back(fromStored(stored));
    }
    path_ = path;
    image_ = std::move(image);
    changed_ = false;
    return image_.has_value();
}

bool heuristicBase::saveHeuristic() {
    // The words that votes have added or taken away go first. Until they are written the file keeps the
    // votes that led to them, so that a run that ends meanwhile loses none of those words.
    if (!user_.saveChanges())
        return false;
    if (!changed_)
        return true;
    if (path_.empty())
        return false;

    compact();
    LearnFile file;
    for (const Entry& entry : entries_)
        file.records.push_back(toStored(entry));
    Bytes image = file.serialize();
    if (!replaceFile(path_, image, Backup::tilde))
        return false;
    image_ = std::move(image);
    changed_ = false;
    return true;
}

heuristicBase::Entry heuristicBase::fromStored(const learnRecord& stored) const {
    Entry entry{stored};
    for (int i = 0; i < stored.word.length; ++i) {
        const std::optional<UnitCode> code = user_.tables().codes().fromStored(stored.word.codes[i]);
        if (!code)
            return {stored, true};
        entry.word.codes[i] = *code;
    }
    return entry;
}

learnRecord heuristicBase::toStored(const Entry& entry) const {
    learnRecord stored = entry;
    for (int i = 0; i < stored.word.length && !entry.foreign; ++i)
        stored.word.codes[i] = user_.tables().codes().toStored(entry.word.codes[i]);
    return stored;
}

bool heuristicBase::dump(const std::string& path) const {
    std::string text;
    int number = 0;
    for (const Entry& entry : entries_) {
        if (!entry.isLive())
            continue;
        char head[48];
        std::snprintf(head, sizeof head, "\n%4d:(%+2d)%c  %-11s", ++number, entry.vote,
                      entry.weak ? 'D' : ' ', entry.word.text().c_str());
        text += head;
        for (int i = 0; i < entry.word.length; ++i)
            text += user_.tables().codes().codeText(entry.word.codes[i]) + ' ';
    }
    return appendToFile(path, asBytes(text));
}

Promotion heuristicBase::learn(std::vector<learnRecord> batch, Evidence evidence) {
    if (batch.empty())
        return Promotion::none;
    changed_ = true;

    auto [kept, promoted] = tally(std::move(batch), evidence);
    const Promotion promotion = promoted ? promotionFor(*promoted) : Promotion::none;
    const bool failed = promotion != Promotion::none && !carryOut(promotion, promoted->word);
    if (failed) {
        // One vote short, so that the next one tries again.
        promoted->vote =
            static_cast<std::int8_t>(promoted->vote < 0 ? 1 - votesForPromotion : votesForPromotion - 1);
        kept.push_back(*promoted);
    }

    demandExtraLearn(kept.size());
    for (const learnRecord& record : kept)
        entries_.push_back({record});
    if (failed || promotion == Promotion::none)
        return Promotion::none;
    killRivals(promoted->word);
    return promotion;
}

int heuristicBase::accept(const learnRecord& lesson) {
    const auto votes = [&] {
        const auto stored = std::ranges::find_if(
            entries_, [&](const Entry& entry) { return entry.isLive() && entry.word == lesson.word; });
        return stored == entries_.end() ? 0 : int{stored->vote};
    };
    const int before = votes();
    learn({lesson}, Evidence::accepted);
    return votes() - before;
}

// Takes the stored records of the batch's words off the list, and adds their votes to the new ones.
heuristicBase::Tally heuristicBase::tally(std::vector<learnRecord> batch, Evidence evidence) {
    std::ranges::stable_sort(batch, cmpLearnVoc);
    Tally result;
    std::vector<learnRecord> combined;
    for (Entry& stored : entries_) {
        const auto match = std::ranges::find(batch, stored.word, &learnRecord::word);
        if (!stored.isLive() || match == batch.end())
            continue;
        learnRecord sum = stored;
        sum.vote = sumOfVotes(stored.vote, match->vote);
        if (evidence == Evidence::accepted && sum.vote > mostAcceptedVotes)
            sum.vote = std::max<std::int8_t>(stored.vote, mostAcceptedVotes);
        if (haveOppositeSigns(stored.vote, match->vote)) {
            // A later correction counts double in deciding whether the word is forgotten.
            const int weight = evidence == Evidence::chosen ? 2 : 1;
            if (!haveOppositeSigns(stored.vote, stored.vote + weight * match->vote) && sum.vote != 0)
                combined.push_back(sum);
        } else if (std::abs(sum.vote) < votesForPromotion || evidence == Evidence::accepted ||
                   promotionFor(sum) == Promotion::none) {
            // What the user merely accepts changes nothing in the user's base.
            combined.push_back(sum);
        } else if (!result.promoted || sum.word.length > result.promoted->word.length) {
            result.promoted = sum;
        }
        stored.dead = true;
        batch.erase(match);
    }

    for (learnRecord& record : batch) {
        if (evidence == Evidence::accepted || !canChangeAnything(record))
            continue;
        if (record.weak && record.vote > 0)
            record.vote = 0;
        result.kept.push_back(record);
    }
    std::ranges::copy_if(combined, std::back_inserter(result.kept),
                         [&](const learnRecord& record) { return canChangeAnything(record); });
    return result;
}

bool heuristicBase::canChangeAnything(const learnRecord& record) const {
    if (record.vote >= 0)
        return record.vote > 0 && !user_.existCustVoc(record.word, WordType::added);
    return !user_.existCustVoc(record.word, WordType::suppressed) &&
           (user_.existCustVoc(record.word, WordType::added) || maySuppress(record.word));
}

// A word of the tables that is right most of the time would be lost for good to a few contrary
// choices, where the engine's rules say so: else those only take back the votes that it had.
bool heuristicBase::maySuppress(const SpelledWord& word) const {
    return user_.tables().lessonRules().suppressesMainWords && user_.tables().existMainVoc(word);
}

// Where votes cannot suppress a word of the tables, they do not make it the user's either: it keeps its
// votes, and they weigh it against its homophones.
bool heuristicBase::isOnlyWeighed(const SpelledWord& word) const {
    return !user_.tables().lessonRules().suppressesMainWords && user_.tables().existMainVoc(word);
}

// Old, short and weakly voted records make room first.
void heuristicBase::demandExtraLearn(std::size_t added) {
    const std::size_t room = LearnFile::maxRecords - std::min(added, LearnFile::maxRecords);
    if (entries_.size() <= room)
        return;
    std::vector<RoomEntry> list;
    list.reserve(entries_.size());
    for (const Entry& entry : entries_)
        list.push_back({entry.word, entry.vote, entry.isLive(), entry.dead});
    for (const std::size_t victim : makeRoom(list, entries_.size() - room))
        entries_[victim].dead = true;
    compact();
}

void heuristicBase::compact() {
    std::erase_if(entries_, [](const Entry& entry) { return entry.dead; });
}

Promotion heuristicBase::promotionFor(const learnRecord& record) const {
    const bool isAdded = user_.existCustVoc(record.word, WordType::added);
    const bool isSuppressed = user_.existCustVoc(record.word, WordType::suppressed);
    if (record.vote > 0) {
        if (isSuppressed)
            return Promotion::suppressionLifted;
        return isAdded || isOnlyWeighed(record.word) ? Promotion::none : Promotion::wordAdded;
    }
    if (isAdded)
        return Promotion::userWordDeleted;
    // Votes against a word of the tables may still lie in a file from a time when they suppressed it.
    return !isSuppressed && maySuppress(record.word) ? Promotion::mainWordSuppressed : Promotion::none;
}

bool heuristicBase::carryOut(Promotion promotion, const SpelledWord& word) {
    const bool ofAddedWords = promotion == Promotion::wordAdded || promotion == Promotion::userWordDeleted;
    const WordType type = ofAddedWords ? WordType::added : WordType::suppressed;
    const bool adds = promotion == Promotion::wordAdded || promotion == Promotion::mainWordSuppressed;
    // A change that its file does not have yet is held by the user's base until it does.
    const UserStatus status = adds ? user_.addCustVoc(word, type) : user_.delCustVoc(word, type);
    return status == UserStatus::done || status == UserStatus::notSaved;
}

void heuristicBase::killRivals(const SpelledWord& word) {
    for (Entry& entry : entries_) {
        if (entry.isLive() && (phonInclude(entry.word, word) || phonInclude(word, entry.word)))
            entry.dead = true;
    }
}

void heuristicBase::getHeurVocs(std::span<const Alternatives> units, Candidates& out) const {
    const std::size_t listed = out.size();
    for (const Entry& entry : entries_) {
        if (entry.word.length != units.size() || entry.vote <= 0 || !entry.isLive())
            continue;
        std::optional<vocaIndexInfo> candidate = vocaIndexInfo::match(entry.word, units);
        if (!candidate)
            continue;
        candidate->wordClass = WordClass::learned;
        if (units.size() == 1) {
            candidate->weights = characterWeights;
        } else {
            const vocaIndexInfo* twin = nullptr;
            for (std::size_t i = 0; i < listed && !twin; ++i) {
                if (out[i].wordClass == WordClass::main && out[i].word == candidate->word)
                    twin = &out[i];
            }
            // A phrase that the tables lack is no likelier than the word of the tables that it holds.
            // Where all that it adds to that word is characters that go beside anything, it tells one
            // place from another no better than the word alone, and stands only where the user's votes
            // set that word above its homophones there, as they would the word alone: a phrase wins over
            // a shorter word at its start whatever they weigh.
            const std::optional<HeldWord> held = twin ? std::nullopt : heldWord(entry.word, units);
            const Weights own = twin ? twin->weights : held ? held->weights : unlistedWordWeights;
            if (twin)
                candidate->readings = twin->readings;
            const int gained = entry.vote + 1;
            candidate->weights = {weighed(own.baseWeight, gained, wordWeights.baseWeight),
                                  weighed(own.lengthWeight, gained, wordWeights.lengthWeight)};
            if (held && held->addsNoContext &&
                (candidate->weights.baseWeight <= held->rival.baseWeight ||
                 candidate->weights.lengthWeight <= held->rival.lengthWeight))
                continue;
        }
        out.push_back(*candidate);
    }
}

std::optional<heuristicBase::HeldWord> heuristicBase::heldWord(const SpelledWord& word,
                                                               std::span<const Alternatives> units) const {
    const auto heaviestOf = [&](std::span<const Alternatives> span, const SpelledWord* only) {
        std::optional<Weights> heaviest;
        Candidates found;
        user_.tables().getMainVocs(span, found);
        for (const vocaIndexInfo& listed : found) {
            if (listed.wordClass != WordClass::main || (only && listed.word != *only))
                continue;
            if (!heaviest || std::tie(listed.weights.baseWeight, listed.weights.lengthWeight) >
                                 std::tie(heaviest->baseWeight, heaviest->lengthWeight))
                heaviest = listed.weights;
        }
        return heaviest;
    };
    // Each weight of the heaviest on that side among the words of the tables and the user's own words
    // over the units: the word alone would have to beat the user's words there too.
    const auto weightsToBeat = [&](std::span<const Alternatives> span) {
        std::optional<Weights> toBeat;
        Candidates found;
        user_.tables().getMainVocs(span, found);
        user_.getCustVocs(span, found);
        for (const vocaIndexInfo& listed : found) {
            if (listed.wordClass != WordClass::main && listed.wordClass != WordClass::user)
                continue;
            if (!toBeat)
                toBeat = listed.weights;
            toBeat->baseWeight = std::max(toBeat->baseWeight, listed.weights.baseWeight);
            toBeat->lengthWeight = std::max(toBeat->lengthWeight, listed.weights.lengthWeight);
        }
        return toBeat;
    };
    std::optional<HeldWord> held;
    for (int length = word.length - 1; length >= 2; --length) {
        for (int from = 0; from + length <= word.length; ++from) {
            SpelledWord part;
            for (int i = from; i < from + length; ++i)
                part.append(word.codes[i], word.chars[i]);
            std::vector<Alternatives> own;
            for (int i = 0; i < length; ++i)
                own.emplace_back(&part.codes[i], 1);
            const std::optional<Weights> weights = heaviestOf(own, &part);
            if (!weights || (held && std::tie(weights->baseWeight, weights->lengthWeight) <=
                                         std::tie(held->weights.baseWeight, held->weights.lengthWeight)))
                continue;
            bool addsNoContext = true;
            for (int i = 0; i < word.length && addsNoContext; ++i) {
                if (i < from || i >= from + length)
                    addsNoContext = goesBesideAnything(word.codes[i], word.chars[i]);
            }
            held = HeldWord{*weights, weightsToBeat(units.subspan(from, length)).value_or(*weights),
                            addsNoContext};
        }
    }
    return held;
}

bool heuristicBase::goesBesideAnything(UnitCode code, Big5Char character) const {
    const dataBase& tables = user_.tables();
    const std::uint8_t besideAnything = tables.grammar().special(SpecialClass::besideAnything);
    Candidates found;
    tables.getMainChars({&code, 1}, found);
    return std::ranges::any_of(found, [&](const vocaIndexInfo& listed) {
        if (listed.word.chars[0] != character || listed.readings.count == 0)
            return false;
        ByteReader in(tables.ruleArea());
        in.bytes(listed.readings.offset);
        const std::vector<candidateInfo> readings = readSeveral<candidateInfo>(in, listed.readings.count);
        return in.ok() && std::ranges::any_of(readings, [&](const candidateInfo& reading) {
                   return reading.semantic == besideAnything;
               });
    });
}

bool heuristicBase::existHeurVoc(const SpelledWord& word) const {
    return std::ranges::any_of(
        entries_, [&](const Entry& entry) { return entry.isLive() && entry.vote > 0 && entry.word == word; });
}

bool heuristicBase::isListed(const SpelledWord& word) const {
    return std::ranges::any_of(entries_, [&](const Entry& entry) {
        return entry.isLive() && entry.vote >= 0 && entry.word == word;
    });
}

std::vector<learnRecord> heuristicBase::offered() const {
    std::vector<learnRecord> words;
    for (const Entry& entry : entries_) {
        if (entry.isLive() && entry.vote > 0)
            words.push_back(entry);
    }
    return words;
}

std::vector<SpelledWord> heuristicBase::waiting() const {
    std::vector<SpelledWord> words;
    for (const Entry& entry : entries_) {
        if (entry.isWaiting())
            words.push_back(entry.word);
    }
    return words;
}

bool heuristicBase::doubt(const SpelledWord& word) {
    const auto stored = std::ranges::find_if(
        entries_, [&](const Entry& entry) { return entry.isWaiting() && entry.word == word; });
    if (stored == entries_.end())
        return false;
    stored->dead = true;
    changed_ = true;
    return true;
}

} // namespace kavel::engine
