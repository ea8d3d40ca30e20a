// Startups: the features that stand for feature types, in catalogues and in documents.
#pragma once

#include <platform/features/ZEFISpecObject.h>

struct ZEFStartUpDeclaration {
    ZEFUnicodeString name;
    ZEFISpecObject_var superType = nullptr;
    TCKind literalKind = TCKind::None;   // None takes that of the super type.
    ZEFUnicodeString resourceFile = {};  // See ZEFSpecResourceFile.
};

// Defines a type in a document, for good: it is saved, but neither undone nor deleted. Give it its
// attributes with AddAttribute. A document that uses another document's type gets a copy of it,
// which takes the same keys. Empty when the name is empty, that of a class or that of another
// startup of the document, or when the super type is no startup.
PLATFORM_EXPORT ZEFISpecObject_var ZEFSpecCreateStartUp(const ZEFIContainer_var& container,
                                                        const ZEFStartUpDeclaration& declaration);

// S_OK for a startup, S_FALSE for another feature, E_INVALIDARG for anything else.
PLATFORM_EXPORT HRESULT ZEFSpecIsAStartUp(const ZEFBaseUnknown_var& feature);

// The startups of the open catalogues and documents that derive directly from this one.
PLATFORM_EXPORT ZEFListValZEFISpecObject_var ZEFSpecListSubTypes(const ZEFBaseUnknown_var& startUp);

// The startup of that name that is a kind of "Literal", looked for as ZEFFelSUHandler does without
// a catalogue's name. "Literals.feat" is opened for it only when `load` is true.
PLATFORM_EXPORT ZEFISpecObject_var
ZEFFelInternalLocateStartupForLiteral(const ZEFUnicodeString& name, bool load);
