/*
 * Builds a page from a news: title, subtitle, then the parts of the content in order, as text or
 * pictures. Pictures arrive through callbacks guarded by the _rendered owner, which also marks the
 * page as filled. Clear drops that owner together with the blocks, which cuts off late pictures
 * and lets Render work again.
 */
#include "ui/news/NewsItem.h"

#include "content/AssetBundleManager.h"
#include "platform/reflect/Reflect.h"
#include "ui/framework/UIManager.h"
#include "ui/news/News.h"
#include "ui/news/NewsText.h"

namespace narvelle {

void NewsItem::Clear() {
    _title->SetText("");
    _backgroundImage->SetEnabled(false);
    NewsText::DestroyBlocks(_content);
    // Pending callbacks hold raw pointers to images among the destroyed blocks, so they must end
    // with them.
    _rendered.reset();
}

void NewsItem::Render(const News* news) {
    if (_rendered || !news) return;
    // Must exist before the first fetch, as OnArrival dereferences it to guard the callback.
    _rendered = std::make_unique<Owner>();
    RenderTitle(*news);
    AddText(NewsText::SubTitle(*news));
    if (!news->BackgroundImageName().empty()) {
        G::AssetBundle()->FetchSprite(news->BackgroundImageName(), OnArrival([this](SpritePtr sprite) {
                                          _backgroundImage->SetSprite(std::move(sprite));
                                          _backgroundImage->SetEnabled(true);
                                      }));
    }
    for (const std::string& part : NewsText::Parts(*news)) {
        if (const auto picture = NewsText::PictureOf(part)) {
            AddPicture(*picture);
        } else {
            AddText(NewsText::WithDates(part, *news));
        }
    }
    ScrollToTop();
}

void NewsItem::RenderTitle(const News& news) {
    if (news.Title().empty()) return;
    const auto [text, picture] = NewsText::ReadCaption(news.Title());
    _title->SetText(text);
    Image* plate = _title->Object()->Parent()->GetComponent<Image>();
    // A picture named in the title takes precedence over the plate that goes with the news's type.
    if (!picture.empty()) {
        G::AssetBundle()->FetchSpriteAsync(picture, OnArrival([plate](SpritePtr sprite) { plate->SetSprite(sprite); }));
    } else if (news.Type() == NewsType::Maintenance) {
        plate->SetSprite(G::UI()->GetSkinSprite("panel_txt_placer_maintenance"));
    } else if (news.Type() == NewsType::Normal) {
        plate->SetSprite(G::UI()->GetSkinSprite("panel_text_rectangle"));
    }
}

void NewsItem::AddText(const std::string& text) {
    if (!text.empty()) _textTemplate->Instantiate<Label>(_content)->SetText(text);
}

void NewsItem::AddPicture(const std::string& assetName) {
    Image* image = SceneObject::Create("Image", _content)->AddComponent<Image>();
    image->SetPreserveAspect(true);
    // The object is created at once to keep its place among the parts, but stays inactive until
    // there is a sprite to show.
    image->SetActive(false);
    G::AssetBundle()->FetchSprite(assetName, OnArrival([this, image](SpritePtr sprite) {
                                      // Shrinks a picture to the content's width and never
                                      // enlarges it: at a width of 600, a 1200 by 800 sprite gets
                                      // 0.5 and becomes 600 by 400, while one 300 wide keeps its
                                      // size. The size is read before the sprite is moved away
                                      // below.
                                      const float fit = std::min(1.0f, _content->Size().X / sprite->Size().X);
                                      image->Object()->SetSize(sprite->Size() * fit);
                                      image->SetSprite(std::move(sprite));
                                      image->SetActive(true);
                                      // The new picture changes the height of the content, so the
                                      // scroll position and the bar are set again.
                                      ScrollToTop();
                                  }));
}

std::function<void(SpritePtr)> NewsItem::OnArrival(std::function<void(SpritePtr)> show) {
    return _rendered->Guard([show = std::move(show)](SpritePtr sprite) {
        if (sprite) show(std::move(sprite));
    });
}

void NewsItem::ScrollToTop() {
    _scrollRect->SetVerticalNormalizedPosition(1);
    // Passes the stored flag back in, which updates the bar for the present content without
    // changing whether it may show.
    SetActiveComponents(_componentsActive);
}

void NewsItem::SetActiveComponents(bool active) {
    _componentsActive = active;
    NewsText::ShowScrollBar(_verticalBar, _handleBarGO, _content, active);
}

REFLECT(NewsItem) {
    FIELDS(_textTemplate, _scrollRect, _title, _content, _verticalBar, _backgroundImage, _handleBarGO);
}

}  // namespace narvelle
