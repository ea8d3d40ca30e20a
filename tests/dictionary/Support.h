// What the tests of the dictionaries share.
#pragma once

#include <pelmarix/dictionary/ZEFDruDictionary.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <platform/knowledge/ZEFDruGlobalFunctions.h>
#include <platform/knowledge/ZEFGlobalFunctions.h>
#include <platform/knowledge/ZEFIDruFunctionFactory.h>
#include <platform/knowledge/ZEFIDruParm.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIDruType.h>
#include <platform/knowledge/ZEFIType.h>
#include <platform/knowledge/ZEFITypeDictionaryListener.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using Texts = std::vector<std::string>;

// Returns a reference to the one dictionary that GetDictionary hands out, so what one test adds
// there can be seen by the next.
inline ZEFDruDictionary& Dictionary() {
    return ZEFDruDictionary::GetDictionary();
}

inline ZEFITypeDictionary_var TypeDictionary() {
    return ZEFGlobalFunctions::GetTypeDictionary();
}

// Asks each object for its Interface before reading the name, so a list of any kind of handle will
// do. The names keep the order of the list and its duplicates, and an empty list gives no names.
// Each object must offer Interface, because the handle is used unchecked.
template <class Interface = ZEFIType, class List>
Texts NamesOf(const List& objects) {
    Texts names;
    for (const ZEFBaseUnknown_var& object : objects)
        names.emplace_back(ZEFHandle<Interface>(object)->Name().View());
    return names;
}

inline Texts ConstantNames() {
    return NamesOf<ZEFIDruParm>(ZEFDruGlobalFunctions::GetFunctionFactory()->Constants());
}

// Notes what the dictionary says, as "added Name" and the like.
class NotingListener final : public ZEFITypeDictionaryListener {
public:
    // A new one, which the dictionary holds.
    static ZEFHandle<NotingListener> Attach() {
        auto listener = ZEFMake<NotingListener>();
        Dictionary().AddDictionaryListener(listener);
        return listener;
    }

    Texts notes;
    // Runs after a note is stored, so it can already read that note. It starts as a function that
    // does nothing, because Note calls it unchecked and an empty std::function would throw.
    std::function<void()> onNote = [] {};

    HRESULT Instanciated(const ZEFIType_var& type, const ZEFIInstance_var&) override {
        return Note("instanciated " + type->Name());
    }
    HRESULT TypeAdded(const ZEFIType_var& type) override { return Note("added " + type->Name()); }
    HRESULT TypeUpdated(const ZEFIType_var& type) override {
        return Note("updated " + type->Name());
    }
    HRESULT TypeRemoved(const ZEFIType_var& type) override {
        return Note("removed " + type->Name());
    }
    // The method arrives as a bare unknown object, so the note carries no name.
    HRESULT MethodAdded(const ZEFBaseUnknown_var&) override { return Note("method added"); }
    HRESULT MethodRemoved(const ZEFBaseUnknown_var&) override { return Note("method removed"); }
    HRESULT MustBeSynchronized() override { return Note("synchronize"); }

private:
    HRESULT Note(const ZEFUnicodeString& text) {
        notes.emplace_back(text.View());
        onNote();
        return S_OK;
    }
};
