/*
 * Fixes the bytes that a proxy writes in versions 0 to 4 and what it accepts when it reads.
 * Written streams a proxy for a chosen release, and Read hands bytes to a new proxy of the same
 * class. CharArray, Link and CommonPart build the expected bytes by hand, so that writer and
 * reader cannot agree on a mistake. The targeted version is shared by the whole process and stays
 * as the last Written set it.
 */
#include "tests/proxies/ProxyTest.h"

#include <pelmarix/values/ZEFDruUsrAny.h>
#include <platform/component/ZEFObject.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/features/ZEFIProperty.h>
#include <platform/structure/VersionManagement.h>

#include <string>

namespace {

using namespace std::string_literals;
using Proxy = ZEFHandle<ZEFProxyBaseParm>;

// A release that reads each version and no later one.
constexpr const char* kReleases[] = {"MORVAQ2R9", "MORVAQ2R14", "MORVAQ2R15", "MORVAQ2R18",
                                     "MORVAQ2R19"};

// The version is an index into kReleases and must lie between 0 and 4.
std::string Written(const Proxy& proxy, int version = 4) {
    VersionManagement::SetTargetedVersion(kReleases[version]);
    ZEFStreamArea area;
    EXPECT_EQ(proxy->Stream(area), S_OK);
    return std::string(area.View());
}

// Empty when the bytes are refused.
Proxy Read(const Proxy& like, std::string_view bytes) {
    const Proxy proxy = ZEFCreateClassInstance(like->IsA());
    const ZEFStreamArea area(bytes);
    return SUCCEEDED(proxy->UnStream(&area)) ? proxy : nullptr;
}

// A count in four bytes, lowest first, then the bytes themselves: "abc" gives 3, 0, 0, 0, a, b, c.
// No NUL is added, so callers include one where the format has it.
std::string CharArray(std::string_view bytes) {
    const auto length = static_cast<std::uint32_t>(bytes.size());
    return std::string{char(length), char(length >> 8), char(length >> 16), char(length >> 24)} +
           std::string(bytes);
}

std::string Link(const Proxy& proxy) {
    ZEFStreamArea area;
    // The qualified call writes the part of the base class alone, without the value and the names.
    proxy->ZEFSpecProxy::Stream(area);
    return CharArray(area.View());
}

// The common part of a counted proxy of "P": bound, visible, set and named, with full access.
std::string CommonPart(const Proxy& proxy, int version) {
    // The version stands inside this block and so after the value, although the value's byte order
    // depends on it. Each text counts its final NUL, so "P" has length 2 and the empty text length
    // 1.
    return CharArray(char(version) + Link(proxy) + CharArray("P\0"s) + CharArray("P\0"s) +
                     CharArray("\0"s) + "\x95\x0b");
}

TEST_P(ProxyKindTest, ReadsBackEveryVersionAndRefusesEveryTruncation) {
    target->Valuate(GetParam().second);
    for (int version = 0; version <= 4; ++version) {
        const std::string bytes = Written(proxy, version);
        const Proxy read = Read(proxy, bytes);
        ASSERT_TRUE(read) << version;
        // The read version belongs to the class and tells of the last read, so it is asked before
        // anything else is read.
        EXPECT_EQ(ZEFProxyBaseParm::GetReadVersion(), version);
        EXPECT_EQ(read->Name(), target->Name());
        EXPECT_EQ(read->UserAccess(), target->UserAccess());
        EXPECT_EQ(read->GetLocalValue()->Show(), GetParam().second) << version;
        EXPECT_EQ(ZEFGetProxyTarget(read), target);
        // Versions 0 and 1 give a proxy that does not count its users and answers -1. From version
        // 2 on the first user makes the count 1.
        EXPECT_EQ(read->AddRefProxy("user"), version < 2 ? -1 : 1);

        // Every shorter beginning is tried, from no bytes at all to all but the last.
        for (std::size_t size = 0; size < bytes.size(); ++size)
            EXPECT_FALSE(Read(proxy, bytes.substr(0, size))) << version << " cut at " << size;
    }
}

TEST_F(ProxyTest, StreamsItsValueThenTheCommonPartThenItsType) {
    const ZEFIDruParmFactory_var make = source.factory;
    const std::string two = "\0\0\0\0\0\0\0\x40"s;
    // Version 0 wrote numbers with the highest byte first, so the eight bytes of the real 2 are
    // reversed there.
    const std::string twoSwapped(two.rbegin(), two.rend());
    const struct {
        ZEFIDruParm_var target;
        // The type stays empty where the stream ends with the common part. Dimensions and
        // enumerations add the name of their type.
        std::string value, valueInVersion0, type;
    } cases[] = {
        {make->CreateBoolean("P", true), "\1", "\1", ""},
        {make->CreateInteger("P", 1), "\1\0\0\0"s, "\0\0\0\1"s, ""},
        {make->CreateReal("P", 2), two, twoSwapped, ""},
        {make->CreateString("P", "abc"), "\4\0\0\0abc\0"s, "\4\0\0\0abc\0"s, ""},
        {make->CreateLength("P", 2), two, twoSwapped, "\7\0\0\0LENGTH\0"s},
        {MakeColour(source), "\1\0\0\0"s, "\0\0\0\1"s, "\7\0\0\0Colour\0"s},
    };
    for (const auto& [target, value, valueInVersion0, type] : cases) {
        target->Rename("P");
        const Proxy proxy = MakeProxy(target, container);
        for (int version = 0; version <= 4; ++version)
            EXPECT_EQ(Written(proxy, version),
                      (version == 0 ? valueInVersion0 : value) + CommonPart(proxy, version) + type)
                << proxy->IsA() << version;

        // An empty release stands for the current one, which must write the same as version 4.
        VersionManagement::SetTargetedVersion({});
        ZEFStreamArea current;
        EXPECT_EQ(proxy->Stream(current), S_OK);
        EXPECT_EQ(current.View(), Written(proxy, 4)) << proxy->IsA();
    }
}

TEST_F(ProxyTest, KeepsANulInsideATextFromVersion4On) {
    const Proxy proxy = MakeProxy(source.factory->CreateString("P", "a\0b"s), container);
    // Up to version 3 a text ends at its first NUL when read, whatever its count says. Version 4
    // trusts the count.
    EXPECT_EQ(Read(proxy, Written(proxy, 3))->GetLocalValue()->AsString(), "a");
    EXPECT_EQ(Read(proxy, Written(proxy, 4))->GetLocalValue()->AsString().View(), "a\0b"s);
}

TEST_F(ProxyTest, ReadsEmptyLengthsAndRefusesNegativeOnesAndUnknownVersions) {
    const Proxy proxy = MakeProxy(source.factory->CreateString("P", "abc"), container);
    // A count of 0 without even a NUL, unlike the empty text in CommonPart, which has a count of
    // 1.
    const std::string empty = CharArray("");
    // The count -1 in four bytes.
    const std::string negative = "\xff\xff\xff\xff";
    const auto stream = [&](const std::string& value, int version, const std::string& name) {
        return value + CharArray(char(version) + Link(proxy) + name + empty + empty + "\x95\x03");
    };

    const Proxy read = Read(proxy, stream(empty, 4, empty));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->Name(), "");
    EXPECT_EQ(read->GetLocalValue()->AsString(), "");
    // The proxy read from these bytes does not count its users, so there is none to release.
    EXPECT_EQ(read->ReleaseProxy("user"), -1);
    EXPECT_FALSE(Read(proxy, stream(negative, 4, empty)));
    EXPECT_FALSE(Read(proxy, stream(empty, 4, negative)));
    // 5 is the first version past the known ones. 128 and 255 would turn negative in a signed byte
    // and must not pass as old versions.
    for (const int version : {5, 127, 128, 255})
        EXPECT_FALSE(Read(proxy, stream(empty, version, empty))) << version;
    EXPECT_EQ(proxy->UnStream(nullptr), E_INVALIDARG);
}

