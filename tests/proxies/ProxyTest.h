// The fixture of the proxy tests: `source` holds the targets and the fixture's document the
// proxies.
#pragma once

#include "tests/support/DocumentTest.h"

#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/proxies/ZEFProxyBaseParm.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/StartUps.h>
#include <platform/features/ZEFIProxyFactory.h>
#include <platform/knowledge/ZEFIDruType.h>

#include <ostream>

inline ZEFIDruParm_var MakeProxy(const ZEFIProxyFactory_var& target,
                                 const ZEFIContainer_var& container) {
    ZEFIProxyObject* proxy = nullptr;
    // A failure is recorded but does not stop the test, so the handle may then be null.
    EXPECT_EQ(target->CreateProxy(container, &proxy), S_OK);
    return ZEFIProxyObject_var::Adopt(proxy);
}

// A kind of target: how to make one named "P", and two more texts that it can take and then shows.
struct TargetKind {
    // Names the tests, and one test compares it with "Enumeration".
    const char* label;
    const char* proxyClass;
    // A plain function pointer, so a maker cannot capture anything and takes all it needs from the
    // document.
    ZEFIDruParm_var (*make)(TestDocument&);
    const char* second;
    const char* third;

    friend std::ostream& operator<<(std::ostream& out, const TargetKind& kind) {
        return out << kind.label;
    }
};

// The enumeration type is created in the owner's container, so it is out of reach while that
// document is closed. Values count from 1, and the parameter starts at 1, "red".
inline ZEFIDruParm_var MakeColour(TestDocument& owner) {
    const ZEFISpecObject_var colour = ZEFSpecCreateStartUp(
        owner.container, {"Colour", ZEFFelInternalLocateStartupForLiteral("Enumere", true)});
    const ZEFISpecAttrAccess_var access = colour;
    for (const char* value : {"red", "green", "blue"})
        access->SetString(access->GetAttrKey("values"), value);
    return owner.factory->CreateFromInteger(colour, "P", 1);
}

// The type is looked up and not created in the owner, so it does not go away with the document.
inline ZEFIDruParm_var MakeSeverity(TestDocument& owner) {
    return owner.factory->CreateFromInteger(
        ZEFFelInternalLocateStartupForLiteral("CheckSeverity", true), "P", 1);
}

// The parameter is an attribute "P" of a feature "Pad" and not a feature of its own. It is deleted
// with the Pad and cannot be renamed.
inline ZEFIDruParm_var MakeHeight(TestDocument& owner) {
    const ZEFIDruParm_var height = AttributeParameter(
        owner.NewFeature("Pad", {{.name = "P", .kind = TCKind::Double, .typeName = "LENGTH"}}),
        "P");
    height->Valuate(0.01);
    return height;
}

// The second text must differ from the starting value and the third from the second, or a change
// would go unnoticed. The length starts at 10mm and goes to 25mm, then 3mm.
inline constexpr TargetKind kTargetKinds[] = {
    {"Boolean", "ZEFProxyBooleanParm",
     [](TestDocument& d) { return d.factory->CreateBoolean("P", true); }, "false", "true"},
    {"Integer", "ZEFProxyIntegerParm",
     [](TestDocument& d) { return d.factory->CreateInteger("P", 1); }, "-7", "300"},
    {"Real", "ZEFProxyDoubleParm", [](TestDocument& d) { return d.factory->CreateReal("P", 1.5); },
     "2.25", "-4"},
    {"String", "ZEFProxyStringParm",
     [](TestDocument& d) { return d.factory->CreateString("P", "abc"); }, "caf\u00e9", "x"},
    {"Length", "ZEFProxyDimensionParm",
     [](TestDocument& d) { return d.factory->CreateLength("P", 0.01); }, "25mm", "3mm"},
    {"Enumeration", "ZEFProxyEnumereParm", MakeColour, "green", "blue"},
    {"CataloguedEnumeration", "ZEFProxyEnumereParm", MakeSeverity, "Information", "Warning"},
    {"Attribute", "ZEFProxyDimensionParm", MakeHeight, "25mm", "3mm"},
};

class ProxyTest : public DocumentTest {
protected:
    ZEFIDruParm_var OnlyProxy() const {
        const auto proxies = container->ListMembers(ZEFIProxyObject::ClassName());
        EXPECT_EQ(proxies.Size(), 1);
        // The list counts from 1.
        return proxies.IsEmpty() ? nullptr : proxies[1];
    }

    // Includes the fixture's own document, so 1 means that the source is closed.
    static int OpenDocuments() { return ZEFSession::GetPtrSession()->ListDocuments().Size(); }

    void UnloadSource() {
        // Without the save a proxy would have no file from which to load its target again.
        source.Save();
        source.Close();
    }

    TestDocument source;
};

class ProxyKindTest : public ProxyTest, public testing::WithParamInterface<TargetKind> {
protected:
    // The target is declared first because the proxy is made from it.
    ZEFIDruParm_var target = GetParam().make(source);
    ZEFIDruParm_var proxy = MakeProxy(target, container);
};
