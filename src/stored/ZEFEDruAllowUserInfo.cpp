// The comment and the URLs of an attribute parameter, kept as two text facets of its attribute.
// That of the URLs holds each URL and its name in turn, separated by tabs.
#include <platform/component/Registration.h>
#include <platform/features/AttributeServices.h>
#include <platform/features/ZEFSpecNewLitt.h>
#include <platform/knowledge/ZEFIAllowUserInfo.h>
#include <platform/text/ZEFToken.h>

#include <string>

namespace {

const ZEFUnicodeString kCommentFacet = "Comment";
const ZEFUnicodeString kUrlFacet = "Url";
constexpr const char* kSeparator = "\t";

// Two parallel lists.
struct Urls {
    // An entry is one position in both lists, so whatever is added, replaced or removed in one
    // must be in the other.
    ZEFListValZEFUnicodeString urls;
    ZEFListValZEFUnicodeString names;

    // Positions count from 1. Locate gives 0 for a text it does not find, and that fails this test
    // too.
    bool Has(int position) const { return position >= 1 && position <= urls.Size(); }
};

// The caller gets a list of its own, or null in place of an empty one.
std::unique_ptr<ZEFListValZEFUnicodeString> NullIfEmpty(const ZEFListValZEFUnicodeString& texts) {
    return texts.IsEmpty() ? nullptr : std::make_unique<ZEFListValZEFUnicodeString>(texts);
}

class ZEFEDruAllowUserInfo final : public ZEFIAllowUserInfo {
    ZEF_DECLARE_CLASS(ZEFEDruAllowUserInfo)

public:
    ZEFUnicodeString GetComment() const override { return Read(kCommentFacet); }
    void SetComment(const ZEFUnicodeString& comment) override { Write(kCommentFacet, comment); }

    std::unique_ptr<ZEFListValZEFUnicodeString> GetURLs() const override {
        return NullIfEmpty(ReadUrls().urls);
    }
    std::unique_ptr<ZEFListValZEFUnicodeString> GetNameOfURLs() const override {
        return NullIfEmpty(ReadUrls().names);
    }

    // An empty result means either that the URL is unknown or that it has no name.
    ZEFUnicodeString GetNameOfURL(const ZEFUnicodeString& url) const override {
        const Urls entries = ReadUrls();
        const int position = entries.urls.Locate(url);
        return position != 0 ? entries.names[position] : ZEFUnicodeString();
    }

    ZEFUnicodeString GetURL(const ZEFUnicodeString& name) const override {
        const Urls entries = ReadUrls();
        const int position = entries.names.Locate(name);
        return position != 0 ? entries.urls[position] : ZEFUnicodeString();
    }

    // A position inside the list replaces that entry, and any other appends a new one. With two
    // entries, position 2 overwrites the second, while 0 or 3 adds a third.
    void SetURL(const ZEFUnicodeString& url, const ZEFUnicodeString& name, int position) override {
        Urls entries = ReadUrls();
        if (entries.Has(position)) {
            entries.urls[position] = url;
            entries.names[position] = name;
        } else {
            entries.urls.Append(url);
            entries.names.Append(name);
        }
        WriteUrls(entries);
    }

    void RemoveURL(int position) override {
        Urls entries = ReadUrls();
        if (!entries.Has(position)) return;
        entries.urls.RemovePosition(position);
        entries.names.RemovePosition(position);
        WriteUrls(entries);
    }

    // A URL that is not found gives position 0, which the overload by position ignores.
    void RemoveURL(const ZEFUnicodeString& url) override { RemoveURL(ReadUrls().urls.Locate(url)); }
    void RemoveURLByName(const ZEFUnicodeString& name) override {
        RemoveURL(ReadUrls().names.Locate(name));
    }

private:
    // The cast can be dereferenced at once because the extension is registered on ZEFSpecNewLitt.
    const ZEFSpecNewLitt& View() const { return *ZEFSysDynamicCast<ZEFSpecNewLitt>(this); }

    ZEFUnicodeString Read(const ZEFUnicodeString& facet) const {
        return ZEFSpecGetFacetString(View().GetObj(), View().GetFelKey(), facet);
    }

    void Write(const ZEFUnicodeString& facet, const ZEFUnicodeString& text) {
        // The setters return nothing, so a caller is not told when IsNull() makes the write a
        // no-op.
        if (!IsNull()) ZEFSpecSetFacetString(View().GetObj(), View().GetFelKey(), facet, text);
    }

    // A name may be empty. A URL never is, so an empty one is the end.
    Urls ReadUrls() const {
        // Nothing is cached: each call parses the facet again, and a change reads, edits and
        // rewrites the whole text.
        Urls entries;
        ZEFToken tokens(Read(kUrlFacet));
        for (ZEFUnicodeString url; !(url = tokens.GetNextToken(kSeparator)).IsNull();) {
            entries.urls.Append(url);
            entries.names.Append(tokens.GetNextToken(kSeparator));
        }
        return entries;
    }

    // Leaves out the entries that could not be read back.
    void WriteUrls(const Urls& entries) {
        std::string text;
        // The entries (u1, n1) and (u2, no name) become u1, tab, n1, tab, u2, tab.
        for (int position = 1; position <= entries.urls.Size(); ++position) {
            const ZEFUnicodeString& url = entries.urls[position];
            const ZEFUnicodeString& name = entries.names[position];
            // A tab inside a URL or a name would be read as a border and shift all the pairs after
            // it.
            if (url.IsNull() || url.Contains(kSeparator) || name.Contains(kSeparator)) continue;
            text.append(url.View()).append(kSeparator).append(name.View());
            // If the last entry is left out, the text ends with the tab of the one before. Reading
            // then meets an empty URL there and stops.
            if (position != entries.urls.Size()) text.append(kSeparator);
        }
        Write(kUrlFacet, text);
    }
};

}  // namespace

ZEF_REGISTER(CodeExtension<ZEFEDruAllowUserInfo, ZEFIAllowUserInfo>("ZEFSpecNewLitt"));
