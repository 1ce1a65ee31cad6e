/*
 * Builds the bike's moves from one constexpr table and answers questions about them from the same
 * rows. The constructor creates a move from each row and adds it as a chain, and the priority and
 * name lookups search the rows by hash. The state queries keep nothing of their own: they test the
 * active move held by the base class, by hash or by dynamic_cast.
 */
#include "actors/moves/MovementSystemBike.h"

#include <algorithm>

#include "actors/bike/ActorLogicBike.h"
#include "actors/moves/DeathMoves.h"
#include "actors/moves/MoveTaunt.h"
#include "actors/moves/SwipeMoves.h"
#include "actors/moves/ThrowMoves.h"
#include "actors/moves/TrickMoves.h"
#include "core/defines/GlobalDefines.h"
#include "engine/base/Log.h"
#include "engine/reflection/Type.h"

using namespace engine;

namespace {

struct MoveEntry {
    const char* name;
    uint32_t hashId;
    int priority;
    std::unique_ptr<MoveProject> (*create)(MovementSystemBase&);
};

template <class Move>
constexpr MoveEntry Entry(const char* name) {
    // The lambda captures nothing, so it converts to the plain function pointer that a constexpr
    // row can hold.
    return {name, Move::MOVE_STATIC_HASH, Move::MOVE_PRIORITY,
            [](MovementSystemBase& system) -> std::unique_ptr<MoveProject> { return std::make_unique<Move>(system); }};
}

// Row order is the order of the AddMoveChain calls, which settles ties: MoveSpecial and
// MoveDoubleSwipe share MOVE_PRIORITY_SPECIAL, so MoveSpecial wins when both want to start.
constexpr MoveEntry MOVES[] = {
    Entry<MoveSwipe>("MoveSwipe"),
    Entry<MoveProjectile>("MoveProjectile"),
    Entry<MoveSwipeWithBuildUp>("MoveSwipeWithBuildUp"),
    Entry<MoveProjectileWithBuildUp>("MoveProjectileWithBuildUp"),
    Entry<MoveJumpTrick>("MoveJumpTrick"),
    Entry<MoveTaunt>("MoveTaunt"),
    Entry<MoveSpecial>("MoveSpecial"),
    Entry<MoveDoubleSwipe>("MoveDoubleSwipe"),
    Entry<MoveDeath>("MoveDeath"),
    Entry<MoveDeathSkip>("MoveDeathSkip"),
};

// Null for an unknown hash, after a warning that names the caller; the two lookups turn it into -1
// or INVALID_STRING.
const MoveEntry* FindEntry(uint32_t hashId, const std::string& caller) {
    const MoveEntry* found = std::ranges::find(MOVES, hashId, &MoveEntry::hashId);
    if (found != std::end(MOVES)) return found;
    Log::Warning("MovementSystemBike - " + caller + " - move not found, HashId: " + std::to_string(hashId));
    return nullptr;
}

}  // namespace

void MovementSystemBike::Describe(Type<MovementSystemBike>& type) {
    type.Constructor<MovementSystemBase, Ref<ActorLogicBase>>();
}

MovementSystemBike::MovementSystemBike(Ref<ActorLogicBase> owner)
    : MovementSystemProject(owner), _owner(owner.As<ActorLogicBike>()) {
    // Has to be called at this level: during the base constructor a virtual call would not reach
    // this class's override.
    SetUpMoveChains();
}

void MovementSystemBike::SetUpMoveChains() {
    for (const MoveEntry& entry : MOVES) {
        auto move = entry.create(*this);
        // Must come before the hand-over, since std::move leaves this pointer empty.
        move->InitialiseData();
        AddMoveChain(std::move(move));
    }
}

int MovementSystemBike::GetMovePriority(uint32_t hashId) const {
    const MoveEntry* entry = FindEntry(hashId, "GetMovePriority");
    return entry ? entry->priority : -1;
}

std::string MovementSystemBike::GetMoveNameFromHash(uint32_t hashId) const {
    const MoveEntry* entry = FindEntry(hashId, "GetMoveNameFromHash");
    return entry ? entry->name : GameDefines::GlobalDefines::INVALID_STRING;
}

void MovementSystemBike::Update() {
    // An empty _owner also lets the update through; only a bike known not to be local is held
    // still.
    if (!_owner || _owner->_pIsLocalActor()) MovementSystemProject::Update();
}

bool MovementSystemBike::_pIsJumping() const { return IsPlayingMove(MoveJumpTrick::MOVE_STATIC_HASH); }

bool MovementSystemBike::_pIsAttacking() const {
    // MoveSpecial is a trick move and no MoveAttack, so the cast misses it and the hash test below
    // has to catch it.
    if (dynamic_cast<const MoveAttack*>(_pCurrentMove())) return !_pIsWindingUpAttack();
    return IsPlayingMove(MoveSpecial::MOVE_STATIC_HASH);
}

bool MovementSystemBike::_pIsWindingUpAttack() const {
    const auto* attack = dynamic_cast<const MoveAttackWithBuildUp*>(_pCurrentMove());
    return attack && !attack->_pHasStartedAttack();
}

bool MovementSystemBike::_pIsPlayingRangedAttackMove() const {
    return IsPlayingMove(MoveProjectileWithBuildUp::MOVE_STATIC_HASH);
}

bool MovementSystemBike::_pIsDoingATrick() const {
    // MoveSpecial stays the active move during its own tricks, so its flag is asked; otherwise
    // only the jump trick counts.
    const auto* special = dynamic_cast<const MoveSpecial*>(_pCurrentMove());
    return special ? special->_pIsTricking() : _pIsJumping();
}

bool MovementSystemBike::_pIsDoingATaunt() const { return IsPlayingMove(MoveTaunt::MOVE_STATIC_HASH); }
