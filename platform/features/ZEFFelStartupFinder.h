// Opens feature catalogues: text files named *.feat along `ZEFFeatureCatalogPath`, in the format
// that Literals.feat describes. They need no session, and ZEFSession::End closes them.
#pragma once

#include <platform/documents/ZEFIContainer.h>

class PLATFORM_EXPORT ZEFFelStartupFinder {
public:
    // The catalogue's one container. Empty when it is not open and `load` is false, when there is
    // no such file, or when the file has an error, which is logged with its line.
    static ZEFIContainer_var LocateRootContainer(const ZEFUnicodeString& catalog, bool load = true);

    // Removes the container, as the end of the session would. The next request reads it again.
    static void CloseCatalog(const ZEFUnicodeString& catalog);
};
