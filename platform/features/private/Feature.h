// The component behind every feature. Its interfaces are extensions that come here, so a feature
// pays only for those it is asked for.
//
// Features designate each other by link and never by handle, but for an instance its startup: no
// cycle of references can keep one alive, and freeing one never frees a chain.
#pragma once

#include "platform/documents/private/Document.h"
#include "platform/features/private/Attribute.h"

#include <platform/features/StartUps.h>
#include <platform/features/ZEFSpecNewLitt.h>

namespace zef {

class Feature : public ZEFKezMember {
    ZEF_DECLARE_CLASS_AS(Feature, "ZEFSpecObject")

public:
    ZEF_POOLED

    // These bound every walk along startups and along components, whatever a file holds.
    static constexpr int kMaxTypeDepth = 64;
    static constexpr int kMaxComponentDepth = 200;

    // Behind any face; null for anything else.
    static Feature* Of(const ZEFBaseUnknown* object) { return ZEFSysDynamicCast<Feature>(object); }
    static Feature* Of(const ZEFBaseUnknown_var& object) { return Of(object.Get()); }

    // The feature that an extension extends. Throws as an empty handle does when there is none.
    static Feature& Behind(const ZEFBaseUnknown& face);

    // As ZEFSpecCreateStartUp, but for the check against the names of classes. The super type is
    // given apart, so that reading a catalogue makes no extension.
    static Feature* CreateStartUp(Container& container, const Feature* superType,
                                  const ZEFStartUpDeclaration& declaration);

    Feature(ZEFHandle<Feature> parent, ZEFUnicodeString name, bool isStartUp);

    HRESULT ChangeComponentState(ZEFComponentState from, ZEFComponentState to,
                                 const void* context) override;
    void remove(int mode) override;

    // Types and names.
    bool IsStartUp() const { return _isStartUp; }
    Feature* Parent() const { return _parent.Get(); }  // Its startup, or a startup's super type.
    const Feature& Type() const { return _isStartUp ? *this : *_parent; }
    ZEFUnicodeString ResourceFile() const;
    const ZEFUnicodeString& Name() const { return _name; }
    void SetName(ZEFUnicodeString name);
    ZEFUnicodeString NumberedName(const ZEFUnicodeString& base) const;
    ZEFHandle<Feature> Instanciate(const ZEFUnicodeString& name,
                                   const ZEFIContainer_var& container) const;

    // The literal.
    TCKind LiteralKind() const { return _literalKind; }
    void SetLiteralKind(TCKind kind) { _literalKind = kind; }  // Before it has instances.
    const Value& Literal() const { return _literal; }
    void SetLiteral(Value value) { Assign(&Feature::_literal, std::move(value)); }
    int Rights() const { return _rights; }
    void SetRights(int rights) { Assign(&Feature::_rights, rights); }
    bool IsReadOnly() const { return _readOnly; }
    void SetReadOnly(bool readOnly) { Assign(&Feature::_readOnly, readOnly); }

    // An empty value is no property.
    Value Property(const ZEFUnicodeString& name) const;
    void SetProperty(const ZEFUnicodeString& name, Value value);

    const ZEFListValZEFBaseUnknown_var& Extensions() const { return Rare().extensions; }
    void AddExtension(const ZEFBaseUnknown_var& extension);

    // Attributes. A slot found is valid until the next change of the feature or its startups, and
    // its key is the one to give to the operations that change something.
    const Slot* FindSlot(const AttributeKey* key) const;
    const Slot* FindSlot(const ZEFISpecAttrKey_var& key) const {
        return FindSlot(AttributeKey::Of(key));
    }
    const AttributeKey* FindKey(const ZEFUnicodeString& name) const;
    std::vector<const AttributeKey*> ListKeys() const;
    const std::vector<Slot>& OwnSlots() const { return _slots; }
    const AttributeKey* AddAttribute(const ZEFAttributeDeclaration& declaration);
    HRESULT RemoveAttribute(const AttributeKey* key);
    void SetMode(const AttributeKey& key, ZEFInOutMode mode);
    void Annotate(const AttributeKey& key, Annotations annotations);

    // Replaces all the values; with none at all, the attribute has no value.
    void SetValues(const AttributeKey& key, std::optional<Values> values);

    // Replaces none or one element of a list by none or one.
    void Splice(const AttributeKey& key, std::size_t index, std::size_t count, Values values);

    // Null for a list, an attribute that holds objects and a key that is not this feature's.
    ZEFSpecNewLitt* View(const AttributeKey* key);
    ZEFSpecNewLitt* ViewIfMade(const AttributeKey& key) const;

    // Components.
    Feature* Father() const;
    const AttributeKey* KeyInFather() const { return _keyInFather.Get(); }
    std::vector<ZEFHandle<Feature>> Components() const;
    bool MayOwn(const Feature& component) const;
    void LeaveFather();

