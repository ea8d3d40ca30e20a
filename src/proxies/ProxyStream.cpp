// The stream of ZEFProxyBaseParm:
//
//     byte        version
//     char array  the stream of ZEFSpecProxy
//     3 texts     name, path name, attribute name
//     byte        the state bits
//     byte        user access in bits 0 to 2; bit 3 when users are counted

#include "src/proxies/StreamFormat.h"

#include <pelmarix/proxies/ZEFProxyBaseParm.h>
#include <platform/structure/VersionManagement.h>

#include <string>

namespace {

constexpr int kCountsUsersBit = 0x08;

// The first release that reads each version, latest first.
constexpr struct {
    const char* release;
    zef::ProxyStreamVersion version;
} kFirstReaders[] = {
    {"MORVAQ2R19", zef::kCountedValue},
    {"MORVAQ2R17", zef::kCountedNames},
    {"MORVAQ2R15", zef::kUserCounting},
    {"MORVAQ2R11", zef::kPlainNumbers},
};

// The version of the stream that UnStream last accepted, one for all proxies. A subclass has to
// fetch it through GetReadVersion right after its base part is read, before another proxy's stream
// replaces it.
int readVersion = 0;

// Without a NUL, find gives npos and substr keeps all the bytes.
std::string_view UpToFirstNul(std::string_view bytes) {
    return bytes.substr(0, bytes.find('\0'));
}

}  // namespace

// For a text of ab, NUL, cd, the narrow form writes ab and a NUL, the counted form all five bytes
// and a NUL.
void zef::WriteText(ZEFStreamArea& area, const ZEFUnicodeString& text, TextForm form) {
    const std::string_view bytes =
        form == TextForm::Narrow ? UpToFirstNul(text.View()) : text.View();
    area.WriteCharArray(std::string(bytes) + '\0');
}

ZEFUnicodeString zef::DecodeText(std::string_view charArray, TextForm form) {
    if (charArray.empty()) return {};
    return form == TextForm::Narrow ? UpToFirstNul(charArray)
                                    : charArray.substr(0, charArray.size() - 1);
}

// The first entry that the targeted release reaches wins, so the table must stay latest first. A
// target of MORVAQ2R15 fails the first two entries and gets kUserCounting; one before MORVAQ2R11
// passes none and gets kSwappedNumbers.
int ZEFProxyBaseParm::GetStreamVersion() {
    if (!VersionManagement::IsZefback()) return zef::kCurrentStreamVersion;
    const ZEFUnicodeString targeted = VersionManagement::GetTargetedVersion();
    for (const auto& [release, version] : kFirstReaders)
        if (VersionManagement::Compare(targeted, release) >= 0) return version;
    return zef::kSwappedNumbers;
}

int ZEFProxyBaseParm::GetReadVersion() {
    return readVersion;
}

HRESULT ZEFProxyBaseParm::Stream(ZEFStreamArea& area) {
    ZEFStreamArea base;
    if (FAILED(ZEFSpecProxy::Stream(base))) return E_FAIL;

    const int version = GetStreamVersion();
    // Cleared only once the base has streamed, so a failure there leaves the caller's area as it
    // was.
    area = {};
    area.WriteByte(static_cast<std::uint8_t>(version));
    area.WriteCharArray(base.View());
    for (const ZEFUnicodeString* text : {&_name, &_pathname, &_attribute})
        zef::WriteText(area, *text, zef::TextFormOf(version, zef::kCountedNames));
    area.WriteByte(_state);
    // The access must fit in the three low bits, or it would run into the counting bit. Access 2
    // with users counted gives 0x0A.
    area.WriteByte(static_cast<std::uint8_t>(_userAccess) | (_countsUsers ? kCountsUsersBit : 0));
    return S_OK;
}

HRESULT ZEFProxyBaseParm::UnStream(const ZEFStreamArea* area) {
    if (!area) return E_INVALIDARG;
    ZEFStreamReader reader(*area);
    const int version = reader.ReadByte();
    if (version > zef::kCurrentStreamVersion) return E_FAIL;
    readVersion = version;

    const ZEFStreamArea base(reader.ReadCharArray());
    ZEF_RETURN_IF_FAILED(ZEFSpecProxy::UnStream(&base));
    for (ZEFUnicodeString* text : {&_name, &_pathname, &_attribute})
        *text =
            zef::DecodeText(reader.ReadCharArray(), zef::TextFormOf(version, zef::kCountedNames));
    _state = reader.ReadByte();
    const int access = reader.ReadByte();
    // One check serves all the reads above; the access byte is taken over only past it.
    if (reader.Failed()) return E_FAIL;

    _userAccess = UserAccessMode(access & zef::kUserAccessMask);
    _countsUsers = version >= zef::kUserCounting && (access & kCountsUsersBit) != 0;
    // Versions before kUserCounting say nothing about counting, so the pointing count is left
    // alone for them.
    if (version >= zef::kUserCounting && !_countsUsers) SetPointingCount(kNotCounted);
    return S_OK;
}
