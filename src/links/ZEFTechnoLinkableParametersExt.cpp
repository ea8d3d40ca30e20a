// Makes the root object of a part, a product or a drawing the root of technological links to its
// parameters. A parameter goes by its relative name or, when it has none of its own, by a path (see
// ParameterPaths.h); in a part its bare identifier finds it too.

#include "src/links/ParameterPaths.h"
#include "src/links/ZEFNamedParmVisitor.h"

#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <platform/component/Registration.h>
#include <platform/component/ZEFBaseUnknown_WR.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFICompoundContainer.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/knowledge/Sets.h>
#include <platform/structure/MORVAProduct.h>
#include <platform/structure/ZEFTechnoRootExt.h>

#include <unordered_map>

namespace {

bool ReadsAsPath(const ZEFUnicodeString& name) {
    return name.Contains(zef::kPathSeparator) && !name.Contains("`");
}

// Back-quotes keep a parameter's own name from being taken for a path.
ZEFUnicodeString Unambiguous(const ZEFUnicodeString& name) {
    return ReadsAsPath(name) ? "`" + name + "`" : name;
}

// Most parameters are in the publisher's parameter set, so that is searched first.
ZEFIDruParm_var Search(const ZEFIParmPublisher_var& publisher, const ZEFUnicodeString& name) {
    if (!publisher) return nullptr;
    ZEFNamedParmVisitor visitor(name, publisher);
    ZEFListValZEFISpecObject_var sets;
    publisher->GetDirectChildren(ZEFIDruParameterSet::ClassName(), sets);
    sets.RemoveIf([](const ZEFISpecObject_var& set) { return ZEFAnswers<ZEFIDruLocalSet>(set); });
    if (const ZEFIParmPublisher_var set = sets.IsEmpty() ? nullptr : sets[1])
        set->VisitChildren(&visitor, true);
    if (!visitor.Found()) publisher->VisitChildren(&visitor, true);
    return visitor.Found();
}

class ZEFTechnoLinkableParametersExt final : public ZEFTechnoRootExt {
    ZEF_DECLARE_CLASS(ZEFTechnoLinkableParametersExt)

public:
    HRESULT GetProtocolName(ZEFUnicodeString* protocol) override {
        ZEF_ASSERT_AS(protocol, "oProtocol");
        *protocol = "Parameters";
        return S_OK;
    }

    HRESULT ListNames(ZEFListValZEFUnicodeString*) override { return E_NOTIMPL; }

    HRESULT GetObjectName(ZEFBaseUnknown* object, ZEFUnicodeString* name) override {
        ZEF_ASSERT_AS(name, "oName");
        const ZEFIDruParm_var parameter = object;
        *name = parameter ? NameOf(parameter) : ZEFUnicodeString();
        return name->IsNull() ? E_FAIL : S_OK;
    }

    HRESULT GetNamedObject(const ZEFUnicodeString& name, ZEFIID interfaceId,
                           void** object) override {
        if (!object) return E_POINTER;
        *object = nullptr;
        const ZEFIDruParm_var parameter = Find(name);
        return parameter ? parameter->QueryInterface(interfaceId, object) : E_FAIL;
    }

    HRESULT ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                 const void* context) override {
        _lastFound.clear();
        return ZEFTechnoRootExt::ChangeComponentState(from, to, context);
    }

private:
    MORVAProduct_var ReferenceProduct() const {
        const MORVAProduct_var product = this;
        return product ? product->GetReferenceProduct() : nullptr;
    }

    const ZEFDocument* Document() const {
        const MORVAProduct_var reference = ReferenceProduct();
        return reference ? ZEFDruParmServices::GetDocument(reference)
                         : ZEFDruParmServices::GetDocument(this);
    }

    ZEFIContainer_var PartContainer() const {
        const ZEFDocument* const document = Document();
        const ZEFICompoundContainer_var top = document ? document->GetCompoundContainer() : nullptr;
        return top ? top->GetApplicativeContainer("ZEFPrtCont") : nullptr;
    }

    // A name of its own that leads elsewhere, as "12" does to the feature of that identifier, gives
    // way to the path, when the parameter has one.
    ZEFUnicodeString NameOf(const ZEFIDruParm_var& parameter) {
        ZEFUnicodeString own;
        if (!ZEFDru_IsNewLitt(parameter) && parameter->IsNamed()) {
            own = Unambiguous(parameter->RelativeName(this));
            if (own.IsNull() || Find(own) == parameter) return own;
        }
        const ZEFDocument* const document = Document();
        const ZEFUnicodeString path =
            document ? zef::PathOf(parameter, *document) : ZEFUnicodeString();
        return path.IsNull() ? own : path;
    }

    ZEFIDruParm_var Find(const ZEFUnicodeString& name) {
        if (ReadsAsPath(name)) {
            const ZEFDocument* const document = Document();
            return document ? zef::ResolvePath(name, *document, this) : nullptr;
        }
        const ZEFIDruParm_var identified = zef::FindByIdentifier(name, PartContainer());
        return identified ? identified : FindByName(name);
    }

    ZEFIDruParm_var FindByName(const ZEFUnicodeString& name) {
        const ZEFIParmPublisher_var publisher = this;
        if (!publisher) return nullptr;
        if (const ZEFIDruParm_var remembered = Recall(name, publisher)) return remembered;

        ZEFIDruParm_var found = Search(publisher, name);
        if (!found) found = Search(ReferenceProduct(), name);
        if (found)
            _lastFound[name] = found.Get();
        else
            _lastFound.erase(name);
        return found;
    }

    // The parameter last found under the name, if it still exists and still has that name.
    ZEFIDruParm_var Recall(const ZEFUnicodeString& name,
                           const ZEFIParmPublisher_var& publisher) const {
        const auto entry = _lastFound.find(name);
        const ZEFBaseUnknown_var last = entry != _lastFound.end() ? entry->second.Lock() : nullptr;
        if (!last || last.Identity()->IsNull()) return nullptr;
        ZEFNamedParmVisitor visitor(name, publisher);
        visitor.Visit(last.Get());
        return visitor.Found();
    }

    std::unordered_map<ZEFUnicodeString, ZEFBaseUnknown_WR> _lastFound;
};

}  // namespace

ZEF_REGISTER(DataExtension<ZEFTechnoLinkableParametersExt>("MechanicalPart", "ASMPRODUCT",
                                                           "DrwDrawing")
                 .Adapts<ZEFITechnoLinkableParameters>());
