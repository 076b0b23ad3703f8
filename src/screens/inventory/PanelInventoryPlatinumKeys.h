/*
 * Declares the tab's widgets, its pool of icons and the key count that a refresh hands on to the
 * convert click.
 */
#pragma once

#include "core/collections/ObjectPool.h"
#include "ui/widgets/PlatinumKeyIconMode.h"

namespace narvelle {

/// The inventory's tab that turns collectibles into platinum keys.
class PanelInventoryPlatinumKeys : public Component {
public:
    void OnCreate() override;
    void UpdateUI();
    void OnConvertClick();

private:
    friend Reflection<PanelInventoryPlatinumKeys>;

    void UpdateConvertData();

    Handle<Label> topDesc;
    Handle<Label> totalCollectedLabel;
    Handle<Label> totalCollectedAmount;
    Handle<Label> convertButtonLabel;
    Handle<Label> platinumAmount;
    Handle<SceneObject> iconContainer;
    TemplatePtr prefabIcon;
    ObjectPool<PlatinumKeyIconMode> _icons;
    // Whole keys that the last refresh found payable. It is 0 before the first refresh, and a
    // click then only brings up the error popup.
    int platinumToBeConverted = 0;
};

}  // namespace narvelle
