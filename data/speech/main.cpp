// make_speech_tables ROOT RECORDINGS: writes SPKTAB.
#include "data/sources/compiler.h"
#include "data/speech/analyser_tables.h"
#include "data/speech/voice_builder.h"

using namespace kavel;
using namespace kavel::data;

namespace {

void compile(const Job& job) {
    const auto write = [&](const std::string& name, ByteView contents) {
        job.write(speechFilePath("", name), contents);
    };
    const speech::dataBase4s2p tables = buildAnalyserTables(Lexicon::load());
    for (const auto& [name, contents] : tables.serialize())
        write(name, contents);

    const VoiceFiles::Images voices =
        VoiceFiles::serialize(buildVoices(job.arguments.at(0), speakableSyllables(tables.readings)));
    write(std::string(mainVoiceName) + VoiceFiles::indexExtension, voices.index);
    write(std::string(mainVoiceName) + VoiceFiles::soundsExtension, voices.sounds);
}

} // namespace

int main(int argc, char** argv) {
    return runCompiler(argc, argv, compile);
}
