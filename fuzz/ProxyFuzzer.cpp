// The streams of proxies. The input is the choice of a sound proxy to replace, the choice of
// whether the target's document is open, and the stream.
#include "fuzz/Exercise.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/Samples.h"
#include "platform/documents/private/Bytes.h"

namespace fuzz {
namespace {

// A document that holds one proxy, cut open where its stream is.
struct Sample {
    std::string before;
    std::string stream;
    std::string after;
};

std::vector<Sample> samples;

Sample SampleOf(const ZEFIDruParm_var& target, const ZEFParameterDocument& document) {
    const std::string className = Counted(NewProxy(target, document).Identity()->IsA());
    const std::string content = RepeatableContentOf(document, 'p');
    const std::size_t start = content.find(className) + className.size();
    const std::string stream(
        zef::AsChars(zef::ByteReader(zef::AsBytes(content).subspan(start)).Run()));
    return {content.substr(0, start), stream, content.substr(start + Counted(stream).size())};
}

}  // namespace

std::vector<std::string> Seeds() {
    for (const ZEFIDruParm_var& target : TargetsIn(OpenSource()))
        samples.push_back(SampleOf(target, ZEFParameterDocument::New()));
    for (const Kind& kind : kKinds) {
        const auto own = ZEFParameterDocument::New();
        samples.push_back(
            SampleOf(own.Factory()->CreateFromText(TypeIn(own, kind.type), "Own", kind.text), own));
    }

    std::vector<std::string> seeds;
    for (std::size_t rank = 0; rank < samples.size(); ++rank)
        for (const char open : {'\0', '\1'})
            seeds.push_back(std::string{static_cast<char>(rank), open} + samples[rank].stream);
    return seeds;
}

void Try(std::string_view input) {
    const Sample& sample = samples[TakeChoice(input, samples.size())];
    if (TakeChoice(input, 2) == 1) OpenSource();
    if (const auto document = OpenContent(sample.before + Counted(input) + sample.after))
        Exercise(document);
}

}  // namespace fuzz
