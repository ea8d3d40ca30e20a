/*
 * Checks undo and redo of document transactions. Two tests make long runs of pseudo-random edits
 * and compare whole documents as text, the first at every step and the second after saving and
 * opening again. The others each pin down one rule: lost components, cost, rebuilding, object
 * identity and the order of events. Edits made within a transaction can be undone, while edits
 * made outside one stay unlogged and may get in the way of a later undo.
 */
#include "tests/platform/ModelerFixture.h"
#include "tests/support/Allocations.h"

#include <platform/documents/ZEFIDocEvents.h>
#include <platform/features/FeatureNames.h>
#include <platform/features/ZEFSpecNotification.h>
#include <platform/features/ZEFSpecTransaction.h>

#include <functional>
#include <random>

namespace {

using Transactions = ZEFSpecTransacServices;

// Adds to the modeler fixture a way to run edits as one transaction and a source of pseudo-random
// edits.
class Undo : public ModelerFixture {
protected:
    // A failed assertion leaves only this function, so if Begin fails the edit is not run, but the
    // calling test goes on.
    void InTransaction(const std::function<void()>& edit) const {
        ASSERT_EQ(Transactions::Begin(*document), S_OK);
        edit();
        ASSERT_EQ(Transactions::Commit(*document), S_OK);
    }

