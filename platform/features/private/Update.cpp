// Keeps features up to date with their inputs. A change marks only the direct dependents; the
// others are found by a walk, which needs no recursion however long the chain of inputs is.
#include "platform/features/private/Feature.h"

#include <platform/component/ScopeExit.h>

#include <algorithm>

namespace zef {

// A feature and all it depends on, inputs first. While the walk lives, each of them answers for
// itself alone, so that asking them one by one through their extensions starts no further walk.
class Feature::Walk {
public:
    explicit Walk(Feature& start) : _start(&start) {
        struct Visit {
            ZEFHandle<Feature> feature;
            std::vector<ZEFHandle<Feature>> inputsLeft;
        };
        std::vector<Visit> stack;
        const auto enter = [&stack](Feature& feature) {
            feature._inWalk = true;
            std::vector<ZEFHandle<Feature>> inputs = feature.Inputs();
            std::reverse(inputs.begin(), inputs.end());
            stack.push_back({&feature, std::move(inputs)});
        };

        start._inWalk = true;
        if (start.Inputs().empty()) return;  // Most features: nothing is allocated.
        for (enter(start); !stack.empty();) {
            Visit& visit = stack.back();
            if (visit.inputsLeft.empty()) {
                if (stack.size() > 1) _inputs.push_back(std::move(visit.feature));
                stack.pop_back();
                continue;
            }
            const ZEFHandle<Feature> input = std::move(visit.inputsLeft.back());
            visit.inputsLeft.pop_back();
            if (!input->_inWalk) enter(*input);
        }
    }

    Walk(const Walk&) = delete;
    Walk& operator=(const Walk&) = delete;

    ~Walk() {
        _start->_inWalk = false;
        for (const ZEFHandle<Feature>& input : _inputs) input->_inWalk = input->_settled = false;
    }

    const std::vector<ZEFHandle<Feature>>& Inputs() const { return _inputs; }

private:
    ZEFHandle<Feature> _start;
    std::vector<ZEFHandle<Feature>> _inputs;
};

// An input in a document that is not loaded counts for nothing.
std::vector<ZEFHandle<Feature>> Feature::Inputs() const {
    std::vector<ZEFHandle<Feature>> inputs;
    const auto add = [&inputs](const ZEFKezLink& link) {
        if (Feature* input = Of(link.GetLoadedMember())) inputs.emplace_back(input);
    };
    for (const Slot& slot : _slots)
        if (slot.mode == ZEFInOutMode::In)
            for (const Value& value : slot.values)
                if (const auto* link = std::get_if<ZEFKezLink>(&value)) add(*link);
    for (const InObject& inObject : Rare().inObjects) add(inObject.input);
    return inputs;
}

void Feature::SetUpToDate(bool upToDate) {
    if (_upToDate == upToDate) return;

    // What an undo or a redo finds built was built outside the history, from inputs that now
    // change.
    Document::Change(*this, [this, upToDate]() mutable {
        _upToDate = std::exchange(upToDate, !upToDate) && !_upToDate;
    });
}

void Feature::MarkForRebuild() {
    SetUpToDate(false);
    Document::Touch(*this);
}

void Feature::InvalidateDependents(const ZEFKezMember& member, const ZEFUnicodeString* attribute) {
    const Document* document = Document::Holding(member);
    if (!document) return;

    // In a cycle, the last to be built must not undo the work on the first.
    const auto invalidate = [](Feature* dependent, const ZEFISpecAttrKey* key) {
        if (!dependent || dependent->_settled) return;
        if (!key || dependent->FindSlot(key)->mode == ZEFInOutMode::In)
            dependent->SetUpToDate(false);
    };
    for (const Pointing& pointing : document->Id().PointingsTo(member.GetSerial()))
        if (!attribute || pointing.targetAttribute == *attribute)
            invalidate(Of(pointing.source), pointing.key);
    if (const Feature* feature = attribute ? nullptr : Of(&member))
        invalidate(feature->Father(), feature->KeyInFather());
}

bool Feature::IsUpToDate(const ZEFBaseUnknown_var& context) {
    if (!_upToDate || _inWalk) return _upToDate;
    const Walk walk(*this);
    return std::all_of(walk.Inputs().begin(), walk.Inputs().end(), [&](const auto& input) {
        return ZEFISpecObject_var(input)->IsUpToDate(context);
    });
}

int Feature::Update(const ZEFBaseUnknown_var& context) {
    if (_building) return 0;

    // Asked first, because an extension may name further inputs as it answers.
    if (ZEFISpecObject_var(this)->IsUpToDate(context)) return 0;
    if (_inWalk) return Build();

    const Walk walk(*this);
    for (const ZEFHandle<Feature>& input : walk.Inputs()) {
        if (const int result = ZEFISpecObject_var(input)->Update(context); result != 0)
            return result;
        input->_settled = true;
    }
    return Build();
}

int Feature::Build() {
    const ZEFISpecObject_var self(this);
    _building = true;
    const ZEFScopeExit built([this] { _building = false; });
    if (const int result = self->Build(); result != 0) return result;

    InvalidateDependents(*this);
    SetUpToDate(true);
    Document::Touch(*this);
    return 0;
}

void Feature::AddInObject(const ZEFKezLink& input, const ZEFUnicodeString& purpose) {
    if (!input) return;
    std::vector<InObject>& inObjects = MakeRare().inObjects;
    const InObject added{input, purpose};
    if (std::find(inObjects.begin(), inObjects.end(), added) != inObjects.end()) return;
    inObjects.push_back(added);
    if (IsPresent()) DocId::AddPointing(input, *this, nullptr);
}

void Feature::RemoveInObject(const ZEFKezLink& input, const ZEFUnicodeString& purpose) {
    if (_rare && std::erase(_rare->inObjects, InObject{input, purpose}) > 0 && IsPresent())
        DocId::RemovePointing(input, *this, nullptr);
}

}  // namespace zef
