/*
 * Keeps the player's balances, levels, purchases and avatar in the loaded save data.
 * AddCurrencyValue is the common way in for a change: it picks the add method for the type, which
 * raises its own event and updates the save, and then reports through OnCurrencyAdded. Exp leads
 * on to CheckLevel and levelUp, and UpdateEngine announces the levels gained later.
 * InitializeEngine must attach the save before a balance is read, and StartEngine then adds the
 * first session's money and the keys earned offline.
 */
#include "economy/PlayerManager.h"

#include <algorithm>

#include "characters/CharacterManager.h"
#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/NotEnoughCurrency.h"
#include "core/collections/Listing.h"
#include "economy/IPurchasable.h"
#include "economy/StatisticEngine.h"
#include "platform/reflect/Reflect.h"
#include "platform/storage/Preferences.h"

namespace narvelle {
namespace {

constexpr double kExpPastLastLevel = 10000;

constexpr const char* kFacebookKey = "IsFacebookLoggedOn";
constexpr const char* kGoogleKey = "IsGoogleLoggedOn";
constexpr const char* kAppleKey = "IsAppleLoggedOn";

bool ReadFlag(const char* key) { return Service<Preferences>().GetInt(key) == 1; }
void WriteFlag(const char* key, bool value) { Service<Preferences>().SetInt(key, value ? 1 : 0); }

// Exp is answered with the lifetime total, not with the progress towards the next level. FreeKey
// and FreeVadUzid have no entry, so GetCurrencyValue gives -1 for them and InsufficientCurrency
// gives false.
std::optional<double> BalanceOf(const PlayerSave& save, CurrencyType type) {
    switch (type) {
        case CurrencyType::Money: return save.Money;
        case CurrencyType::VadUzid: return save.VadUzid;
        case CurrencyType::Key: return save.Key;
        case CurrencyType::Exp: return save.TotalExp;
        case CurrencyType::PlatinumKey: return save.PlatinumKey;
        default: return std::nullopt;
    }
}

}  // namespace

G_ACCESSOR(Player, PlayerManager);

void PlayerManager::PreInit() {
    // Initializing takes pointers into the data of these two engines, and starting reads the
    // session and the offline time from the statistics.
    InitializeAfter(G::GameDB(), G::Data());
    StartAfter(G::Statistic());
    AbstractEngine::PreInit();
}

void PlayerManager::InitializeEngine() {
    CDebug::Log("Try Initializing PlayerManager : {}, GameDB : {}, Data : {}", Initialized(),
                G::GameDB()->Initialized(), G::Data()->Initialized());
    if (!CanInitialize()) return;
    _db = &G::GameDB()->DB()->Player;
    // The balance methods use this pointer without a null check, so they need this step to have
    // run.
    _saveData = &G::Data()->UserData.Player;
    _keyGenerator.Attach(*_db, *_saveData);
    createLevels();
    CDebug::Log("PlayerManager Initialized...");
    AbstractEngine::InitializeEngine();
}

void PlayerManager::StartEngine() {
    if (!CanStart()) return;
    processFirstSession();
    // Calls addFreeKey directly, so no OnCurrencyAdded is raised. CurrencyEngine starts after this
    // engine and reads the Key balance then, with these keys in it.
    if (const auto keys = _keyGenerator.ConvertOfflineTime(G::Statistic()->OfflineTime())) {
        addFreeKey(*keys, CurrencySource::None);
    }
    _keyGenerator.Start();
    AbstractEngine::StartEngine();
}

void PlayerManager::UpdateEngine() {
    checkKeyGenerator();
    // Rewards gather in the notice until it is due, so levels climbed close together share one
    // event, which carries the level reached by then.
    if (!_levelUpNotice.Advance(TimeSinceLastUpdate())) return;
    CDebug::Log("fireOnLevelUp");
    if (OnLevelUp.HasListeners()) OnLevelUp.Raise(Level(), _levelUpNotice.Rewards(), IsNextLevelDue());
    // Cleared even when nobody listens, or the next notice would list these rewards again.
    _levelUpNotice.ClearRewards();
}

void PlayerManager::processFirstSession() {
    // The exchange runs only in a first session and sets the flag as it reads it, so a second
    // start doesn't add the money twice.
    if (G::Statistic()->IsFirstSession() && !std::exchange(_hasInitialValue, true)) setInitialValue();
}

// Added, not assigned: the player can earn money before the engines first start, while the game server is silent.
void PlayerManager::setInitialValue() { _saveData->Money += InitialMoney(); }

void PlayerManager::checkKeyGenerator() {
    if (!_keyGenerator.Poll()) return;
    const auto logKeys = [this](std::string_view moment) {
        CDebug::Log("{} {} Key Generator : Key : {}, FreeKey : {}", ODateTime::Now().ToString("HH:mm:ss"), moment,
                    Key(), FreeKey());
    };
    logKeys("Before");
    // Like every other gain, so that the status bar hears of the generated keys.
    AddCurrencyValue(CurrencyType::FreeKey, KeyGeneratorValue(), CurrencySource::None);
    logKeys("After");
    // By now addFreeKey has asked the generator for its next period, and the remaining time goes
    // back to a full interval.
    SetKeyGenTimeRemaining(static_cast<double>(KeyGeneratorInterval()));
}

double PlayerManager::GetCurrencyValue(CurrencyType type) const { return BalanceOf(*_saveData, type).value_or(-1); }

bool PlayerManager::InsufficientCurrency(CurrencyType type, double value) const {
    const auto balance = BalanceOf(*_saveData, type);
    return balance && *balance < value;
}

// More than a query: a refusal also opens the popup for the missing currency.
bool PlayerManager::CheckFunds(CurrencyType type, double price) const {
    if (!InsufficientCurrency(type, price)) return true;
    NotEnoughCurrency::ShowPopup(type);
    return false;
}

void PlayerManager::AddCurrencyValue(CurrencyType type, double value, CurrencySource source) {
    const double before = GetCurrencyValue(type);
    switch (type) {
        case CurrencyType::Money: addMoney(value, source); break;
        case CurrencyType::VadUzid: addVadUzid(value, source); break;
        case CurrencyType::FreeVadUzid: addFreeVadUzid(value, source); break;
        // Keys are counted in whole numbers, and halves go to the even neighbour: 2.5 becomes 2
        // and 3.5 becomes 4.
        case CurrencyType::Key: addKey(RoundHalfEven(value), source); break;
        case CurrencyType::FreeKey: addFreeKey(RoundHalfEven(value), source); break;
        case CurrencyType::Exp: addExp(value, source); break;
        case CurrencyType::PlatinumKey: addPlatinumKey(value, source); break;
        default: break;
    }
    OnCurrencyAdded.Raise(type, value, before, GetCurrencyValue(type), source);
}

void PlayerManager::addMoney(double value, CurrencySource source) {
    // Raised before the save changes, so a listener that reads Money() still gets the old sum. The
    // other add methods keep the same order for their first event.
    OnMoneyAdded.Raise(value, source);
    _saveData->Money += value;
    CDebug::Log("addMoney : {}, Money : {}", value, Money());
}

void PlayerManager::addVadUzid(double value, CurrencySource source) {
    // A payment can't take more than is there: with 3 held, -5 becomes -3.
    const double change = std::max(value, -VadUzid());
    OnVadUzidAdded.Raise(change, source);
    _saveData->VadUzid += change;
    // VadUzid includes the free part, and a payment uses that up first. Paying 5 from 8, of which
    // 3 are free, leaves 3 and 0 free.
    if (change < 0) addFreeVadUzid(change, source);
    CDebug::Log("addVadUzid : {}, VadUzid : {}, FreeVadUzid : {}", value, VadUzid(), FreeVadUzid());
}

void PlayerManager::addFreeVadUzid(double value, CurrencySource source) {
    OnFreeVadUzidAdded.Raise(value, source);
    SetFreeVadUzid(std::max(0.0, FreeVadUzid() + value));
    // Only a gain is passed on to the total. A payment comes from addVadUzid, which has already
    // taken it, and passing it back would charge twice and recurse.
    if (value > 0) addVadUzid(RoundHalfEven(value), source);
    CDebug::Log("addFreeVadUzid : {}, VadUzid : {}, FreeVadUzid : {}", value, VadUzid(), FreeVadUzid());
}

void PlayerManager::addKey(double value, CurrencySource source) {
    const double change = std::max(value, -Key());
    OnKeyAdded.Raise(change, source);
    _saveData->Key += change;
    // Free keys are spent first, in the same way as free VadUzid.
    if (change < 0) addFreeKey(change, source);
    CDebug::Log("addKey : {}, Key : {}, FreeKey : {}", value, Key(), FreeKey());
}

void PlayerManager::addFreeKey(double value, CurrencySource source) {
    CDebug::Log("addFreeKey : {}", value);
    OnFreeKeyAdded.Raise(value, source);
    // The generator's maximum caps the free keys, and the rest of a gain is lost: with a maximum
    // of 5 and 4 held, a gain of 3 adds 1, to FreeKey and to Key.
    const double added = std::min(value, KeyGeneratorMaxValue() - FreeKey());
    SetFreeKey(std::max(0.0, FreeKey() + added));
    if (added > 0) addKey(added, source);
    // Payments get here too, through addKey. During the first start the engine doesn't count as
    // started yet, and StartEngine starts the generator itself.
    if (Started()) _keyGenerator.StartNextPeriod();
}

void PlayerManager::addExp(double value, CurrencySource source) {
    OnExpAdded.Raise(value, source);
    const double oldExp = Exp();
    // TotalExp only adds up, while levelUp takes each level's target out of Exp.
    _saveData->TotalExp += value;
    _saveData->Exp += value;
    CDebug::Log("addExp : {}, TotalExp : {}, Exp : {}", value, TotalExp(), Exp());
    CheckLevel();
    // The new value can be below the old one. From 90, a gain of 30 that reaches a level with a
    // target of 100 reports 90 and 20, if the rewards bring no Exp.
    OnAfterExpAdded.Raise(oldExp, Exp());
}

void PlayerManager::addPlatinumKey(double value, CurrencySource source) {
    OnPlatinumKeyAdded.Raise(value, source);
    const double old = PlatinumKey();
    _saveData->PlatinumKey += value;
    CDebug::Log("addPlatinumKey : {}, PlatinumKey : {}", value, PlatinumKey());
    OnAfterPlatinumKeyAdded.Raise(old, PlatinumKey());
}

// Each outcome is reported through OnPurchase, except for a null item, which just returns false.
// With force, neither the funds are checked nor the price taken.
bool PlayerManager::Purchase(IPurchasable* item, bool force) {
    if (!item) return false;
    const std::string name = item->Name();
    CDebug::Log("Purchase('{}', {}) : bought[{}]", name, force, item->Bought());
    if (item->Bought()) {
        fireOnPurchase(item, false, Format("Item '{}' already bought !!!", name));
        return false;
    }

    // Type and price are read once, before OnBuy runs, so the amount charged is the amount that
    // was checked.
    const CurrencyType type = item->CurrencyType();
    const double price = item->Price();
    const double own = GetCurrencyValue(type);
    const bool charges = price > 0 && !force;
    if (charges && !CheckFunds(type, price)) {
        fireOnPurchase(item, false, Format("insufficient(price : {}, own : {})", price, own));
        return false;
    }

    // Delivery comes first: if OnBuy throws, the item is neither marked as bought nor paid for.
    // OnPurchase listeners also run before the charge and still see the full balance.
    item->OnBuy();
    item->SetBought(true);
    fireOnPurchase(item, true, Format("Item '{}' has been purchased successfuly...", name));
    if (charges) {
        CDebug::Log("Currency.Before : {}", own);
        // Taken as a negative gain, so the currency's own events and OnCurrencyAdded report the
        // payment as well.
        AddCurrencyValue(type, -price);
        CDebug::Log("Currency.After : {}", GetCurrencyValue(type));
    }
    return true;
}

void PlayerManager::fireOnPurchase(IPurchasable* item, bool success, const std::string& message) {
    CDebug::Log("fireOnPurchase(item : {}, success : {}, errorMessage : {})", item->Name(), success, message);
    OnPurchase.Raise(item, success, message);
}

void PlayerManager::createLevels() {
    // Emptied first, so that initializing again rebuilds the levels instead of adding to the old
    // ones.
    _levels.Clear();
    for (const PlayerLevelDB& row : G::GameDB()->DB()->PlayerLevels) _levels.Emplace(row.Id, row);
    CDebug::LogWarning("PlayerLevels[{}] ##########\n{}", PlayerLevels().size(), Listing(PlayerLevels()));
}

double PlayerManager::GetNextLevelExp() const {
    const PlayerLevel* next = GetNextLevel();
    // The fixed figure serves after the last level and for a level without a requirement, so
    // callers get a number in either case.
    return next && next->Requirement ? next->Requirement->TargetValue() : kExpPastLastLevel;
}

bool PlayerManager::IsNextLevelDue() const {
    const PlayerLevel* next = GetNextLevel();
    return next && IsMet(next->Requirement.get());
}

void PlayerManager::CheckLevel() {
    // A level's Exp reward asks for another check while its level-up still runs. That check waits here for its turn,
    // so that a long chain of levels is climbed in this loop, not one call deeper for each level. One asked for while
    // the next level's requirement is being evaluated would find that requirement busy and not met, so it is dropped.
    if (_isCheckingLevel) {
        if (_isLevellingUp) ++_levelChecksDue;
        return;
    }
    _isCheckingLevel = true;
    _levelChecksDue = 1;
    try {
        while (_levelChecksDue > 0) {
            --_levelChecksDue;
            CDebug::Log("Current Exp : {}", Exp());
            CDebug::Log("nextLevel : {}", GetNextLevel());
            // One check climbs one level at most. With targets of 100 each, 250 Exp gives one
            // level and leaves 150; the last argument of OnLevelUp tells listeners whether another
            // level is due.
            if (!IsNextLevelDue()) continue;
            _isLevellingUp = true;
            levelUp(*GetNextLevel());
            _isLevellingUp = false;
        }
    } catch (...) {
        // Left set, the flags would make every later check return at the top, and no level could
        // be reached again.
        _isCheckingLevel = _isLevellingUp = false;
        throw;
    }
    _isCheckingLevel = false;
}

// Needs a level with a requirement, which it reads unchecked; CheckLevel passes one that has just
// been found due.
void PlayerManager::levelUp(const PlayerLevel& level) {
    const double target = level.Requirement->TargetValue();
    _levelUpNotice.Arm();
    _saveData->Level += 1;
    _saveData->Exp -= target;
    // Level and Exp are settled before the rewards arrive. From 120 Exp with a target of 100, 20
    // remain, and a reward of 30 Exp makes 50; the check it asks for then looks at the following
    // level.
    FetchEach(level.Rewards);
    _levelUpNotice.AddRewards(level.Rewards);
    CDebug::Log("levelUp : Exp[{}], Exp[{}] : needed : {}, Level : {}", TotalExp(), Exp(), target, Level());
}

CharExpression* PlayerManager::Avatar() const { return G::Character()->GetExpression(ExpressionID()); }

// Null is stored as ID 0. This setter raises no event, unlike ChangeAvatar.
void PlayerManager::SetAvatar(CharExpression* expression) { SetExpressionID(expression ? expression->ID() : 0); }

void PlayerManager::ChangeAvatar(CharExpression* expression) {
    SetAvatar(expression);
    OnAvatarChanged.Raise(expression);
}

// The three login flags live in the device's preferences, not in the player's save.
bool PlayerManager::IsFacebookLoggedOn() const { return ReadFlag(kFacebookKey); }
void PlayerManager::SetIsFacebookLoggedOn(bool loggedOn) { WriteFlag(kFacebookKey, loggedOn); }
bool PlayerManager::IsGoogleLoggedOn() const { return ReadFlag(kGoogleKey); }
void PlayerManager::SetIsGoogleLoggedOn(bool loggedOn) { WriteFlag(kGoogleKey, loggedOn); }
bool PlayerManager::IsAppleLoggedOn() const { return ReadFlag(kAppleKey); }
void PlayerManager::SetIsAppleLoggedOn(bool loggedOn) { WriteFlag(kAppleKey, loggedOn); }

SocialAccountSave* PlayerManager::GetAccountSave(const std::string& accountType) {
    SocialAccountSave fresh;
    fresh.UserId = G::Data()->UserData.User.UserId;
    fresh.AccountType = accountType;
    // An account type without a record gets one with the current user's ID, so this getter can add
    // to Accounts().
    return Accounts().FindOrAdd(std::move(fresh));
}

std::string PlayerManager::ToString() const { return Format("PlayerDB : {}\nPlayerSave : {}\n", _db, _saveData); }

void PlayerManager::doLog(const std::string& message) const { CDebug::Log("{}", message); }

// The account records are left out on purpose: they hold the social networks' tokens.
REFLECT(PlayerManager) {
    PROPERTIES(Initialized, Started, Paused);
    PROPERTIES(Money, VadUzid, FreeVadUzid, Key, FreeKey, PlatinumKey, TotalExp, Exp, Level, ExpressionID, LastStoryID,
               KeyGenTimeRemaining, TimeTravelActivated, KeyGeneratorTimer, PlayerLevels, Avatar, IsFacebookLoggedOn,
               IsGoogleLoggedOn, IsAppleLoggedOn, Accounts);
    PROPERTIES(InitialMoney, VoteExpReward, VoteCashReward, KeyGeneratorInterval, KeyGeneratorValue,
               KeyGeneratorMaxValue, InventoryToPlatinumKeyRequired, RecruitExpReward, RecruitCashReward,
               UnlockSpecialExpressionCost, UnlockSpecialExpressionExpReward, ApplyOwnAvatarCost,
               ApplyOwnAvatarExpReward, UnlockBonusChapterCost, UnlockBonusChapterExpReward);
    METHODS(GetCurrencyValue, InsufficientCurrency, GetLevel, GetNextLevelExp, CheckLevel);
    // An overloaded name is ambiguous on its own, so each overload is registered with its
    // signature.
    OVERLOAD(AddCurrencyValue, void, (CurrencyType, double));
    OVERLOAD(AddCurrencyValue, void, (CurrencyType, double, CurrencySource));
    OVERLOAD(GetNextLevel, PlayerLevel*, () const);
    OVERLOAD(GetNextLevel, PlayerLevel*, (int) const);
}

}  // namespace narvelle
