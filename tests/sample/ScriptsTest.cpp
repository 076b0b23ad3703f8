/*
 * Walks the packed dialogue scripts of the sample without a screen, to show that their branches
 * reach an end and that together they use the expected features. A Walk indexes a script's
 * dialogue and action nodes by id, then follows them recursively from the start point: Visit
 * passes a place to Speak or Act, and both come back to Visit with the next one. On the way it
 * strikes off the nodes and choices it meets and collects feature names, which the two tests then
 * examine.
 */
#include <gmock/gmock.h>

#include <set>

#include "platform/base/Strings.h"
#include "platform/bundles/AssetBundle.h"
#include "sample/Sample.h"

namespace narvelle::sample {
namespace {

constexpr int kEnd = -1;

Bytes ScriptText(const std::string& name) {
    return AssetBundle::Open(Packed(name))->ReadFile(name, ".json").value().Content;
}

/// Plays a packed script down every branch, by the rules of the dialogue screen but without one.
class Walk {
public:
    Walk(const GameDB& database, const SubChapterDB& subChapter) : _script(ScriptText(subChapter.DialogueFile)) {
        // Starts from the choices the database lists, so one that the script never offers is left
        // over and fails the test.
        for (const ChapterChoiceDB& choice : database.ChapterChoices) {
            if (choice.SubChapterId == subChapter.Id) ChoicesNotTaken.insert(choice.ChoiceNumber);
        }
        for (int k = 0; k < Number("playerDiags"); ++k) _dialogueById[Number("pd_ID_{}", k)] = k;
        for (int i = 0; i < Number("actionNodes"); ++i) _actionById[Number("ac_ID_{}", i)] = i;
        for (const auto& nodes : {_dialogueById, _actionById}) {
            for (const auto& [id, index] : nodes) NodesNotSeen.insert(id);
        }
        Visit({Number("startPoint")});
    }

    int Endings = 0;
    std::set<int> NodesNotSeen;
    std::set<int> ChoicesNotTaken;
    /// "title", "type=thinkingBox", "UIDialogue.UI_HideBackground" and the like.
    std::set<std::string> Features;

private:
    // The state of a walk, not just a position: the same hub with fewer open options is a
    // different place and has to be played again.
    struct Place {
        int Node = kEnd;
        int Hub = kEnd;
        /// The hub's options that are still to be taken, counted from 0.
        std::set<int> Open;

        // Gives the order that the set of visited places needs, over all three fields.
        auto operator<=>(const Place&) const = default;
    };

    template <class... Args>
    std::string Text(std::string_view key, const Args&... args) const {
        return _script.Root().Find(Format(key, args...)).value().AsString();
    }
    template <class... Args>
    int Number(std::string_view key, const Args&... args) const {
        return Parse<int>(Text(key, args...)).value();
    }

    void Visit(const Place& place) {
        if (place.Node == kEnd) {
            EXPECT_TRUE(place.Open.empty()) << "the script ends inside a hub";
            ++Endings;
        } else if (_visited.insert(place).second) {
            NodesNotSeen.erase(place.Node);
            _actionById.contains(place.Node) ? Act(place, _actionById.at(place.Node))
                                             : Speak(place, _dialogueById.at(place.Node));
        }
    }

    void Speak(const Place& place, int k) {
        for (int m = 0; m < Number("pd_vars{}", k); ++m) {
            const std::string name = Text("pd_varKey_{}_{}", k, m);
            // Stores the name alone and with its value, for example "type" and "type=thinkingBox",
            // so a test can ask for either.
            Features.insert({name, name + "=" + Text("pd_var_{}_{}", k, m)});
        }
        const int count = Number("pd_comSize_{}", k);
        for (int l = 0; l < count; ++l) {
            const std::string text = Text("pd_{}_com_{}_text", k, l);
            // Checked before the skip below, so options that are closed at this moment are
            // measured too.
            EXPECT_LE(Strings::Length(text), l == 0 ? 180U : 60U) << "too long for its box: " << text;
            // With several texts the first is the prompt and leads nowhere; the options follow it,
            // so text l is the hub's option l - 1. Outside the hub all options are followed. A
            // node with a single text simply leads on through it.
            if (count > 1 && (l == 0 || (place.Node == place.Hub && !place.Open.contains(l - 1)))) continue;

            // The choice number is the second part of the extra data, split at "-". Erasing a
            // number that the database does not list has no effect.
            ChoicesNotTaken.erase(Parse<int>(Strings::Split(Text("pd_{}_com_{}_extraData", k, l), "-").at(1)).value());
            const Place next{Number("pd_{}_com_{}_next", k, l), place.Hub, place.Open};
            Visit(next);
        }
    }

