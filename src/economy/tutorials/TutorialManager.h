/*
 * Declares the engine that owns the tutorials, polls them twice a second and lets callers start,
 * complete or reset one by id. Whichever way a tutorial moves on, the same two events report it.
 */
#pragma once

#include "core/G.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "economy/tutorials/Tutorial.h"

namespace narvelle {

/// Tracks and announces the tutorials' states. It shows nothing itself.
class TutorialManager : public AbstractEngine<TutorialManager> {
public:
    Event<Tutorial*> OnTutorialStarted;
    Event<Tutorial*> OnTutorialCompleted;

    const std::vector<Tutorial*>& Tutorials() const { return _tutorials.All(); }
    Tutorial* GetTutorial(int id) const { return _tutorials.Find(id); }
    // Returns false, with a logged error, for an unknown id or a tutorial already started or
    // completed.
    bool StartTutorial(int id);
    bool CompleteTutorial(int id);
    void ResetTutorial(int id);

    bool UseUpdate() const override { return true; }
    double UpdateInterval() const override { return 0.5; }
    void PreInit() override;
    void InitializeEngine() override;
    void UpdateEngine() override;

private:
    void onTutorialStarted(Tutorial* tutorial);
    void onTutorialCompleted(Tutorial* tutorial);

    IndexedList<Tutorial> _tutorials;
};

}  // namespace narvelle
