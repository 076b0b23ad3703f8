/*
 * Hands the game's engines to the root engine and boots them a moment after this component begins.
 * OnBegin only schedules the work; initialize then registers the engines, runs the two phases of
 * the root and sets up the debugging tools. The root keeps the engines, so its list also tells
 * whether the boot has taken place.
 */
#include "app/Initializer.h"

#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "characters/CharacterManager.h"
#include "characters/VotingManager.h"
#include "content/DataManager.h"
#include "content/DownloadEngine.h"
#include "content/GameDBEngine.h"
#include "content/LocalizationManager.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/GameConfig.h"
#include "core/engine/EventQueueEngine.h"
#include "core/engine/GameEngine.h"
#include "devtools/DebugConsole.h"
#include "devtools/DebugMenu.h"
#include "devtools/Tester.h"
#include "economy/CurrencyEngine.h"
#include "economy/PlayerManager.h"
#include "economy/StatisticEngine.h"
#include "economy/active_items/ActiveItemManager.h"
#include "economy/easter_eggs/EasterEggManager.h"
#include "economy/inventory/InventoryManager.h"
#include "economy/rewards/GlobalRewardManager.h"
#include "economy/shop/GameItemManager.h"
#include "economy/trophies/TrophyManager.h"
#include "economy/tutorials/TutorialManager.h"
#include "minigames/quiz/QuestionManager.h"
#include "platform/reflect/Reflect.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "services/ThirdPartyManager.h"
#include "services/account/InviteManager.h"
#include "services/account/UserManager.h"
#include "story/ChapterManager.h"
#include "story/EpisodeManager.h"
#include "story/StoryManager.h"
#include "ui/news/NewsManager.h"

namespace narvelle {
namespace {

constexpr double kBootDelay = 0.1;

/// This is the order of every phase and of every frame.
std::vector<IEngine*> Engines() {
    // clang-format off
    return {
        G::EventQueue(),
        G::ThirdParty(),
        G::Download(),
        G::GameDB(),
        G::Data(),
        G::Player(),
        G::User(),
        G::Character(),
        G::Story(),
        G::Episode(),
        G::Chapter(),
        G::Voting(),
        G::Localization(),
        G::Question(),
        G::Sound(),
        G::GameItem(),
        G::Currency(),
        G::Statistic(),
        G::Inventory(),
        G::Trophy(),
        G::News(),
        G::Tutorial(),
        G::ActiveItem(),
        G::Music(),
        G::Invite(),
        G::EasterEgg(),
        G::GlobalReward(),
    };
    // clang-format on
}

}  // namespace

G_ACCESSOR(Initializer, Initializer);

// The scene is searched at each call, so no pointer is kept that a change of scene could leave
// behind.
Initializer* Initializer::Instance() {
    const SceneObject* canvas = Scene::Find("Canvas");
    return canvas ? canvas->GetComponent<Initializer>() : nullptr;
}

void Initializer::OnCreate() { CDebug::Log("Initializer created..."); }

void Initializer::OnBegin() {
    Application::Current().RunInBackground = true;
    After(kBootDelay, [this] { initialize(); });
}

void Initializer::initialize() {
    GameEngine* root = G::Engine();
    // Without this check a second pass would register all 27 engines again.
    if (!root->EngineList().empty()) return;  // the first scene has been loaded again
    for (IEngine* engine : Engines()) root->AddSubEngine(engine);
    // Declared once both engines are registered and before the first phase, so that it is in place
    // when the phases run.
    G::Player()->WaitFor(G::ThirdParty());
    root->PreInit();
    Tester::Instance()->Initialize();
    // The engines may still be at work when this returns. Whoever needs them ready has to run
    // frames until G::Engine()->Initialized() is true.
    root->InitializeEngine();
    InitDebugger();
}

void Initializer::InitDebugger() {
    const bool enabled = G::GameConfig()->isUsingDebugConsole;
    // The setting is passed on when it is off as well, while the menu is added only when it is on.
    G::DebugConsole()->EnableDebugging(enabled);
    DebugConsole::ListenToScreens();
    if (enabled) AddDebugMenu(*G::DebugConsole());
}

REFLECT(Initializer) {}

}  // namespace narvelle
