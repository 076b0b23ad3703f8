/*
 * Mirrors the JSON of a Facebook friends page, so that FacebookManager can parse it and follow
 * paging.next from page to page. The field names are the JSON keys, so renaming one would break
 * the parsing.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/base/Json.h"

namespace narvelle {

struct FBUser {
    std::string name;
    std::string id;
};
BOOST_DESCRIBE_STRUCT(FBUser, (), (name, id))

struct FBCursors {
    std::string before;
    std::string after;
};
BOOST_DESCRIBE_STRUCT(FBCursors, (), (before, after))

struct FBGraphPaging {
    FBCursors cursors;
    std::string next;  ///< empty on the last page
    std::string previous;
};
BOOST_DESCRIBE_STRUCT(FBGraphPaging, (), (cursors, next, previous))

struct FBGraphSummary {
    int total_count = 0;
};
BOOST_DESCRIBE_STRUCT(FBGraphSummary, (), (total_count))

/// One page of the player's friends.
struct FBGraphResult {
    std::vector<FBUser> data;
    FBGraphPaging paging;
    FBGraphSummary summary;
};
BOOST_DESCRIBE_STRUCT(FBGraphResult, (), (data, paging, summary))

}  // namespace narvelle
