// Lets a part, drawing or product document stand in for its root object in technological links.

#include <platform/component/Registration.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFICompoundContainer.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/features/StartUps.h>
#include <platform/structure/ZEFIPrtContainer.h>
#include <platform/structure/ZEFTechnoRootExt.h>

namespace {

// A startup answers what its instances do, and does not count.
ZEFBaseUnknown_var FirstMember(const ZEFIContainer_var& container, std::string_view interfaceName) {
    // Yields null when the container has no member of that interface, or only startups. The test
    // is against S_OK, so a member for which ZEFSpecIsAStartUp gives any other result, a failure
    // included, is taken.
    for (const ZEFBaseUnknown_var& member : ZEFKezBaseListMembers(container, interfaceName))
        if (ZEFSpecIsAStartUp(member) != S_OK) return member;
    return nullptr;
}

// Holds no state: each call looks the root up afresh through Root and forwards to it, so a root
// replaced in the document is picked up at once. Without a root the calls give E_FAIL.
class ZEFDruPartTechnoLinkableParametersExt final : public ZEFTechnoRootExt {
    ZEF_DECLARE_CLASS(ZEFDruPartTechnoLinkableParametersExt)

public:
    HRESULT GetProtocolName(ZEFUnicodeString* protocol) override {
        const ZEFITechnoLinkableParameters_var root = Root();
        return root ? root->GetProtocolName(protocol) : E_FAIL;
    }

    HRESULT ListNames(ZEFListValZEFUnicodeString* names) override {
        const ZEFITechnoLinkableParameters_var root = Root();
        return root ? root->ListNames(names) : E_FAIL;
    }

    HRESULT GetObjectName(ZEFBaseUnknown* object, ZEFUnicodeString* name) override {
        const ZEFITechnoLinkableParameters_var root = Root();
        return root ? root->GetObjectName(object, name) : E_FAIL;
    }

    HRESULT GetNamedObject(const ZEFUnicodeString& name, ZEFIID interfaceId,
                           void** object) override {
        const ZEFITechnoLinkableParameters_var root = Root();
        return root ? root->GetNamedObject(name, interfaceId, object) : E_FAIL;
    }

private:
    // The order of the lookups decides what a document stands for: the part, then the drawing,
    // then the product. Null means that the document has no root, which the public methods turn
    // into E_FAIL.
    ZEFITechnoLinkableParameters_var Root() const {
        const ZEFDocument* const document = ZEFSysDynamicCast<ZEFDocument>(this);
        // A file can give a feature or a container the type name of a document.
        if (!ZEF_CHECK_AS(document, "pDoc && opTechnoLink") || !document) return nullptr;
        const ZEFICompoundContainer_var compound = document->GetCompoundContainer();
        if (!compound) return nullptr;

        // A document with a part container is settled here, whatever GetPart gives; the drawing
        // and the product are not tried after it.
        if (const ZEFIPrtContainer_var part = compound->GetApplicativeContainer("ZEFPrtCont"))
            return part->GetPart();
        // A drawing counts only if it answers ZEFITechnoLinkableParameters; otherwise the search
        // goes on to the product.
        if (const ZEFITechnoLinkableParameters_var drawing =
                FirstMember(compound->GetApplicativeContainer("ZEFDrwCont"), "ZEFIDrawing"))
            return drawing;
        // Products are looked for in the document itself, taken as a container, and not in an
        // applicative container.
        return FirstMember(document, "ZEFIProduct");
    }
};

}  // namespace

ZEF_REGISTER(DataExtension<ZEFDruPartTechnoLinkableParametersExt>("ZEFPart", "ZEFDrawing",
                                                                  "ZEFProduct")
                 .Adapts<ZEFITechnoLinkableParameters>());
