/*
 * Orders characters by one chosen field and ranks vote rows for the awards. Compare works out an
 * ascending order and flips its sign for a descending one, while Sort takes a separate path for
 * names and descriptions. The NumOfVote field and RanksAbove share Standing, so that lists and
 * awards break ties alike.
 */
#include "characters/CharacterComparer.h"

#include <algorithm>
#include <tuple>
#include <utility>

#include "characters/Character.h"
#include "platform/base/Collation.h"

namespace narvelle {
namespace {

template <class T>
int Order(const T& a, const T& b) {
    // Needs only operator<: for 5 and 3 it gives 1 - 0 = 1, for 3 and 5 it gives 0 - 1 = -1.
    return (b < a) - (a < b);
}

// Time and id are negated so that the greater tuple stands higher: (10, -500, -3) beats (10, -700,
// -1), because the time 500 came first. The id is widened before it is negated, since the lowest
// int has no positive counterpart.
auto Standing(const CharacterVoteSave* row) {
    return std::tuple(row->NumOfVote, -row->VoteTime, -static_cast<std::int64_t>(row->CharacterId));
}

double TotalRate(const Character* character) {
    return character->CharacterRate() ? character->CharacterRate()->TotalRate : 0;
}

int Ascending(CharacterField field, const Vote* vote, const Character* a, const Character* b) {
    switch (field) {
        case CharacterField::ID: return Order(a->ID(), b->ID());
        case CharacterField::Name: return CompareText(a->Name(), b->Name());
        case CharacterField::Desc: return CompareText(a->Description(), b->Description());
        case CharacterField::Type: return Order(a->Type(), b->Type());
        case CharacterField::NumOfVote:
            return vote ? Order(Standing(a->GetCharacterVoteSave(vote)), Standing(b->GetCharacterVoteSave(vote))) : 0;
        case CharacterField::NumOfRate: return Order(TotalRate(a), TotalRate(b));
        default: return 0;
    }
}

}  // namespace

int CharacterComparer::Compare(const Character* a, const Character* b) const {
    const int order = Ascending(Field, Vote, a, b);
    return SortType == narvelle::SortType::Descending ? -order : order;
}

void CharacterComparer::Sort(std::vector<Character*>& characters) const {
    std::string (Character::*text)() const = nullptr;
    if (Field == CharacterField::Name) text = &Character::Name;
    if (Field == CharacterField::Desc) text = &Character::Description;
    if (!text) {
        std::ranges::stable_sort(characters, *this);
        return;
    }

    std::vector<std::pair<TextOrder, Character*>> ordered;
    ordered.reserve(characters.size());
    for (Character* character : characters) ordered.emplace_back(TextOrder((character->*text)()), character);
    const bool descending = SortType == narvelle::SortType::Descending;
    // Descending swaps the operands rather than reversing the result, so equal texts keep their
    // incoming order in both directions.
    std::ranges::stable_sort(ordered, [descending](const auto& a, const auto& b) {
        return descending ? b.first < a.first : a.first < b.first;
    });
    std::ranges::transform(ordered, characters.begin(), &std::pair<TextOrder, Character*>::second);
}

bool CharacterComparer::RanksAbove(const CharacterVoteSave* a, const CharacterVoteSave* b) {
    return Standing(a) > Standing(b);
}

}  // namespace narvelle
