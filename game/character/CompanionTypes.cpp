/*
 * Enters nine component types, from pets and pedestrians to the gate guard, in the engine's
 * registry under string names.
 */
#include "game/character/CompanionTypes.h"

#include "engine/core/Registry.h"
#include "game/character/AutoDestroy.h"
#include "game/character/CreateAI.h"
#include "game/character/DogId.h"
#include "game/character/PedestrianCleanup.h"
#include "game/character/PedestrianWalker.h"
#include "game/character/PetPath.h"
#include "game/character/RotateItself.h"
#include "game/character/Security.h"
#include "game/character/dogController.h"

namespace game {

void registerCompanionTypes() {
    static bool done = false;
    if (done) return;
    // Set before the registrations, so a further call returns at once and adds no type twice.
    done = true;
    auto& r = engine::Registry::instance();
    r.addComponent<dogController>("dogController");
    // petNumber in CharactorController.cpp looks for the name "DogId" and the field "ID", so a
    // rename has to be made there too.
    r.addComponent<DogId>("DogId");
    r.addComponent<RotateItself>("RotateItself");
    r.addComponent<PetPath>("PetPath");
    r.addComponent<CreateAI>("CreateAI");
    r.addComponent<PedestrianCleanup>("PedestrianCleanup");
    r.addComponent<PedestrianWalker>("PedestrianWalker");
    r.addComponent<Security>("Security");
    r.addComponent<AutoDestroy>("AutoDestroy");
}

}  // namespace game
