#include <pelmarix/instances/ZEFPmxPublisherTester.h>
#include <platform/component/FunctionLookup.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/knowledge/ZEFIAllowUserInfo.h>
#include <platform/knowledge/ZEFIInstance.h>
#include <platform/knowledge/ZEFIParmPublisher.h>

namespace {

constexpr const char* kLibrary = "ZEFPmxPublisherTester";

using PublisherTest = int(ZEFIParmPublisher*, int, std::uint32_t, ZEFUnicodeString&);
using InstanceTest = int(ZEFIInstance*, const ZEFListValZEFAttributeInfos*, std::uint32_t,
                         const ZEFPmxPublisherTesterContext*, ZEFUnicodeString&);
using UserInfoTest = int(ZEFIAllowUserInfo*, ZEFUnicodeString&);

struct TestFunctions {
    PublisherTest* publisher = nullptr;
    InstanceTest* instance = nullptr;
    UserInfoTest* userInfo = nullptr;
};

TestFunctions LoadFunctions() {
    if (!ZEFDevelopmentStage()) return {};
    const TestFunctions found = {
        ZEFGetFunctionAddress<PublisherTest>(kLibrary, "ZEFDruTestPublisher"),
        ZEFGetFunctionAddress<InstanceTest>(kLibrary, "ZEFDruTestInstance"),
        ZEFGetFunctionAddress<UserInfoTest>(kLibrary, "ZEFDruTestUserInfo"),
    };
    ZEF_ASSERT_AS(!found.publisher == !found.instance && !found.publisher == !found.userInfo,
                  "((!ZEFDruTestPublisher) == (!ZEFDruTestInstance)) && "
                  "((!ZEFDruTestPublisher) == (!ZEFDruTestUserInfo))");
    if (!found.publisher)
        ZEFPrintDiagnostic(
            "[E] DRU: can not load test functions in library ZEFPmxPublisherTester\n");
    return found;
}

const TestFunctions& Functions() {
    static const TestFunctions functions = LoadFunctions();
    return functions;
}

ZEFUnicodeString report;

template <class Test, class... Arguments>
bool Passes(Test* test, Arguments... arguments) {
    return !test || test(arguments..., report) != 0;
}

}  // namespace

ZEFPmxPublisherTesterContext::~ZEFPmxPublisherTesterContext() = default;

ZEFDru::Boolean ZEFPmxPublisherTester::TestPublisher(const ZEFIParmPublisher_var& publisher,
                                                     int option, std::uint32_t flags) {
    return Passes(Functions().publisher, publisher.Get(), option, flags);
}

ZEFDru::Boolean ZEFPmxPublisherTester::TestInstance(const ZEFIInstance_var& instance,
                                                    const ZEFListValZEFAttributeInfos* attributes,
                                                    std::uint32_t flags,
                                                    const ZEFPmxPublisherTesterContext* context) {
    return Passes(Functions().instance, instance.Get(), attributes, flags, context);
}

ZEFDru::Boolean ZEFPmxPublisherTester::TestUserInfo(const ZEFIAllowUserInfo_var& userInfo) {
    return Passes(Functions().userInfo, userInfo.Get());
}

ZEFUnicodeString ZEFPmxPublisherTester::GetBilan() {
    return report;
}
