/*
 * Brings members into containers, deletes them in a way that can be undone, and keeps the pointing
 * of a streamed member in step with its presence. Join and remove share one toggling change: Join
 * logs it after placing the member, remove passes it to Document::Change.
 */
#include "platform/documents/private/Document.h"

#include <platform/component/Registration.h>
#include <platform/documents/ZEFIObjectToContainer.h>
#include <platform/documents/ZEFKezMember.h>
#include <platform/documents/ZEFKezStreamedMember.h>

using zef::DocId;
using zef::Document;

namespace {

// The change that deletes a member and revives it in turn, starting with the deletion. It leaves
// alone one that has been deleted meanwhile outside any transaction.
auto DeleteAndRevive(ZEFKezMember& member) {
    // On a live member the first call gets revive false and sets deleted, so the member goes; the
    // second gets revive true and clears deleted, so it returns.
    return [&member, deleted = false]() mutable {
        const bool revive = std::exchange(deleted, !deleted && !member.IsNull());
        if (revive == member.IsNull()) Document::TogglePresence(member);
    };
}

}  // namespace

ZEF_REGISTER(Implementation<ZEFKezMember, ZEFCallbackManager>()
                 .Adapts<ZEFILinkableObject, ZEFIObjectToContainer, LifeCycleObject>());
ZEF_REGISTER(Implementation<ZEFKezStreamedMember, ZEFKezMember>());

ZEFDocument* ZEFKezMember::GetDocument() const {
    return Document::Holding(*this);
}

HRESULT ZEFKezMember::Join(const ZEFIContainer_var& container) {
    Document* document = Document::Holding(container);
    if (_container || !document || !document->IsOpen()) return E_INVALIDARG;
    document->Place(*this, *ZEFSysDynamicCast<zef::Container>(container.Get()));
    // The logged change starts with a deletion, so the member must already be in place for an undo
    // to take it out.
    if (zef::Transaction* transaction = document->history.Current())
        transaction->Log(*this, DeleteAndRevive(*this));
    return S_OK;
}

void ZEFKezMember::remove(int) {
    if (IsNull() || !_container) return;
    // Holds the member until the change returns, even if that drops the last other reference.
    const ZEFHandle<ZEFKezMember> keepAlive(this);
    Document::Change(*this, DeleteAndRevive(*this));
}

void ZEFKezStreamedMember::SetTargetLink(ZEFKezLink target) {
    const bool present = GetDocument() && !IsNull();
    // The old pointing has to go while _target still holds the old link, because OnPresence
    // withdraws whatever _target names.
    if (present) OnPresence(false);
    _target = std::move(target);
    if (present) OnPresence(true);
}

void ZEFKezStreamedMember::OnPresence(bool present) {
    (present ? DocId::AddPointing : DocId::RemovePointing)(_target, *this, nullptr);
}
