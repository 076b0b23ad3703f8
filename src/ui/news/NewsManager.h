#pragma once

#include "core/G.h"
#include "core/collections/IndexedList.h"
#include "core/engine/AbstractEngine.h"
#include "ui/news/News.h"

namespace narvelle {

/// Lists the news that are running, pages through them and records which have been read.
class NewsManager : public AbstractEngine<NewsManager> {
public:
    using List = std::vector<narvelle::News*>;

    Event<const List&> OnNewsReloaded;
    /// With the number of active news that are read.
    Event<narvelle::News*, int> OnNewsDisplayed;
    /// With the new index and the number of active news.
    Event<narvelle::News*, int, int> OnNewsMoveNext, OnNewsMovePrevious;
    Event<const std::string&> OnNewsMoveFailed;

    /// While set, a reload leaves out what has been read.
    bool isOnUnreadNews = false;

    const List& News() const { return _news.All(); }
    narvelle::News* GetNews(int id) const { return _news.Find(id); }
    List GetActiveOrUnreadNews(DateTime now) const;

    /// What follows is as of the last reload.
    void ReloadActiveNews();
    const List& ActiveNews() const { return _activeNews; }
    narvelle::News* GetActiveOrUnreadNewsByIndex(int index) const;
    narvelle::News* CurrentActiveNews();
    /// -1 for none.
    int ActiveIndex() const { return _index; }
    int TotalActiveNews() const { return static_cast<int>(_activeNews.size()); }
    int TotalRead() const { return _totalRead; }
    int TotalUnread() const { return TotalActiveNews() - _totalRead; }
    void calcTotalRead();

    /// Marks the current news read, which moving to it does not.
    void DisplayNews();
    void DisplayNews(int /*index*/) { DisplayNews(); }
    void MoveNext();
    void MovePrevious();
    /// Only in unread mode.
    void ResetIndex();
    void Read(int id);
    /// For good.
    void CloseNews(narvelle::News* news);
    void CloseNews() { CloseNews(CurrentActiveNews()); }

    void PreInit() override;
    void InitializeEngine() override;

private:
    void RefuseMove(std::string_view move, const std::string& message);

    IndexedList<narvelle::News> _news;
    List _activeNews;
    int _index = -1;
    int _totalRead = 0;
};

}  // namespace narvelle
