// A session with one document, and the type "Widget", which has an attribute of every kind.
#pragma once

#include "tests/support/Scratch.h"

#include <platform/documents/LifeCycleObject.h>
#include <platform/documents/ZEFDocumentServices.h>
#include <platform/documents/ZEFKezLink.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/AttributeServices.h>
#include <platform/features/StartUps.h>
#include <platform/features/ZEFFelSUHandler.h>
#include <platform/features/ZEFIProperty.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/features/ZEFWFelLiteral.h>

#include <gtest/gtest.h>

#include <sstream>
#include <string>

// Each test gets a fresh fixture, so the session starts before the document and the widget are
// made and ends after the test body. Tests work on instances of the widget and compare whole
// documents through the text that Describe builds.
class ModelerFixture : public testing::Test {
protected:
    static constexpr auto kInSession = ZEFBindParameters::GetInSessionBindParameters();
    static constexpr auto kEdit = ZEFWFelLiteral::WriteMode::Edit;

    ModelerFixture() {
        ZEFSession::Start();
        document = ZEFDocumentServices::New();
        // The widget takes the "Real" start-up as its parent, which lets its instances carry a
        // literal value as well as attributes.
        widget = ZEFSpecCreateStartUp(document, {"Widget", StartUp("Real")});
        using enum TCKind;
        // The vector is a temporary that the loop itself keeps alive until its last pass. A
        // declaration that leaves out the later fields takes their defaults; for the three lists
        // the third field gives the kind of the elements.
        for (const ZEFAttributeDeclaration& declaration : std::vector<ZEFAttributeDeclaration>{
                 {"width", Double, None, ZEFInOutMode::Neutral, "LENGTH"},
                 {"count", Integer},
                 {"shown", Boolean},
                 {"byte", Octet},
                 {"label", String},
                 {"source", Reference, None, ZEFInOutMode::In},
                 {"far", Link},
                 {"handle", Component},
                 {"sizes", List, Double},
                 {"peers", List, Reference},
                 {"parts", List, Component}})
            widget->AddAttribute(declaration);
    }
    ~ModelerFixture() override { ZEFSession::End(); }

    // The handle starts empty and is filled by RetrieveSU through its parameter.
    static ZEFISpecObject_var StartUp(const char* name) {
        ZEFISpecObject_var startUp;
        ZEFFelSUHandler(name).RetrieveSU(startUp);
        return startUp;
    }
    // The return converts one handle type to another, which is how the tests reach the attribute
    // interface of a feature.
    static ZEFISpecAttrAccess_var Access(const ZEFBaseUnknown_var& feature) { return feature; }
    static void Delete(const LifeCycleObject_var& member) { member->remove(); }

    ZEFISpecObject_var Make(const char* name = "") const {
        return widget->Instanciate(name, document);
    }
    // The key comes from the widget, and the tests use it on the widget's instances too, so they
    // need not look it up for each one.
    ZEFISpecAttrKey_var Key(const char* name) const { return Access(widget)->GetAttrKey(name); }

    // Gives the first member with that name, or a null handle if there is none, so callers have to
    // test the result when the name may be gone.
    static ZEFISpecObject_var Named(const ZEFIContainer_var& container, const char* name) {
        for (const ZEFISpecObject_var feature : container->ListMembers("ZEFISpecObject"))
            if (feature->GetName() == name) return feature;
        return nullptr;
    }

    static ZEFDocument_var Open(const std::string& path) {
        ZEFDocument_var opened;
        ZEFUnicodeString error;
        // A failure is recorded with the error text but does not stop the test, and the caller
        // gets whatever handle Open left.
        EXPECT_EQ(ZEFDocumentServices::Open(path, opened, &error), S_OK) << error;
        return opened;
    }

    // All that the features of a container hold, as their interfaces give it.
    static std::string Describe(const ZEFIContainer_var& container) {
        // Tests treat two states as equal when these texts are equal, so a property that is left
        // out here can differ without any test noticing. Members are written in the order the
        // container lists them, which makes that order part of the comparison.
        std::ostringstream text;
        for (const ZEFISpecObject_var feature : container->ListMembers("ZEFISpecObject")) {
            const ZEFWFelLiteral literal(feature.Get());
            // Identifiers are written rather than addresses, so the text can also be compared
            // after a document has been saved and opened again.
            text << ZEFGetUniqueIdentifier(feature) << ' ' << feature.Identity()->IsA() << ' '
                 << feature->GetName() << " father " << ZEFGetUniqueIdentifier(feature->GetFather())
                 << " stale " << ZEFSpecObjServices::MustBeRebuilt(feature) << " literal "
                 << ZEFSpec_IsValuated(feature.Get()) << ' ' << literal.AsReal() << ' '
                 << literal.GetRights() << ' ' << literal.IsReadOnly() << " note "
                 << ZEFIProperty_var(feature)->GetProperty("note").GetString() << " held by "
                 << ZEFSpecObjServices::InverseAttrLink(feature).Size() << '\n';
            ZEFListValZEFISpecAttrKey_var keys;
            Access(feature)->ListAttrKeys(keys);
            for (const ZEFISpecAttrKey_var& key : keys) DescribeAttribute(text, feature, key);
        }
        return text.str();
    }

    ScratchDirectory scratch;
    ZEFDocument_var document;
    ZEFISpecObject_var widget;

private:
    static void DescribeAttribute(std::ostream& text, const ZEFISpecAttrAccess_var& access,
                                  const ZEFISpecAttrKey_var& key) {
        // Enumerations are cast to int to be printable, and -1 stands for an attribute without
        // rights of its own.
        text << "  " << key->GetName() << ' ' << int(key->GetKind()) << ' ' << key->GetTypeName()
             << ' ' << int(access->GetInOutMode(key)) << ' ' << access->HasValue(key) << ' '
             << ZEFSpecGetRights(access, key).value_or(-1) << ' '
             << ZEFSpecGetFacetString(access, key, "Comment");
        for (const double bound : ZEFSpecGetFacetDouble(access, key, ZEFSpecFacet::Range))
            text << ' ' << bound;
        // Position 0 is read as well as positions 1 to the list size, so a list of two gives three
        // brackets and a size of 0 still gives one. Each bracket asks for the value as every kind,
        // whatever the attribute's own kind is.
        for (int position = 0; position <= access->GetListSize(key); ++position) {
            // Going through a link adds the attribute name, so a reference to a feature and one to
            // an attribute of it can be told apart.
            const ZEFKezLink link = ZEFKezLink::To(access->GetSpecObject(key, position));
            text << " [" << access->GetDouble(key, position) << ' '
                 << access->GetInteger(key, position) << ' ' << access->GetBoolean(key, position)
                 << ' ' << access->GetString(key, position) << ' ' << link.GetMemberIdentifier()
                 << link.GetAttributeName() << ']';
        }
        text << '\n';
    }
};
