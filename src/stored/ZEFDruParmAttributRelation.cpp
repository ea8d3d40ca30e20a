// The relation of an attribute parameter is a text facet of its attribute: empty for none,
// "DruLink://" and a document link in Base64, or else the name of the relation's feature.
#include "src/stored/SharedServices.h"

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/parameters/ZEFDruNotification.h>
#include <pelmarix/services/ZEFDruParmServices.h>
#include <pelmarix/stored/ZEFDruParmAttribut.h>
#include <platform/documents/ZEFDocument.h>
#include <platform/documents/ZEFIDocLinkManager.h>
#include <platform/features/AttributeServices.h>
#include <platform/knowledge/ZEFIDruRelation.h>
#include <platform/knowledge/ZEFIParmValuator.h>
#include <platform/knowledge/ZEFITxoActivable.h>
#include <platform/text/ZEFKEZBase64Converter.h>

#include <string>
#include <string_view>

namespace {

const ZEFUnicodeString kRelationFacet = "ZEFDruValby";
constexpr std::string_view kLinkPrefix = "DruLink://";

// What a link manager answers for a target in its own document.
constexpr int kSameDocumentIndex = 0;

// A null on either side gives false, so SetRelation with a null relation and checkDocument set
// takes the refused path and clears the facet.
bool AreInSameDocument(const ZEFILinkableObject_var& a, const ZEFILinkableObject_var& b) {
    return a && b && ZEFDruParmServices::GetDocument(a) == ZEFDruParmServices::GetDocument(b);
}

// A relation whose state cannot be read counts as inactive, and so does a null one.
bool IsActive(const ZEFITxoActivable_var& relation) {
    bool active = false;
    return relation && SUCCEEDED(relation->IsActive(active)) && active;
}

}  // namespace

// The relation is cached in _relation and looked up again only when the cache is empty or its
// object has gone. A null result is not remembered, so a parameter without a relation goes back to
// the facet at each call.
ZEFIParmValuator_var ZEFDruParmAttribut::Relation() const {
    if (IsDeleted()) return nullptr;
    if (_relation && _relation->IsNull()) _relation.Reset();
    if (!_relation) {
        _relation = ReadRelation();
        // Reading is not a change, so the link to the relation is made without asking for a
        // rebuild.
        if (_relation) ZEFSpec_AddImpacted(_relation, this, /*markForRebuild=*/false);
    }
    return _relation;
}

ZEFIParmValuator_var ZEFDruParmAttribut::ReadRelation() const {
    const ZEFUnicodeString text = ZEFSpecGetFacetString(GetObj(), GetKey(), kRelationFacet);
    if (text.IsNull()) return nullptr;
    // A stored name only tells that there is a relation: it is not compared with the one that is
    // found.
    if (!text.StartsWith(kLinkPrefix)) return FindWritingRelation();

    const ZEFIDocLinkManager_var links = GetDocument();
    ZEFOctets link;
    // The ten characters of the prefix are stored in clear and must be cut off before decoding. A
    // text that cannot be decoded counts as no relation.
    if (!links || FAILED(ZEFKEZBase64Converter::Base64StringToSequence(
                      text.View().substr(kLinkPrefix.size()), link)))
        return nullptr;
    return links->ResolveLink(link, ZEFBindParameters::GetInSessionBindParameters());
}

// The one active relation of the document that has the parameter among its outputs.
ZEFIParmValuator_var ZEFDruParmAttribut::FindWritingRelation() const {
    ZEFListValZEFBaseUnknown_var writers =
        ZEFSpec_ListPointingObjects(this, ZEFISpecObject::ClassId(), ZEFDRU_SPECATTR_relparamout);
    writers.RemoveIf([this](const ZEFBaseUnknown_var& writer) {
        return !AreInSameDocument(this, writer) || !IsActive(writer);
    });
    // Positions start at 1, so this is the sole writer left. With two active writers nothing tells
    // which one is meant, and the answer is null.
    return writers.Size() == 1 ? writers[1] : nullptr;
}

