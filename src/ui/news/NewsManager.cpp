/*
 * Holds all news and a sorted selection of the active ones, with _index marking the current place
 * in it. ReloadActiveNews rebuilds the selection, the move methods shift the index, and
 * DisplayNews marks the current news as read. Each reports through an event, and the views react
 * to these. Moving alone neither marks a news as read nor raises OnNewsDisplayed.
 */
#include "ui/news/NewsManager.h"

#include "content/DataManager.h"
#include "content/GameDBEngine.h"
#include "core/Accessor.h"
#include "core/CDebug.h"
#include "core/collections/Listing.h"
#include "economy/PlayerManager.h"
#include "platform/reflect/Reflect.h"

namespace narvelle {

G_ACCESSOR(News, NewsManager);

void NewsManager::PreInit() {
    InitializeAfter(G::Player());
    AbstractEngine::PreInit();
}

void NewsManager::InitializeEngine() {
    CDebug::Log("Try to initialize NewsManager...");
    // A try that comes too early leaves the news untouched and skips the base class's step, so a
    // later call can do the whole work.
    if (!CanInitialize()) return;
    CDebug::Log("NewsManager Initialized...");
    // _activeNews points at entries of this list, so it must not be used between here and the
    // reload below.
    _news.Clear();
    for (const NewsDB& row : G::GameDB()->DB()->News)
        _news.Emplace(row.Id, row, *G::Data()->UserData.GetNewsSave(row.Id));
    CDebug::Log("NewsList[{}] ##############################\n{}", News().size(), Listing(News()));
    ReloadActiveNews();
    AbstractEngine::InitializeEngine();
}

NewsManager::List NewsManager::GetActiveOrUnreadNews(DateTime now) const {
    List list;
    for (narvelle::News* news : _news) {
        // In unread mode a news that has been read is left out as well.
        if (news->IsActive(now) && !(isOnUnreadNews && news->IsRead())) list.push_back(news);
    }
    // Stable, so news with equal start times keep their order from _news.
    std::ranges::stable_sort(list, NewsComparer());
    return list;
}

void NewsManager::ReloadActiveNews() {
    _activeNews = GetActiveOrUnreadNews(ODateTime::Now());
    // An index that no longer fits, such as 4 with two news left or the -1 of ResetIndex, returns
    // to the first news. With an empty list it stays as it is.
    if (!_activeNews.empty() && !GetActiveOrUnreadNewsByIndex(_index)) _index = 0;
    OnNewsReloaded.Raise(_activeNews);
}

News* NewsManager::GetActiveOrUnreadNewsByIndex(int index) const {
    return index >= 0 && index < TotalActiveNews() ? _activeNews[index] : nullptr;
}

News* NewsManager::CurrentActiveNews() {
    // Changes the index as well as reading it: 3 with two news becomes 1, and an empty list gives
    // -1 and so a null result.
    _index = std::min(_index, TotalActiveNews() - 1);
    return GetActiveOrUnreadNewsByIndex(_index);
}

void NewsManager::calcTotalRead() {
    _totalRead = static_cast<int>(std::ranges::count_if(_activeNews, &narvelle::News::IsRead));
}

void NewsManager::DisplayNews() {
    narvelle::News* news = CurrentActiveNews();
    if (!news) return;
    news->SetIsRead(true);
    // Counted after the mark, so listeners get a total that includes this news. The news itself
    // stays in _activeNews until the next reload, even in unread mode.
    calcTotalRead();
    OnNewsDisplayed.Raise(news, _totalRead);
}

void NewsManager::MoveNext() {
    const int count = TotalActiveNews();
    // With two news, index 1 is refused and 0 may move. An index of -1 moves to 0, the first news,
    // but is refused when the list is empty.
    if (_index >= count - 1) return RefuseMove("MoveNext", Format("Index overflow : '{} >= {}'", _index, count));
    ++_index;
    OnNewsMoveNext.Raise(_activeNews[_index], _index, count);
}

void NewsManager::MovePrevious() {
    // CurrentActiveNews first pulls an index beyond the end back into range; for an empty list or
    // an index of -1 it gives null, and the move is refused.
    if (!CurrentActiveNews() || _index == 0)
        return RefuseMove("MovePrevious", Format("Index overflow : '{} <= 0'", _index));
    --_index;
    OnNewsMovePrevious.Raise(_activeNews[_index], _index, TotalActiveNews());
}

void NewsManager::RefuseMove(std::string_view move, const std::string& message) {
    CDebug::LogError("{} failed : {}", move, message);
    OnNewsMoveFailed.Raise(message);
}

void NewsManager::ResetIndex() {
    if (isOnUnreadNews) _index = -1;
}

void NewsManager::Read(int id) {
    if (narvelle::News* news = GetNews(id)) news->SetIsRead(true);
}

void NewsManager::CloseNews(narvelle::News* news) {
    if (!news) return;
    news->Close();
    ReloadActiveNews();
    MoveNext();
}

REFLECT(NewsManager) {
    PROPERTIES(Initialized, Started, Paused, News, ActiveNews, ActiveIndex, TotalActiveNews, TotalRead, TotalUnread);
    METHODS(GetNews, GetActiveOrUnreadNewsByIndex, CurrentActiveNews, ReloadActiveNews, MoveNext, MovePrevious, Read);
    // Picks the overload without parameters by its signature, since the bare name would be
    // ambiguous beside the one that takes a news.
    OVERLOAD(CloseNews, void, ());
}

}  // namespace narvelle
