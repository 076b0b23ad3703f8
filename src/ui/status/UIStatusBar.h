#pragma once

#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace narvelle {

enum class StatusBarType { exp, energy, money, dorudaCoin };
BOOST_DESCRIBE_ENUM(StatusBarType, exp, energy, money, dorudaCoin)

/// A labelled amount. Experience and energy are written with their maximum.
class UIStatusBar : public Component {
public:
    void OnBegin() override;
    void SetValueMax(double newMax) { valueMax = newMax; }
    void SetValue(double newValue);

    Handle<Label> textValue;
    Handle<Image> imageBar;
    Handle<Button> buttonAdd;
    StatusBarType type = StatusBarType::exp;
    double value = 0;
    double valueMax = 0;
};

}  // namespace narvelle
