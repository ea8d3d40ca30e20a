// An object to which the user can attach a comment and named URLs. Positions count from 1.
#pragma once

#include <platform/collections/Lists.h>
#include <platform/component/ZEFHandle.h>

#include <memory>

ZEF_DECLARE_HANDLE(ZEFIAllowUserInfo);

class ZEFIAllowUserInfo : public ZEFBaseUnknown {
    ZEF_DECLARE_INTERFACE(ZEFIAllowUserInfo, ZEFBaseUnknown)

public:
    virtual ZEFUnicodeString GetComment() const = 0;
    virtual void SetComment(const ZEFUnicodeString& comment) = 0;

    // Two parallel lists. They may be null when there is no entry.
    virtual std::unique_ptr<ZEFListValZEFUnicodeString> GetURLs() const = 0;
    virtual std::unique_ptr<ZEFListValZEFUnicodeString> GetNameOfURLs() const = 0;

    // From the first entry that matches; empty when none does.
    virtual ZEFUnicodeString GetNameOfURL(const ZEFUnicodeString& url) const = 0;
    virtual ZEFUnicodeString GetURL(const ZEFUnicodeString& name) const = 0;

    // Replaces the entry at a position; 0 appends.
    virtual void SetURL(const ZEFUnicodeString& url, const ZEFUnicodeString& name,
                        int position) = 0;

    virtual void RemoveURL(int position) = 0;
    virtual void RemoveURL(const ZEFUnicodeString& url) = 0;
    virtual void RemoveURLByName(const ZEFUnicodeString& name) = 0;
};

template <class Impl>
struct ZEFAdapter<ZEFIAllowUserInfo, Impl> final : ZEFIAllowUserInfo {
    ZEF_DECLARE_ADAPTER(Impl)
    ZEFUnicodeString GetComment() const override { return _impl.GetComment(); }
    void SetComment(const ZEFUnicodeString& comment) override { _impl.SetComment(comment); }
    std::unique_ptr<ZEFListValZEFUnicodeString> GetURLs() const override { return _impl.GetURLs(); }
    std::unique_ptr<ZEFListValZEFUnicodeString> GetNameOfURLs() const override {
        return _impl.GetNameOfURLs();
    }
    ZEFUnicodeString GetNameOfURL(const ZEFUnicodeString& url) const override {
        return _impl.GetNameOfURL(url);
    }
    ZEFUnicodeString GetURL(const ZEFUnicodeString& name) const override {
        return _impl.GetURL(name);
    }
    void SetURL(const ZEFUnicodeString& url, const ZEFUnicodeString& name, int position) override {
        _impl.SetURL(url, name, position);
    }
    void RemoveURL(int position) override { _impl.RemoveURL(position); }
    void RemoveURL(const ZEFUnicodeString& url) override { _impl.RemoveURL(url); }
    void RemoveURLByName(const ZEFUnicodeString& name) override { _impl.RemoveURLByName(name); }
};
