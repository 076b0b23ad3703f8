/*
 * Turns parsed statements into a tree of dialogue and action nodes, with a choice row for each
 * option and a list of the pictures and sounds used. CompileScript runs a one-use Compiler that
 * walks the statements in order, while ScriptFlow supplies the node ids and what follows them.
 * Order counts: an @hub sets the option count that later @visited lines are held against, and
 * choice numbers grow over the whole script. Once all nodes stand, CheckPaths tests the finished
 * graph.
 */
#include "pack/script/ScriptCompiler.h"

#include <algorithm>

#include "pack/script/SceneCommands.h"
#include "pack/script/ScriptChecks.h"
#include "pack/script/ScriptFlow.h"
#include "pack/script/TagReader.h"
#include "platform/base/Strings.h"

namespace narvelle::pack {
namespace {

constexpr const char* kNarratorTag = "Narrative";

class Compiler {
public:
    Compiler(const std::vector<Statement>& script, const Row& subChapter, const Database& database, const Cast& cast)
        : _script(script), _subChapter(subChapter), _database(database), _cast(cast), _flow(script) {}

    // Needs an rvalue because it moves `_result` out, which leaves the compiler spent.
    CompiledScript Run() && {
        _result.Tree.Start = _flow.NodeFrom(0);
        for (std::size_t i = 0; i < _script.size(); ++i) {
            if (_script[i].Is == Statement::Kind::Speech) AddDialogue(i);
            if (_script[i].Is == Statement::Kind::Command) AddAction(i);
        }
        if (_result.Tree.Dialogues.empty()) throw SourceError(_script.front().Where, "nothing is said in this script");
        CheckPaths(_result, _flow);
        return std::move(_result);
    }

private:
    // The set-up calls come before AddOptions, which copies comment 0 and reads the "type"
    // variable that they fill in. Finish comes after the last read of this line's tags, [timer]
    // included.
    void AddDialogue(std::size_t index) {
        const Statement& line = _script[index];
        TagReader tags(line);
        ScriptTree::Dialogue node{.Id = _flow.IdOf(index)};
        // Comment 0 is the line itself, and options follow from index 1; CheckPaths relies on
        // this.
        node.Comments.push_back({.Text = line.Text, .Next = _flow.NodeFrom(index + 1)});
        if (const auto music = tags.Text("music")) node.Comments[0].Audio = Use(line, *music, ".ogg");
        if (const auto picture = tags.Text("preload")) node.Variables["background"] = Use(line, *picture, ".png");
        if (line.Name.empty()) {
            SetUpNarrator(line, tags, node);
        } else {
            SetUpSpeaker(line, tags, node);
        }
        if (!line.Options.empty()) AddOptions(line, tags, node);
        tags.Finish();
        _result.Tree.Dialogues.push_back(std::move(node));
    }

    void SetUpSpeaker(const Statement& line, TagReader& tags, ScriptTree::Dialogue& node) {
        node.Tag = line.Name;
        node.Sprite = node.Comments[0].Sprite = Portrait(line, line.Name, line.Argument);
        node.Comments[0].Circle = _cast.Circle(line.Where, line.Name, tags.Text("icon").value_or(""));
        if (tags.Flag("left")) {
            node.Variables["position"] = "left";
        } else if (tags.Flag("right")) {
            node.Variables["position"] = "right";
        }
        if (tags.Flag("egg")) node.Variables["easterEgg"] = "true";

        // [think] is read only on a line without options, [act] only on a question.
        if (line.Options.empty()) {
            node.Variables["type"] = tags.Flag("think") ? "thinkingBox" : "normal";
        } else {
            node.Variables["type"] = tags.Flag("act") ? "optionTextNext" : "optionText";
        }
    }

    // Only `node.Sprite` gets the [with] character. Comment 0 keeps an empty sprite, so a
    // narrator's options start without a picture. A line without options gets no "type".
    void SetUpNarrator(const Statement& line, TagReader& tags, ScriptTree::Dialogue& node) {
        node.Tag = kNarratorTag;
        const auto with = tags.Text("with");
        if (with) {
            const auto [name, mood] = Strings::Cut(*with, " ");
            node.Variables["showCharacter"] = name;
            node.Sprite = Portrait(line, std::string(name), std::string(mood));
        }

        if (line.Options.empty()) {
            if (const auto title = tags.Text("title")) {
                node.Variables["title"] = *title;
                if (const auto subtitle = tags.Text("subtitle")) node.Variables["subtitle"] = *subtitle;
            }
            return;
        }
        // [pictures] wins over [with] when a question has both.
        node.Variables["type"] = tags.Flag("pictures") ? "optionImage" : with ? "optionTextImage" : "optionText";
        if (tags.Flag("pick-narrator")) {
            node.Variables["action"] = "narratorOption";
        } else if (tags.Flag("check-narrator")) {
            node.Variables["action"] = "narratorCheck";
        }
    }

