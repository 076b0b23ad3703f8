#include "platform/bundles/Resources.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

using TemplatesTest = AppTest;

TEST_F(TemplatesTest, EveryBuiltInFileBinds) {
    const Path resources = setup.ResourceFolders.back();
    int count = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources)) {
        const std::string name = entry.path().lexically_relative(resources).replace_extension().string();
        if (entry.path().extension() != ".xml" || name == "Styles") continue;
        const TemplatePtr file = Resources::Get<Template>(name);
        ASSERT_TRUE(file) << name << "\n" << LogText();
        try {
            file->Check();
        } catch (const FileError& error) {
            // A part that is only ever included takes its handlers from the file that includes it.
            EXPECT_THAT(error.what(), testing::HasSubstr("no component has the handler"));
            EXPECT_FALSE(name.starts_with("Scenes/")) << error.what();
        }
        ++count;
    }
    EXPECT_GT(count, 0);
}

}  // namespace
}  // namespace narvelle
