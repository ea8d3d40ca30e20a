// Works at random on two documents with proxies between them, and holds them against a plain model.
// To try more seeds, widen the range at the end.
#include "tests/proxies/ProxyTest.h"
#include "tests/support/FakeRelation.h"

#include <host/ZEFParameterDocument.h>
#include <pelmarix/stored/ZEFDruNewLittServices.h>
#include <platform/documents/LifeCycleObject.h>
#include <platform/features/ZEFSpecObjServices.h>
#include <platform/resources/Files.h>

#include <array>
#include <map>
#include <random>
#include <string>

namespace {

enum class Role { Literal, Attribute, Proxy, Relation };
// Count is no kind but the number of kinds, used as the bound of the random choice.
enum class Kind { Length, Integer, Text, Count };

// Names a member for the whole run, which its identifier does not. None is 0.
using Key = int;

// For a proxy the name and value stay unset here. They are expected from its target, or from
// Content::copies while the target is away.
struct Member {
    Role role;
    Kind kind;
    // Finds the object in its document. It is filled in by Add.
    std::uint32_t identifier = 0;
    std::string name = {};
    int value = 0;
    Key source = 0;    // The target of a proxy, the input of a relation.
    Key relation = 0;  // It counts only while that relation exists.
};

using Members = std::map<Key, Member>;

// What is expected of a document.
struct Content {
    Members members;

    // What each proxy shows without its target; not known once either has been deleted.
    std::map<Key, int> copies;
};

// A document together with what is expected of it: now while it is open, and saved for its file.
// The undo and redo lists hold whole sets of members, one for each edit of the document, and must
// grow and shrink in step with its own history.
struct Side {
    std::string file;
    ZEFParameterDocument document = {};  // Empty while it is closed.
    Content now = {};
    Content saved = {};
    std::vector<Members> undo = {};
    std::vector<Members> redo = {};
};

// The value 7 gives "7mm", "n°7" or "7". The degree sign takes texts beyond ASCII.
std::string Text(Kind kind, int value) {
    const std::string number = std::to_string(value);
    return kind == Kind::Length ? number + "mm" : kind == Kind::Text ? "n\u00b0" + number : number;
}

bool HoldsValue(const Member& member) {
    return member.role == Role::Literal || member.role == Role::Attribute;
}

class RandomRun : public testing::TestWithParam<unsigned> {
protected:
    RandomRun() {
        std::filesystem::create_directory(ZEFNativePath(_folder));
        for (Side& side : _sides) {
            side.document = ZEFParameterDocument::New();
            // Attributes are made as instances of this Pad. It is not entered in the model, so the
            // run cannot delete it.
            ZEFSpecCreateStartUp(side.document.Document(), {"Pad"})
                ->AddAttribute({.name = "Height", .kind = TCKind::Double, .typeName = "LENGTH"});
            // A side may be closed without a save before it was ever saved by a step, and needs a
            // file to load from.
            Save(side);
        }
    }
    ~RandomRun() override { ZEFSession::End(); }

    // Reading a proxy brings it up to date, so most steps go unread.
    void Step() {
        using Action = void (RandomRun::*)(Side&);
        static constexpr struct {
            const char* name;
            Action action;
            unsigned weight;
        } kActions[] = {{"create", &RandomRun::Create, 4},   {"proxy", &RandomRun::CreateProxy, 4},
                        {"valuate", &RandomRun::Valuate, 6}, {"rename", &RandomRun::Rename, 2},
                        {"relate", &RandomRun::Relate, 3},   {"free", &RandomRun::Free, 1},
                        {"delete", &RandomRun::Delete, 3},   {"undo", &RandomRun::Undo, 6},
                        {"redo", &RandomRun::Redo, 4},       {"save", &RandomRun::Save, 3},
                        {"close", &RandomRun::Close, 2},     {"check", &RandomRun::Check, 6}};
        // Holds each index as often as its weight, so drawing one entry gives "create" a chance of
        // 4 in 44. Changing a weight changes the run of every seed.
        static const auto lots = [] {
            std::vector<std::size_t> indices;
            for (std::size_t index = 0; index < std::size(kActions); ++index)
                indices.insert(indices.end(), kActions[index].weight, index);
            return indices;
        }();

        Side& side = _sides[Below(_sides.size())];
        if (side.document) {
            const auto& [name, action, weight] = kActions[lots[Below(lots.size())]];
            // The step is noted before it runs. As the run stops at the first failure, the last
            // entry of the story is the step that failed.
            story += name + (' ' + side.file + ", ");
            (this->*action)(side);
        } else if (Below(3) == 0) {
            story += "load " + side.file + ", ";
            Load(side);
        }
        FollowTargets();
    }

