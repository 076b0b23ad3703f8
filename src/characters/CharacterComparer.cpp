#include "characters/CharacterComparer.h"

#include <tuple>

#include "characters/Character.h"
#include "platform/base/Collation.h"

namespace narvelle {
namespace {

template <class T>
int Order(const T& a, const T& b) {
    return (b < a) - (a < b);
}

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

bool CharacterComparer::RanksAbove(const CharacterVoteSave* a, const CharacterVoteSave* b) {
    return Standing(a) > Standing(b);
}

}  // namespace narvelle
