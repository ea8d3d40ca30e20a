// Reads the units and magnitudes catalogues. They are lists of objects with indented attributes:
//
//     MILLIMETER:
//         symbol = mm
//         formula = 0.001
//
// There are no comments. After an error, every operation answers E_FAIL.
#pragma once

#include <pelmarix/Export.h>
#include <platform/resources/ZEFVutTextFileReader.h>
#include <platform/text/ZEFUnicodeString.h>

#include <string>

class PELMARIX_EXPORT ZEFDruDicReader : public ZEFVutTextFileReader {
public:
    // The name is not copied. A file that cannot be opened is an error.
    explicit ZEFDruDicReader(const char* fileName);

    // S_FALSE at the end of the file.
    HRESULT NextObject(ZEFUnicodeString& name);

    // S_FALSE after the last attribute of the object.
    HRESULT NextAttribute(ZEFUnicodeString& key, ZEFUnicodeString& value);

    // S_OK, S_FALSE once the file is read to its end, or E_FAIL.
    HRESULT Status() const { return _status; }

    // Fails the reading at the current line, and tells why in the development stage.
    HRESULT Error(const char* message, const char* detail = nullptr);

private:
    HRESULT GetLine();

    const char* _fileName;
    int _lineNumber = 0;
    bool _pushedBack = false;
    std::string _line;
    HRESULT _status = S_OK;
};
