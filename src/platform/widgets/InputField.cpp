/*
 * Edits one line of text through a label and a caret image that it creates itself. Input events
 * arrive by subscription and are ignored without focus; typing and deleting go through `Replace`,
 * while setters go through `SetTextWithoutNotify`. Both end in `MoveCaret`, which clamps the
 * caret, restarts its blinking and calls `Refresh` to bring the label, the caret and the sideways
 * slide up to date. Positions count characters, not bytes.
 */
#include "platform/widgets/InputField.h"

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflect.h"
#include "platform/text/LineBreaks.h"
#include "platform/widgets/Mask.h"

namespace narvelle {

namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

/// What the player typed or pasted, without the control characters and line separators, since a field is one line.
std::string Typeable(std::string_view typed) {
    std::string kept;
    kept.reserve(typed.size());
    for (std::string_view rest = typed; !rest.empty();) {
        const std::string_view whole = rest;
        const char32_t code = Strings::PopCodePoint(rest);
        if (!Strings::IsControl(code) && !LineBreaks::EndsLine(code)) {
            // Copies the bytes just consumed, the difference between the two views, so a kept
            // character stays as it was typed.
            kept += whole.substr(0, whole.size() - rest.size());
        }
    }
    return kept;
}

}  // namespace

void InputField::SetText(std::string text) {
    const std::string before = _text;
    SetTextWithoutNotify(std::move(text));
    // Silent until the field is created, and when the bounded text equals the old one. Listeners
    // get a copy, so one that sets the text again does not change the argument under the others.
    if (_text != before && IsCreated()) OnValueChanged.Raise(std::string(_text));
}

void InputField::SetTextWithoutNotify(std::string text) {
    text = Strings::Bounded(text, _characterLimit > 0 ? _characterLimit : std::string::npos);
    if (text == _text) return;
    _text = std::move(text);
    MoveCaret(Length());
}

void InputField::SetPlaceholder(std::string placeholder) {
    _placeholder = std::move(placeholder);
    Refresh();
}

void InputField::SetCharacterLimit(int limit) {
    _characterLimit = limit;
    // Setting the same text again cuts it to the new limit, and raises the event if that shortened
    // it.
    SetText(_text);
}

int InputField::Length() const { return static_cast<int>(Strings::Length(_text)); }

void InputField::Focus() { Input::Select(this); }

void InputField::OnCreate() {
    Selectable::OnCreate();
    SceneObject* view = SceneObject::Create("inputView", Object());
    view->Stretch(Padding);
    // The label slides sideways inside this view when its text is too long, and the mask cuts off
    // what sticks out.
    view->AddComponent<Mask>();

    _label = SceneObject::Create("inputText", view)->AddComponent<Label>();
    _label->Object()->Stretch();
    _label->SetFontSize(FontSize);
    _label->SetAlign(Align::left);
    _label->SetWrap(false);
    // Markup that the player types is shown as plain characters.
    _label->SetRichText(false);

    // As a child of the label, the caret slides along with the text.
    _caretImage = SceneObject::Create("inputCaret", _label->Object())->AddComponent<Image>();
    _caretImage->SetColor(TextColor);
    _caretImage->SetRaycastTarget(false);
    _caretImage->SetEnabled(false);
    _caretImage->Object()->SetAnchors({0, 0.5f}, {0, 0.5f});
    _caretImage->Object()->SetPivot({0, 0.5f});
    _caretImage->Object()->SetSize({kCaretWidth, FontSize * 1.1f});
    Refresh();

    Input& input = Service<Input>();
    input.OnSelectionChanged.Subscribe(this, &InputField::FollowSelection);
    input.OnText.Subscribe(this, &InputField::Insert);
    input.OnKey.Subscribe(this, &InputField::HandleKey);
}

void InputField::OnFrame() {
    // A field that stops accepting input while focused gives up the keyboard.
    if (_focused && !AcceptsInput()) Input::Select(nullptr);
    // Counted from the last move, so the caret shows for the first half second after each one and
    // then blinks.
    _caretImage->SetEnabled(_focused && std::fmod(Time::RealNow() - _caretMovedAt, kBlinkSeconds) < kBlinkSeconds / 2);
}

void InputField::OnHide() {
    Selectable::OnHide();
    if (_focused) Input::Select(nullptr);
}

