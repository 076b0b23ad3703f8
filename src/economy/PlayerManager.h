#pragma once

#include "content/records/EconomyRecords.h"
#include "content/records/PlayerSave.h"
#include "core/G.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "economy/player/KeyGenerator.h"
#include "economy/player/LevelUpNotice.h"
#include "economy/player/PlayerLevel.h"

namespace narvelle {

class CharExpression;
class IPurchasable;

/// Owns the player's balances, level, avatar and linked accounts. Every gain and every payment goes through it.
class PlayerManager : public AbstractEngine<PlayerManager> {
public:
    /// Type, requested amount, balance before, balance after, source. Comes last, after every other event of a change.
    Event<CurrencyType, double, double, double, CurrencySource> OnCurrencyAdded;
    /// Each of these comes before its balance changes.
    Event<double, CurrencySource> OnMoneyAdded, OnVadUzidAdded, OnFreeVadUzidAdded, OnKeyAdded, OnFreeKeyAdded,
        OnExpAdded, OnPlatinumKeyAdded;
    /// The old and the new balance.
    Event<double, double> OnAfterExpAdded, OnAfterPlatinumKeyAdded;
    /// The new level, its rewards, and whether the next is due already. The rewards' values go to 0 after the call.
    Event<int, const RewardList&, bool> OnLevelUp;
    Event<CharExpression*> OnAvatarChanged;
    /// The item, success, a message. A refused item that is `Bought()` was owned already; otherwise the player was
    /// short, and only then has the not-enough-currency popup been asked for.
    Event<IPurchasable*, bool, const std::string&> OnPurchase;

    /// -1 for a currency without a balance of its own. Exp gives `TotalExp`.
    double GetCurrencyValue(CurrencyType type) const;
    /// A currency without a balance of its own is never short.
    bool InsufficientCurrency(CurrencyType type, double value) const;
    /// Whether the player can pay. When not, this asks for the not-enough-currency popup.
    bool CheckFunds(CurrencyType type, double price) const;
    /// A negative value spends. Keys are rounded to whole numbers; only keys and VadUzid stop at 0.
    void AddCurrencyValue(CurrencyType type, double value, CurrencySource source);
    void AddCurrencyValue(CurrencyType type, double value) { AddCurrencyValue(type, value, CurrencySource::None); }
    /// `force` skips the check and the payment.
    bool Purchase(IPurchasable* item, bool force);

    // The setters raise no event and keep no other balance in step.
    double Money() const { return _saveData->Money; }
    void SetMoney(double value) { _saveData->Money = value; }
    double VadUzid() const { return _saveData->VadUzid; }
    void SetVadUzid(double value) { _saveData->VadUzid = value; }
    double FreeVadUzid() const { return _saveData->FreeVadUzid; }
    void SetFreeVadUzid(double value) { _saveData->FreeVadUzid = value; }
    double Key() const { return _saveData->Key; }
    void SetKey(double value) { _saveData->Key = value; }
    double FreeKey() const { return _saveData->FreeKey; }
    void SetFreeKey(double value) { _saveData->FreeKey = value; }
    double PlatinumKey() const { return _saveData->PlatinumKey; }
    void SetPlatinumKey(double value) { _saveData->PlatinumKey = value; }
    double TotalExp() const { return _saveData->TotalExp; }
    void SetTotalExp(double value) { _saveData->TotalExp = value; }
    double Exp() const { return _saveData->Exp; }
    void SetExp(double value) { _saveData->Exp = value; }
    int Level() const { return _saveData->Level; }
    void SetLevel(int level) { _saveData->Level = level; }
    int ExpressionID() const { return _saveData->ExpressionID; }
    void SetExpressionID(int id) { _saveData->ExpressionID = id; }
    int LastStoryID() const { return _saveData->LastStoryID; }
    void SetLastStoryID(int id) { _saveData->LastStoryID = id; }
    double KeyGenTimeRemaining() const { return _saveData->KeyGenTimeRemaining; }
    void SetKeyGenTimeRemaining(double seconds) { _saveData->KeyGenTimeRemaining = seconds; }
    bool TimeTravelActivated() const { return _saveData->TimeTravelActivated; }
    void SetTimeTravelActivated(bool activated) { _saveData->TimeTravelActivated = activated; }

    /// The countdown to the next generated key.
    const Timer& KeyGeneratorTimer() const { return _keyGenerator.Countdown(); }

