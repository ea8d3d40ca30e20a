// The fixture of the tests that need the language but no document, and two ways to watch a
// parameter.
#pragma once

#include <host/Host.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <pelmarix/errors/ZEFTXOError.h>
#include <pelmarix/values/ZEFDruUsrAny.h>
#include <pelmarix/values/ZEFDruUsrFactory.h>
#include <pelmarix/values/ZEFDruValueServices.h>
#include <platform/events/ZEFEventSubscriber.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIEnumere.h>
#include <platform/knowledge/ZEFParmNotification.h>

#include <gmock/gmock.h>

#include <string>
#include <utility>
#include <vector>

using Strings = std::vector<std::string>;

class VolatileTest : public testing::Test {
protected:
    VolatileTest() { ZEFUseHost(); }

    static ZEFIDruType_var Type(const char* name) { return ZEFParmDictionary::FindType(name); }
    static ZEFIDruUnit_var Unit(const char* name) { return ZEFParmDictionary::FindUnit(name); }

    static ZEFIDruType_var NewSubType(const char* name, const char* superType) {
        return ZEFParmDictionary::CreateType(name, Type(superType), name);
    }

    // The enumeration "Gear": "low", "middle" and "high", translated as "Lo", "Mid" and "Hi".
    static ZEFIDruType_var NewGearType() {
        return ZEFDruValueServices::CreateEnumereType("Gear", "Gear", {"low", "middle", "high"},
                                                      {"Lo", "Mid", "Hi"});
    }

    const ZEFIDruParmFactory_var factory = ZEFParmDictionary::GetVolatileFactory();
    const ZEFDruUsrFactory& values = *ZEFDruUsrFactory::Current();
};

// Records the names of an object's events. A change of value that is not effective gets a "?".
class EventLog : public ZEFEventSubscriber {
public:
    explicit EventLog(const ZEFBaseUnknown_var& publisher) {
        AddCallback(publisher.Get(), nullptr, [this](const ZEFEventCall& call) {
            const auto* notification = ZEFSysDynamicCast<ZEFParmNotification>(call.notification);
            std::string name = call.event;
            if (name == "OnChangeValue" && !notification->IsEffectiveChange()) name += "?";
            _names.push_back(name);
        });
    }

    // Those since the last call.
    Strings Take() { return std::exchange(_names, {}); }

private:
    Strings _names;
};

// The error records that some work leaves with the error manager, newest first, each as
// "class: message".
template <class Work>
Strings ErrorsOf(Work work) {
    ZEFPmxErrorManager& manager = *ZEFPmxErrorManager::Instance();
    manager.ErrorTry();
    work();

    ZEFRawCollPV records;
    manager.ErrorSearch(records, "ZEFTXOError");
    Strings errors;
    for (void* record : records) {
        const auto& error = *static_cast<const ZEFTXOError*>(record);
        errors.push_back(std::string(error.IsA()) + ": " + error.ToString().CastToCharPtr());
    }
    manager.ErrorClean(ZEFPmxErrorManager::kDrop);
    return errors;
}

// Matches the result of ErrorsOf when it is one record of that class, whose message has the text.
inline auto IsOneError(const std::string& className, const std::string& text) {
    return testing::ElementsAre(
        testing::AllOf(testing::StartsWith(className + ":"), testing::HasSubstr(text)));
}