    void AddOptions(const Statement& question, TagReader& questionTags, ScriptTree::Dialogue& node) {
        const bool showsPictures = node.Variables["type"] == "optionImage";
        // The game runs no countdown under pictures.
        const auto timer = showsPictures ? std::nullopt : questionTags.Text("timer");
        // Text that is no number counts as 0 and so fails like a zero or negative time.
        if (timer && Parse<double>(*timer).value_or(0) <= 0) throw SourceError(question.Where, "[timer] takes seconds");
        if (timer) node.Variables["timer"] = *timer;

        for (const Statement& option : question.Options) {
            TagReader tags(option);
            // An option starts as a copy of the question: it keeps the speaker's portrait and
            // circle and, without a target of its own, leads to the node after the question. Only
            // the text and the music are not carried over.
            ScriptTree::Comment comment = node.Comments[0];
            comment.Text = option.Text;
            comment.Audio.clear();
            if (!option.Target.empty()) comment.Next = _flow.NodeAt(option.Where, option.Target);

            const auto picture = question.Name.empty() ? tags.Text("picture") : std::nullopt;
            const auto mood = question.Name.empty() ? std::nullopt : tags.Text("mood");
            if (picture) comment.Sprite = Use(option, *picture, ".png");
            if (mood) comment.Sprite = Portrait(option, question.Name, *mood);

            const Row& choice = AddChoice(option, tags);
            comment.ChoiceNumber = static_cast<int>(choice.Integer("ChoiceNumber"));
            // An item's option needs one because the picture flies to the panel.
            if (comment.Sprite.empty() && (showsPictures || choice.Integer("InventoryId") != 0)) {
                throw SourceError(option.Where, "this option needs a [picture]");
            }
            // The size is taken before this option is added, so it equals the option's number from
            // 1: the first option finds only the question in the list and gives 1. Once a default
            // is set, [default] is no longer read.
            if (timer && !node.Variables.contains("defaultChoice") && tags.Flag("default")) {
                if (choice.Number("Price") > 0) throw SourceError(option.Where, "the [default] option must be free");
                node.Variables["defaultChoice"] = ToText(node.Comments.size());
            }
            tags.Finish();
            node.Comments.push_back(std::move(comment));
        }
    }

    // The number is the row count after adding, so the script's first option gets 1 and later
    // questions count on from there. CheckPaths finds the row again at ChoiceNumber - 1. Values
    // must have the exact type that Row's getters ask for, since std::get throws on another.
    const Row& AddChoice(const Statement& option, TagReader& tags) {
        Row& choice = _result.Choices.emplace_back(option.Where);
        choice.Fields["ChoiceNumber"] = static_cast<std::int64_t>(_result.Choices.size());
        choice.Fields["SubChapterId"] = _subChapter.Integer("Id");
        // [price 10 Money] gives the amount 10 and the currency Money. Without the tag, Price is
        // absent and reads as 0, which counts as free.
        if (const auto price = tags.Text("price")) {
            const auto [amountText, currencyName] = Strings::Cut(*price, " ");
            const double amount = Parse<double>(amountText).value_or(0);
            const auto currency = Database::EnumeratorValue("ChapterChoices", "CurrencyType", currencyName);
            if (amount <= 0 || !currency) throw SourceError(option.Where, "expected a price like [price 10 Money]");
            choice.Fields["Price"] = amount;
            choice.Fields["CurrencyType"] = *currency;
        }
        // Without [item], InventoryId reads as 0, which AddOptions takes as no item.
        if (const auto name = tags.Text("item")) {
            const Row* item = _database.Find("Inventories", "ImageName", *name);
            if (!item) throw SourceError(option.Where, "Inventories has no row with the ImageName '{}'", *name);
            choice.Fields["InventoryId"] = item->Integer("Id");
            choice.Fields["InventoryQty"] = 1.0;
        }
        if (const auto reward = tags.Text("reward")) {
            const auto id = Parse<int>(*reward);
            if (!id) throw SourceError(option.Where, "[reward] takes the Id of a reward template");
            choice.Fields["RewardTemplateId"] = std::int64_t{*id};
        }
        return choice;
    }

