// Services on features, each given by any of its faces. Given anything else they do nothing and
// answer nothing.
#pragma once

#include <platform/features/ZEFISpecAttrAccess.h>

#include <cstdint>

class ZEFSpecTransaction;

// An attribute that holds some object, and the feature it belongs to.
struct ZEFSpecPointing {
    ZEFISpecAttrAccess_var access;
    ZEFISpecAttrKey_var key;
};

class PLATFORM_EXPORT ZEFSpecObjServices {
public:
    // The startup from which the feature's type derives; empty for a top type.
    static ZEFISpecObject_var GetSuperType(const ZEFBaseUnknown_var& feature);

    // The name under which ZEFFelSUHandler finds the feature's type again.
    static ZEFUnicodeString GetStartupIdentification(const ZEFBaseUnknown_var& feature);

    // The attributes, in the whole session, that hold a feature, another member or a view, oldest
    // first and its father's last.
    static ZEFListOf<ZEFSpecPointing> InverseAttrLink(const ZEFBaseUnknown_var& object);

    // Moves the update stamp, and puts the features that have this one as an input out of date.
    static void ChronoTop(const ZEFBaseUnknown_var& feature);

    // The same for any member, such as a proxy.
    static void NotifyImpact(const ZEFBaseUnknown_var& member);

    // Whether the feature itself is marked, whatever its inputs are.
    static bool MustBeRebuilt(const ZEFBaseUnknown_var& feature);

    // Whether its document is closing or closed.
    static bool IsUnderRemoveForCloseContext(const ZEFBaseUnknown_var& feature);

    // The transaction that would log a change of the feature now, or null. Do not keep it.
    static ZEFSpecTransaction* GetCurrentTransaction(const ZEFBaseUnknown_var& feature);
};

// Copies a feature and its components at every depth, each through its own Instanciate. References
// among them lead to the copies. An empty name keeps the original's.
PLATFORM_EXPORT ZEFISpecObject_var InstanciateForCopy(const ZEFBaseUnknown_var& feature,
                                                      const ZEFUnicodeString& name,
                                                      const ZEFIContainer_var& container);

// The identifier of a member within its document; 0 for any other object.
PLATFORM_EXPORT std::uint32_t ZEFGetUniqueIdentifier(const ZEFBaseUnknown_var& member);
PLATFORM_EXPORT ZEFISpecObject_var ZEFSpecGetFeatureFromID(const ZEFIContainer_var& container,
                                                           std::uint32_t identifier);

// Marks a container as the clipboard's, in memory only.
PLATFORM_EXPORT void ZEFSpecSetClipSource(const ZEFIContainer_var& container, bool isClipSource);
PLATFORM_EXPORT bool ZEFSpecIsClipSource(const ZEFIContainer_var& container);