    // Updating, in Update.cpp.
    bool IsMarkedUpToDate() const { return _upToDate; }
    void SetUpToDate(bool upToDate);
    void MarkForRebuild();
    bool IsUpToDate(const ZEFBaseUnknown_var& context);
    int Update(const ZEFBaseUnknown_var& context);

    // `purpose` tells apart the holds on the same input: it is a view's attribute, or empty.
    void AddInObject(const ZEFKezLink& input, const ZEFUnicodeString& purpose);
    void RemoveInObject(const ZEFKezLink& input, const ZEFUnicodeString& purpose);

    // Puts out of date the features that have the member as an input, or only those that hold one
    // attribute of it.
    static void InvalidateDependents(const ZEFKezMember& member,
                                     const ZEFUnicodeString* attribute = nullptr);

private:
    friend class FeatureReader;
    friend class FeatureWriter;
    class Walk;

    struct InObject {
        ZEFKezLink input;
        ZEFUnicodeString purpose;

        bool operator==(const InObject&) const = default;
    };

    struct NamedValue {
        ZEFUnicodeString name;
        Value value;
    };

    // What most features do without.
    struct RareParts {
        std::vector<ZEFHandle<ZEFSpecNewLitt>> views;
        std::vector<InObject> inObjects;
        ZEFListValZEFBaseUnknown_var extensions;
        std::optional<ZEFUnicodeString> resourceFile;  // Unless it is that of the super type.
    };

    // The other side of a change of an attribute's values.
    struct ValuesEdit {
        static constexpr std::size_t kAll = SIZE_MAX;

        ZEFHandle<AttributeKey> key;
        std::size_t index;
        std::size_t count;
        Values values;
        bool hasValue;
        ZEFKezLink expected = {};  // The element to take out, when that is an object.
    };

    // Mode 3, and not set.
    static constexpr int kFirstRights = 13;

    // Not yet in a container. Empty when the declaration does not fit the document.
    static ZEFHandle<Feature> MakeStartUp(const Document& document, const Feature* superType,
                                          const ZEFStartUpDeclaration& declaration);
    static ZEFHandle<Feature> MakeInstance(const Feature& type, ZEFUnicodeString name);

    // This startup as the features of that container may have it; null when it cannot be had.
    const Feature* StartUpFor(Container& container) const;

    void OnPresence(bool present) override;
    bool IsPresent() const { return !IsNull() && GetDocument(); }

    // Where the property is, or belongs.
    std::vector<NamedValue>::const_iterator PlaceOfProperty(const ZEFUnicodeString& name) const;

    const RareParts& Rare() const;
    RareParts& MakeRare();

    template <class Swap>
    void Edit(Swap swap) {
        Document::Change(*this, std::move(swap));
        Document::Touch(*this);
    }
    template <class Field>
    void Assign(Field Feature::*field, Field value) {
        Edit([this, field, value = std::move(value)]() mutable { std::swap(this->*field, value); });
    }

    Slot MakeSlot(const ZEFAttributeDeclaration& declaration) const;
    void CopySlot(const Feature& source, const Slot& slot);

    // Copied from the startup on first need; null when the attribute has been removed.
    Slot* OwnSlot(const AttributeKey& key);
    template <class Field>
    void AssignInSlot(const AttributeKey& key, Field Slot::*field, Field value);
    void EditValues(ValuesEdit edit);
    void SwapValues(ValuesEdit& edit);
    void SwapDeclaration(const AttributeKey& key, std::size_t& index, std::optional<Slot>& absent);

    // Keep fathers and the index of pointing objects in step with the values. Attach drops the
    // components that cannot be had.
    void Attach(const AttributeKey& key, Values& values);
    void Detach(const AttributeKey& key, std::span<const Value> values);
    Feature* ComponentAt(const Value& value) const;
    std::optional<ValuesEdit> DepartureFromFather() const;
    int Depth() const;
    int Height() const;

    std::vector<ZEFHandle<Feature>> Inputs() const;
    int Build();

    TCKind _literalKind;
    bool _isStartUp;
    bool _readOnly = false;
    bool _upToDate;
    bool _inWalk = false;   // A running Update or IsUpToDate answers for its inputs.
    bool _settled = false;  // That Update is done with it.
    bool _building = false;
    int _rights = kFirstRights;
    std::uint32_t _father = 0;
    ZEFHandle<AttributeKey> _keyInFather;
    ZEFHandle<Feature> _parent;
    ZEFUnicodeString _name;
    Value _literal;
    std::vector<NamedValue> _properties;  // Sorted by name. A parameter has one: its type.
    std::vector<Slot> _slots;
    std::unique_ptr<RareParts> _rare;
};

// See ZEFISpecObject::GetDisplayName.
ZEFUnicodeString DisplayName(const Feature& feature);

}  // namespace zef