    void CheckAll() {
        for (Side& side : _sides) {
            // A side that is loaded here is checked against what was last saved.
            if (!side.document) Load(side);
            FollowTargets();
            Check(side);
        }
    }

    std::string story;

private:
    // The standard distributions differ between libraries; the engine's numbers do not.
    std::size_t Below(std::size_t bound) { return _random() % bound; }
    // Starts at 1, so a key is never 0. Keys, values, names and folders share the counter, so a
    // new value differs from all earlier ones and a stale one cannot pass by chance.
    int Fresh() { return ++_counter; }
    Side& Other(const Side& side) { return _sides[&side == &_sides[0] ? 1 : 0]; }
    std::string PathOf(const Side& side) const { return _folder + '/' + side.file; }

    template <class Test>
    Key Pick(const Side& side, Test test) {
        // Keys are gathered in the order of the map, which keeps a seed repeatable. If no member
        // passes, the answer is 0 and no random number is drawn.
        std::vector<Key> keys;
        for (const auto& [key, member] : side.now.members)
            if (test(member)) keys.push_back(key);
        return keys.empty() ? 0 : keys[Below(keys.size())];
    }

    static ZEFBaseUnknown_var Object(const Side& side, Key key) {
        const auto member = side.now.members.find(key);
        // A key that is 0 or belongs to a deleted member gives null. The checks rely on this to
        // expect a missing relation.
        if (member == side.now.members.end()) return nullptr;
        for (const auto& object : ZEFKezBaseListMembers(side.document.Document(), "ZEFBaseUnknown"))
            if (ZEFGetUniqueIdentifier(object) == member->second.identifier) return object;
        return nullptr;
    }

    static ZEFIDruParm_var Parameter(const Side& side, Key key) {
        const ZEFBaseUnknown_var object = Object(side, key);
        // For an attribute the object is the instance of the Pad, and the parameter is its Height.
        // The key must exist, as at throws otherwise.
        return side.now.members.at(key).role == Role::Attribute
                   ? AttributeParameter(object, "Height")
                   : ZEFIDruParm_var(object);
    }

    // Null while it is deleted or its document is closed.
    Member* TargetOf(const Side& side, const Member& proxy) {
        Side& other = Other(side);
        const auto target = other.now.members.find(proxy.source);
        return other.document && target != other.now.members.end() ? &target->second : nullptr;
    }

    // Brings the expected copies up to date after a step. While the other document is open, all
    // copies are dropped and set again from the living targets, so a proxy with a deleted target
    // has none. While it is closed, the copies stay as they last were, except for proxies that are
    // gone.
    void FollowTargets() {
        for (Side& side : _sides) {
            if (!side.document) continue;
            const Members& members = side.now.members;
            std::erase_if(side.now.copies, [&](const auto& copy) {
                return Other(side).document || !members.contains(copy.first);
            });
            for (const auto& [key, member] : members)
                if (member.role == Role::Proxy && TargetOf(side, member))
                    side.now.copies[key] = TargetOf(side, member)->value;
        }
    }

    static void Edit(Side& side, const std::function<void()>& changes) {
        // The state before the changes is kept, so changes may alter the model from within. A new
        // edit ends the redo list, as it does in the document.
        side.undo.push_back(side.now.members);
        side.redo.clear();
        side.document.Edit(changes);
    }

    // Called inside an edit, so that the kept state does not yet hold the new member. The member
    // gets its identifier from the object.
    Key Add(Side& side, const ZEFBaseUnknown_var& object, Member member) {
        member.identifier = ZEFGetUniqueIdentifier(object);
        return side.now.members.emplace(Fresh(), std::move(member)).first->first;
    }