TEST_F(ProxyTest, RefusesAnUnknownMagnitudeAndSurvivesAWrongOne) {
    const Proxy proxy = MakeProxy(source.factory->CreateLength("P", 2), container);
    const std::string bytes = Written(proxy);
    // Cuts off the type, here the last 11 bytes: four for the count and seven for the name with
    // its NUL.
    const std::string head = bytes.substr(0, bytes.size() - CharArray("LENGTH\0"s).size());
    EXPECT_FALSE(Read(proxy, head + CharArray("NoSuchType\0"s)));
    // The type exists but is no magnitude, so the proxy is still read and keeps its value of 2.
    EXPECT_EQ(Read(proxy, head + CharArray("String\0"s))->GetLocalValue()->AsReal(), 2);

    // Makes the name "Colour" known, since an unknown one would be refused as above.
    MakeColour(source);
    EXPECT_EQ(Read(proxy, head + CharArray("Colour\0"s))->GetLocalValue()->AsReal(), 2);
    EXPECT_EQ(ZEFErrorLog::Entries("DRU_PROXY_DIMENSION_TYPE_CORRUPTED").size(), 1u);
}

TEST_F(ProxyTest, AnswersFromItsCopyWhenADamagedLinkLeadsToItself) {
    const Proxy proxy = MakeProxy(factory->CreateInteger("P", 7), container);
    const auto bytesOf = [&](const ZEFKezLink& link) {
        return std::string(ZEFStreamArea(link.ToBytes(document.Get())).View());
    };
    const std::string link = bytesOf(proxy->GetTargetLink());
    std::string bytes = Written(proxy);
    // The counts around the link are not adjusted, so both links must have the same length for the
    // bytes to be accepted.
    const ZEFStreamArea damaged(
        bytes.replace(bytes.find(link), link.size(), bytesOf(ZEFKezLink::To(proxy))));
    ASSERT_EQ(proxy->UnStream(&damaged), S_OK);

    Reload();
    // Following the link would lead back to the proxy for ever. The change is dropped instead, and
    // the copy still shows 7.
    OnlyProxy()->Valuate(8);
    EXPECT_EQ(OnlyProxy()->Show(), "7");
    EXPECT_EQ(OnlyProxy()->Pathname(), "P");
}

TEST_F(ProxyTest, IsSavedWithNoMagnitudeThatItCouldNotReadAgain) {
    const ZEFISpecObject_var wobble = ZEFSpecCreateStartUp(
        source.container, {"Wobble", ZEFFelInternalLocateStartupForLiteral("Magnitude", true)});
    const ZEFIProxyFactory_var withoutUnit = wobble->Instanciate("P", source.container);
    ZEFIProxyObject* refused = nullptr;
    // A magnitude without a unit gets no proxy at all.
    EXPECT_EQ(withoutUnit->CreateProxy(container, &refused), E_NOTIMPL);

    const ZEFIProperty_var damaged = source.NewFeatureOfType("Magnitude");
    // The name has a NUL inside, and after the reload it must read as the part before it.
    damaged->SetProperty("DruType", ZEFVutAny(ZEFUnicodeString("AN\0LE"s)));
    MakeProxy(damaged, container);
    Reload();
    EXPECT_EQ(OnlyProxy()->Type()->Name(), "AN");
}

}  // namespace
