#include "platform/documents/private/History.h"

#include "platform/documents/private/Document.h"

#include <platform/component/Registration.h>
#include <platform/component/ScopeExit.h>
#include <platform/documents/ZEFIDocEvents.h>
#include <platform/features/ZEFSpecNotification.h>

#include <algorithm>

ZEF_REGISTER(Implementation<ZEFSpecModification>());
ZEF_REGISTER(Implementation<ZEFSpecNotification, ZEFNotification>());

namespace zef {
namespace {

using Direction = Transaction::Direction;

template <class Items, class Visit>
void ForEach(Items& items, Direction direction, Visit visit) {
    if (direction == Direction::Forward)
        std::for_each(items.begin(), items.end(), visit);
    else
        std::for_each(items.rbegin(), items.rend(), visit);
}

void Announce(const Document& document, ZEFCallbackEvent event, const Transaction& transaction) {
    ZEFSpecNotification notification(transaction.Path());
    document.DispatchCallbacks(event, &notification);
}

HRESULT Step(Document& document, Direction direction) {
    History& history = document.history;
    if (history.open || history.replaying) return E_FAIL;
    auto& from = direction == Direction::Backward ? history.done : history.undone;
    auto& to = direction == Direction::Backward ? history.undone : history.done;
    if (from.empty()) return S_FALSE;

    // A handler may close the document, which empties its history, or throw.
    const ZEFHandle<Document> keepAlive(&document);
    history.replaying = true;
    const ZEFScopeExit done([&] { history.replaying = false; });
    Announce(document, ZEFIDocEvents::BeforeUndoRedo(), from.back());
    if (from.empty()) return E_FAIL;

    Transaction transaction = std::move(from.back());
    from.pop_back();
    const ZEFScopeExit keep([&] {
        if (document.IsOpen()) to.push_back(std::move(transaction));
    });
    transaction.Replay(direction);
    Announce(document, ZEFIDocEvents::AfterUndoRedo(), transaction);
    return S_OK;
}

}  // namespace

void Transaction::Register(const ZEFSpecModification_var& modification) {
    if (modification) _modifications.push_back(modification);
}

ZEFListValZEFBaseUnknown_var Transaction::Path() const {
    ZEFListValZEFBaseUnknown_var path;
    for (const Edit& edit : _edits)
        if (!edit.member->IsNull()) path.Append(edit.member);
    path.RemoveDuplicates();
    return path;
}

void Transaction::Replay(Direction direction) {
    ForEach(_edits, direction, [](Edit& edit) {
        edit.swap();
        Document::Touch(*edit.member);
    });
    ForEach(_modifications, direction, [direction](const ZEFSpecModification_var& modification) {
        direction == Direction::Forward ? modification->ApplyAfter() : modification->ApplyBefore();
    });
}

}  // namespace zef

using zef::Document;

HRESULT ZEFSpecTransacServices::Begin(ZEFDocument& document) {
    zef::History& history = Document::From(document).history;
    if (!Document::From(document).IsOpen() || history.open || history.replaying) return E_FAIL;
    history.open.emplace();
    return S_OK;
}

HRESULT ZEFSpecTransacServices::Commit(ZEFDocument& document) {
    zef::History& history = Document::From(document).history;
    if (!history.open) return E_FAIL;
    zef::Transaction transaction = *std::exchange(history.open, std::nullopt);
    if (transaction.IsEmpty()) return S_OK;
    history.done.push_back(std::move(transaction));
    history.undone.clear();
    return S_OK;
}

HRESULT ZEFSpecTransacServices::Abort(ZEFDocument& document) {
    const ZEFHandle<Document> held(&Document::From(document));
    zef::History& history = held->history;
    if (!history.open) return E_FAIL;
    zef::Transaction transaction = *std::exchange(history.open, std::nullopt);
    if (transaction.IsEmpty()) return S_OK;

    history.done.push_back(std::move(transaction));
    const ZEFScopeExit forget([&history, redoable = history.undone.size()] {
        if (history.undone.size() > redoable) history.undone.pop_back();
    });
    return Undo(document);
}

HRESULT ZEFSpecTransacServices::Undo(ZEFDocument& document) {
    return zef::Step(Document::From(document), zef::Direction::Backward);
}

HRESULT ZEFSpecTransacServices::Redo(ZEFDocument& document) {
    return zef::Step(Document::From(document), zef::Direction::Forward);
}

HRESULT ZEFSpecTransacServices::SetLoggingMode(const ZEFIContainer_var& container, bool logging) {
    Document* document = Document::Holding(container);
    if (!document || document->history.replaying) return E_FAIL;
    return std::exchange(document->history.logging, logging) == logging ? S_FALSE : S_OK;
}
