// Services on values: switches, tolerances, comparison, the texts of values and the names of
// parameters.
#pragma once

#include <pelmarix/Export.h>
#include <platform/collections/Lists.h>
#include <platform/knowledge/ZEFDru.h>

#include <cstdint>

ZEF_DECLARE_HANDLE(ZEFIContainer);
ZEF_DECLARE_HANDLE(ZEFIDruInst);
ZEF_DECLARE_HANDLE(ZEFIDruMagnitude);
ZEF_DECLARE_HANDLE(ZEFIDruParm);
ZEF_DECLARE_HANDLE(ZEFIDruType);
ZEF_DECLARE_HANDLE(ZEFIEnumere);
ZEF_DECLARE_HANDLE(ZEFIParmManipulator);
ZEF_DECLARE_HANDLE(ZEFIParmPublisher);
ZEF_DECLARE_HANDLE(ZEFIType);

class PELMARIX_EXPORT ZEFDruValueServices {
public:
    ZEFDruValueServices() = delete;

    // Switches. They last for the process: clearing the dictionaries leaves them alone.

    // Whether delayed messages are collected and parameters send events. Both start at 1.
    static int AreTXOMessagesEnabled();
    static void EnableTXOMessages(int enabled);
    static int AreTXOUIEventsEnabled();
    static void EnableTXOUIEvents(int enabled);

    // The mode that governs RelativeCompare. A mode of 2, the default, stands for the level.
    static void ForceChangeValueR14(unsigned mode);
    static void ForceChangeValue(std::int16_t level);
    static int IsChangeValueForced();

    // Tolerances and units.

    // 1 when the numbers are at most epsilon apart.
    static int AbsoluteCompare(double a, double b, double epsilon);

    // 1 when the numbers are finite and at most epsilon (1e-14 at least) of the larger one apart.
    // Always 0 in mode 1 and from mode 8030; from mode 14010 the test is exact.
    static int RelativeCompare(double a, double b, double epsilon);

    // Rounds toward zero.
    static double ZEFDruGetEntirePart(double value);

    // The tolerance in the storage unit; 0 for a magnitude that is not the engine's.
    static double GetEpsilonAsStored(const ZEFIDruMagnitude* magnitude);

    // Between MKS and a magnitude type's storage unit. Other types leave the value as it is.
    static double MKSToModel(double value, const ZEFIDruType_var& type);
    static double ModelToMKS(double value, const ZEFIDruType_var& type);

    // E_FAIL, and the result untouched, for an unknown symbol. The magnitude is not consulted.
    static HRESULT MKSToUnitGivenBySymbol(double value, const ZEFUnicodeString& symbol,
                                          double& result, const ZEFIDruMagnitude_var& magnitude);

    // Comparison.

    enum ComparisonResult {
        Greater = 0,  // Also for reals that have no order.
        Less = 1,
        Equal = 2,
        Different = 3,  // In a way that has no order.
        Invalid = 4,    // Something is missing.
    };

    enum ComparisonFlag : unsigned {
        SameType = 1,
        SameSetState = 2,
        WithinTolerance = 4,
        TextWithEnumeration = 8,
        TextWithNumber = 16,
        IgnoreCase = 32,
    };

    // An exact comparison of values of one type.
    static ComparisonResult CompareValues(const ZEFIDruInst_var& first,
                                          const ZEFIDruInst_var& second);

    // 1 when the values are equal within tolerance, a text being converted if need be.
    static int RelativeCompare(const ZEFIDruInst_var& first, const ZEFIDruInst_var& second);

    // The flags are a sum of ComparisonFlag.
    static ComparisonResult CompareParametersValues(const ZEFIDruParm_var& first,
                                                    const ZEFIDruParm_var& second, unsigned flags);

    // Texts of values.

    // Whether the text is a number, with or without a unit; the value is in MKS.
    static ZEFDru::Boolean IsNumerical(const ZEFUnicodeString& text, double& value);

    // Whether the text can be a value of the type. An empty one always can.
    static ZEFDru::Boolean TypeIsCompliant(const ZEFIDruType_var& type,
                                           const ZEFUnicodeString& text);

    // The type that a text suggests. A numerical text loses its surrounding blanks.
    static ZEFIDruType_var TypeOfValue(ZEFUnicodeString& text);

