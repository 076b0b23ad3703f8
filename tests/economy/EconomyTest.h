#pragma once

#include "core/NotEnoughCurrency.h"
#include "economy/PlayerManager.h"
#include "platform/base/Strings.h"
#include "support/GameTest.h"

namespace narvelle {

/// A booted game whose player starts with 100 money and earns a key every ten minutes, up to five.
class EconomyTest : public GameTest {
protected:
    EconomyTest() {
        startTime = DateTime(2030, 6, 15, 12);
        db.Player.InitialMoney = 100;
        db.Player.KeyGeneratorInterval = 600;
        db.Player.KeyGeneratorValue = 1;
        db.Player.KeyGeneratorMaxValue = 5;
        db.Player.InventoryToPlatinumKeyRequired = 10;
    }

    void Boot() {
        GameTest::Boot();
        NotEnoughCurrency::OnPopupRequested().Subscribe(this, [this](CurrencyType type) { popups.push_back(type); });
    }
    void AddReward(int templateId, RewardType type, double value) {
        db.RewardTemplates.Add({.Id = templateId, .ValueType = type, .Value = value});
    }
    void AddTimeTravel() {
        db.ActiveItems.Add({.Id = 1,
                            .Name = "Time Travel",
                            .Duration = 600,
                            .Price = 10,
                            .CurrencyType = CurrencyType::Money,
                            .EventHandler = "TimeTravelEvent"});
    }

    static PlayerManager& Player() { return *G::Player(); }
    static void Add(CurrencyType type, double value) { Player().AddCurrencyValue(type, value); }
    /// Long enough for the engines that poll twice a second.
    void Poll() { app->RunSeconds(0.6); }
    /// Lets that time pass on the clock of the running game.
    void Pass(double seconds) {
        app->SkipTime(TimeSpan::FromSeconds(seconds));
        Poll();
    }
    void PauseFor(double seconds) {
        app->SetPaused(true);
        app->SkipTime(TimeSpan::FromSeconds(seconds));
        app->SetPaused(false);
    }

    /// Notes each raise in `heard`, under that name.
    template <class... Args>
    void Listen(Event<Args...>& event, std::string name) {
        event.Subscribe(this, [this, name] { heard.push_back(name); });
    }
    std::string TakeHeard() { return Strings::Join(std::exchange(heard, {}), " "); }

    std::vector<std::string> heard;
    /// The currencies that the not-enough-currency popup was asked for.
    std::vector<CurrencyType> popups;
};

}  // namespace narvelle
