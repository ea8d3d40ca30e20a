// Edits one document at random, as a user would, and holds it against a plain model: every kind
// of parameter, as a feature and as an attribute, is valuated, renamed, hidden, made constant,
// bound to a relation, freed, deleted, undone, redone, saved, reloaded and reverted to the file.
// To try more seeds, widen the range at the end.
#include "tests/stored/Observers.h"
#include "tests/support/DocumentTest.h"
#include "tests/support/FakeRelation.h"

#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <pelmarix/types/ZEFDruTypeDico.h>
#include <platform/documents/LifeCycleObject.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

namespace {

// One row per type under test. A parameter starts with texts[0] and Change draws from all three,
// so each text must come back from Show exactly as written here.
struct Kind {
    const char* type;
    TCKind attribute;
    const char* texts[3];
};

// Boolean has only two values, so "true" stands twice to fill its three places and keep the draw
// by random() % 3 in range.
constexpr Kind kKinds[] = {{"LENGTH", TCKind::Double, {"1mm", "2.5mm", "30mm"}},
                           {"Integer", TCKind::Integer, {"1", "-2", "30"}},
                           {"String", TCKind::String, {"a", "", "c\xC3\xA9"}},
                           {"Boolean", TCKind::Boolean, {"true", "false", "true"}}};

// What a user sees of one parameter.
struct State {
    std::string text;
    std::string name = {};  // Empty while it is not renamed.
    bool hidden = false, constant = false, related = false, deleted = false;

    // Change compares whole States with this to see whether an edit did anything. Being defaulted,
    // it takes in a new field by itself.
    bool operator==(const State&) const = default;
};

using States = std::vector<State>;

struct Member {
    const Kind* kind;
    bool attribute;
    std::string feature;  // Its own name, or that of the feature that has it.
};

class RandomEdit : public DocumentTest, public testing::WithParamInterface<unsigned> {
protected:
    // Makes each kind once as a feature and once as an attribute, which gives eight parameters.
    // _members, _handles and _now grow together, so one index means the same parameter in all
    // three. The save at the end makes the file and _saved agree before the first step.
    RandomEdit() {
        for (const Kind& kind : kKinds)
            for (const bool attribute : {false, true}) {
                // The prefix keeps the two features of a kind apart for Find, as in "FLENGTH" and
                // "ALENGTH".
                const std::string name = (attribute ? "A" : "F") + std::string(kind.type);
                if (attribute)
                    NewFeature(name.c_str(),
                               {{.name = "Value", .kind = kind.attribute, .typeName = kind.type}});
                else
                    Publish(
                        factory->CreateOfType(ZEFDruTypeDico::FindType(kind.type), name.c_str()));
                _members.push_back({&kind, attribute, name});
                _handles.push_back(Get(_members.back()));
                _handles.back()->Valuate(kind.texts[0]);
                _now.push_back({.text = kind.texts[0]});
            }
        Save();
        _saved = _now;
    }

    // Changes one parameter in a transaction. Answers false when nothing was done.
    bool Change(std::mt19937& random) {
        const std::size_t at = random() % _members.size();
        const Member& member = _members[at];
        State& state = _now[at];
        // Only an undo can bring this one back, so there is nothing to edit.
        if (state.deleted) return false;
        const ZEFIDruParm_var parameter = _handles[at];
        HeardEvents heard(parameter);
        // Must be copied before the switch, because state refers into _now and is changed there.
        // This copy is what an undo returns to.
        const States before = _now;
        // Stays empty where the events are not compared, which differs from expecting an empty
        // list of them.
        std::optional<std::string> expected;
        switch (random() % 6) {
            case 0:
                // Such a parameter is read-only to a user, so the model tries no value on it.
                if (state.constant || state.related) return false;
                state.text = member.kind->texts[random() % 3];
                Edit([&] { parameter->Valuate(state.text.c_str()); });
                expected = "OnChangeValue";
                break;
            case 1:
                // Three names serve eight parameters, so two of them may carry the same one.
                // Lookups go by the feature's name in Member and not by this one.
                state.name = "N" + std::to_string(random() % 3);
                Edit([&] { parameter->Rename(state.name.c_str()); });
                expected = "OnRename";
                break;
            case 2:  // Only a parameter set can hide an attribute.
                if (member.attribute) return false;
                state.hidden = !state.hidden;
                Edit([&] { parameter->SetHidden(state.hidden); });
                expected = "OnChangeVisu";
                break;
            case 3:
                state.constant = !state.constant;
                Edit([&] { parameter->SetConst(state.constant); });
                expected = "OnChangeVisu";
                break;
            case 4:
                state.related = !state.related;
                // Bound by link: a relation kept by name is the document's one active writer,
                // whichever that is.
                Edit([&] {
                    if (state.related)
                        ZEFDruSetValuator(parameter.Get(),
                                          FakeRelation::Create(container, {}, {parameter}).Get());
                    else
                        parameter->SetRelation(nullptr);
                });
                expected = state.related ? "OnChangeVisu OnChangeParmValuator" : "OnChangeVisu";
                break;
            default:
                // A bound parameter loses its relation by deletion half of the time, is itself
                // deleted a quarter of the time and is otherwise left alone. A free one skips the
                // first draw and is deleted half of the time.
                if (state.related && random() % 2 == 0) {
                    state.related = false;
                    Edit([&] { LifeCycleObject_var(parameter->Relation())->remove(); });
                } else if (random() % 2 == 0) {
                    state.deleted = true;
                    // An attribute goes with the whole feature that has it, while a feature
                    // parameter is removed itself.
                    Edit([&] {
                        LifeCycleObject_var(member.attribute ? Find(member.feature.c_str())
                                                             : ZEFISpecObject_var(parameter))
                            ->remove();
                    });
                    expected = "OnDelete";
                } else {
                    return false;
                }
        }
        // Drawing the text or name already held leaves the model equal. No undo step is counted
        // then, so the document must not record one for a transaction without effect, or the two
        // histories would drift apart.
        if (_now == before) return false;
        if (expected) {
            EXPECT_EQ(heard.Take(), *expected) << member.feature;
        }
        // A new edit ends the chance to redo, in the model as in the document.
        _undo.push_back(before);
        _redo.clear();
        return true;
    }

