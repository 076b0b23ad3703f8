#include "platform/widgets/InputField.h"

#include "platform/base/Time.h"
#include "platform/input/Input.h"
#include "platform/reflect/Reflect.h"
#include "platform/widgets/Mask.h"

namespace narvelle {

namespace {

constexpr float kCaretWidth = 3;
constexpr double kBlinkSeconds = 1;

}  // namespace

void InputField::SetText(std::string text) {
    const std::string before = _text;
    SetTextWithoutNotify(std::move(text));
    if (_text != before && IsCreated()) OnValueChanged.Raise(std::string(_text));
}

void InputField::SetTextWithoutNotify(std::string text) {
    text = Strings::Valid(text);
    if (_characterLimit > 0) text = Strings::Substring(text, 0, _characterLimit);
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
    SetText(_text);
}

int InputField::Length() const { return static_cast<int>(Strings::Length(_text)); }

void InputField::Focus() { Input::Select(this); }

void InputField::OnCreate() {
    Selectable::OnCreate();
    SceneObject* view = SceneObject::Create("inputView", Object());
    view->Stretch(Padding);
    view->AddComponent<Mask>();

    _label = SceneObject::Create("inputText", view)->AddComponent<Label>();
    _label->Object()->Stretch();
    _label->SetFontSize(FontSize);
    _label->SetAlign(Align::left);
    _label->SetWrap(false);
    _label->SetRichText(false);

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
    if (_focused && !AcceptsInput()) Input::Select(nullptr);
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
    int position = Length();
    while (position > 0 && x < (_label->WidthOfFirst(position - 1) + _label->WidthOfFirst(position)) / 2) --position;
    Focus();
    MoveCaret(position);
}

void InputField::FollowSelection() {
    const bool focused = Input::Selected() == this;
    if (std::exchange(_focused, focused) == focused) return;
    ShowState();
    MoveCaret(_caret);
    if (!focused) OnEndEdit.Raise(std::string(_text));
}

void InputField::Insert(const std::string& typed) {
    if (!_focused) return;
    std::string text = typed;
    std::erase_if(text, [](unsigned char byte) { return std::iscntrl(byte); });
    // What the player pastes goes to the save and the game server, which take only text.
    text = Strings::Valid(text);
    // A field holds one line. These end one as well as the control bytes do.
    for (const char* lineEnd : {"\u0085", "\u2028", "\u2029"}) text = Strings::Replace(text, lineEnd, "");
    if (_characterLimit > 0) text = Strings::Substring(text, 0, std::max(_characterLimit - Length(), 0));
    Replace(_caret, _caret, text);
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
    if (first == end && text.empty()) return;
    const std::string head = Strings::Substring(_text, 0, first) + text;
    _text = head + Strings::Substring(_text, end);
    MoveCaret(static_cast<int>(Strings::Length(head)));
    OnValueChanged.Raise(std::string(_text));
}

void InputField::MoveCaret(int position) {
    _caret = std::clamp(position, 0, Length());
    _caretMovedAt = Time::RealNow();
    Refresh();
}

void InputField::Refresh() {
    if (!_caretImage) return;
    _label->SetText(_text.empty() ? _placeholder : _text);
    _label->SetColor(_text.empty() ? PlaceholderColor : TextColor);
    const float caretX = _label->WidthOfFirst(_caret);
    _caretImage->Object()->SetAnchoredPosition({caretX, 0});

    // A text that is too long slides as little as keeps the caret in view.
    SceneObject& text = *_label->Object();
    const float room = std::max(text.Size().X - kCaretWidth, 0.0f);
    const float slid = std::min(-text.AnchoredPosition().X, std::max(_label->WidthOfFirst(Length()) - room, 0.0f));
    text.SetAnchoredPosition({_focused ? -std::clamp(slid, caretX - room, caretX) : 0, 0});
}

REFLECT(InputField, Selectable) {
    FIELDS(OnValueChanged, OnEndEdit, FontSize, TextColor, PlaceholderColor, Padding);
    PROPERTIES(Text, Placeholder, CharacterLimit);
}

}  // namespace narvelle
