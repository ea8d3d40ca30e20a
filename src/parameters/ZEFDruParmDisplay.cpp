/*
 * Turns a parameter into text by choosing a display mode and options and leaving the formatting to
 * ZEFDruDisplayParameter.
 */
#include <pelmarix/parameters/ZEFDruDisplayParameter.h>
#include <pelmarix/parameters/ZEFDruParmDisplay.h>

namespace {

using Configuration = ZEFDruDisplayParameterConfiguration;

Configuration Configure(int mode, bool iso) {
    // The ISO flag is added to the mode, so each kind of text has both variants.
    return Configuration(iso ? mode | DRU_ISO : mode);
}

ZEFUnicodeString TextOf(const ZEFBaseUnknown* object, const Configuration& configuration) {
    ZEFUnicodeString text;
    ZEFDruDisplayParameter(object, configuration, text);
    return text;
}

}  // namespace

ZEFUnicodeString ZEFDruParmDisplay::Show(const ZEFBaseUnknown* object, bool iso) {
    return TextOf(object, Configure(DRU_SHOW, iso));
}

ZEFUnicodeString ZEFDruParmDisplay::Content(const ZEFBaseUnknown* object, bool iso) {
    Configuration configuration = Configure(DRU_CONTENT, iso);
    // Content is written without the parameter's own format; only Show leaves that option as the
    // configuration has it.
    configuration.UseParameterFormat = false;
    return TextOf(object, configuration);
}

ZEFUnicodeString ZEFDruParmDisplay::ShowReal(const ZEFBaseUnknown* object,
                                             const ZEFIDruUnit_var& unit, bool iso) {
    Configuration configuration = Configure(DRU_SHOW | DRU_SHOW_REAL, iso);
    configuration.UseParameterFormat = false;
    // The unit is passed on as given, without a test for null.
    configuration.Magnitude.DisplayUnit = unit;
    return TextOf(object, configuration);
}
