// A walk through the engine: a parameter in memory, then in a document, then followed from another
// document. It prints each step, and fails if a step does not show what it should.

#include <host/ZEFParameterDocument.h>
#include <pelmarix/dictionary/ZEFParmDictionary.h>
#include <pelmarix/errors/ZEFEventBus.h>
#include <pelmarix/errors/ZEFPmxErrorManager.h>
#include <pelmarix/errors/ZEFTXOError.h>
#include <pelmarix/errors/ZEFTXOErrorManagerEvent.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/component/ScopeExit.h>
#include <platform/documents/ZEFIContainer.h>
#include <platform/documents/ZEFSession.h>
#include <platform/features/ZEFIProxyFactory.h>
#include <platform/knowledge/ZEFIDruMagnitude.h>
#include <platform/knowledge/ZEFIDruParmFactory.h>
#include <platform/knowledge/ZEFIDruUnit.h>
#include <platform/knowledge/ZEFIParmEvents.h>
#include <platform/knowledge/ZEFIParmManipulator.h>

#include <filesystem>
#include <iomanip>
#include <iostream>
#include <random>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using BoundKind = ZEFIParmManipulator::BoundKind;

void Report(const std::string& step, const ZEFIDruParm_var& parameter, const char* expected) {
    std::cout << "  " << std::left << std::setw(40) << step << parameter->Show() << '\n';
    if (parameter->Show() != expected)
        throw std::runtime_error(std::string("expected ") + expected);
}

// A refused input is not an exception. It leaves a record in the open try, and cleaning that try
// sends the record on the event bus.
void Type(const ZEFIDruParm_var& parameter, const std::string& text, const char* expected) {
    ZEFPmxErrorManager* errors = ZEFPmxErrorManager::Instance();
    errors->ErrorTry();
    parameter->Valuate(text);
    Report("given " + text, parameter, expected);
    errors->ErrorClean(ZEFPmxErrorManager::kNotify);
}

void ShowLengthsIn(const char* symbol) {
    ZEFParmDictionary::FindMagnitude("LENGTH")->SetCurrentUnit(
        ZEFDruTypeDico::FindUnitBySymbol(symbol), false);
}

void InMemory() {
    std::cout << "A length in memory\n";
    const ZEFIDruParm_var length = ZEFParmDictionary::GetVolatileFactory()->CreateLength("L", 0.01);
    Report("made from 0.01", length, "10mm");

    // Its subscriptions end with it.
    const ZEFEventSubscriber listener;
    int changes = 0;
    listener.AddCallback(length.Get(), "OnChangeValue", [&](const ZEFEventCall&) { ++changes; });
    listener.AddCallback(ZEFEventBus::ZEFEventBusInstance(), "ZEFTXOErrorManagerEvent",
                         [](const ZEFEventCall& call) {
                             const auto* event =
                                 ZEFSysDynamicCast<ZEFTXOErrorManagerEvent>(call.notification);
                             std::cout << "    ! " << event->GetError()->ToString() << '\n';
                         });

    Type(length, "25mm", "25mm");
    Type(length, "25mm", "25mm");
    std::cout << "    changes heard so far: " << changes << '\n';
    Type(length, "2 km", "2e+006mm");
    Type(length, "3'4\"", "1016mm");
    Type(length, "abc", "1016mm");
    Type(length, "5 kg", "1016mm");

    std::cout << "With a range from 10mm, which clamps, to 100mm, which refuses\n";
    length->CreateManipulator()->SetRange(10, BoundKind::InclusiveClamped, 100,
                                          BoundKind::InclusiveStrict);
    Type(length, "5mm", "10mm");
    Type(length, "200mm", "10mm");

    ShowLengthsIn("m");
    Report("once lengths are shown in metres", length, "0.01m");
    ShowLengthsIn("mm");
}

void SaveAndClose(const ZEFParameterDocument& document, const ZEFUnicodeString& path) {
    ZEFUnicodeString error;
    if (FAILED(document.SaveAs(path, &error))) throw std::runtime_error(error.CastToCharPtr());
    document.Close();
}

void InADocument(const ZEFUnicodeString& platePath) {
    std::cout << "A length in a document\n";
    const auto plate = ZEFParameterDocument::New();
    const ZEFIDruParm_var width = plate.Publish(plate.Factory()->CreateLength("Width", 0.01));
    plate.Edit([&] { width->Valuate("25mm"); });
    plate.Edit([&] { width->Valuate("40mm"); });
    Report("after two edits", width, "40mm");
    plate.Undo();
    Report("after an undo", width, "25mm");

    SaveAndClose(plate, platePath);
    Report("saved, closed and opened again", ZEFParameterDocument::Open(platePath).Find("Width"),
           "25mm");
}

void AcrossDocuments(const ZEFUnicodeString& platePath) {
    std::cout << "A second document that follows it\n";
    const auto plate = ZEFParameterDocument::Open(platePath);
    const auto cover = ZEFParameterDocument::New();
    const ZEFIDruParm_var width = plate.Find("Width");

    ZEFIProxyObject* created = nullptr;
    ZEFIProxyFactory_var(width)->CreateProxy(cover.Document()->GetRootContainer(), &created);
    const ZEFIDruParm_var proxy = ZEFIProxyObject_var::Adopt(created);
    Report("the proxy", proxy, "25mm");
    width->Valuate("3in");
    Report("after Width is given 3in", proxy, "76.2mm");
    plate.Close();
    Report("with the first document closed", proxy, "76.2mm");
}

}  // namespace

int main() try {
    const fs::path file =
        fs::temp_directory_path() / ("plate-" + std::to_string(std::random_device()()) + ".pmx");
    const ZEFScopeExit cleanUp([&] {
        ZEFSession::End();
        std::error_code ignored;
        fs::remove(file, ignored);
    });
    const ZEFUnicodeString platePath(file.u16string());

    InMemory();
    InADocument(platePath);
    AcrossDocuments(platePath);
    return 0;
} catch (const std::exception& error) {
    std::cerr << "The tour failed: " << error.what() << '\n';
    return 1;
}
