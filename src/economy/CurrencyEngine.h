#pragma once

#include <array>

#include "content/records/CurrencyType.h"
#include "core/G.h"
#include "core/engine/AbstractEngine.h"

namespace narvelle {

/// Moves a displayed value towards each balance in steps, so that the status bar counts up and down.
class CurrencyEngine : public AbstractEngine<CurrencyEngine> {
public:
    /// The displayed value, what is still to be shown, and the currency.
    Event<double, double, CurrencyType> OnCurrencyChanged;

    /// The time that is collected before a step; with 0 every update makes one.
    double StepInterval() const { return _stepInterval; }
    void SetStepInterval(double seconds) { _stepInterval = seconds; }

    bool UseUpdate() const override { return true; }
    void PreInit() override;
    void InitializeEngine() override;
    void StartEngine() override;
    void UpdateEngine() override;

private:
    struct Display {
        /// Where the displayed value ends.
        double Target = 0;
        /// The sum of the changes being shown, which sets the pace.
        double Added = 0;
        double Remaining = 0;

        double Shown() const { return Target - Remaining; }
    };

    Display& DisplayOf(CurrencyType type) { return _currencies.at(static_cast<std::size_t>(type)); }
    void Collect(CurrencyType type, double change);
    void Step(CurrencyType type, double seconds);

    std::array<Display, static_cast<std::size_t>(CurrencyType::FreeVadUzid) + 1> _currencies;
    double _stepInterval = 0;
    double _timeElapsed = 0;
};

}  // namespace narvelle
