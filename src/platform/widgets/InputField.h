#pragma once

#include "platform/widgets/Label.h"
#include "platform/widgets/Selectable.h"

namespace narvelle {

enum class Key;

/// One line of text that the player edits. It makes its own labels and caret; give its object an image for a frame,
/// and a highlighted sprite for the frame while it has the keyboard.
class InputField : public Selectable {
public:
    Event<const std::string&> OnValueChanged;
    /// When it gives up the keyboard, by Enter or by a press elsewhere.
    Event<const std::string&> OnEndEdit;

    // The look, read when the object is made.
    float FontSize = 36;
    Color TextColor = Color::FromBytes(0xF4, 0xF1, 0xEA);
    Color PlaceholderColor = Color::FromBytes(0x8A, 0x91, 0xA8);
    Edges Padding{24, 0, 24, 0};

    const std::string& Text() const { return _text; }
    void SetText(std::string text);
    void SetTextWithoutNotify(std::string text);
    /// Shown while the text is empty.
    const std::string& Placeholder() const { return _placeholder; }
    void SetPlaceholder(std::string placeholder);
    /// 0 stands for no limit.
    int CharacterLimit() const { return _characterLimit; }
    void SetCharacterLimit(int limit);
    /// The number of characters before the caret.
    int CaretPosition() const { return _caret; }

    bool IsFocused() const { return _focused; }
    void Focus();

    void OnCreate() override;
    void OnFrame() override;
    void OnHide() override;
    void OnResized() override { Refresh(); }
    void OnPointerClick(const PointerEvent& event) override;

private:
    bool IsHighlighted() const override { return _focused; }
    int Length() const;
    void FollowSelection();
    void Insert(const std::string& typed);
    void HandleKey(Key key);
    /// Puts a text in place of the characters from `first` up to `end`.
    void Replace(int first, int end, const std::string& text);
    void MoveCaret(int position);
    void Refresh();

    std::string _text;
    std::string _placeholder;
    int _characterLimit = 0;
    int _caret = 0;
    bool _focused = false;
    double _caretMovedAt = 0;
    Handle<Label> _label;
    Handle<Image> _caretImage;
};

}  // namespace narvelle
