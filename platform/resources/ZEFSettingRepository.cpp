/*
 * Keeps named repositories in one map for the whole process, each with typed settings and a flag
 * for its presence. GetRepository and SetPresent both go through Named, which creates a repository
 * at its first mention. Reading goes through Find, which checks the kind as well as the key.
 */
#include <platform/resources/ZEFSettingRepository.h>

#include <map>
#include <string>

namespace {

ZEFSettingRepository& Named(std::string_view name) {
    // Map nodes do not move, so pointers from GetRepository stay valid as others are added.
    static auto* const repositories = new std::map<std::string, ZEFSettingRepository>;
    return (*repositories)[std::string(name)];
}

}  // namespace

ZEFSettingRepository* ZEFSettingRepository::GetRepository(std::string_view name) {
    ZEFSettingRepository& repository = Named(name);
    return repository._present ? &repository : nullptr;
}

void ZEFSettingRepository::SetPresent(std::string_view name, bool present) {
    // Works before the first use too. Pointers handed out earlier still reach the settings.
    Named(name)._present = present;
}

bool ZEFSettingRepository::ReadSetting(const ZEFUnicodeString& key, int& value) const {
    const ZEFVutAny* setting = Find(key, ZEFVutAny::Kind::Integer);
    if (setting) value = setting->GetInteger();
    return setting != nullptr;
}

bool ZEFSettingRepository::ReadSetting(const ZEFUnicodeString& key, ZEFUnicodeString& value) const {
    const ZEFVutAny* setting = Find(key, ZEFVutAny::Kind::String);
    if (setting) value = setting->GetString();
    return setting != nullptr;
}

void ZEFSettingRepository::WriteSetting(const ZEFUnicodeString& key, int value) {
    // Replaces a setting of either kind: after a text is written under the same key, reading an
    // integer fails.
    _settings[key] = ZEFVutAny(value);
}

void ZEFSettingRepository::WriteSetting(const ZEFUnicodeString& key,
                                        const ZEFUnicodeString& value) {
    _settings[key] = ZEFVutAny(value);
}

const ZEFVutAny* ZEFSettingRepository::Find(const ZEFUnicodeString& key,
                                            ZEFVutAny::Kind kind) const {
    const auto found = _settings.find(key);
    return found != _settings.end() && found->second.GetKind() == kind ? &found->second : nullptr;
}