    void Create(Side& side) {
        const auto kind = Kind(Below(std::size_t(Kind::Count)));
        // About half of the lengths become attributes, and the other kinds are literals.
        const Role role = kind == Kind::Length && Below(2) ? Role::Attribute : Role::Literal;
        const int value = Fresh();
        const std::string name = 'P' + std::to_string(value);
        // Creation, renaming and the first value form a single edit, so one undo takes back all of
        // it.
        Edit(side, [&] {
            const ZEFIDruParmFactory_var factory = side.document.Factory();
            ZEFBaseUnknown_var object;
            if (role == Role::Attribute) {
                object = Pad(side)->Instanciate(name, factory);
            } else {
                const ZEFIDruParm_var parameter =
                    side.document.Publish(kind == Kind::Length    ? factory->CreateLength("", 0)
                                          : kind == Kind::Integer ? factory->CreateInteger("", 0)
                                                                  : factory->CreateString("", ""));
                parameter->Rename(name);
                object = parameter;
            }
            // The member must be in the model before Parameter can find its object.
            const Key key = Add(side, object, {role, kind, 0, name, value});
            Parameter(side, key)->Valuate(ZEFUnicodeString(Text(kind, value)));
        });
    }

    static ZEFISpecObject_var Pad(const Side& side) {
        for (const ZEFISpecObject_var feature :
             ZEFKezBaseListMembers(side.document.Document(), "ZEFISpecObject"))
            if (feature->GetName() == "Pad") return feature;
        return nullptr;
    }

    void CreateProxy(Side& side) {
        const Side& other = Other(side);
        // The target must be loaded for a proxy to be made, and it holds a value itself, so no
        // proxy leads to another.
        const Key target = other.document ? Pick(other, HoldsValue) : 0;
        if (!target) return;
        Edit(side, [&] {
            Add(side, MakeProxy(Parameter(other, target), side.document.Document()),
                {.role = Role::Proxy, .kind = other.now.members.at(target).kind, .source = target});
        });
    }

    // A change through a proxy is one of the target's document, which it loads.
    void Change(Side& side, Key key, const std::function<void(ZEFIDruParm&)>& change,
                const std::function<void(Member&)>& expect) {
        const ZEFIDruParm_var parameter = Parameter(side, key);
        Member& member = side.now.members.at(key);
        Side& owner = member.role == Role::Proxy ? Other(side) : side;
        // Asked anew each time, because Load below replaces the members of the owner and a pointer
        // kept from before would dangle.
        const auto changed = [&] { return &owner == &side ? &member : TargetOf(side, member); };
        // With the target present the change belongs to the owner's history, also when it came
        // through a proxy of the other side. Otherwise the target is deleted and nothing should
        // change, or its document is closed and the proxy must open it without an edit.
        if (owner.document && changed())
            Edit(owner, [&] { change(*parameter); });
        else
            change(*parameter);
        if (!owner.document) {
            // The model still takes the owner for closed, but the session must already have both
            // documents.
            EXPECT_EQ(ZEFSession::GetPtrSession()->ListDocuments().Size(), 2);
            // Takes a handle to the document that the change has opened. The model starts from the
            // saved state, and the change is added to it below.
            Load(owner);
        }
        // A change through a proxy whose target is deleted is expected to have no effect.
        if (changed()) expect(*changed());
    }

    void Valuate(Side& side) {
        // A relation has no value to set. Driven parameters may be chosen too and then take the
        // new value.
        const Key key = Pick(side, [](const Member& m) { return m.role != Role::Relation; });
        if (!key) return;
        const int value = Fresh();
        const ZEFUnicodeString text = Text(side.now.members.at(key).kind, value);
        Change(
            side, key, [&](ZEFIDruParm& parameter) { parameter.Valuate(text); },
            [&](Member& member) { member.value = value; });
    }

