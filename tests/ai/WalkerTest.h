/// A fixture with plain actors that walk where their brains send them.
#pragma once

#include <list>

#include "actors/framework/ActorDataBase.h"
#include "actors/framework/ActorLogicBase.h"
#include "actors/framework/ActorVisualBase.h"
#include "ai/behaviours/BehaveBase.h"
#include "core/blueprints/BlueprintFile.h"
#include "support/GameTest.h"
#include "support/MathMatchers.h"

// Moves by a stored goal: an order sets it, each frame goes a step towards it, and a stop clears
// it.
class Walker : public ActorLogicBase {
public:
    static constexpr float SPEED = 10;

    void GiveBrain(std::unique_ptr<BrainActorBase> brain) { _brain = std::move(brain); }
    bool _pIsTargetable() const override { return true; }
    // The second argument is ignored, so the walker keeps to SPEED whatever the order asks.
    void IssueMoveOrder(engine::Vector3 position, float) override { _goal = position; }
    void StopAllMovement() override { _goal.reset(); }

private:
    void OnFrame() override {
        ActorLogicBase::OnFrame();
        // A frame of 0.02 seconds allows a step of 0.2 units. Arriving does not clear the goal;
        // only StopAllMovement does.
        if (_goal) _pPosition(MoveTowards(_pPosition(), *_goal, SPEED * engine::Time::Delta()));
    }

    std::optional<engine::Vector3> _goal;
};

class WalkerTest : public GameClassesTest {
protected:
    /// The keys are added to its brain's blueprint.
    template <class Brain = BrainActorBase>
    engine::Ref<Walker> AddWalker(engine::Vector3 position, eAllegiance side, const std::string& keys = {}) {
        // Spawned inactive, so that position, health, visual and walker are all in place before
        // the object is switched on.
        const auto object = Spawn(R"({"active": false})");
        object->SetPosition(position);
        object->AddComponent<ActorDataBase>()->_healthMaxBase = 100;
        object->AddComponent<ActorVisualBase>();
        const auto walker = object->AddComponent<Walker>();
        object->SetActive(true);

        // The keys are bare JSON members without braces: "float X": 1 gives {"float RangeArrival":
        // 0.5, "float X": 1}.
        const std::string file = R"({"float RangeArrival": 0.5)" + (keys.empty() ? "" : ", " + keys) + "}";
        _blueprints.push_back(DataBlueprints::ReadBlueprint("Brain", engine::DataNode::Parse(file, "Brain")));
        walker->GiveBrain(std::make_unique<Brain>(walker, &_blueprints.back()));
        // Set before the first Step, so the brain has its side when that frame runs.
        walker->_pBrain()->_pAllegiance(side);
        Step();
        return walker;
    }

    /// An enemy that notices walkers of the player's side.
    template <class Brain = BrainActorBase>
    engine::Ref<Walker> AddHunter(engine::Vector3 position, const std::string& move = "") {
        return AddWalker<Brain>(
            position, eAllegiance::ENEMY,
            R"("string KnowledgeSystem": "KnowledgeSystem.KnowledgeSystemBase", "string Behave_Move": ")" + move + '"');
    }

private:
    // Brains are given pointers to these blueprints. A list keeps its elements where they are when
    // more are added; a vector could move them and leave earlier brains with dangling pointers.
    std::list<DataBlueprint> _blueprints;
};
