#include "src/units/Texts.h"

#include <pelmarix/units/ZEFDruDicReader.h>
#include <platform/diagnostics/Assert.h>
#include <platform/diagnostics/ZEFErrorLog.h>
#include <platform/text/Pieces.h>

namespace {

constexpr std::size_t kMaxWordLength = 127;

bool IsIndented(std::string_view line) {
    return line.starts_with(' ') || line.starts_with('\t');
}

}  // namespace

ZEFDruDicReader::ZEFDruDicReader(const char* fileName) : _fileName(fileName) {
    ZEF_ASSERT_AS(_fileName, "m_filename");
    if (FAILED(Open(_fileName))) Error("can not open file");
}

HRESULT ZEFDruDicReader::NextObject(ZEFUnicodeString& name) {
    do {
        if (const HRESULT result = GetLine(); result != S_OK) return result;
    } while (ZEFTrim(_line).empty());
    if (IsIndented(_line)) return Error("expecting ObjectName:");

    std::string_view word = ZEFTrim(_line, zef::kWhiteSpace);
    word = word.substr(0, std::min(word.find_first_of(zef::kWhiteSpace), kMaxWordLength));
    if (word.empty()) return Error("unknown error");
    if (word == ":") return Error("expecting ObjectName:");
    if (!word.ends_with(':')) return Error("expecting \":\"");
    name = word.substr(0, word.size() - 1);
    return S_OK;
}

HRESULT ZEFDruDicReader::NextAttribute(ZEFUnicodeString& key, ZEFUnicodeString& value) {
    if (const HRESULT result = GetLine(); result != S_OK) return result;
    const std::string_view line = _line;
    if (ZEFTrim(line).empty()) return S_FALSE;
    if (!IsIndented(line)) {
        _pushedBack = true;  // It opens the next object.
        return S_FALSE;
    }

    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) return Error("expecting \"=\"");
    key = ZEFTrim(line.substr(0, equals));
    value = ZEFTrim(line.substr(equals + 1));
    return S_OK;
}

HRESULT ZEFDruDicReader::Error(const char* message, const char* detail) {
    if (ZEFDevelopmentStage())
        ZEFPrintDiagnostic(std::string("[E] in ") + _fileName + " line " +
                           std::to_string(_lineNumber) + ": " + message + " " +
                           (detail ? detail : "") + "\n");
    _pushedBack = false;
    _status = E_FAIL;
    return E_FAIL;
}

HRESULT ZEFDruDicReader::GetLine() {
    if (std::exchange(_pushedBack, false)) return S_OK;
    _line.clear();
    if (_status != S_OK) return _status;
    _status = ReadLine(_line);
    if (_status == S_OK) ++_lineNumber;
    return _status;
}
