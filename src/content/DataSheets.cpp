/*
 * Supplies the fixed rows of the three sheets and defines the shared `Data` instances. These are
 * built during static initialisation, so a static initialiser in another source file can't rely on
 * them.
 */
#include "content/DataSheets.h"

namespace narvelle::DataTypes {

SheetAssets::SheetAssets() : Sheet({"id", "value"}, {{"URL", "http://localhost/fb/ORV/AssetBundles/"}}) {}

SheetChapters::SheetChapters() : Sheet({"ID", "Name", "UnlockTime"}, {{"s01e01c01", "The Begining", 100}}) {}

// The order of the rows matters: `buttonMainMenu_0` to `buttonMainMenu_9` fetch by position and
// not by id, so a row inserted in between would shift those after it.
SheetLocalizationMainMenu::SheetLocalizationMainMenu()
    : Sheet({"id", "eng"}, {{"buttonMainMenu_0", "EPISODE OVERVIEW"},
                            {"buttonMainMenu_1", "BONUS EPISODES"},
                            {"buttonMainMenu_2", "CONTINUE STORY"},
                            {"buttonMainMenu_3", "CHALLENGE MODE"},
                            {"buttonMainMenu_4", "MARATHON MODE"},
                            {"buttonMainMenu_5", "SPECIAL OFFERS"},
                            {"buttonMainMenu_6", "EVENTS"},
                            {"buttonMainMenu_7", "CHARACTER AWARDS"},
                            {"buttonMainMenu_8", "CHARACTER GALLERY"},
                            {"buttonMainMenu_9", "ORLEN'S ROLLS"}}) {}

const SheetAssets Data::assets;
const SheetChapters Data::chapters;
const SheetLocalizationMainMenu Data::localizationMainMenu;

}  // namespace narvelle::DataTypes
