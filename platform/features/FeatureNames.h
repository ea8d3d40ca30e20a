// The names of features and their translations.
#pragma once

#include <platform/component/ZEFHandle.h>
#include <platform/text/ZEFUnicodeString.h>

// The display name and the alias follow. E_INVALIDARG for a startup and for what is no feature.
PLATFORM_EXPORT HRESULT ZEFFelSetName(const ZEFBaseUnknown_var& feature,
                                      const ZEFUnicodeString& name);

// Has the feature displayed under a message of a catalogue. Without a catalogue it is named after
// the key and its identifier instead, as in "LENGTH.12".
PLATFORM_EXPORT HRESULT ZEFFelSetNLSNamingInfos(const ZEFBaseUnknown_var& feature,
                                                const ZEFUnicodeString& catalog,
                                                const ZEFUnicodeString& key);

// A catalogue's name and a key in one text. E_INVALIDARG when either is empty or the catalogue's
// name holds a slash.
PLATFORM_EXPORT HRESULT ZEFFelEncodeNlsKey(const ZEFUnicodeString& catalog,
                                           const ZEFUnicodeString& key, ZEFUnicodeString& encoded);

// E_FAIL, leaving both results alone, for any other text.
PLATFORM_EXPORT HRESULT ZEFFelDecodeNlsKey(const ZEFUnicodeString& encoded,
                                           ZEFUnicodeString& catalog, ZEFUnicodeString& key);

// The message catalogue that translates the name and the attributes of the feature's type; empty
// when it has none.
PLATFORM_EXPORT ZEFUnicodeString ZEFSpecResourceFile(const ZEFBaseUnknown_var& feature);
