#pragma once

#include "ui/news/NewsChar.h"

namespace narvelle {

/// Slides the narrator in beside a page of the news, and out when the page turns.
class NewsCharContainer : public Component {
public:
    void OnCreate() override;

private:
    friend Reflection<NewsCharContainer>;

    void showChar();
    void hideChar();
    void Slide(const SceneObject* from, const SceneObject* to);

    Handle<NewsChar> _newsChar;
    Handle<SceneObject> _shownPos;
    Handle<SceneObject> _hiddenPos;
    float _animationDuration = 0.4f;
};

}  // namespace narvelle
