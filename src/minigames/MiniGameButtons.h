#pragma once

#include "platform/scene/SceneObject.h"

namespace narvelle {

/// The home screen's ways into the mini-games. Each shows only while the current chapter has that game.
class MiniGameButtons : public Component {
public:
    void OnFrame() override;

    /// A quiz that is not bought yet is offered at its price first.
    void UI_ButtonQuizPressed();
    void UI_ButtonHiddenObjectPressed();

    Handle<SceneObject> buttonQuiz;
    Handle<SceneObject> buttonHiddenObject;

private:
    int _chapterID = 0;  ///< the chapter that the buttons stand for
};

}  // namespace narvelle
