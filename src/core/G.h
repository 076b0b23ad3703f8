/*
 * Gives the managers one place to reach each other, through static functions that return plain
 * pointers. It includes nothing and only names the classes, so a manager's .cpp file can use it
 * without drawing in the headers of the others, and two managers can call each other without a
 * circle of includes. A caller still includes the header of the manager whose members it uses.
 * `G_ACCESSOR` also enters the accessor's name as a root for content expressions, so renaming an
 * accessor changes what the content must write.
 */
#pragma once

namespace narvelle {

class ActiveItemManager;
class AssetBundleManager;
class AudioManager;
class ChapterManager;
class CharacterManager;
class CurrencyEngine;
class DataManager;
class DebugConsole;
class DownloadEngine;
class EasterEggManager;
class EpisodeManager;
class EventQueueEngine;
class GameDBEngine;
class GameEngine;
class GameItemManager;
class GlobalRewardManager;
class Initializer;
class InventoryManager;
class InviteManager;
class LocalizationManager;
class MusicManager;
class NewsManager;
class NotificationManager;
class PlayerManager;
class QuestionManager;
class SaveDataManager;
class SoundManager;
class StatisticEngine;
class StoryManager;
class ThirdPartyManager;
class TrophyManager;
class TutorialManager;
class UIManager;
class UIPopupManager;
class UserManager;
class VotingManager;
struct GameConfig;

/// The registry through which the managers find each other; each is made on first use. Those that are scene components
/// read as null once the application is quitting. An accessor is defined in its manager's .cpp file with `G_ACCESSOR`
/// (core/Accessor.h).
struct G {
    static GameEngine* Engine();
    static EventQueueEngine* EventQueue();
    // The return type is qualified because inside `G` the plain name means this function, which
    // hides the struct. `DebugConsole` and `Initializer` below need the same.
    static narvelle::GameConfig* GameConfig();

    static DownloadEngine* Download();
    static GameDBEngine* GameDB();
    static SaveDataManager* Save();
    static DataManager* Data();
    static AssetBundleManager* AssetBundle();
    static LocalizationManager* Localization();

    static PlayerManager* Player();
    static CurrencyEngine* Currency();
    static StatisticEngine* Statistic();
    static EasterEggManager* EasterEgg();
    static TrophyManager* Trophy();
    static TutorialManager* Tutorial();
    static GlobalRewardManager* GlobalReward();
    static GameItemManager* GameItem();
    static InventoryManager* Inventory();
    static ActiveItemManager* ActiveItem();

    static StoryManager* Story();
    static EpisodeManager* Episode();
    static ChapterManager* Chapter();
    static CharacterManager* Character();
    static VotingManager* Voting();

    static UIManager* UI();
    static UIPopupManager* Popup();
    static NewsManager* News();
    static QuestionManager* Question();

    static SoundManager* Sound();
    static AudioManager* Audio();
    static MusicManager* Music();

    static ThirdPartyManager* ThirdParty();
    static UserManager* User();
    static InviteManager* Invite();
    static NotificationManager* Notification();

    static narvelle::DebugConsole* DebugConsole();
    static narvelle::Initializer* Initializer();
};

}  // namespace narvelle