    // Moves the model one step back or forth, as the document has just done.
    static void Move(States& now, std::vector<States>& from, std::vector<States>& to) {
        // Needs a step in from. With from {A, B}, now C and to empty, an undo gives from {A}, now
        // B and to {C}. A redo is the same call with the two lists swapped.
        to.push_back(now);
        now = from.back();
        from.pop_back();
    }

    // Forgets the history and finds the parameters again, after a reopening.
    void Reopened(const States& content) {
        // content may be _now itself, as after a reload. In both uses _saved equals content too,
        // so a parameter deleted there gets a null handle and cannot return later.
        _now = content;
        _undo.clear();
        _redo.clear();
        for (std::size_t at = 0; at < _members.size(); ++at)
            _handles[at] = _now[at].deleted ? nullptr : Get(_members[at]);
    }

    ZEFIDruParm_var Get(const Member& member) const {
        const ZEFISpecObject_var feature = Find(member.feature.c_str());
        if (!feature) return nullptr;
        return member.attribute ? AttributeParameter(feature, "Value") : ZEFIDruParm_var(feature);
    }

    // Compares every parameter, not only the one just edited, so that a side effect on another
    // shows as well. A failed ASSERT leaves only this method, and the loop in the test then stops
    // on HasFailure.
    void Check() const {
        for (std::size_t at = 0; at < _members.size(); ++at) {
            const Member& member = _members[at];
            const State& state = _now[at];
            const ZEFIDruParm_var& parameter = _handles[at];
            SCOPED_TRACE(member.feature);
            if (state.deleted) {
                // The handle is null if the document was reopened since the deletion. Otherwise it
                // is the old handle, which must report that it is null.
                EXPECT_TRUE(!parameter || parameter->IsNull());
                continue;
            }
            ASSERT_TRUE(parameter && !parameter->IsNull());
            // While not renamed, an attribute shows its feature's name as well, as in
            // "ALENGTH\Value".
            const std::string unnamed =
                member.attribute ? member.feature + "\\Value" : member.feature;
            EXPECT_EQ(parameter->Show(), state.text);
            EXPECT_EQ(parameter->Name(), state.name.empty() ? unnamed : state.name);
            EXPECT_EQ(bool(parameter->IsHidden()), state.hidden);
            EXPECT_EQ(bool(parameter->IsConst()), state.constant);
            EXPECT_EQ(bool(parameter->Relation()), state.related);
            // Not kept in State, since it follows from the two flags.
            EXPECT_EQ(bool(parameter->IsReadOnly()), state.constant || state.related);
        }
    }

    std::vector<Member> _members;
    std::vector<ZEFIDruParm_var> _handles;
    States _now, _saved;
    // Whole snapshots with the newest last, one for each step that the document should hold.
    std::vector<States> _undo, _redo;
};

TEST_P(RandomEdit, AgreesWithAPlainModel) {
    std::mt19937 random(GetParam());
    // Stops after the first failing step, since later ones would only repeat the disagreement. A
    // step that continues has changed nothing in the model and skips Check.
    for (int step = 0; step < 300 && !HasFailure(); ++step) {
        SCOPED_TRACE("step " + std::to_string(step));
        // Out of ten draws, two undo, one redoes, one saves and five edit. Reload and reopening
        // each pass a second draw, so each comes about once in forty steps.
        switch (random() % 10) {
            case 0:
            case 1:
                if (_undo.empty()) continue;
                Move(_now, _undo, _redo);
                Undo();
                break;
            case 2:
                if (_redo.empty()) continue;
                Move(_now, _redo, _undo);
                Redo();
                break;
            case 3:
                if (random() % 4 != 0) continue;
                // The current state is expected to survive this, so it also becomes the saved one.
                // Close and Reopen below go back to the last save instead.
                Reload();
                _saved = _now;
                Reopened(_now);
                break;
            case 4:
                if (random() % 4 != 0) continue;
                Close();
                Reopen();
                Reopened(_saved);
                break;
            case 5:
                // The history is left alone, so undoing past a save must work.
                Save();
                _saved = _now;
                break;
            default:
                if (!Change(random)) continue;
        }
        Check();
    }
}

// The end is excluded, so the seeds are 1 to 4. The standard fixes the numbers of mt19937, so a
// failing seed replays the same steps.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomEdit, testing::Range(1U, 5U));

}  // namespace