    void Act(Place place, int i) {
        const std::string method = Text("ac_meth_{}", i);
        Features.insert(Text("ac_goName_{}", i) + "." + method);
        // The usual successor, set first because the cases below replace it or build on it.
        place.Node = Number("ac_next_{}", i);
        if (method == "UI_GotoDialogueNode") {
            place.Node = Number("ac_pInt_{}", i);
        } else if (method == "UI_DialogueCheckPointStart") {
            // The node after the start action becomes the hub. A count of 3 opens options 0, 1 and
            // 2.
            place.Hub = place.Node;
            for (int option = 0; option < Number("ac_pInt_{}", i); ++option) place.Open.insert(option);
        } else if (method == "UI_DialogueCheckPointFinish") {
            EXPECT_TRUE(place.Open.erase(Number("ac_pInt_{}", i))) << "a branch closes an option that is not open";
            // With options 0 and 1 open, finishing 0 leads back to the hub with 1 left; finishing
            // 1 then leaves none, and the walk goes on to the action's own successor.
            if (!place.Open.empty()) place.Node = place.Hub;
        }
        Visit(place);
    }

    JsonDocument _script;
    std::map<int, int> _dialogueById;
    std::map<int, int> _actionById;
    std::set<Place> _visited;
};

TEST(SampleScripts, EveryBranchIsPlayedToAnEnd) {
    const GameDB database = PackedDatabase();
    // With no subchapters the loop would check nothing and the test would pass.
    ASSERT_FALSE(database.SubChapters.empty());
    for (const SubChapterDB& subChapter : database.SubChapters) {
        SCOPED_TRACE(subChapter.DialogueFile);
        const Walk walk(database, subChapter);
        EXPECT_GT(walk.Endings, 0);
        // What is left here cannot be reached from the start point.
        EXPECT_THAT(walk.NodesNotSeen, testing::IsEmpty());
        EXPECT_THAT(walk.ChoicesNotTaken, testing::IsEmpty());
    }
}

TEST(SampleScripts, BetweenThemTheyShowEverythingADialogueCanDo) {
    const GameDB database = PackedDatabase();
    std::set<std::string> used;
    for (const SubChapterDB& subChapter : database.SubChapters) used.merge(Walk(database, subChapter).Features);
    // A chapter's prefab name counts as a feature too; the bare names in the last row below, such
    // as UIDialogueS01E01C02, can be met this way.
    for (const ChapterDB& chapter : database.Chapters) used.insert(chapter.PrefabFile);

    const std::pair<std::string, std::string_view> wanted[] = {
        {"type=", "normal thinkingBox optionText optionTextNext optionImage optionTextImage"},
        {"action=", "narratorOption narratorCheck"},
        {"position=", "left right"},
        {"", "title subtitle showCharacter timer defaultChoice easterEgg background"},
        {"UIDialogue.UI_",
         "BackgroundFullcolor BackgroundGrayscale HideAllCharacter HideBackground ChangeBackground "
         "ChangeBackgroundReset ChangeBackgroundSplit ChangeBackgroundSplitReset DialogueCheckPointStart "
         "DialogueCheckPointFinish GotoDialogueNode CompleteSubChapter EndDialogue"},
        {"UIDialogue.", "ShowPanelUI HidePanelUI"},
        {"UIDialogueS01E01C01.UI_", "BackgroundShake ShowDrone HideDrone ShowForest"},
        {"UIDialogue", "S01E01C02 S01E01C03 S01E01C04 S01E01C05 S01E02C03.UI_ShowBaam S07E01C02.UI_ShowGameOver"},
    };
    // Each word is joined to its row's prefix, so "type=" and "normal" ask for "type=normal".
    for (const auto& [prefix, names] : wanted) {
        for (const std::string& name : Strings::Words(names))
            EXPECT_TRUE(used.contains(prefix + name)) << prefix << name;
    }
}

}  // namespace
}  // namespace narvelle::sample
