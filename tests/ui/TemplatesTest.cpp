/*
 * Collects the XML files of the last resource folder and has each one load and check itself, so a
 * template that names an unknown field or handler fails here. Templates included by others are
 * skipped.
 */
#include "platform/base/Strings.h"
#include "platform/bundles/Resources.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

using TemplatesTest = AppTest;

TEST_F(TemplatesTest, EveryBuiltInFileBinds) {
    const Path resources = setup.ResourceFolders.back();
    std::vector<std::string> names;
    std::string allText;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        if (entry.path().extension() != ".xml" || entry.path().stem() == "Styles") continue;
        // Path without folder root and ending, the form in which Resources looks templates up,
        // such as "Prefabs/News/PanelNews".
        names.push_back(entry.path().lexically_relative(resources).replace_extension().string());
        // Gathered in full before the second loop, because the file that includes a part may be
        // read after it.
        allText += Files::Read(entry.path());
    }
    // A wrong folder would otherwise pass with nothing checked.
    ASSERT_FALSE(names.empty());

    for (const std::string& name : names) {
        // A part may take fields and handlers from the file that includes it, and is checked there.
        if (Strings::Contains(allText, "template=\"" + name + "\"")) continue;
        const TemplatePtr file = Resources::Get<Template>(name);
        ASSERT_TRUE(file) << name << "\n" << LogText();
        EXPECT_NO_THROW(file->Check()) << name;
    }
}

}  // namespace
}  // namespace narvelle
