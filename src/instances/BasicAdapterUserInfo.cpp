// ZEFDruBasicAdapter: the comment and the named URLs that a feature carries for its user.

#include <pelmarix/dictionary/ZEFDruVocabulary.h>
#include <pelmarix/instances/ZEFDruBasicAdapter.h>
#include <pelmarix/stored/ZEFDruPrivateServices.h>
#include <platform/documents/LinkServices.h>
#include <platform/features/ZEFISpecAttrAccess.h>
#include <platform/features/ZEFISpecObject.h>
#include <platform/structure/ZEFIDruCalvexObjectFinder.h>

#include <algorithm>

namespace {

void MarkModified(const ZEFISpecObject_var& feature, const char* reason) {
    if (feature) ZEFMarkModified(feature->GetFeatContainer(), feature, reason);
}

// The two parallel lists of a feature. A missing list is empty, and an entry counts only as far as
// both lists reach.
class UrlTable {
public:
    explicit UrlTable(const ZEFBaseUnknown* feature, bool create = false)
        : _access(feature),
          _urls(ZEFDruGetOrAddKey(feature, ZEFDRU_SPECATTR_UserInfoURL, TCKind::List, TCKind::Link,
                                  create)),
          _names(ZEFDruGetOrAddKey(feature, ZEFDRU_SPECATTR_UserInfoNameOfURL, TCKind::List,
                                   TCKind::String, create)) {}

    // For the operations that write.
    static UrlTable Required(const ZEFBaseUnknown* feature, bool create = false) {
        UrlTable table(feature, create);
        ZEF_ASSERT_AS(table._access, "access");
        return table;
    }

    ZEFListValZEFUnicodeString Urls() const {
        ZEFListValZEFUnicodeString urls;
        for (int position = 1; position <= SizeOf(_urls); ++position) urls.Append(Url(position));
        return urls;
    }
    ZEFListValZEFUnicodeString Names() const {
        return _names ? _access->GetStrings(_names) : ZEFListValZEFUnicodeString();
    }
    bool AreParallel() const { return SizeOf(_urls) == SizeOf(_names); }

    // The position of the first entry that matches, or 0.
    int FindUrl(const ZEFUnicodeString& url) const { return IfEntry(Urls().Locate(url)); }
    int FindName(const ZEFUnicodeString& name) const { return IfEntry(Names().Locate(name)); }

    ZEFUnicodeString Url(int position) const {
        return GetFileFromName_B(_access->GetOctets(_urls, position));
    }
    ZEFUnicodeString Name(int position) const { return _access->GetString(_names, position); }

    // Both change the two lists or neither.
    void Set(int position, const ZEFUnicodeString& url, const ZEFUnicodeString& name,
             const char* reason) const {
        if (position < 0 || position > Size() + 1) return;
        if (FAILED(_access->SetOctets(_urls, GetDocumentLinkableName(url, "ZEFLinkNotChecked"),
                                      position)))
            return;
        _access->SetString(_names, name, position);
        MarkModified(_access, reason);
    }
    void Remove(int position, const char* reason) const {
        if (IfEntry(position) == 0) return;
        _access->RemovePosition(_urls, position);
        _access->RemovePosition(_names, position);
        MarkModified(_access, reason);
    }

private:
    int SizeOf(const ZEFISpecAttrKey_var& list) const {
        return list ? _access->GetListSize(list) : 0;
    }
    int Size() const { return std::min(SizeOf(_urls), SizeOf(_names)); }
    int IfEntry(int position) const { return position >= 1 && position <= Size() ? position : 0; }

    ZEFISpecAttrAccess_var _access;
    ZEFISpecAttrKey_var _urls;
    ZEFISpecAttrKey_var _names;
};

}  // namespace

ZEFISpecAttrKey_var ZEFDruBasicAdapter::GetCommentKey(bool create) const {
    return ZEFDruGetOrAddKey(this, ZEFDRU_SPECATTR_UserInfoComment, TCKind::String, TCKind::None,
                             create);
}

ZEFUnicodeString ZEFDruBasicAdapter::GetComment() const {
    const ZEFISpecAttrAccess_var access = this;
    return access ? access->GetString(GetCommentKey(false)) : ZEFUnicodeString();
}

void ZEFDruBasicAdapter::SetComment(const ZEFUnicodeString& comment) {
    const ZEFISpecAttrAccess_var access = this;
    if (access && SUCCEEDED(access->SetString(GetCommentKey(true), comment)))
        MarkModified(this, "ZEFDruInstanceAdapter::SetComment");
}

void ZEFDruBasicAdapter::SetURL(const ZEFUnicodeString& url, const ZEFUnicodeString& name,
                                int position) {
    if (url.IsNull()) return;
    UrlTable::Required(this, true).Set(position, url, name, "ZEFDruInstanceAdapter::SetURL");
}

ZEFUnicodeString ZEFDruBasicAdapter::GetURL(const ZEFUnicodeString& name) const {
    const UrlTable table(this);
    const int position = table.FindName(name);
    return position != 0 ? table.Url(position) : ZEFUnicodeString();
}

ZEFUnicodeString ZEFDruBasicAdapter::GetNameOfURL(const ZEFUnicodeString& url) const {
    const UrlTable table(this);
    const int position = table.FindUrl(url);
    return position != 0 ? table.Name(position) : ZEFUnicodeString();
}

std::unique_ptr<ZEFListValZEFUnicodeString> ZEFDruBasicAdapter::GetURLs() const {
    return std::make_unique<ZEFListValZEFUnicodeString>(UrlTable(this).Urls());
}

std::unique_ptr<ZEFListValZEFUnicodeString> ZEFDruBasicAdapter::GetNameOfURLs() const {
    return std::make_unique<ZEFListValZEFUnicodeString>(UrlTable(this).Names());
}

void ZEFDruBasicAdapter::RemoveURL(int position) {
    const UrlTable table = UrlTable::Required(this);
    if (table.AreParallel()) table.Remove(position, "ZEFDruInstanceAdapter::RemoveURL");
}

void ZEFDruBasicAdapter::RemoveURL(const ZEFUnicodeString& url) {
    const UrlTable table = UrlTable::Required(this);
    table.Remove(table.FindUrl(url), "ZEFDruInstanceAdapter::RemoveURL");
}

void ZEFDruBasicAdapter::RemoveURLByName(const ZEFUnicodeString& name) {
    const UrlTable table = UrlTable::Required(this);
    table.Remove(table.FindName(name), "ZEFDruInstanceAdapter::RemoveURLByName");
}
