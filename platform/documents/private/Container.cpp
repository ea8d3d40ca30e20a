/*
 * Answers questions about what a document contains, at two levels: the compound container lists
 * the containers, and a container lists its members. Neither keeps a list of its own. Both ask the
 * document through a plain pointer, which the document clears when it closes, so after that they
 * answer with nothing. A list is gathered first and then narrowed to the objects that answer the
 * wanted interface.
 */
#include "platform/documents/private/Container.h"

#include "platform/documents/private/Document.h"
#include "platform/documents/private/LateTyped.h"

#include <platform/component/Registration.h>
#include <platform/documents/ZEFDocumentServices.h>
#include <platform/documents/ZEFIAscendant.h>
#include <platform/documents/ZEFICompoundContainer.h>

namespace zef {
namespace {

ZEFListValZEFBaseUnknown_var Answering(ZEFListValZEFBaseUnknown_var objects,
                                       std::string_view interfaceName) {
    // An interface name that is not known gives an empty list, not an unfiltered one.
    const ZEFMetaClass* meta = ZEFMetaClass::Find(interfaceName);
    if (!meta) return {};
    // Asking would build the table of interfaces of every type, hundreds of them in a catalogue.
    if (meta == ZEFBaseUnknown::MetaObject()) return objects;
    objects.RemoveIf(
        [meta](const ZEFBaseUnknown_var& object) { return !ZEFQuery(object.Get(), ZEFIID(meta)); });
    return objects;
}

}  // namespace

ZEF_REGISTER(Implementation<Container, ZEFCallbackManager>()
                 .Adapts<ZEFIContainer, ZEFILinkableObject, ZEFIAscendant>());
ZEF_REGISTER(
    Implementation<CompoundContainer>()
        .Adapts<ZEFIContainer, ZEFICompoundContainer, ZEFILinkableObject, ZEFIAscendant>());

// The type is resolved in two steps, so that a type other than the base one is looked up beneath
// the base type, and that one beneath Container.
ZEFHandle<Container> Container::Make(std::string_view type, Document& document) {
    constexpr std::string_view kBaseType = ZEFDocumentServices::kFeatureContainerType;
    const ZEFMetaClass* meta = ZEFMetaClass::LateType(kBaseType, MetaObject());
    if (type != kBaseType) meta = ZEFMetaClass::LateType(type, meta);
    return MakeLateTyped<Container>(meta, document);
}

ZEFListValZEFBaseUnknown_var Container::ListMembers(std::string_view interfaceName) const {
    if (!document) return {};
    ZEFListValZEFBaseUnknown_var members;
    // This walks the members of the whole document, so its cost grows with the document and not
    // with this container. Deleted members are skipped, and the rest come oldest first.
    document->ForEachMember([&](ZEFKezMember& member) {
        if (Document::ContainerOf(member) == this) members.Append(&member);
    });
    return Answering(std::move(members), interfaceName);
}

ZEFDocument* Container::GetDocument() const {
    return document;
}

ZEFBaseUnknown_var Container::GetFather() const {
    return document ? document->GetCompoundContainer() : nullptr;
}

ZEFHandle<CompoundContainer> CompoundContainer::Make(Document& document) {
    return MakeLateTyped<CompoundContainer>(ZEFMetaClass::LateType("ZEF_Model", MetaObject()),
                                            document);
}

ZEFListValZEFBaseUnknown_var CompoundContainer::ListMembers(std::string_view interfaceName) const {
    return document ? Answering(document->GetRootObjects(), interfaceName)
                    : ZEFListValZEFBaseUnknown_var();
}

// The name must be equal, so a base type does not stand for those derived from it. Among several
// of one type, the one created first is returned.
ZEFIContainer_var CompoundContainer::GetApplicativeContainer(std::string_view type) const {
    if (document)
        for (const ZEFHandle<Container>& container : document->Containers())
            if (container->IsA() == type) return container;
    return nullptr;
}

ZEFDocument* CompoundContainer::GetDocument() const {
    return document;
}

}  // namespace zef