    // An attribute keeps its name, and only lengths are attributes.
    void Rename(Side& side) {
        const Key key = Pick(side, [](const Member& m) {
            return m.role == Role::Literal || (m.role == Role::Proxy && m.kind != Kind::Length);
        });
        if (!key) return;
        const std::string name = 'P' + std::to_string(Fresh());
        Change(
            side, key, [&](ZEFIDruParm& parameter) { parameter.Rename(name); },
            [&](Member& member) { member.name = name; });
    }

    void Relate(Side& side) {
        const Key output = Pick(side, HoldsValue);
        if (!output) return;
        Member& driven = side.now.members.at(output);
        // The input has the same kind, since the output is expected to take over its value. A
        // proxy may serve as input but not as output.
        const Key input = Pick(side, [&](const Member& m) {
            return m.role != Role::Relation && m.kind == driven.kind && &m != &driven;
        });
        if (!input) return;
        const Member& driver = side.now.members.at(input);
        // A proxy that has lost its target without a known copy gives no value to expect.
        if (driver.role == Role::Proxy && !side.now.copies.contains(input)) return;

        Edit(side, [&] {
            const auto relation = FakeRelation::Create(
                side.document.Document(), {Parameter(side, input)}, {Parameter(side, output)});
            EXPECT_EQ(ZEFDruSetValuator(Parameter(side, output).Get(), relation.Get()), S_OK);
            relation->Evaluate();
            // An earlier relation of the output stays a member of its own and is merely no longer
            // the one that drives it. Adding to the map does not move its other members, so driven
            // and driver stay valid.
            driven.relation =
                Add(side, relation, {.role = Role::Relation, .kind = driven.kind, .source = input});
            driven.value = HoldsValue(driver) ? driver.value : side.now.copies.at(input);
        });
    }

    void Free(Side& side) {
        // A relation that was deleted no longer counts, and a member without one has the key 0,
        // which is never found.
        const Key key =
            Pick(side, [&](const Member& m) { return side.now.members.contains(m.relation); });
        if (!key) return;
        Edit(side,
             [&] { EXPECT_EQ(ZEFDruSetValuator(Parameter(side, key).Get(), nullptr), S_OK); });
        side.now.members.at(key).relation = 0;
    }

    void Delete(Side& side) {
        const Key key = Pick(side, [](const Member&) { return true; });
        if (!key) return;
        Edit(side, [&] { LifeCycleObject_var(Object(side, key))->remove(); });
        // Erased after the removal, which still needs the member to find the object. Others may
        // keep the key, and the lookups treat it as gone. An undo brings it back with the same
        // key.
        side.now.members.erase(key);
    }

    static void Travel(Side& side, HRESULT result, std::vector<Members>& from,
                       std::vector<Members>& to) {
        // The document has already moved when this runs, as its answer is an argument. With
        // nothing to undo or redo it must say S_FALSE, and the model stays as it is.
        EXPECT_EQ(result, from.empty() ? S_FALSE : S_OK);
        if (from.empty()) return;
        // The present state goes to the opposite list and the last kept one takes its place.
        // Copies do not travel, because FollowTargets works them out after the step.
        to.push_back(std::exchange(side.now.members, std::move(from.back())));
        from.pop_back();
    }
    void Undo(Side& side) { Travel(side, side.document.Undo(), side.undo, side.redo); }
    void Redo(Side& side) { Travel(side, side.document.Redo(), side.redo, side.undo); }

    void Save(Side& side) {
        ZEFUnicodeString error;
        EXPECT_EQ(side.document.SaveAs(PathOf(side), &error), S_OK) << error;
        // The history is not cleared, so steps from before a save can still be undone.
        side.saved = side.now;
    }

    // Unsaved changes are dropped half the time. When both are closed, work goes on in a copy.
    void Close(Side& side) {
        if (Below(2)) Save(side);
        // Empties the model's handle first, so the side counts as closed. Its members are out of
        // date from here until Load replaces them.
        std::exchange(side.document, {}).Close();
        // A document opened again starts without a history.
        side.undo.clear();
        side.redo.clear();
        if (Other(side).document) return;

        const std::string copy = "copy" + std::to_string(Fresh());
        // Both files keep their names side by side under a new path. Proxies must then find their
        // targets in the copy and not in the folder they were saved in.
        for (const Side& each : _sides)
            _scratch.Write(copy + '/' + each.file, ReadWholeFile(PathOf(each)));
        // Changed after the loop, because PathOf reads the files from the old folder.
        _folder = _scratch.Path(copy);
    }

