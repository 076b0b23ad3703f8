/*
 * Loads the tutorials with their saved states, then announces every start and completion that
 * polling or a call brings about. UpdateEngine finds changes by comparing the flags around
 * Tutorial::Update, while StartTutorial and CompleteTutorial check the state, change it and
 * announce it themselves. Both ways end in the same two private methods, which log and raise the
 * event. A reset is not announced.
 */
#include "economy/tutorials/TutorialManager.h"

#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "platform/base/Log.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {
namespace {

/// Unlike other refusals, these are logged whether or not the debug console is enabled.
bool RefuseTutorial(int id, std::string_view reason) {
    Log::Error("Tutorial '{}' {} !!!", id, reason);
    return false;
}

}  // namespace

G_ACCESSOR(Tutorial, TutorialManager);

void TutorialManager::PreInit() {
    InitializeAfter(G::Player());
    AbstractEngine::PreInit();
}

void TutorialManager::InitializeEngine() {
    Log::Info("Try to initialize TutorialManager...");
    // Until this passes, the list stays as it was and the base initialization is not reached.
    if (!CanInitialize()) return;
    Log::Info("TutorialManager Initialized...");
    _tutorials.Clear();
    // Each tutorial keeps references to its row and its save record, so both must outlive the
    // list.
    for (const TutorialDB& row : G::GameDB()->DB()->Tutorials)
        _tutorials.Emplace(row.Id, row, *G::Data()->UserData.GetTutorialSave(row.Id));
    Log::Info("Tutorials[{}] ##########\n{}", Tutorials().size(), Listing(Tutorials()));
    AbstractEngine::InitializeEngine();
}

void TutorialManager::UpdateEngine() {
    for (Tutorial* tutorial : _tutorials) {
        const bool wasStarted = tutorial->Started();
        const bool wasCompleted = tutorial->Completed();
        tutorial->Update();
        // Noted first: a listener to the start may complete the tutorial, which announces itself.
        const bool hasCompleted = tutorial->Completed() != wasCompleted;
        // Update never clears Started, so a difference here can only be a start. When one pass
        // both starts and completes a tutorial, listeners hear of the start first.
        if (tutorial->Started() != wasStarted) onTutorialStarted(tutorial);
        if (hasCompleted) onTutorialCompleted(tutorial);
    }
}

bool TutorialManager::StartTutorial(int id) {
    Tutorial* tutorial = GetTutorial(id);
    if (!tutorial) return RefuseTutorial(id, "not found");
    // A tutorial completed by Update still has Started set, so it is refused here, before the
    // completed check.
    if (tutorial->Started()) return RefuseTutorial(id, "already started");
    if (tutorial->Completed()) return RefuseTutorial(id, "already completed");
    tutorial->Start();
    onTutorialStarted(tutorial);
    return true;
}

bool TutorialManager::CompleteTutorial(int id) {
    Tutorial* tutorial = GetTutorial(id);
    if (!tutorial) return RefuseTutorial(id, "not found");
    // Tested before Started, because Tutorial::Complete clears that flag: a tutorial finished by
    // call would otherwise be refused as not yet started.
    if (tutorial->Completed()) return RefuseTutorial(id, "already completed");
    if (!tutorial->Started()) return RefuseTutorial(id, "not yet started");
    tutorial->Complete();
    onTutorialCompleted(tutorial);
    return true;
}

void TutorialManager::ResetTutorial(int id) {
    if (Tutorial* tutorial = GetTutorial(id)) {
        // Both flags are cleared, so the next poll may start the tutorial again if its trigger
        // test holds.
        tutorial->Reset();
    } else {
        RefuseTutorial(id, "not found");
    }
}

void TutorialManager::onTutorialStarted(Tutorial* tutorial) {
    Log::Info("TutorialManager.onTutorialStarted({})", tutorial);
    OnTutorialStarted.Raise(tutorial);
}

void TutorialManager::onTutorialCompleted(Tutorial* tutorial) {
    Log::Info("TutorialManager.onTutorialCompleted({})", tutorial);
    OnTutorialCompleted.Raise(tutorial);
}

REFLECT(TutorialManager) {
    PROPERTIES(Initialized, Started, Paused, Tutorials);
    METHODS(GetTutorial, StartTutorial, CompleteTutorial, ResetTutorial);
}

}  // namespace narvelle
