// The thirteen output codes.
#include "control/input/output_text.h"

#include "support/text/braille.h"
#include "support/text/marked_vowels.h"

#include <algorithm>

namespace kavel {
namespace {

enum class Annotation { tongyong, hanyu, zhuyin, braille };

struct AnnotatedForm {
    OutputCode code;
    Annotation annotation;
    bool keepsCharacter;
};
constexpr AnnotatedForm annotatedForms[] = {
    {OutputCode::tongyong, Annotation::tongyong, false},
    {OutputCode::hanyu, Annotation::hanyu, false},
    {OutputCode::zhuyin, Annotation::zhuyin, false},
    {OutputCode::braille, Annotation::braille, false},
    {OutputCode::traditionalTongyong, Annotation::tongyong, true},
    {OutputCode::traditionalHanyu, Annotation::hanyu, true},
    {OutputCode::traditionalZhuyin, Annotation::zhuyin, true},
    {OutputCode::simplifiedTongyong, Annotation::tongyong, true},
    {OutputCode::simplifiedHanyu, Annotation::hanyu, true},
    {OutputCode::simplifiedZhuyin, Annotation::zhuyin, true},
};

constexpr std::string_view brailleMarks = "\xA3\xBC" // the first tone's
                                          "ˊˇˋ˙，；、「」『』（：）。﹗﹖";

bool hasReading(std::string_view character) {
    return character.size() == 2 && !isOwnUnit(Big5Char::at(character));
}

std::string spell(const std::string& reading, Annotation annotation, ToneStyle style) {
    if (annotation == Annotation::braille)
        return mapWordsByMarks(reading);
    if (annotation == Annotation::zhuyin)
        return reading + ' ';
    const Spelling pinyin = annotation == Annotation::hanyu ? Spelling::hanyu : Spelling::tongyong;
    return convertSpelling(reading, Spelling::zhuyin, pinyin, style) + ' ';
}

std::string annotateRun(std::string_view run, const AnnotatedForm& form, const OutputSources& sources) {
    if (run.empty())
        return {};
    const std::vector<std::string_view> characters = splitChars(run);
    std::vector<std::string> readings = sources.readings(run);
    readings.resize(characters.size());
    std::string annotated;
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::string reading(readingOverride(Big5Char::at(characters[i])).value_or(readings[i]));
        if (form.keepsCharacter || reading.empty())
            annotated += characters[i];
        if (!reading.empty())
            annotated += spell(reading, form.annotation, sources.toneStyle);
    }
    return annotated;
}

std::string brailleOfSymbol(std::string_view symbol, const OutputSources& sources) {
    if (std::ranges::count(splitChars(brailleMarks), symbol) == 0)
        return std::string(sources.keepsSymbolsInBraille ? symbol : "");
    const std::string cells = mapWordsByMarks(symbol);
    return cells.empty() ? cells : asciiUnit(cells.front()) + cells.substr(1);
}

std::string encodeSimplified(std::string_view text, const OutputSources& sources) {
    std::string units;
    for (const std::string_view bytes : splitChars(text)) {
        const Big5Char character = Big5Char::at(bytes);
        if (character.isIdeograph()) {
            units += encodeUnits(bytes, sources.toSimplifiedUtf16);
        } else if (isOwnUnit(character) && !character.isSymbol() && !isInternalCode(character)) {
            // The simplified form has no place for Big5 kana.
            for (const char16_t kana : decodeTextRecord(bytes, RecordForm::traditional, sources.toUtf16))
                units += utf16Unit(kana);
        } else {
            units += encodeUnits(bytes, sources.toUtf16);
        }
    }
    return units;
}

} // namespace

std::optional<std::string_view> readingOverride(Big5Char character) {
    if (character == "弋"_b5 || character == "檍"_b5)
        return "ㄧˋ";
    return std::nullopt;
}

std::string prepareCommitText(std::string_view text, OutputCode code, const OutputSources& sources) {
    const auto form = std::ranges::find(annotatedForms, code, &AnnotatedForm::code);
    if (form == std::end(annotatedForms))
        return std::string(text);
    std::string result;
    std::string run;
    for (const std::string_view character : splitChars(text)) {
        if (hasReading(character)) {
            run += character;
            continue;
        }
        result += annotateRun(run, *form, sources);
        run.clear();
        const bool needsCells = code == OutputCode::braille && character.size() == 2;
        result += needsCells ? brailleOfSymbol(character, sources) : std::string(character);
    }
    return result + annotateRun(run, *form, sources);
}

std::string convertForOutput(std::string_view text, OutputCode code, const OutputSources& sources) {
    const std::string prepared = prepareCommitText(text, code, sources);
    switch (recordFormOf(static_cast<int>(code))) {
    case RecordForm::braille:
        return prepared;
    case RecordForm::simplified:
        return encodeSimplified(prepared, sources);
    case RecordForm::traditional:
        break;
    }
    return encodeUnits(prepared, sources.toUtf16);
}

} // namespace kavel