    void Load(Side& side) {
        ZEFUnicodeString error;
        side.document = ZEFParameterDocument::Open(PathOf(side), &error);
        EXPECT_TRUE(side.document) << error;
        // Drops whatever was not saved, including the copies expected of proxies.
        side.now = side.saved;
    }

    void Check(Side& side) {
        int features = 0;
        for (const auto& [key, member] : side.now.members) {
            SCOPED_TRACE("member " + std::to_string(member.identifier) + " of " + side.file);
            // An assertion leaves just this function. The run itself ends through HasFailure.
            ASSERT_TRUE(Object(side, key));
            if (member.role == Role::Relation)
                CheckRelation(side, key, member);
            else if (member.role == Role::Proxy)
                CheckProxy(side, key, member);
            else
                CheckParameter(side, key, member);
            // Literals and proxies are features of their own and are listed as parameters, while
            // attributes and relations are not.
            features += member.role == Role::Literal || member.role == Role::Proxy;
        }
        EXPECT_EQ(ZEFKezBaseListMembers(side.document.Document(), "ZEFIDruParm").Size(), features);
        // Reading all the members must not have loaded the other document.
        EXPECT_EQ(ZEFSession::GetPtrSession()->ListDocuments().Size(),
                  Other(side).document ? 2 : 1);
    }

    static void CheckParameter(const Side& side, Key key, const Member& member) {
        const ZEFIDruParm_var parameter = Parameter(side, key);
        EXPECT_EQ(parameter->Show(), ZEFUnicodeString(Text(member.kind, member.value)));
        // Null is expected when there is no relation or it has been deleted.
        EXPECT_EQ(parameter->Relation(), Object(side, member.relation));
        if (member.role == Role::Attribute) return;
        EXPECT_EQ(parameter->Name(), ZEFUnicodeString(member.name));
        EXPECT_EQ(side.document.Find(member.name), parameter);
    }

    static void CheckRelation(const Side& side, Key key, const Member& member) {
        ZEFListValZEFBaseUnknown_var inputs;
        // A deleted input leaves the relation with an empty list.
        if (side.now.members.contains(member.source)) inputs.Append(Parameter(side, member.source));
        EXPECT_EQ(FakeRelation::Of(Object(side, key))->InParameters(), inputs);
    }

    void CheckProxy(const Side& side, Key key, const Member& member) {
        const ZEFIDruParm_var proxy = Parameter(side, key);
        // The proxy is read before its target is looked at, so the text is what it shows unaided.
        const ZEFUnicodeString shown = proxy->Show();
        // Where the copy is not known, it is enough that the proxy can be shown.
        if (side.now.copies.contains(key)) {
            EXPECT_EQ(shown, ZEFUnicodeString(Text(member.kind, side.now.copies.at(key))));
        }
        const ZEFIDruParm_var target =
            TargetOf(side, member) ? Parameter(Other(side), member.source) : nullptr;
        // With the other side closed this expects null, so asking for the target must not load it.
        EXPECT_EQ(ZEFGetProxyTarget<ZEFIDruParm>(proxy), target);
        if (target) {
            EXPECT_EQ(proxy->Name(), target->Name());
        }
    }

    std::mt19937 _random{GetParam()};
    int _counter = 0;
    ScratchDirectory _scratch;
    // Needs _scratch, which therefore stands before it.
    std::string _folder = _scratch.Path("first");
    std::array<Side, 2> _sides = {Side{"left"}, Side{"right"}};
};

TEST_P(RandomRun, AgreesWithAPlainModel) {
    // Stops at the first failure, since later steps would work on a model that no longer fits.
    for (int step = 0; step < 600 && !HasFailure(); ++step) Step();
    if (!HasFailure()) CheckAll();
    EXPECT_FALSE(HasFailure()) << story;
}

// The upper end is left out, so the seeds are 1 to 4.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomRun, testing::Range(1U, 5U));

}  // namespace