    // True when both types are texts or enumerations, or neither is.
    static ZEFDru::Boolean IsValuationCompatible(const ZEFIDruType_var& first,
                                                 const ZEFIDruType_var& second);

    // The value followed by the unit when it is a plain number, else as it is.
    static ZEFUnicodeString AddUnitExtension(const ZEFUnicodeString& value,
                                             const ZEFUnicodeString& unit);

    // Cuts a final "(symbol)" off the text and answers the symbol or, with `keep`, all that was
    // cut. Empty, and the text unchanged, when it ends in no known unit.
    static ZEFUnicodeString ExtractUnitExtension(ZEFUnicodeString& text, ZEFDru::Boolean keep);

    static void ConvertFrenchDoubleToEnglish(ZEFUnicodeString& text);

    // The symbol of the current unit; empty for what is not a magnitude parameter.
    static ZEFUnicodeString GetUnitSymbolOfParm(const ZEFIDruParm_var& parameter);

    // Names.

    // Without a leading and a trailing back-quote, each if present.
    static ZEFUnicodeString SuppressBackQuote(const ZEFUnicodeString& name);

    // A name that starts with a back-quote loses it and its last character, whatever that is.
    static ZEFUnicodeString RemoveBackQuotes(const ZEFUnicodeString& name);

    // Whether the path can be written without back-quotes. `corrected` is written only when they
    // have to be added, so preset it.
    static ZEFDru::Boolean ValidPathname(const ZEFUnicodeString& name, ZEFUnicodeString& corrected);

    // Whether a visible local parameter under the publisher has that name.
    static ZEFDru::Boolean ParameterNameAlreadyExists(const ZEFUnicodeString& name,
                                                      const ZEFIParmPublisher_var& publisher);

    // The object's attribute, parameter or parameter in a set of that name; empty when there is
    // none. Mode 1 prefers the parameters whose access is dynamic.
    static ZEFIDruParm_var FindAttributeValue(const ZEFBaseUnknown_var& object,
                                              const ZEFUnicodeString& name, int mode);

    // Parameters and objects.

    // A manipulator with the default step. For what is no parameter, one on a real of its own.
    static ZEFIParmManipulator_var CreateManipulator(const ZEFBaseUnknown* object);

    // One current unit in the storage unit; 1 for other parameters and 0 for other objects.
    static double GetDefaultStep(const ZEFBaseUnknown& object);

    // Copies tolerance, range, authorised values and comment. Answers 1; -1 when an object has no
    // facets; -2, with the facets copied, when one has no user information.
    static int SetFacet(const ZEFBaseUnknown_var& source, const ZEFBaseUnknown_var& target);

    // A parameter's type, else MainTypeOfObject, else "Feature".
    static ZEFIType_var MainType(const ZEFBaseUnknown_var& object);

    // The type of a feature, an instance or a list; the undefined type for no object; else empty.
    static ZEFIType_var MainTypeOfObject(const ZEFBaseUnknown_var& object);

    static ZEFDru::Boolean IsSupporting(const ZEFIType_var& type, const ZEFBaseUnknown_var& object,
                                        int askInstance);

    // Makes and registers an enumeration. Empty when the name is taken, when there is no value, or
    // when there are display values but not one for each.
    static ZEFIEnumere_var CreateEnumereType(const ZEFUnicodeString& name,
                                             const ZEFUnicodeString& userName,
                                             const ZEFListValZEFUnicodeString& values,
                                             const ZEFListValZEFUnicodeString& nlsValues);

    // Sets the engine up for documents, unless that is done.
    static void ForceDictionaryInit();

    // Keeps a message until the application is idle. The types "W", "E" and "I" are spelled out.
    static void AddDelayedMessage(const ZEFIContainer_var& container, const ZEFUnicodeString& from,
                                  const ZEFUnicodeString& message, const ZEFUnicodeString& summary,
                                  const ZEFUnicodeString& type, int inPopup,
                                  const ZEFUnicodeString& filterText, std::int64_t filterAddress,
                                  int notShown);

private:
    static int _MessagesEnabled;
    static int _UIEventsEnabled;
    static int _ForceChangeValueMode;
    static std::int16_t _ForceChangeValueLevel;
};
