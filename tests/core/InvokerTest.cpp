/*
 * Expressions given as text, such as "Engine.Started()", are evaluated here against the objects of
 * a booted game. A name leads to an object, and each part after a dot is looked up in the result
 * before it. Whatever cannot be followed yields an empty value, which the fixture writes as "none"
 * so that results compare as text. The second test checks what must stay out of reach.
 */
#include "core/Invoker.h"

#include "content/DataManager.h"
#include "content/SaveDataManager.h"
#include "support/GameTest.h"

namespace narvelle {
namespace {

class InvokerTest : public GameTest {
protected:
    static std::string TextOf(const Value& value) {
        return std::visit(
            []<class T>(const T& held) { return std::same_as<T, std::monostate> ? "none" : ToText(held); }, value);
    }
    static std::string Evaluate(std::string_view expression) { return TextOf(Invoker::Invoke(expression)); }
};

TEST_F(InvokerTest, FollowsPropertiesFieldsAndMethods) {
    texts["Key"] = "text";
    db.Player.InitialMoney = 12.5;
    Boot();
    // The saved count is set through the object itself, so the expression with the same two
    // numbers must find this very save.
    G::Data()->UserData.GetChapterChoiceSave(2, 30)->Count = 4;
    // Blanks around names and arguments do not matter. A wrong number of arguments, one that
    // cannot be converted, a method without brackets and a step beyond a bool all end in "none"
    // rather than an exception.
    const std::pair<const char*, const char*> cases[] = {
        {" GameDB . DB.Player.InitialMoney", "12.5"},
        {"Engine.Started()", "True"},
        {"Data.UserData.GetChapterChoiceSave( 2, 30 ).Count", "4"},
        {"Localization.Languages.Count", "1"},
        {"Localization.GetValue(Key).Length", "4"},
        {"Localization.GetLanguageByCode(FR).Code", "none"},
        {"Localization.GetValue", "none"},
        {"Localization.GetValue(a, b)", "none"},
        {"Data.UserData.GetStorySave(one)", "none"},
        {"Engine.Started.Further", "none"},
        {"(", "none"},
        {"", "none"},
    };
    for (const auto& [expression, expected] : cases) EXPECT_EQ(Evaluate(expression), expected) << expression;
    EXPECT_THAT(LogText(), testing::HasSubstr("No method 'GetValue(a, b)' found in object 'LocalizationManager'"));

    // The second form also hands out the object that holds the last name, here UserData as the
    // owner of History.
    Value parent;
    Invoker::Invoke("Data.UserData.History", parent);
    EXPECT_EQ(std::get<ObjectValue>(parent).Address, &G::Data()->UserData);
}

TEST_F(InvokerTest, ReachesNoCredentialAndNoFileOperation) {
    Boot();
    G::Data()->UserData.User.Password = "hunter2";
    for (const char* expression : {"GameConfig.APIKEY", "Data.UserData.User.Password", "Data.UserData.ToString()",
                                   "Save.GetString(UserData)", "Save.Reset()", "Download.GenerateDefaultTarget(x)"}) {
        EXPECT_EQ(Evaluate(expression), "none") << expression;
    }
    // The key still exists, so the reset in the list above was refused and not merely left without
    // a result.
    EXPECT_TRUE(G::Save()->HasKey("UserData"));
}

}  // namespace
}  // namespace narvelle
