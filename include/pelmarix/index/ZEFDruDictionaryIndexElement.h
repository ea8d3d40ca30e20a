// What the dictionary index knows about one type or signature: where it is defined, who can make it
// available, and a description. Once removed from its index, an element ignores changes.
#pragma once

#include <pelmarix/index/ZEFDruDictionaryIndex.h>
#include <pelmarix/index/ZEFIDruDictionaryIndexElementAccessor.h>

#include <memory>

class PELMARIX_EXPORT ZEFDruDictionaryIndexElement : public ZEFVutSharable {
    ZEF_DECLARE_CLASS(ZEFDruDictionaryIndexElement)

public:
    explicit ZEFDruDictionaryIndexElement(const ZEFDruDictionaryIndex::keyIndexElement& key);

    const ZEFDruDictionaryIndex::keyIndexElement& getKey() const { return _key; }
    int sortCompare(const ZEFDruDictionaryIndexElement& other) const {
        return _key.sortCompare(other._key);
    }

    // The version of the file that it came from.
    int getVersion() const { return _version; }
    void setVersion(int version) { _version = version; }

    // Whether it has been removed.
    bool IsNull() const override { return _removed; }
    void Remove();

    // The packages that define the object. Adding one ends the life of the list handed out before.
    const ZEFListValZEFString& getRepositories() const { return *_repositories; }
    ZEFDruDictionaryIndexElement& addRepository(const ZEFString& package);

    // The libraries that define it although another one implements its package.
    const ZEFListValZEFString& getPhysicalRepositories() const { return *_physicalRepositories; }
    ZEFDruDictionaryIndexElement& addPhysicalRepository(const ZEFString& library);

    // The description. What getBlob answers is overwritten by the next getBlob of any element.
    const ZEFOctets& getBlob() const;
    ZEFDruDictionaryIndexElement& setBlob(const ZEFOctets& blob);

    // The element keeps the accessor's name, and builds the accessor on first need. It is empty
    // when no library offers one of that name. The caller of getAccessor releases it.
    ZEFIDruDictionaryIndexElementAccessor_var GetAccessorSR() const;
    ZEFIDruDictionaryIndexElementAccessor* getAccessor() const;
    ZEFDruDictionaryIndexElement& setAccessor(
        const ZEFIDruDictionaryIndexElementAccessor* accessor);
    ZEFDruDictionaryIndexElement& setAccessorName(const ZEFString& name);

    // The name that a file keeps: that of the accessor when one can be had, else the name given,
    // whose library may be absent from this process only.
    ZEFString getAccessorName() const;

    // A type extension is kept by name only: the object is ignored, and none is ever answered.
    const char* getTypeExtensionAsString() const { return _typeExtension->c_str(); }
    ZEFDruDictionaryIndexElement& setTypeExtensionFromStream(const ZEFString& name);
    ZEFBaseUnknown_var getTypeExtension() const { return nullptr; }
    ZEFDruDictionaryIndexElement& setTypeExtension(const ZEFBaseUnknown_var&) { return *this; }

    // Has the visitor visit it, unless it is removed or the visitor wants what is installed and it
    // is not.
    void accept(ZEFDruDictionaryIndexVisitor& visitor);

    // Its line in an index file.
    ZEFString toString() const;

    // Reads a line of a file into an index. 0 when the rest of the file is not to be read.
    static int fromString(const ZEFString& line, int version, ZEFDruDictionaryIndex& index);

private:
    enum class InstallState { Installed = 0, NotInstalled = 1, NotChecked = 2 };

    // Equal lists and texts are one object, which all elements share.
    using SharedList = std::shared_ptr<const ZEFListValZEFString>;
    using SharedText = std::shared_ptr<const ZEFString>;

    bool IsInstalled();

    ZEFDruDictionaryIndex::keyIndexElement _key;
    bool _removed = false;
    int _version;
    InstallState _installState = InstallState::NotChecked;
    SharedList _repositories;
    SharedList _physicalRepositories;
    SharedText _blobHead;  // Up to the first line feed: descriptions all begin alike.
    SharedText _blobTail;  // Null when there is no line feed.
    mutable ZEFIDruDictionaryIndexElementAccessor_var _accessor;
    SharedText _accessorName;
    SharedText _typeExtension;
};
