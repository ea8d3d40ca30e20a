// A named set of settings, which lives in memory for as long as the process.
#pragma once

#include <platform/collections/ZEFVutAny.h>

#include <string_view>
#include <unordered_map>

class PLATFORM_EXPORT ZEFSettingRepository {
public:
    // The repository of that name, empty at first; null while it is absent.
    static ZEFSettingRepository* GetRepository(std::string_view name);

    // Lets a repository be absent, as in an installation without settings. It keeps its content.
    static void SetPresent(std::string_view name, bool present);

    // False, with `value` unchanged, when there is no such setting of that kind.
    bool ReadSetting(const ZEFUnicodeString& key, int& value) const;
    bool ReadSetting(const ZEFUnicodeString& key, ZEFUnicodeString& value) const;

    void WriteSetting(const ZEFUnicodeString& key, int value);
    void WriteSetting(const ZEFUnicodeString& key, const ZEFUnicodeString& value);

private:
    const ZEFVutAny* Find(const ZEFUnicodeString& key, ZEFVutAny::Kind kind) const;

    std::unordered_map<ZEFUnicodeString, ZEFVutAny> _settings;
    bool _present = true;
};
