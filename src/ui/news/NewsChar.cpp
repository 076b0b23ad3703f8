/*
 * Shows the character of the news last given to Render, with the image disabled until its sprite
 * arrives.
 */
#include "ui/news/NewsChar.h"

#include "platform/base/Log.h"
#include "platform/reflect/Reflect.h"
#include "ui/news/News.h"

namespace narvelle {

void NewsChar::Render(News* news, Action callback) {
    _news = news;
    image->SetEnabled(false);
    Log::Error("CharImageName : {}", news->CharImageName());
    news->FetchCharImageSprite(Guard([this, news, callback](SpritePtr sprite) {
        Log::Error("CharImageSprite Fetched : {}", sprite->Name());
        // If news B is rendered while A's picture is still on its way, A's late answer ends here
        // instead of replacing B's.
        if (news != _news) return;
        image->SetSprite(std::move(sprite));
        image->SetEnabled(true);
        if (callback) callback();
    }));
}

REFLECT(NewsChar) { FIELDS(image); }

}  // namespace narvelle
