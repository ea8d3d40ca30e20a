// The one kind of ZEFDocument: its containers, the table of their members, and its history.
#pragma once

#include "platform/documents/private/Container.h"
#include "platform/documents/private/DocId.h"
#include "platform/documents/private/History.h"

#include <platform/documents/ZEFBindParameters.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFKezMember.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace zef {

class Feature;

class Document : public ZEFDocument {
    ZEF_DECLARE_CLASS_AS(Document, "ZEFKezDocument")

public:
    // An open document without containers. It lives until it is closed: its members hold their
    // containers. `id` must not be that of another open document.
    static ZEFHandle<Document> Make(std::string_view type, ZEFHandle<DocId> id);

    static Document& From(ZEFDocument& document) { return static_cast<Document&>(document); }

    // These three are null once the document is closed.
    static Document* Holding(const ZEFIContainer_var& container);
    static Document* Holding(const ZEFKezMember& member);
    static Transaction* CurrentTransaction(const ZEFKezMember& member);

    static Container* ContainerOf(const ZEFKezMember& member) {
        return static_cast<Container*>(member._container.Get());
    }

    // The one route of every change that can be undone; see Transaction::Log.
    template <class Swap>
    static void Change(ZEFKezMember& member, Swap swap) {
        swap();
        if (Transaction* transaction = CurrentTransaction(member))
            transaction->Log(member, std::move(swap));
    }

    // Moves a member's stamp.
    static void Touch(ZEFKezMember& member);

    explicit Document(ZEFHandle<DocId> id);

    bool IsNull() const override { return _state == State::Closed; }
    HRESULT QueryInterface(ZEFIID interfaceId, void** face) const override;

    ZEFUnicodeString GetPath() const override { return _id->path; }
    ZEFIDocId_var GetDocId() const override { return _id; }
    ZEFIDocEnvironment_var GetDocEnvironment() const override;
    void SetDocEnvironment(const ZEFIDocEnvironment_var& environment) override;
    ZEFIContainer_var GetRootContainer() const override;
    ZEFIContainer_var GetCompoundContainer() const override { return _compound; }
    ZEFIContainer_var CreateContainer(std::string_view type) override;
    HRESULT AddRoot(const ZEFBaseUnknown_var& member) override;

    ZEFBaseUnknown_var GetRootContainer(std::string_view interfaceName) const;
    ZEFListValZEFBaseUnknown_var GetRootObjects() const;
    ZEFListValZEFBaseUnknown_var GiveDocRoots() const;
    HRESULT CreateLink(const ZEFILinkableObject_var& target, int& index, ZEFOctets& link) const;
    ZEFBaseUnknown_var ResolveLink(const ZEFOctets& link, ZEFBindParameters bind) const;

    DocId& Id() const { return *_id; }
    bool IsOpen() const { return _state == State::Open; }
    const std::vector<ZEFHandle<Container>>& Containers() const { return _containers; }

    // A container of which the engine is not told.
    Container& AddContainer(std::string_view type);

    // Makes a count of this document unlike any that another opening of it reaches, in this process
    // or another, whether that was saved or not.
    std::uint64_t Unrepeatable(std::uint32_t count) const { return _opening | count; }

    // Null while it is deleted.
    ZEFKezMember* FindMember(std::uint32_t identifier) const;

    // Oldest first. `visit` may add and remove members.
    template <class Visit>
    void ForEachMember(Visit visit) const {
        for (std::size_t index = 0; index < _members.size(); ++index)
            if (const ZEFHandle<ZEFKezMember> member = _members[index].member) visit(*member);
    }

    // Adds a member for good. Identifiers must come in rising order.
    void Place(ZEFKezMember& member, Container& container, std::uint64_t serial,
               std::uint32_t stamp);

    // The same with the next identifier.
    void Place(ZEFKezMember& member, Container& container);

    // Deletes a member or revives it, without logging.
    static void TogglePresence(ZEFKezMember& member);

    // Removes the containers and their members, which are told when `announce` is true.
    void Close(bool announce);

    History history;
    std::unordered_map<ZEFUnicodeString, Feature*> startUps;  // Members, which are never deleted.
    bool isLeavingSession = false;

private:
    enum class State { Open, Closing, Closed };

    struct Entry {
        std::uint32_t identifier;
        ZEFHandle<ZEFKezMember> member;  // Empty while it is deleted, which keeps its place.
    };

    // The size of the table when there is no such entry.
    std::size_t IndexOf(std::uint32_t identifier) const;

    ZEFHandle<DocId> _id;
    std::uint64_t _opening;  // Random in its upper half.
    ZEFIDocEnvironment_var _environment;
    ZEFHandle<CompoundContainer> _compound;
    std::vector<ZEFHandle<Container>> _containers;
    std::vector<Entry> _members;
    std::vector<std::uint32_t> _roots;
    State _state = State::Open;
};

inline ZEFIDocEnvironment_var FileEnvironment() {
    return ZEFDocEnvManager::GetEnvironment("File");
}

// Loads the document from where it was last seen, if it is there.
void LoadOnDemand(DocId& id);

}  // namespace zef
