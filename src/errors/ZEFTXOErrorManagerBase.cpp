#include <pelmarix/errors/ZEFTXOErrorManagerBase.h>
#include <pelmarix/errors/ZEFTXOErrorManagerEvent.h>
#include <platform/component/Registration.h>
#include <platform/component/ScopeExit.h>

#include <algorithm>
#include <string>

ZEF_REGISTER(Implementation<ZEFTXOErrorManagerBase>());
ZEF_REGISTER(Implementation<ZEFTXOErrorManagerEvent, ZEFTXOEvent>());

// Subscribers run in the middle of an operation and may do anything: throw, catch, open and close
// tries, or delete the manager. So an operation walks a copy of its records, and holds a reference
// to the manager and to the buffer that it works on.

namespace {

using Error = ZEFHandle<ZEFTXOError>;

constexpr int kDumpWithRecords = 2;

bool Has(int behavior, int bit) {
    return (behavior & bit) != 0;
}

ZEFRawCollPV NewestFirst(const std::deque<Error>& records) {
    ZEFRawCollPV list;
    for (auto record = records.rbegin(); record != records.rend(); ++record)
        list.Append(record->Get());
    return list;
}

auto Locate(const std::deque<Error>& records, const ZEFTXOError& error) {
    return std::find_if(records.begin(), records.end(),
                        [&](const Error& record) { return record.Get() == &error; });
}

}  // namespace

ZEFTXOErrorManagerBase::ZEFTXOErrorManagerBase() = default;
ZEFTXOErrorManagerBase::~ZEFTXOErrorManagerBase() = default;

void ZEFTXOErrorManagerBase::ErrorTry() {
    _buffers.push_back(std::make_shared<Records>());
}

void ZEFTXOErrorManagerBase::ErrorThrow(const ZEFTXOError* error) {
    if (error) Innermost().push_back(Error::Adopt(error->Clone()));
}

int ZEFTXOErrorManagerBase::ErrorCatch(const char* typeName, int behavior,
                                       const ZEFBaseUnknown_var& source) {
    return TakeErrors(FindErrors(typeName, source), behavior);
}

int ZEFTXOErrorManagerBase::ErrorSearch(ZEFRawCollPV& errors, const char* typeName,
                                        const ZEFBaseUnknown_var& source) {
    errors.Append(NewestFirst(FindErrors(typeName, source)));
    return errors.Size();
}

int ZEFTXOErrorManagerBase::ErrorClean(int behavior) {
    if (_buffers.empty()) return 0;
    const ZEFBaseUnknown_var keepAlive(this);
    const std::shared_ptr<Records> buffer = _buffers.back();
    const ZEFScopeExit closeTry([&] {
        std::erase(_buffers, buffer);
        for (const Error& late : std::exchange(*buffer, {})) Innermost().push_back(late);
    });

    const Records errors = *buffer;
    TakeErrors(errors, behavior);
    return static_cast<int>(errors.size());
}

int ZEFTXOErrorManagerBase::ErrorManagerSleep() {
    return std::exchange(_asleep, true) ? 0 : 1;
}

int ZEFTXOErrorManagerBase::ErrorManagerWakeUp(ZEFRawCollPV* errors, int behavior) {
    const ZEFBaseUnknown_var keepAlive(this);
    const Records garbage = EmptyGarbage();
    if (errors && !garbage.empty()) {
        *errors = NewestFirst(garbage);
        for (const Error& error : garbage) error->AddRef();
    }
    if (Has(behavior, kNotify)) ZEFTXOErrorManagerEvent(NewestFirst(garbage), nullptr).SendEvent();
    if (Has(behavior, kForward) && _buffers.size() >= 2)
        for (const Error& error : garbage) ForwardError(*error);
    return std::exchange(_asleep, false) ? 1 : 0;
}