    const std::vector<PlayerLevel*>& PlayerLevels() const { return _levels.All(); }
    PlayerLevel* GetLevel(int id) const { return _levels.Find(id); }
    PlayerLevel* GetNextLevel() const { return GetNextLevel(Level()); }
    PlayerLevel* GetNextLevel(int currentLevel) const { return GetLevel(currentLevel + 1); }
    /// 10000 when no further level can be reached.
    double GetNextLevelExp() const;
    /// Gains one level if it is due.
    void CheckLevel();

    /// Null while none is chosen.
    CharExpression* Avatar() const;
    void SetAvatar(CharExpression* expression);
    void ChangeAvatar(CharExpression* expression);

    bool IsFacebookLoggedOn() const;
    void SetIsFacebookLoggedOn(bool loggedOn);
    bool IsGoogleLoggedOn() const;
    void SetIsGoogleLoggedOn(bool loggedOn);
    bool IsAppleLoggedOn() const;
    void SetIsAppleLoggedOn(bool loggedOn);
    RowList<SocialAccountSave>& Accounts() { return _saveData->Accounts; }
    /// Makes the record when there is none.
    SocialAccountSave* GetAccountSave(const std::string& accountType);
    SocialAccountSave* GetAccountSave(SocialAccountType type) { return GetAccountSave(ToText(type)); }
    void RemoveAccountSave(SocialAccountType type) { Accounts().Remove(GetAccountSave(type)); }

    double InitialMoney() const { return _db->InitialMoney; }
    double VoteExpReward() const { return _db->VoteExpReward; }
    double VoteCashReward() const { return _db->VoteCashReward; }
    std::int64_t KeyGeneratorInterval() const { return _db->KeyGeneratorInterval; }
    int KeyGeneratorValue() const { return _db->KeyGeneratorValue; }
    int KeyGeneratorMaxValue() const { return _db->KeyGeneratorMaxValue; }
    int InventoryToPlatinumKeyRequired() const { return _db->InventoryToPlatinumKeyRequired; }
    double RecruitExpReward() const { return _db->RecruitExpReward; }
    double RecruitCashReward() const { return _db->RecruitCashReward; }
    double UnlockSpecialExpressionCost() const { return _db->UnlockSpecialExpressionCost; }
    double UnlockSpecialExpressionExpReward() const { return _db->UnlockSpecialExpressionExpReward; }
    double ApplyOwnAvatarCost() const { return _db->ApplyOwnAvatarCost; }
    double ApplyOwnAvatarExpReward() const { return _db->ApplyOwnAvatarExpReward; }
    double UnlockBonusChapterCost() const { return _db->UnlockBonusChapterCost; }
    double UnlockBonusChapterExpReward() const { return _db->UnlockBonusChapterExpReward; }

    /// Also waits for that engine before it initialises. The start-up hands over the hub of the outside services.
    void WaitFor(IEngine* engine) { InitializeAfter(engine); }
    bool UseUpdate() const override { return true; }
    void PreInit() override;
    void InitializeEngine() override;
    void StartEngine() override;
    void UpdateEngine() override;

    std::string ToString() const;
    void doLog(const std::string& message) const;

private:
    void processFirstSession();
    void setInitialValue();
    void createLevels();
    bool IsNextLevelDue() const;
    void levelUp(const PlayerLevel& level);
    void checkKeyGenerator();

    void addMoney(double value, CurrencySource source);
    void addVadUzid(double value, CurrencySource source);
    void addFreeVadUzid(double value, CurrencySource source);
    void addKey(double value, CurrencySource source);
    void addFreeKey(double value, CurrencySource source);
    void addExp(double value, CurrencySource source);
    void addPlatinumKey(double value, CurrencySource source);
    void fireOnPurchase(IPurchasable* item, bool success, const std::string& message);

    // What a screen reads while the content is still on its way.
    PlayerDB _blankDB;
    PlayerSave _blankSave;
    const PlayerDB* _db = &_blankDB;
    PlayerSave* _saveData = &_blankSave;

    KeyGenerator _keyGenerator;
    IndexedList<PlayerLevel> _levels;
    LevelUpNotice _levelUpNotice;
    bool _isCheckingLevel = false;
    bool _isLevellingUp = false;
    int _levelChecksDue = 0;
    bool _hasInitialValue = false;
};

}  // namespace narvelle
