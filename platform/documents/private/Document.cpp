/*
 * Runs an open document from its creation to its closing. Members sit in one table sorted by
 * identifier, and deleting one empties its entry but leaves the entry in place, so that undo can
 * put it back and searches still work. A change finds its document through the container of the
 * member, which is also how it reaches the current transaction. The counters for identifiers and
 * stamps live in the DocId and outlast the document. Closing removes members, then containers, and
 * then cuts the pointers back to the document, which is how others learn that it is gone.
 */
#include "platform/documents/private/Document.h"

#include "platform/documents/private/LateTyped.h"

#include <platform/component/Registration.h>
#include <platform/documents/ZEFIDocEvents.h>
#include <platform/documents/ZEFIDocLinkManager.h>
#include <platform/documents/ZEFIDocRoots.h>
#include <platform/documents/ZEFInit.h>
#include <platform/documents/ZEFKezLink.h>
#include <platform/features/ZEFSpecContStream.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>

#include <algorithm>
#include <random>

ZEF_REGISTER(Implementation<ZEFDocument, ZEFCallbackManager>());

bool IsCatalogFileType(std::string_view documentType) {
    return documentType == "ZEFCatalog";
}

namespace zef {
namespace {

void TellDestroyed(ZEFBaseUnknown& object) {
    object.ChangeComponentState(ZEFComponentState::Activated, ZEFComponentState::Destroyed,
                                nullptr);
}

}  // namespace

ZEF_REGISTER(Implementation<Document, ZEFDocument>()
                 .Adapts<ZEFInit, ZEFIDocRoots, ZEFIDocEvents, ZEFIDocLinkManager>());

ZEFHandle<Document> Document::Make(std::string_view type, ZEFHandle<DocId> id) {
    return MakeLateTyped<Document>(ZEFMetaClass::LateType(type, MetaObject()), std::move(id));
}

Document::Document(ZEFHandle<DocId> id)
    : _id(std::move(id)),
      _opening(std::uint64_t{std::random_device()()} << 32),
      _compound(CompoundContainer::Make(*this)) {
    // From here on, everyone who shares the id sees the document as loaded.
    _id->document = this;
}

Document* Document::Holding(const ZEFIContainer_var& container) {
    const Container* known = ZEFSysDynamicCast<Container>(container.Get());
    return known ? known->document : nullptr;
}

Document* Document::Holding(const ZEFKezMember& member) {
    const Container* container = ContainerOf(member);
    return container ? container->document : nullptr;
}

Transaction* Document::CurrentTransaction(const ZEFKezMember& member) {
    Document* document = Holding(member);
    return document ? document->history.Current() : nullptr;
}

void Document::Touch(ZEFKezMember& member) {
    // Stamps are drawn from one counter for the whole document, so a later change has the higher
    // stamp, whichever member it touches.
    if (const Document* document = Holding(member)) member._stamp = ++document->Id().lastStamp;
}

HRESULT Document::QueryInterface(ZEFIID interfaceId, void** face) const {
    // A document passes for its first container when asked for ZEFIContainer. Without a container,
    // the base class answers.
    if (interfaceId == ZEFIContainer::ClassId() && !_containers.empty())
        return _containers.front()->QueryInterface(interfaceId, face);
    return ZEFDocument::QueryInterface(interfaceId, face);
}

ZEFIDocEnvironment_var Document::GetDocEnvironment() const {
    return _environment ? _environment : FileEnvironment();
}

void Document::SetDocEnvironment(const ZEFIDocEnvironment_var& environment) {
    _environment = environment;
}

ZEFIContainer_var Document::GetRootContainer() const {
    return _containers.empty() ? nullptr : _containers.front();
}

ZEFBaseUnknown_var Document::GetRootContainer(std::string_view interfaceName) const {
    const ZEFListValZEFBaseUnknown_var found = _compound->ListMembers(interfaceName);
    // These lists count from 1, so this is the first one found.
    return found.IsEmpty() ? nullptr : found[1];
}

ZEFListValZEFBaseUnknown_var Document::GetRootObjects() const {
    return ZEFListValZEFBaseUnknown_var(
        std::vector<ZEFBaseUnknown_var>(_containers.begin(), _containers.end()));
}

Container& Document::AddContainer(std::string_view type) {
    return *_containers.emplace_back(Container::Make(type, *this));
}

ZEFIContainer_var Document::CreateContainer(std::string_view type) {
    if (!IsOpen() || !MayNameLateType(type)) return nullptr;
    const ZEFIContainer_var container = &AddContainer(type);
    // The container is already in the document when the factory fills it. A type without this
    // interface is left as it is.
    if (const ZEFIDruParmFactory_var factory = container) {
        factory->InitLiteralsContainer();
        factory->InitUndoAndParameterSets();
    }
    return container;
}

HRESULT Document::AddRoot(const ZEFBaseUnknown_var& object) {
    const auto* member = ZEFSysDynamicCast<ZEFKezMember>(object.Get());
    if (!member || member->IsNull() || Holding(*member) != this) return E_INVALIDARG;
    // Roots are kept as identifiers and not as handles, so a deleted root drops out of
    // GiveDocRoots and returns in its old place when revived. Adding one twice has no effect.
    if (std::find(_roots.begin(), _roots.end(), member->GetIdentifier()) == _roots.end())
        _roots.push_back(member->GetIdentifier());
    return S_OK;
}

ZEFListValZEFBaseUnknown_var Document::GiveDocRoots() const {
    ZEFListValZEFBaseUnknown_var roots;
    for (const std::uint32_t identifier : _roots)
        if (const ZEFKezMember* root = FindMember(identifier)) roots.Append(root);
    return roots;
}

HRESULT Document::CreateLink(const ZEFILinkableObject_var& target, int& index,
                             ZEFOctets& link) const {
    const ZEFKezLink made = ZEFKezLink::To(target);
    if (!made) return E_INVALIDARG;
    // The index is 0 for a target in this document and 1 for one in another. On failure neither
    // output is touched.
    index = made.GetLoadedDocument() == this ? 0 : 1;
    link = made.ToBytes(this);
    return S_OK;
}

ZEFBaseUnknown_var Document::ResolveLink(const ZEFOctets& bytes, ZEFBindParameters bind) const {
    return ZEFKezLink::FromBytes(bytes, this).Resolve(bind);
}

std::size_t Document::IndexOf(std::uint32_t identifier) const {
    // Identifiers count from 1 and have gaps only where a saved document had deleted members.
    const std::size_t guess = identifier - 1;
    // With identifiers 1, 2, 4 and 5, looking for 2 hits at once at index 1. Looking for 4 meets 5
    // at index 3, and the binary search then finds index 2. Identifier 0 wraps to a guess past the
    // end, and the search finds no match.
    if (guess < _members.size() && _members[guess].identifier == identifier) return guess;

    const auto found = std::partition_point(_members.begin(), _members.end(), [&](const Entry& e) {
        return e.identifier < identifier;
    });
    const bool exists = found != _members.end() && found->identifier == identifier;
    return exists ? static_cast<std::size_t>(found - _members.begin()) : _members.size();
}

ZEFKezMember* Document::FindMember(std::uint32_t identifier) const {
    const std::size_t index = IndexOf(identifier);
    // The result is null both for an identifier that was never given and for a member that is
    // deleted at the moment.
    return index < _members.size() ? _members[index].member.Get() : nullptr;
}

void Document::Place(ZEFKezMember& member, Container& container, std::uint64_t serial,
                     std::uint32_t stamp) {
    member._container = &container;
    member._serial = serial;
    member._stamp = stamp;
    // The entry goes in before OnPresence is called, so the member can already be found by then.
    // It is appended without sorting, and IndexOf relies on the rising order.
    _members.push_back({member.GetIdentifier(), &member});
    member.OnPresence(true);
}

void Document::Place(ZEFKezMember& member, Container& container) {
    // The counters are raised before use, so the first identifier of a new document is 1.
    Place(member, container, Unrepeatable(++_id->lastIdentifier), ++_id->lastStamp);
}

void Document::TogglePresence(ZEFKezMember& member) {
    Document* document = Holding(member);
    if (!document) return;

    // The table may hold the last reference, and clearing the entry would then destroy the member
    // halfway through.
    const ZEFHandle<ZEFKezMember> keepAlive(&member);
    // This is the state after the call: a removed member is about to be present.
    const bool present = member._removed;
    const std::size_t index = document->IndexOf(member.GetIdentifier());
    if (!present) member.OnPresence(false);  // While it can still be found.
    document->_members[index].member = present ? keepAlive : nullptr;
    member._removed = !present;
    if (present) member.OnPresence(true);

    using enum ZEFComponentState;
    member.ChangeComponentState(present ? Destroyed : Activated, present ? Activated : Destroyed,
                                nullptr);
}

void Document::Close(bool announce) {
    if (!IsOpen()) return;
    const ZEFHandle<Document> keepAlive(this);
    // A further call to Close from one of the callbacks below returns at once, and CreateContainer
    // refuses from now on.
    _state = State::Closing;
    // The history goes before the members do, so no undo can bring back a part of what is being
    // taken apart.
    history.open.reset();
    history.done.clear();
    history.undone.clear();

    if (announce)
        for (const ZEFHandle<Container>& container : _containers)
            container->DispatchCallbacks(ZEFSpecContStream::EvtRemoveContainer(), nullptr);

    // The latest members go first. The handle is read anew at each turn, since removing one member
    // may delete others.
    for (std::size_t index = _members.size(); index-- > 0;) {
        const ZEFHandle<ZEFKezMember> member = _members[index].member;
        if (member && announce) LifeCycleObject_var(member)->remove(LifeCycleObject::kClose);
        // The call to remove may have deleted the member already, and toggling it again would
        // revive it.
        if (member && !member->IsNull()) TogglePresence(*member);
    }
    startUps.clear();
    // The swap empties the table before the old entries are released and also gives back its
    // memory, which clear() would keep.
    std::vector<Entry>().swap(_members);

    // The list is emptied first, so whoever is told here finds no containers in the document.
    for (const ZEFHandle<Container>& container : std::exchange(_containers, {})) {
        TellDestroyed(*container);
        // Others may still hold the container or its members, and Holding now gives them null
        // instead of a dangling pointer.
        container->document = nullptr;
    }
    _compound->document = nullptr;
    _id->document = nullptr;
    _state = State::Closed;
    TellDestroyed(*this);
}

}  // namespace zef