ZEFUnicodeString ZEFTXOErrorManagerBase::ErrorManagerDump(int level) const {
    std::string sizes = "\nErrorManagerDump: \n";
    std::string records;
    int bufferNumber = 0;
    for (const std::shared_ptr<Records>& buffer : _buffers) {
        const std::string position = std::to_string(++bufferNumber);
        sizes += "\t buffer :" + position + " : Errors: " + std::to_string(buffer->size()) + '\n';
        if (level != kDumpWithRecords) continue;
        int errorNumber = 0;
        for (auto error = buffer->rbegin(); error != buffer->rend(); ++error)
            records += " b: " + position + " e: " + std::to_string(++errorNumber) +
                       (*error)->Dump().CastToCharPtr() + '\n';
    }
    return sizes + " \n Garbage : " + std::to_string(_garbage.size()) + '\n' + records;
}

ZEFTXOErrorManagerBase::Records ZEFTXOErrorManagerBase::FindErrors(
    const char* typeName, const ZEFBaseUnknown_var& source) const {
    Records found;
    if (_buffers.empty() || _buffers.back()->empty()) return found;
    const ZEFTXOError probe("", source, ZEFTXOErrorSeverity::Information, typeName);
    for (const Error& error : *_buffers.back())
        if (probe.IsEquivalent(*error)) found.push_back(error);
    return found;
}

void ZEFTXOErrorManagerBase::ExecuteErrorBehavior(ZEFTXOError& error, int behavior) {
    const ZEFBaseUnknown_var keepAlive(this);
    const Error held = &error;
    // It leaves the buffer first, or a subscriber's own catch would take it a second time.
    RemoveError(error);
    if (Has(behavior, kNotify)) {
        if (_asleep)
            PutErrorInOverriddenGarbage(error);
        else
            ZEFTXOErrorManagerEvent(&error, nullptr).SendEvent();
    }
    if (Has(behavior, kForward)) ForwardError(error);
}

void ZEFTXOErrorManagerBase::ForwardError(ZEFTXOError& error) {
    Records& enclosing = _buffers.size() >= 2 ? *_buffers[_buffers.size() - 2] : _garbage;
    // A record that a list holds already, such as one parked in the garbage for its notification
    // or forwarded while asleep and then again at the wake-up, is not listed twice.
    if (Locate(enclosing, error) == enclosing.end()) enclosing.emplace_back(&error);
}

void ZEFTXOErrorManagerBase::RemoveError(ZEFTXOError& error) {
    Records& buffer = CurrentBuffer();
    const Error held = &error;
    if (const auto found = Locate(buffer, error); found != buffer.end()) buffer.erase(found);
}

void ZEFTXOErrorManagerBase::StoreError(const ZEFTXOError& error) {
    CurrentBuffer().push_back(Error::Adopt(error.Clone()));
}

void ZEFTXOErrorManagerBase::PutErrorInOverriddenGarbage(ZEFTXOError& error) {
    _garbage.emplace_back(&error);
}

ZEFTXOErrorManagerBase::Records& ZEFTXOErrorManagerBase::CurrentBuffer() {
    ZEF_ASSERT_AS(!_buffers.empty(), "m_currentErrorBuffer");
    return *_buffers.back();
}

ZEFTXOErrorManagerBase::Records& ZEFTXOErrorManagerBase::Innermost() {
    return _buffers.empty() ? _garbage : *_buffers.back();
}

int ZEFTXOErrorManagerBase::TakeErrors(const Records& errors, int behavior) {
    const ZEFBaseUnknown_var keepAlive(this);
    int taken = 0;
    for (const Error& error : errors) {
        if (_buffers.empty() || Locate(CurrentBuffer(), *error) == CurrentBuffer().end()) continue;
        ExecuteErrorBehavior(*error, behavior);
        ++taken;
    }
    return taken;
}

ZEFTXOErrorManagerBase::Records ZEFTXOErrorManagerBase::EmptyGarbage() {
    return std::exchange(_garbage, {});
}
