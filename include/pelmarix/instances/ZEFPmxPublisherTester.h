// Checks publishers, instances and user information for their developers. The checks are in the
// library "ZEFPmxPublisherTester", looked for once and only in the development stage. Without it
// every check passes.
#pragma once

#include <pelmarix/Export.h>
#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFDru.h>

#include <array>
#include <cstdint>

class ZEFAttributeInfos;
ZEF_DECLARE_HANDLE(ZEFIAllowUserInfo);
ZEF_DECLARE_HANDLE(ZEFIInstance);
ZEF_DECLARE_HANDLE(ZEFIParmPublisher);

using ZEFListValZEFAttributeInfos = ZEFListOf<ZEFAttributeInfos>;

// The options of an instance test. Their meaning is the test library's.
class PELMARIX_EXPORT ZEFPmxPublisherTesterContext {
public:
    explicit ZEFPmxPublisherTesterContext(bool first = true, bool second = true, bool third = true,
                                          bool fourth = true,
                                          const ZEFListValZEFUnicodeString* textList = nullptr)
        : switches{first, second, third, fourth}, texts(textList) {}
    ZEFPmxPublisherTesterContext(const ZEFPmxPublisherTesterContext&) = default;
    ZEFPmxPublisherTesterContext& operator=(const ZEFPmxPublisherTesterContext&) = default;
    virtual ~ZEFPmxPublisherTesterContext();

    std::array<bool, 4> switches;
    const ZEFListValZEFUnicodeString* texts;  // Not owned.
};

class PELMARIX_EXPORT ZEFPmxPublisherTester {
public:
    // The flags of TestPublisher.
    enum : std::uint32_t { SimplePublisher = 0, HostPublisher = 2 };

    // The flags of TestInstance. They combine.
    enum : std::uint32_t {
        SimpleInstance = 0,
        AttributeInstance = 2,
        DynamicAttributeInstance = 4,
        CreateInstance = 8,
        PrototypeInstance = 16,
    };

    ZEFPmxPublisherTester() = delete;

    static ZEFDru::Boolean TestPublisher(const ZEFIParmPublisher_var& publisher, int option,
                                         std::uint32_t flags);
    static ZEFDru::Boolean TestInstance(const ZEFIInstance_var& instance,
                                        const ZEFListValZEFAttributeInfos* attributes,
                                        std::uint32_t flags,
                                        const ZEFPmxPublisherTesterContext* context);
    static ZEFDru::Boolean TestUserInfo(const ZEFIAllowUserInfo_var& userInfo);

    // What the checks have reported so far.
    static ZEFUnicodeString GetBilan();
};
