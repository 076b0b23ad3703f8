/*
 * Plays a small dialogue script through the DialogueTree service and checks which lines, actions,
 * ends and errors come out, and in what order. The fixture puts a Stage component in the scene as
 * the target of the script's actions and gathers the tree's three events in one list. Begin loads
 * the script, altered by text replacement where a test needs another shape, and the tests then
 * step on with Next or jump with SetNode.
 */
#include "platform/dialogue_tree/DialogueTree.h"

#include "platform/dialogue_tree/DialogueAssign.h"
#include "platform/reflect/Reflect.h"
#include "support/AppTest.h"

namespace narvelle {

class Stage : public Component {
public:
    void Add(int amount) { total += amount; }
    // Steps the dialogue from inside one of its own actions, which the loop test uses to re-enter
    // the tree.
    void GoOn() { Service<DialogueTree>().Next(); }

    int total = 0;
};

// Both lists make methods known by name, but a script may call only the scene actions; SetActive
// is listed apart to test that difference.
REFLECT(Stage) {
    SCENE_ACTIONS(Add, GoOn);
    METHODS(SetActive);
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Two lines, an action, then a choice between the end and the two lines again.
constexpr std::string_view kScript = R"({
    "startPoint": 10, "playerDiags": 2, "actionNodes": 1,
    "pd_ID_0": 10, "pd_comSize_0": 2, "pd_0_com_0_text": "one", "pd_0_com_1_text": "two", "pd_0_com_1_next": 20,
    "ac_ID_0": 20, "ac_goName_0": "stage", "ac_meth_0": "Add", "ac_paramType_0": "int", "ac_pInt_0": 3,
    "ac_pause_0": true, "ac_next_0": 30,
    "pd_ID_1": 30, "pd_comSize_1": 3, "pd_isPlayer_1": true, "pd_1_com_0_text": "again?", "pd_1_com_2_next": 10})";

class DialogueTreeTest : public AppTest {
protected:
    // GoogleTest calls only the most derived SetUp, so the base one has to be called here, before
    // anything uses the app.
    void SetUp() override {
        AppTest::SetUp();
        stage = Make(R"(<Stage name="stage"/>)")->GetComponent<Stage>();
        tree = &Service<DialogueTree>();
        tree->OnNodeChange.Subscribe(this, [this](DialogueNodePtr shown) {
            node = shown;
            seen.push_back(node->comments[node->commentIndex]);
        });
        tree->OnEnd.Subscribe(this, [this] { seen.push_back("end"); });
        tree->OnError.Subscribe(this, [this](const std::string& message) { seen.push_back(message); });
    }

    /// Begins the script with some of its text replaced.
    void Begin(std::initializer_list<std::pair<std::string_view, std::string_view>> changes = {}) {
        std::string text(kScript);
        for (const auto& [what, with] : changes) text = Strings::Replace(text, what, with);
        // The lambda owns a copy of the text, since the tree keeps the source after Begin has
        // returned.
        tree->ScriptSource = [text](const std::string& name) { return std::make_shared<TextAsset>(name, text); };
        tree->ResetDiags();
        // Cleared after the reset and before the start, so seen holds only what this run reports.
        seen.clear();
        DialogueAssign assignment;
        assignment.AssignNew("intro");
        tree->BeginDialogue(assignment);
    }

    Stage* stage = nullptr;
    DialogueTree* tree = nullptr;
    DialogueNodePtr node;
    std::vector<std::string> seen;
};

TEST_F(DialogueTreeTest, WalksLinesActionsAndChoices) {
    Begin();
    tree->Next();
    // GetNext looks past action 20 to the node that will be shown, without running the action:
    // total is still 0.
    EXPECT_EQ(tree->GetNext()->nodeID, 30);
    EXPECT_EQ(stage->total, 0);
    // The action runs and its pause holds the dialogue there, so another Next is needed to show
    // node 30.
    tree->Next();
    EXPECT_EQ(stage->total, 3);
    EXPECT_THAT(seen, ElementsAre("one", "two"));

    tree->Next();
    // The choice is made by writing the index into the shown node, which the tree reads on Next.
    // Comment 2 leads back to 10; comment 1 has no next and leads to the end, reported once.
    node->commentIndex = 2;
    tree->Next();
    tree->SetNode(30);
    node->commentIndex = 1;
    tree->Next();
    tree->Next();
    EXPECT_THAT(seen, ElementsAre("one", "two", "again?", "one", "again?", "end"));
}

TEST_F(DialogueTreeTest, AMethodThatIsNoSceneActionIsPassedOver) {
    Begin({{R"("Add")", R"("SetActive")"}, {R"("int", "ac_pInt_0": 3)", R"("bool", "ac_pBool_0": false)"}});
    tree->SetNode(20);
    EXPECT_TRUE(stage->ActiveSelf());
    EXPECT_THAT(seen, ElementsAre("one", "again?"));
}

TEST_F(DialogueTreeTest, ActionsThatLoopForEverAreStopped) {
    // Node 20 now leads to itself and its action also calls Next, so the loop exists both in the
    // script and in the calls.
    Begin({{R"("Add")", R"("GoOn")"}, {R"("int")", R"("none")"}, {R"("ac_next_0": 30)", R"("ac_next_0": 20)"}});
    tree->Next();
    EXPECT_FALSE(tree->GetNext());
    tree->Next();
    EXPECT_THAT(seen.back(), HasSubstr("intro goes round in circles"));
    EXPECT_FALSE(tree->IsActive());
}

TEST_F(DialogueTreeTest, AMalformedScriptIsAnErrorThatNamesIt) {
    // In turn: broken JSON, a node without its ID, far more comments than there are texts, no
    // comments, and a link to a node that does not exist. The sole entry expected in seen shows
    // that no line appears before the error.
    const std::pair<std::string_view, std::string_view> damage[] = {
        {"}", ""},
        {"pd_ID_1", "other"},
        {R"("pd_comSize_0": 2)", R"("pd_comSize_0": 2000000000)"},
        {R"("pd_comSize_0": 2)", R"("pd_comSize_0": 0)"},
        {R"("ac_next_0": 30)", R"("ac_next_0": 31)"},
    };
    for (const auto& change : damage) {
        Begin({change});
        EXPECT_THAT(seen, ElementsAre(HasSubstr("The script intro is malformed"))) << change.second;
        EXPECT_FALSE(tree->IsActive());
    }
}

}  // namespace
}  // namespace narvelle