    void AddAction(std::size_t index) {
        const Statement& line = _script[index];
        const auto* command = std::ranges::find(kSceneCommands, line.Name, &SceneCommand::Name);
        if (command == std::end(kSceneCommands)) throw SourceError(line.Where, "unknown command @{}", line.Name);
        // A command of a chapter's template is refused if this chapter's PrefabFile is another;
        // commands of the player object skip the test.
        const Row* chapter = _database.Find("Chapters", _subChapter.Integer("ChapterId"));
        if (command->Object != kPlayerObject && chapter && chapter->Text("PrefabFile") != command->Object) {
            throw SourceError(line.Where, "@{} needs a chapter whose PrefabFile is {}", line.Name, command->Object);
        }

        // A leaving command counts as pausing too, and its next node is the end, so @finish-part
        // is a way out for CheckPaths. For @jump, SetParameter replaces that node with the
        // label's, so it must run before the action is stored.
        ScriptTree::Action action{.Id = _flow.IdOf(index),
                                  .Object = std::string(command->Object),
                                  .Method = std::string(command->Method),
                                  .Pauses = command->Then != Flow::GoesOn,
                                  .Next = command->Then == Flow::Leaves ? ScriptTree::kEnd : _flow.NodeFrom(index + 1)};
        SetParameter(line, command->Takes, action);
        _result.Tree.Actions.push_back(std::move(action));
    }

    void SetParameter(const Statement& line, Argument kind, ScriptTree::Action& action) {
        const auto expect = [&](bool holds, std::string_view what) {
            if (!holds) throw SourceError(line.Where, "@{} {}", line.Name, what);
        };
        const bool isWritten = kind != Argument::None && kind != Argument::OptionCount;
        // Holds when an argument is there exactly if one must be written. @hub takes none because
        // its number comes from the question after it.
        expect(line.Argument.empty() != isWritten, isWritten ? "needs an argument" : "takes no argument");

        if (kind == Argument::Picture) {
            action.Parameter = Use(line, line.Argument, ".png");
        } else if (kind == Argument::Label) {
            // Next gets the target as well, so that CheckPaths follows the jump.
            action.Parameter = action.Next = _flow.NodeAt(line.Where, line.Argument);
            const Statement* target = _flow.StatementOf(action.Next);
            expect(target && target->Is == Statement::Kind::Speech, "must lead to a line of speech or narration");
        } else if (kind == Argument::OptionCount) {
            const Statement* hub = _flow.StatementOf(action.Next);
            expect(hub && !hub->Options.empty(), "must stand before a question");
            // Looks at the raw tags, as the question's choice rows need not exist yet.
            const auto isPriced = [](const Statement& option) { return option.Tags.contains("price"); };
            expect(std::ranges::none_of(hub->Options, isPriced), "makes the player take every option, so all are free");
            action.Parameter = _hubOptionCount = static_cast<int>(hub->Options.size());
        } else if (kind == Argument::OptionNumber) {
            // Numbers are written from 1 but passed from 0: after an @hub with 3 options, @visited
            // 3 passes 2 and @visited 4 fails. Text that is no number becomes 0 and fails too.
            const int number = Parse<int>(line.Argument).value_or(0);
            expect(number >= 1 && number <= _hubOptionCount, "takes the number of an option of the @hub above");
            action.Parameter = number - 1;
        }
    }

    std::string Portrait(const Statement& line, const std::string& name, const std::string& mood) {
        return Use(line, _cast.Portrait(line.Where, name, mood), ".png");
    }

    /// Notes the asset for the check that it exists, and returns its name.
    std::string Use(const Statement& line, const std::string& name, const char* extension) {
        // A name used twice is listed twice, each time with its own line for an error.
        _result.Assets.push_back({line.Where, name, extension});
        return name;
    }

    const std::vector<Statement>& _script;
    const Row& _subChapter;
    const Database& _database;
    const Cast& _cast;
    const ScriptFlow _flow;
    CompiledScript _result;
    // Belongs to the latest @hub; the 0 makes an @visited before the first one fail.
    int _hubOptionCount = 0;
};

}  // namespace

// The compiler keeps references to the arguments, which is sound here because it ends with this
// statement.
CompiledScript CompileScript(const std::vector<Statement>& script, const Row& subChapter, const Database& database,
                             const Cast& cast) {
    return Compiler(script, subChapter, database, cast).Run();
}

}  // namespace narvelle::pack