    // Some of them are refused, which must leave no trace either.
    void EditAtRandom(std::mt19937& random) const {
        // Gives 0 to bound - 1, so bound must be above 0.
        const auto below = [&](int bound) { return static_cast<int>(random() % unsigned(bound)); };
        const ZEFListValZEFBaseUnknown_var members =
            ZEFKezBaseListMembers(document, "ZEFISpecObject");
        // Features are made until there are enough to choose from. Lists count from one, so with
        // four members the picks below are 2, 3 or 4, and the first member is left alone.
        if (members.Size() < 4) return void(Make());
        const ZEFISpecObject_var feature = members[2 + below(members.Size() - 1)];
        const ZEFISpecObject_var other = members[2 + below(members.Size() - 1)];
        const ZEFISpecAttrAccess_var access = feature;
        const int number = below(100);
        // Positions 0 to 2 are used whatever the size of the list, so some edits fall outside it.
        const int position = below(3);
        const ZEFUnicodeString text = std::to_string(number);

        // The lambdas refer to the locals above and only one of them runs. Adding, removing or
        // moving an entry changes what the fixed seeds of the tests produce.
        const std::function<void()> edits[] = {
            [&] { Make(); },
            [&] { Delete(feature); },
            [&] { InstanciateForCopy(feature, text, document); },
            [&] { ZEFFelSetName(feature, text); },
            [&] { ZEFWFelLiteral(feature.Get()).SetLiteralValue(kEdit, number); },
            [&] { ZEFWFelLiteral(feature.Get()).SetRights(number); },
            [&] { ZEFIProperty_var(feature)->SetProperty("note", ZEFVutAny(text)); },
            [&] { access->SetInteger(Key("count"), number); },
            [&] { access->UnsetValue(Key(number % 2 ? "count" : "parts")); },
            [&] { access->SetDouble(Key("sizes"), number, position); },
            [&] {
                access->SetDoubles(Key("sizes"), {1, 2});
            },
            [&] { access->RemovePosition(Key(number % 2 ? "sizes" : "parts"), position); },
            [&] { access->SetSpecObject(Key("source"), other); },
            [&] { access->SetSpecObject(Key("peers"), number % 4 ? other : nullptr, position); },
            [&] { access->SetSpecObject(Key("parts"), other, position); },
            [&] { access->SetSpecObject(Key("handle"), other); },
            [&] { access->SetInOutMode(Key("peers"), ZEFInOutMode(position)); },
            [&] { feature->AddAttribute("extra", number % 2 ? TCKind::Component : TCKind::Link); },
            [&] { access->SetSpecObject(access->GetAttrKey("extra"), other); },
            [&] { feature->RemoveAttribute(feature->GetAttribute("extra")); },
            [&] { ZEFSpecSetRights(feature, Key("width"), number); },
            [&] {
                ZEFSpecSetFacetDouble(feature, Key("width"), ZEFSpecFacet::Range, {0.5 * number});
            },
            [&] { ZEFSpecSetFacetString(feature, Key("width"), "Comment", text); },
            [&] { feature->Update(); }};
        edits[below(std::size(edits))]();
    }
};

TEST_F(Undo, TakesARandomRunBackToItsStartAndOnToItsEnd) {
    // The fixed seed repeats the same run each time, so a failure at some step can be reproduced.
    std::mt19937 random(7);
    // Entry 0 is the state before any transaction and entry n the state after the n-th, 121
    // entries in the end.
    std::vector<std::string> states = {Describe(document)};
    for (int step = 0; step < 120; ++step) {
        InTransaction([&] {
            ZEFFelSetName(Make(), "doomed");  // Never empty, so each transaction is one step.
            for (int edit = 0; edit < 8; ++edit) EditAtRandom(random);
            // A random edit may already have deleted or renamed this feature, so it is looked up
            // again by name.
            if (const ZEFISpecObject_var doomed = Named(document, "doomed")) Delete(doomed);
        });
        states.push_back(Describe(document));
    }
    // The decrement in the condition means the body sees 119 down to 0, the state before each
    // undone transaction.
    for (std::size_t step = states.size() - 1; step-- > 0;) {
        ASSERT_EQ(Transactions::Undo(*document), S_OK);
        ASSERT_EQ(Describe(document), states[step]) << "undoing to " << step;
    }
    // All 120 steps are used up, which gives S_FALSE and not an error.
    EXPECT_EQ(Transactions::Undo(*document), S_FALSE);
    for (std::size_t step = 1; step < states.size(); ++step) {
        ASSERT_EQ(Transactions::Redo(*document), S_OK);
        ASSERT_EQ(Describe(document), states[step]) << "redoing to " << step;
    }
}

TEST_F(Undo, LeavesASoundDocumentAmongEditsThatWereNotLogged) {
    std::mt19937 random(11);
    for (int step = 0; step < 2000; ++step) {
        // Of eight choices, two make a transaction, two edit without one, two undo and two redo.
        const unsigned choice = random() % 8;
        if (choice < 2) InTransaction([&] { EditAtRandom(random), EditAtRandom(random); });
        if (choice == 2 || choice == 3) EditAtRandom(random);
        // The result is ignored because there may be nothing to undo at this point, and the same
        // holds for redo.
        if (choice == 4 || choice == 5) Transactions::Undo(*document);
        if (choice > 5) Transactions::Redo(*document);
    }
    // The text has to be taken before the document is closed, to be compared with what is loaded
    // from the file.
    const std::string end = Describe(document);
    ASSERT_EQ(ZEFDocumentServices::SaveAs(*document, scratch.Path("run")), S_OK);
    ZEFDocumentServices::Close(*document);
    EXPECT_EQ(Describe(Open(scratch.Path("run"))), end);
}

TEST_F(Undo, LeavesADocumentThatLoadsWhenAComponentCannotComeBack) {
    const ZEFISpecObject_var keeper = Make(), part = Make();
    Access(keeper)->SetSpecObject(keeper->AddAttribute("extra", TCKind::Component), part);
    ZEFISpecAttrAccess_var owner;
    // This first transaction drops the attribute that holds part. The second makes owner, which
    // gets a component only afterwards, outside any transaction.
    InTransaction([&] { keeper->RemoveAttribute(keeper->GetAttribute("extra")); });
    InTransaction([&] { owner = Make(); });
    owner->SetSpecObject(Key("handle"), Make());
    // The deletion is not logged, so no undo can bring part back.
    Delete(part);

    // The first undo takes back the making of owner, the second the removal of "extra". The
    // attribute returns without a value because its component is gone.
    Transactions::Undo(*document);
    Transactions::Undo(*document);
    EXPECT_FALSE(Access(keeper)->HasValue("extra"));
    // Redo runs the other way: "extra" is removed again, then owner comes back, without the
    // component it was given outside the transaction.
    Transactions::Redo(*document);
    Transactions::Redo(*document);
    EXPECT_FALSE(owner->HasValue("handle"));
    ASSERT_EQ(ZEFDocumentServices::SaveAs(*document, scratch.Path("run")), S_OK);
    ZEFDocumentServices::Close(*document);
    EXPECT_TRUE(Open(scratch.Path("run")));
}

TEST_F(Undo, CostsWhatItChangesWhateverTheSizeOfTheDocument) {
    if (!CanCountAllocations()) GTEST_SKIP();
    const ZEFISpecAttrAccess_var edited = Make(), target = Make();
    const auto editAndUndo = [&] {
        InTransaction([&] {
            edited->SetInteger(Key("count"), 5);
            edited->SetSpecObject(Key("peers"), target);
            ZEFWFelLiteral(edited.Get()).SetLiteralValue(kEdit, 2.0);
        });
        // Ending on an undo leaves the values as they were, so each measured run starts from the
        // same state.
        Transactions::Undo(*document);
        Transactions::Redo(*document);
        Transactions::Undo(*document);
    };
    // A run before the measured one takes the allocations that occur only once, such as buffers
    // growing to their size.
    editAndUndo();
    const Allocations inASmallDocument = AllocationsDuring(editAndUndo);

    // Many others point at the same target, which a search among them would meet.
    for (int count = 0; count < 2000; ++count) Access(Make())->SetSpecObject(Key("peers"), target);
    editAndUndo();
    const Allocations inALargeOne = AllocationsDuring(editAndUndo);
    EXPECT_LE(inALargeOne.count, inASmallDocument.count);
    EXPECT_LE(inALargeOne.bytes, inASmallDocument.bytes);
}

TEST_F(Undo, PutsOutOfDateWhatWasBuiltFromTheUndoneValue) {
    const ZEFISpecObject_var input = Make(), reader = Make();
    // The reader takes its source from the width of input, so its result depends on a value held
    // by another feature.
    Access(reader)->SetAttributeReference(Key("source"), input, Key("width"));
    reader->Update();
    InTransaction([&] { Access(input)->SetDouble(Key("width"), 2); });
    // The reader is now up to date with the width of 2. Undo takes that value away, so the reader
    // must become stale although it was not edited itself.
    reader->Update();
    Transactions::Undo(*document);
    EXPECT_FALSE(reader->IsUpToDate());
}

TEST_F(Undo, RevivesTheSameFeatureAndView) {
    const ZEFISpecObject_var owner = Make(), part = Make(), reader = Make();
    // The part is held as a component, so deleting owner takes it along, while the reader only
    // refers to it.
    Access(owner)->SetSpecObject(Key("parts"), part);
    Access(reader)->SetSpecObject(Key("source"), part);
    const ZEFBaseUnknown_var view = ZEFSpec_GetLiteral(part, Key("width"));

    InTransaction([&] { Delete(owner); });
    EXPECT_TRUE(view->IsNull());
    Transactions::Undo(*document);
    // The handles taken before the deletion must work again, so undo has to revive the same
    // objects and not make equal ones.
    EXPECT_FALSE(part->IsNull() || view->IsNull());
    EXPECT_EQ(part->GetFather(), owner);
    EXPECT_EQ(Access(reader)->GetSpecObject("source"), part);
    EXPECT_EQ(ZEFSpec_GetLiteral(part, Key("width")), view);

    // A new transaction drops what could still be redone, here the deletion of owner.
    InTransaction([&] { Make(); });
    EXPECT_EQ(Transactions::Redo(*document), S_FALSE);
}

TEST_F(Undo, RestoresAndReplaysRecordsBetweenItsTwoEvents) {
    // Undo calls ApplyBefore and redo calls ApplyAfter; both only report, so their place among the
    // events can be checked.
    struct Record : ZEFSpecModification {
        explicit Record(std::function<void(const char*)> tell) : note(std::move(tell)) {}
        void ApplyAfter() override { note("record after"); }
        void ApplyBefore() override { note("record before"); }
        std::function<void(const char*)> note;
    };
    const ZEFISpecAttrAccess_var feature = Make();
    std::vector<std::string> seen;
    const auto note = [&](const char* what) {
        // The count is read at the moment of the call, which shows how far the undo has come. The
        // inner parentheses are needed, since adding a character to a plain pointer would move the
        // pointer.
        seen.push_back(what + (' ' + std::to_string(feature->GetInteger("count"))));
    };
    // No event name is given, and the callback hears the events before and after each undo and
    // redo.
    ZEFIDocEvents_var(document)->AddSubscription(
        feature.Get(), nullptr, [&](const ZEFEventCall& call) {
            note(call.event);
            EXPECT_EQ(ZEFSysDynamicCast<ZEFSpecNotification>(call.notification)->GivePath(),
                      ZEFListValZEFBaseUnknown_var{feature});
            // While the events are being sent, a new transaction must be refused.
            EXPECT_EQ(Transactions::Begin(*document), E_FAIL);
        });

    EXPECT_FALSE(ZEFSpecObjServices::GetCurrentTransaction(feature));
    InTransaction([&] {
        feature->SetInteger(Key("count"), 4);
        feature->SetInteger(Key("count"), 5);
        ZEFSpecObjServices::GetCurrentTransaction(feature)->Register(ZEFMake<Record>(note));
        // Logging is off only around the change of label, so undo later leaves that text in place.
        EXPECT_EQ(Transactions::SetLoggingMode(document, false), S_OK);
        feature->SetString(Key("label"), "not logged");
        Transactions::SetLoggingMode(document, true);
        // Undo is refused while a transaction is open, and the transaction can still be committed.
        EXPECT_EQ(Transactions::Undo(*document), E_FAIL);
    });
    Transactions::Undo(*document);
    EXPECT_EQ(feature->GetString("label"), "not logged");
    Transactions::Redo(*document);
    // The count goes from 5 straight to 0 although it was set twice, to 4 and then 5. The record
    // sees the restored 0 on undo and the replayed 5 on redo, so in both directions it runs after
    // the count has changed and before the closing event.
    EXPECT_EQ(seen, (std::vector<std::string>{"OnBeforeUndoRedo 5", "record before 0",
                                              "OnAfterUndoRedo 0", "OnBeforeUndoRedo 0",
                                              "record after 5", "OnAfterUndoRedo 5"}));
}

}  // namespace