void InputField::OnPointerClick(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const SceneObject& text = *_label->Object();
    const float x = text.WorldTransform().Unapply(event.Position).value_or(Vec2()).X - text.LocalRect().Min.X;
    // Starts at the end and steps back while the press lies left of a character's middle. With
    // edges at 0, 10 and 20, a press at 14 is left of 15 but not of 5, so the caret lands at 1.
    int position = Length();
    while (position > 0 && x < (_label->WidthOfFirst(position - 1) + _label->WidthOfFirst(position)) / 2) --position;
    Focus();
    MoveCaret(position);
}

void InputField::FollowSelection() {
    const bool focused = Input::Selected() == this;
    // A change of selection between other controls leaves the focus as it was and ends here.
    if (std::exchange(_focused, focused) == focused) return;
    ShowState();
    // The position stays, but the blinking restarts and the slide is worked out for the new focus.
    MoveCaret(_caret);
    if (!focused) OnEndEdit.Raise(std::string(_text));
}

void InputField::Insert(const std::string& typed) {
    if (!_focused) return;
    // What the player pastes goes to the save and the game server, which take only text. Reading it stops once the
    // room left is filled, so that a paste of megabytes is never laid out or counted whole.
    const std::size_t room = _characterLimit > 0 ? std::max(_characterLimit - Length(), 0) : std::string::npos;
    Replace(_caret, _caret, Strings::Bounded(Typeable(typed), room));
}

void InputField::HandleKey(Key key) {
    if (!_focused) return;
    switch (key) {
        case Key::Backspace: return Replace(std::max(_caret - 1, 0), _caret, "");
        case Key::Delete: return Replace(_caret, std::min(_caret + 1, Length()), "");
        case Key::Left: return MoveCaret(_caret - 1);
        case Key::Right: return MoveCaret(_caret + 1);
        case Key::Home: return MoveCaret(0);
        case Key::End: return MoveCaret(Length());
        case Key::Enter:
        case Key::Escape: return Input::Select(nullptr);
    }
}

void InputField::Replace(int first, int end, const std::string& text) {
    // A piece may join the character before it, which then must not outgrow the bound either.
    const std::string head = Strings::Bounded(Strings::Substring(_text, 0, first) + text);
    std::string replaced = Strings::Bounded(head + Strings::Substring(_text, end));
    // Backspace at the start and Delete at the end replace an empty range with nothing, so they
    // stop here without an event.
    if (replaced == _text) return;
    _text = std::move(replaced);
    // Counted on the joined head, since a piece may merge with the character before it. Replacing
    // 1 to 3 of "abcd" with "X" gives the head "aX" and the caret 2.
    MoveCaret(static_cast<int>(Strings::Length(head)));
    OnValueChanged.Raise(std::string(_text));
}

void InputField::MoveCaret(int position) {
    _caret = std::clamp(position, 0, Length());
    _caretMovedAt = Time::RealNow();
    Refresh();
}

void InputField::Refresh() {
    // Setters and resizing may come before `OnCreate`. The caret is made after the label, so its
    // presence vouches for both.
    if (!_caretImage) return;
    _label->SetText(_text.empty() ? _placeholder : _text);
    _label->SetColor(_text.empty() ? PlaceholderColor : TextColor);
    const float caretX = _label->WidthOfFirst(_caret);
    _caretImage->Object()->SetAnchoredPosition({caretX, 0});

    // A text that is too long slides as little as keeps the caret in view.
    SceneObject& text = *_label->Object();
    // The caret's width is kept free, so that it still shows behind the last character.
    const float room = std::max(text.Size().X - kCaretWidth, 0.0f);
    // After a deletion the text slides back rather than leave a gap at its end: slid by 200 in a
    // room of 300, a text now 350 wide returns to 50.
    const float slid = std::min(-text.AnchoredPosition().X, std::max(_label->WidthOfFirst(Length()) - room, 0.0f));
    // With the caret at 500 and a room of 300, the slide is at least 200. Without focus the text
    // returns to its beginning.
    text.SetAnchoredPosition({_focused ? -std::clamp(slid, caretX - room, caretX) : 0, 0});
}

REFLECT(InputField, Selectable) {
    FIELDS(OnValueChanged, OnEndEdit, FontSize, TextColor, PlaceholderColor, Padding);
    PROPERTIES(Text, Placeholder, CharacterLimit);
}

}  // namespace narvelle
