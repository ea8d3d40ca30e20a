// The streams of proxies. The input is the choice of a class, the choice of whether the target's
// document is open, and the stream.
#include "fuzz/Exercise.h"
#include "fuzz/Fuzzer.h"
#include "fuzz/Samples.h"

#include <pelmarix/proxies/ZEFProxyBaseParm.h>
#include <platform/component/ZEFObject.h>

namespace fuzz {
namespace {

// A document that holds one proxy, cut open where its stream is.
struct Sample {
    std::string className;
    std::string before;
    std::string stream;
    std::string after;
};

std::vector<Sample> samples;

Sample SampleOf(const ZEFIDruParm_var& target) {
    const auto document = ZEFParameterDocument::New();
    const ZEFHandle<ZEFProxyBaseParm> proxy = NewProxy(target, document);
    ZEFStreamArea area;
    proxy->Stream(area);
    const std::string run = Counted(area.View());
    const std::string content = ContentOf(document);
    const std::size_t place = content.find(run);
    return {proxy->IsA(), content.substr(0, place), std::string(area.View()),
            content.substr(place + run.size())};
}

void ReadOverASoundProxy(const Sample& sample, std::string_view stream) {
    const ZEFHandle<ZEFProxyBaseParm> proxy = ZEFCreateClassInstance(sample.className);
    const ZEFStreamArea sound(sample.stream);
    const ZEFStreamArea given(stream);
    ZEF_ASSERT(SUCCEEDED(proxy->UnStream(&sound)));
    const ZEFUnicodeString shown = proxy->Show();
    if (FAILED(proxy->UnStream(&given)))
        ZEF_ASSERT_AS(proxy->Show() == shown, "a refused stream leaves the old value");
}

}  // namespace

std::vector<std::string> Seeds() {
    std::vector<std::string> seeds;
    for (const ZEFIDruParm_var& target : TargetsIn(OpenSource())) {
        const auto rank = static_cast<char>(samples.size());
        samples.push_back(SampleOf(target));
        for (const char open : {'\0', '\1'})
            seeds.push_back(std::string{rank, open} + samples.back().stream);
    }
    return seeds;
}

void Try(std::string_view input) {
    const Sample& sample = samples[TakeChoice(input, samples.size())];
    if (TakeChoice(input, 2) == 1) OpenSource();
    ReadOverASoundProxy(sample, input);
    if (const auto document = OpenContent(sample.before + Counted(input) + sample.after))
        Exercise(document);
}

}  // namespace fuzz
