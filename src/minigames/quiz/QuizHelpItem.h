#pragma once

#include "minigames/quiz/ConsumableItem.h"

namespace narvelle {

enum class HelpItemType { FiftyFifty, AskFriend };
BOOST_DESCRIBE_ENUM(HelpItemType, FiftyFifty, AskFriend)

/// A consumable that helps with a question of the quiz.
class QuizHelpItem : public ConsumableItem {
public:
    QuizHelpItem(std::string id, HelpItemType subType, int num)
        : ConsumableItem(ConsumableItemType::QuizHelp, num), ID(std::move(id)), SubType(subType) {}

    std::string ToString() const override;

    std::string ID;
    HelpItemType SubType;
};

/// Hides half as many wrong answers as the question has answers.
class FiftyQuizHelpItem : public QuizHelpItem {
public:
    FiftyQuizHelpItem(std::string id, int num) : QuizHelpItem(std::move(id), HelpItemType::FiftyFifty, num) {}

protected:
    bool useItem(int num) override;
};

/// Always refuses: the game has no way to ask anybody.
class AskFriendQuizHelpItem : public QuizHelpItem {
public:
    AskFriendQuizHelpItem(std::string id, int num) : QuizHelpItem(std::move(id), HelpItemType::AskFriend, num) {}

protected:
    bool useItem(int /*num*/) override { return false; }
};

}  // namespace narvelle