// Empty for a relation that cannot be stored in that form.
ZEFUnicodeString ZEFDruParmAttribut::EncodeRelation(const ZEFISpecObject_var& relation,
                                                    bool asLink) const {
    if (!relation) return {};
    if (!asLink) return relation->GetName();

    const ZEFIDocLinkManager_var links = GetDocument();
    int index = kSameDocumentIndex;
    ZEFOctets link;
    // Only the link is stored, not the index, and ReadRelation resolves it with the manager of
    // this document. A target that gets another index is therefore refused.
    if (!links || FAILED(links->CreateLink(relation, index, link)) || index != kSameDocumentIndex)
        return {};
    return std::string(kLinkPrefix) + ZEFKEZBase64Converter::SequenceToBase64String(link);
}

// A relation that is refused or cannot be encoded raises no error: text and after both end up
// empty, and the parameter loses the relation it had.
void ZEFDruParmAttribut::SetRelation(const ZEFIParmValuator_var& relation,
                                     ZEFDru::Boolean checkDocument, bool asLink) {
    if (!IsWritable()) return;
    // This must come before the facet is written: with an empty cache, Relation reads the facet
    // and would answer with the new state.
    const ZEFIParmValuator_var before = Relation();
    const bool accepted = !checkDocument || AreInSameDocument(GetObj(), relation);
    const ZEFUnicodeString text = accepted ? EncodeRelation(relation, asLink) : ZEFUnicodeString();
    const ZEFIParmValuator_var after = text.IsNull() ? nullptr : relation;
    const bool changed = before != after;

    if (before) ZEFSpec_RemoveImpacted(before, this);
    if (after && checkDocument) ZEFSpec_AddImpacted(after, this, changed);
    ZEFSpecSetFacetString(GetObj(), GetKey(), kRelationFacet, text);

    RecordRelationChange(nullptr, this, before, after);
    PrivateSetRelation(after, changed);
    if (changed && after)
        ZEFDruSendNotification(this, ZEFDruNotifType::ChangeParmValuator, /*redraw=*/false);
}

// Changes the cache alone. The facet, the links and the undo record are left to the caller.
void ZEFDruParmAttribut::PrivateSetRelation(const ZEFIParmValuator_var& relation, bool notify) {
    if (relation == _relation) return;
    _relation = relation;
    if (notify) SendChangeVisuNotification();
}

// Recorded as a change of relation, so that an undo binds the parameter again and a redo frees it.
void ZEFDruParmAttribut::LibereValuant() {
    // Taken while the facet still holds the old relation, since both the link to remove and the
    // undo record need it.
    const ZEFIParmValuator_var before = Relation();
    if (before) ZEFSpec_RemoveImpacted(before, this);
    _relation.Reset();
    ZEFSpecSetFacetString(GetObj(), GetKey(), kRelationFacet, {});
    RecordRelationChange(nullptr, this, before, nullptr);
}

std::unique_ptr<ZEFListValZEFBaseUnknown_var> ZEFDruParmAttribut::ImpactedRelations(
    int mode) const {
    if (IsDeleted()) return nullptr;
    auto relations = std::make_unique<ZEFListValZEFBaseUnknown_var>();
    const auto collect = [&](int use, const ZEFUnicodeString& attribute) {
        if (mode != ZEFIDruParm::kAnyUse && mode != use) return;
        for (const ZEFBaseUnknown_var& relation :
             ZEFSpec_ListPointingObjects(this, ZEFIDruRelation::ClassId(), attribute))
            if (zef::CanBeImpacted(relation)) relations->Append(relation);
        FindPointingRelations(this, use, *relations);
    };
    collect(ZEFIDruParm::kUsedAsInput, ZEFDRU_SPECATTR_relparamin);
    collect(ZEFIDruParm::kUsedAsOutput, ZEFDRU_SPECATTR_relparamout);
    // Under kAnyUse a relation that has the parameter as input and as output is collected twice,
    // once by each call.
    relations->RemoveDuplicates();
    return relations;
}
