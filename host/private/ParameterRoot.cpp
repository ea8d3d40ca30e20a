// Makes and finds the parameter root, and has documents and their containers name it.

#include "host/private/ParameterRoot.h"

#include <platform/component/Registration.h>
#include <platform/documents/ZEFIDocRoots.h>
#include <platform/documents/ZEFILinkableObject.h>
#include <platform/features/ZEFFelSUHandler.h>
#include <platform/knowledge/ZEFILiteralsRoot.h>
#include <platform/knowledge/ZEFIParmPublisher.h>

namespace {

constexpr const char* kRootType = "ParameterRoot";
constexpr const char* kRootName = "Root";

ZEFISpecObject_var RootIn(const ZEFBaseUnknown* container) {
    const ZEFILinkableObject_var linkable = container;
    const ZEFDocument* document = linkable ? linkable->GetDocument() : nullptr;
    ZEFISpecObject_var root = document ? zef::FindParameterRoot(*document) : nullptr;
    return root && root->GetFeatContainer() == linkable ? root : nullptr;
}

// Only the container that holds the root names it. The engine reaches it from the others.
class ZEFHostContainerRoot final : public ZEFILiteralsRoot {
    ZEF_DECLARE_CLASS(ZEFHostContainerRoot)

public:
    static int HoldsRoot(ZEFBaseUnknown* container, ZEFIID) { return RootIn(container) ? 1 : 0; }
    ZEFIParmPublisher_var GetRoot() const override { return RootIn(this); }
};

ZEF_REGISTER(CodeExtension<ZEFHostContainerRoot, ZEFILiteralsRoot>("ZEFFeatCont"));
ZEF_REGISTER(Condition<ZEFILiteralsRoot>("ZEFFeatCont", ZEFHostContainerRoot::HoldsRoot));

class ZEFHostDocumentRoot final : public ZEFILiteralsRoot {
    ZEF_DECLARE_CLASS(ZEFHostDocumentRoot)

public:
    ZEFIParmPublisher_var GetRoot() const override {
        return zef::FindParameterRoot(*ZEFDocument_var(this));
    }
};

ZEF_REGISTER(CodeExtension<ZEFHostDocumentRoot, ZEFILiteralsRoot>("ZEFDocument"));

}  // namespace

bool zef::IsParameterRoot(const ZEFBaseUnknown& object) {
    return object.GetImpl()->IsAKindOf(kRootType);
}

HRESULT zef::AddParameterRoot(ZEFDocument& document) {
    ZEFISpecObject_var root;
    ZEF_RETURN_IF_FAILED(ZEFFelSUHandler(kRootType, "Literals.feat")
                             .Instanciate(root, document.GetRootContainer(), kRootName));
    return document.AddRoot(root);
}

ZEFISpecObject_var zef::FindParameterRoot(const ZEFDocument& document) {
    for (const ZEFBaseUnknown_var& root : ZEFIDocRoots_var(&document)->GiveDocRoots())
        if (IsParameterRoot(*root)) return root;
    return nullptr;
}
