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
#include <initializer_list>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

namespace fs = std::filesystem;
using BoundKind = ZEFIParmManipulator::BoundKind;

// Prints before it compares, so a step that fails is still seen with what it showed. The exception
// then ends the tour in main.
void Report(const std::string& step, const ZEFIDruParm_var& parameter, const char* expected,
            const std::string& note = {}) {
    std::cout << "  " << std::left << std::setw(40) << step;
    if (note.empty())
        std::cout << parameter->Show() << '\n';
    else
        std::cout << std::setw(12) << parameter->Show() << note << '\n';
    if (parameter->Show() != expected)
        throw std::runtime_error(std::string("expected ") + expected);
}

// What a caller expects of giving a parameter a text: what it then shows, how many changes its
// listeners hear and the error record that the valuation leaves, if any.
struct Step {
    const char* text;
    const char* shown;
    int changes;
    // Null when no record is expected; otherwise what IsA() must return for the one record.
    const char* record;
};

// Gives the parameter each text the way a caller does. A refused input is not an exception: it
// leaves a record in the open try, and catching that sends it on the event bus.
void Play(const ZEFIDruParm_var& parameter, std::initializer_list<Step> steps) {
    const ZEFEventSubscriber listener;
    int changes = 0;
    std::string caught;
    listener.AddCallback(parameter.Get(), "OnChangeValue", [&](const ZEFEventCall&) { ++changes; });
    listener.AddCallback(ZEFEventBus::ZEFEventBusInstance(), "ZEFTXOErrorManagerEvent",
                         [&](const ZEFEventCall& call) {
                             const auto* event =
                                 ZEFSysDynamicCast<ZEFTXOErrorManagerEvent>(call.notification);
                             const auto& error = event->GetError();
                             // Appended rather than assigned, so a second notification would spoil
                             // the comparison below instead of hiding the first.
                             caught += error->IsA();
                             std::cout << "    ! " << error->ToString() << '\n';
                         });

    ZEFPmxErrorManager* errors = ZEFPmxErrorManager::Instance();
    for (const Step& step : steps) {
        changes = 0;
        caught.clear();
        // The order is fixed: the try must be open before the valuation for its record to land
        // there, and caught is compared after the catch, because the catch is what makes the bus
        // callback fill it. Both results are cleared first, so each step is judged alone.
        errors->ErrorTry();
        parameter->Valuate(ZEFUnicodeString(step.text));
        std::ostringstream held;
        held << "holds " << parameter->Value()->AsReal() << " m, changes heard: " << changes;
        Report("given " + std::string(step.text), parameter, step.shown, held.str());

        const int records = errors->ErrorCatch("ZEFTXOError", ZEFPmxErrorManager::kNotify);
        errors->ErrorClean(ZEFPmxErrorManager::kDrop);
        if (changes != step.changes) throw std::runtime_error("unexpected changes");
        if (records != (step.record ? 1 : 0) || caught != (step.record ? step.record : ""))
            throw std::runtime_error("unexpected error records");
    }
}

// The unit belongs to the magnitude and not to one parameter, so it changes how other lengths show
// as well. Whoever switches it has to switch it back.
void ShowLengthsIn(const char* symbol) {
    ZEFParmDictionary::FindMagnitude("LENGTH")->SetCurrentUnit(
        ZEFDruTypeDico::FindUnitBySymbol(symbol), false);
}

// The request that callers make most: a length from a number, given texts, shown as text.
void InMemory() {
    std::cout << "A length in memory\n";
    const ZEFIDruParm_var length = ZEFParmDictionary::GetVolatileFactory()->CreateLength("L", 0.01);
    Report("made from 0.01", length, "10mm");
    // Giving the same value twice is heard once. 3'4" is 40 inches, so 40 * 25.4 = 1016mm, and the
    // two refused texts leave that value in place without a change.
    Play(length, {{"25mm", "25mm", 1, nullptr},
                  {"25mm", "25mm", 0, nullptr},
                  {"2 km", "2e+006mm", 1, nullptr},
                  {"3'4\"", "1016mm", 1, nullptr},
                  {"abc", "1016mm", 0, "ZEFTXOPmxWrongFormat"},
                  {"5 kg", "1016mm", 0, "ZEFTXOPmxWrongFormat"}});

    std::cout << "With a range from 10mm, which clamps, to 100mm, which refuses\n";
    length->CreateManipulator()->SetRange(10, BoundKind::InclusiveClamped, 100,
                                          BoundKind::InclusiveStrict);
    // 5mm is below the clamped bound: the length moves from 1016mm to 10mm, which is one change,
    // and still leaves a record. 200mm is above the strict bound: the 10mm stays, no change is
    // heard and a record is left.
    Play(length,
         {{"5mm", "10mm", 1, "ZEFTXOPmxValueError"}, {"200mm", "10mm", 0, "ZEFTXOPmxValueError"}});

    const double stored = length->Value()->AsStored();
    ShowLengthsIn("m");
    std::ostringstream held;
    held << "still stores " << length->Value()->AsStored();
    // Read while metres are the current unit but acted on only after the switch back, so a
    // mismatch does not leave metres behind.
    const bool kept = length->Value()->AsStored() == stored;
    Report("once lengths are shown in metres", length, "0.01m", held.str());
    ShowLengthsIn("mm");
    if (!kept) throw std::runtime_error("the stored number changed with the unit");
}

void SaveAndClose(const ZEFParameterDocument& document, const ZEFUnicodeString& path) {
    ZEFUnicodeString error;
    // On failure the error text becomes the exception and the document stays open; closing happens
    // only once the file is written.
    if (FAILED(document.SaveAs(path, &error))) throw std::runtime_error(error.CastToCharPtr());
    document.Close();
}

void InADocument(const ZEFUnicodeString& platePath) {
    std::cout << "A length in a document\n";
    const auto plate = ZEFParameterDocument::New();
    const ZEFIDruParm_var width = plate.Publish(plate.Factory()->CreateLength("Width", 0.01));
    // Each Edit is one step for undo: 10mm to 25mm, then 25mm to 40mm. One Undo therefore goes
    // back to 25mm, which is also what gets saved.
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
    // Needs the file that InADocument saved, where Width is 25mm.
    const auto plate = ZEFParameterDocument::Open(platePath);
    const auto cover = ZEFParameterDocument::New();
    const ZEFIDruParm_var width = plate.Find("Width");

    ZEFIProxyObject* created = nullptr;
    ZEFIProxyFactory_var(width)->CreateProxy(cover.Document()->GetRootContainer(), &created);
    const ZEFIDruParm_var proxy = ZEFIProxyObject_var::Adopt(created);
    Report("the proxy", proxy, "25mm");
    // 3 * 25.4 = 76.2, and the proxy shows it without being valuated itself. It keeps that text
    // once the first document is closed.
    width->Valuate("3in");
    Report("after Width is given 3in", proxy, "76.2mm");
    plate.Close();
    Report("with the first document closed", proxy, "76.2mm");
}

}  // namespace

int main() try {
    const fs::path file =
        fs::temp_directory_path() / ("plate-" + std::to_string(std::random_device()()) + ".pmx");
    // Declared within the try, so it also runs when a step throws, before the catch prints. The
    // session ends first and the file goes after it; the error_code overload keeps remove from
    // throwing during the unwinding.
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
