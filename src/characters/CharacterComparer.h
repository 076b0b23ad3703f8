#pragma once

#include <vector>

#include "core/SortType.h"

namespace narvelle {

class Character;
class Vote;
struct CharacterVoteSave;

enum class CharacterField { ID, Name, Desc, Type, NumOfVote, NumOfRate, Count };
BOOST_DESCRIBE_ENUM(CharacterField, ID, Name, Desc, Type, NumOfVote, NumOfRate, Count)

/// Orders characters by one field. Descending reverses the tie-breaks too.
struct CharacterComparer {
    CharacterField Field = CharacterField::Name;
    narvelle::SortType SortType = narvelle::SortType::Ascending;
    /// The category that `NumOfVote` counts; without one all characters are level.
    const narvelle::Vote* Vote = nullptr;

    /// Negative, zero or positive.
    int Compare(const Character* a, const Character* b) const;
    bool operator()(const Character* a, const Character* b) const { return Compare(a, b) < 0; }
    /// Sorts as a stable sort with this comparer does, but puts each character's text in order once, where each
    /// comparison would work out both of its own.
    void Sort(std::vector<Character*>& characters) const;

    /// The award ranking: more votes, then whoever reached the count first, then the lower id.
    static bool RanksAbove(const CharacterVoteSave* a, const CharacterVoteSave* b);
};

}  // namespace narvelle
