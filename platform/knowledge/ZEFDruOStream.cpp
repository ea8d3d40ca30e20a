#include <platform/knowledge/ZEFDruOStream.h>

#include <cstdio>

ZEFDruOStream ZEFDruOStream::out;

ZEFDruOStream& ZEFDruOStream::operator<<(const ZEFUnicodeString& text) {
    std::fputs(text.CastToCharPtr(), stdout);
    return *this;
}

ZEFDruOStream& myendl(ZEFDruOStream& stream) {
    stream << "\n";
    std::fflush(stdout);
    return stream;
}
