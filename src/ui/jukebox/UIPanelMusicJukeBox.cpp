/*
 * Shows the albums as tiles and controls the selected track. Two tracks matter here and may
 * differ: CurrentMusic is the selected one, PlayingMusic the one that sounds. Presses go to
 * G::Music(), whose events come back to the Update methods, so the display follows the manager's
 * state and not the press. Handlers are attached once, at the first opening, while tiles and texts
 * are brought up to date at each one.
 */
#include "ui/jukebox/UIPanelMusicJukeBox.h"

#include "audio/MusicManager.h"
#include "core/CDebug.h"
#include "core/GameUtil.h"
#include "platform/reflect/Reflect.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"
#include "ui/framework/Localize.h"
#include "ui/jukebox/MusicItem.h"
#include "ui/widgets/SliderPointerHandler.h"

namespace narvelle {
namespace {

// Decides whether the list scrolls at all and how far one press of an arrow moves it.
constexpr int kTilesInView = 6;
/// A scroll position this close to an end is at it.
constexpr float kEndTolerance = 0.001f;

std::string TimeText(double seconds) { return GameUtil::SecondToString(seconds, false); }

std::string TitleOf(const Music* music) { return music ? music->Title() : "NULL"; }

/// The selected track, if it is also the one that sounds.
Music* SelectedAndPlaying() {
    Music* playing = G::Music()->PlayingMusic();
    return playing == G::Music()->CurrentMusic() ? playing : nullptr;
}

}  // namespace

void UIPanelMusicJukeBox::ShowMusicPanel() {
    selectedId = -1;
    // Comes before AttachHandlers, which sets the arrows from the number of tiles.
    LoadList();
    panelTitle->SetText(Localize("UIPanelMusicJukeBox_Title"));
    // The exchange returns the old flag and sets it in one step, so later openings don't attach a
    // second set of handlers.
    if (!std::exchange(_listenerInitialized, true)) AttachHandlers();
    UpdatePlayPause();
    UpdateTransport();
    Show();
}

void UIPanelMusicJukeBox::LoadList() {
    for (MusicAlbum* album : G::Music()->Albums.ToList()) {
        // Tiles are matched by album ID, so reopening reuses them and adds tiles just for new
        // albums. A new one has no album yet, so Init has to follow before the next search calls
        // ID() on it.
        auto tile = std::ranges::find(list, album->ID(), [](MusicItem* item) { return item->ID(); });
        if (tile == list.end()) tile = list.insert(tile, musicItemTemplate->Instantiate<MusicItem>(content));
        // At every opening, since the price's icon follows the story.
        (*tile)->Init(album);
    }
    if (const MusicAlbum* album = G::Music()->CurrentAlbum()) UpdateSelected(album->ID());
}

void UIPanelMusicJukeBox::AttachHandlers() {
    // The arrows follow any change of the scroll position, whether it comes from them or from a
    // drag.
    scrollRt->OnValueChanged.Subscribe(this, &UIPanelMusicJukeBox::UpdateNavButtons);
    UpdateNavButtons();
    leftButton->OnClick.Subscribe(this, [this] { OnClickNav(true); });
    rightButton->OnClick.Subscribe(this, [this] { OnClickNav(false); });
    playPauseButton->OnClick.Subscribe(this, &UIPanelMusicJukeBox::play);
    previousButton->OnClick.Subscribe(this, [this] { Skip(false); });
    nextButton->OnClick.Subscribe(this, [this] { Skip(true); });
    musicSlider->OnValueChanged.Subscribe(this, &UIPanelMusicJukeBox::PreviewElapsed);
    _sliderHandler->OnTouched.Subscribe(this, &UIPanelMusicJukeBox::OnSliderTouched);
    closeButton->OnClick.Subscribe(this, &UIPanelMusicJukeBox::Hide);

    MusicManager* jukebox = G::Music();
    // A tile's press comes back this way: MusicItem::Select moves the manager to the album, and
    // this event then marks the tile.
    jukebox->OnChanged.Subscribe(this, [this](const MusicAlbum* album, const Music* music) {
        CDebug::LogError("selected : {}, {}", TitleOf(music), TitleOf(G::Music()->PlayingMusic()));
        if (album) UpdateSelected(album->ID());
    });
    jukebox->OnPlay.Subscribe(this, &UIPanelMusicJukeBox::UpdatePlayPause);
    jukebox->OnPaused.Subscribe(this, &UIPanelMusicJukeBox::UpdatePlayPause);
    jukebox->OnStop.Subscribe(this, &UIPanelMusicJukeBox::UpdatePlayPause);
    jukebox->OnPlaying.Subscribe(this, [this](const MusicAlbum*, const Music* music) {
        // A hidden panel catches up when it opens.
        if (isActive && music == G::Music()->CurrentMusic()) UpdateTrackData();
    });
}

void UIPanelMusicJukeBox::UpdateSelected(int albumId) {
    selectedId = albumId;
    for (MusicItem* tile : list) tile->setSelected(tile->ID() == selectedId);
    const MusicAlbum* album = G::Music()->CurrentAlbum();
    const Music* music = G::Music()->CurrentMusic();
    UpdateTransport();
    UpdateTrackData();
    // Shows the track's place in its album, such as 3/12, or 0 without a track. The album is used
    // unchecked, so a current track has to come with a current album.
    trackNumber->SetText(music ? Format("{}/{}", album->NodeNumber(music), album->Count()) : "0");
    UpdatePlayPause();
    CDebug::LogError("UpdateSelected. PlayingMusic : {}, SelectedMusic[{}] : {}", TitleOf(G::Music()->PlayingMusic()),
                     albumId, TitleOf(music));
}

void UIPanelMusicJukeBox::UpdatePlayPause() {
    const MusicManager* jukebox = G::Music();
    // Albums are compared here, not tracks: the pause icon shows while the selected album is the
    // one that plays.
    const bool playing =
        jukebox->CurrentAlbum() == jukebox->PlayingAlbum() && jukebox->State() == MusicManagerState::Playing;
    pauseIcon->SetActive(playing);
    playIcon->SetActive(!playing);
}

void UIPanelMusicJukeBox::UpdateTransport() {
    const Music* music = G::Music()->CurrentMusic();
    // With no track, or at an end of the chain, the button is disabled, so Skip isn't started by
    // it with nowhere to go.
    previousButton->SetInteractable(music && music->Prev());
    nextButton->SetInteractable(music && music->Next());
}

void UIPanelMusicJukeBox::UpdateTrackData() {
    const Music* music = G::Music()->CurrentMusic();
    if (!music) return;
    musicTitle->SetText(music->Artist());
    musicDesc->SetText(music->Title());
    duration->SetText(TimeText(music->TimeLength()));
    // While the slider is held, it and the elapsed time belong to the user; without this, playback
    // would pull the knob away.
    if (_sliderHandler->Touched()) return;
    // The slider runs from 0 to 1: 45 seconds into a track of 180 gives 0.25. A length of zero
    // gives 0 instead of a division by zero.
    musicSlider->SetValue(music->TimeLength() > 0 ? music->Position / music->TimeLength() : 0);
    elapsed->SetText(TimeText(music->Position));
}

void UIPanelMusicJukeBox::UpdateNavButtons() {
    const bool scrolls = std::ssize(list) > kTilesInView;
    const float position = scrollRt->HorizontalNormalizedPosition();
    // The tolerance absorbs rounding: at 0.0005 the list counts as being at its left end, so that
    // arrow is disabled.
    leftButton->SetInteractable(scrolls && position > kEndTolerance);
    rightButton->SetInteractable(scrolls && position < 1 - kEndTolerance);
}

void UIPanelMusicJukeBox::OnClickNav(bool isLeft) {
    CDebug::LogError("OnClickNav left? {}", isLeft);
    const auto outOfView = std::ssize(list) - kTilesInView;
    if (outOfView <= 0) return;
    // The position from 0 to 1 covers the tiles out of view, so one press moves by one tile. With
    // 10 albums, 4 are out of view and the step is 0.25; the return above keeps the divisor
    // positive.
    const float step = (isLeft ? -1.0f : 1.0f) / static_cast<float>(outOfView);
    CDebug::LogError("val add: {}", step);
    CDebug::LogError("horizontalScrollbar b4: {}", scrollRt->HorizontalNormalizedPosition());
    scrollRt->SetHorizontalNormalizedPosition(scrollRt->HorizontalNormalizedPosition() + step);
    CDebug::LogError("horizontalScrollbar after: {}", scrollRt->HorizontalNormalizedPosition());
}

void UIPanelMusicJukeBox::play() {
    MusicManager* jukebox = G::Music();
    // True when the selected track is also the loaded one. Then the button toggles between pause
    // and resume; in the other cases, such as a different track sounding, it starts the selected
    // one.
    const bool selected = SelectedAndPlaying();
    CDebug::LogError("selected : {}[{}]", selected, TitleOf(jukebox->CurrentMusic()));
    if (selected && jukebox->State() == MusicManagerState::Playing) {
        jukebox->Pause();
    } else if (selected && jukebox->State() == MusicManagerState::Paused) {
        jukebox->UnPause();
    } else {
        jukebox->Play();
    }
}

void UIPanelMusicJukeBox::Skip(bool forward) {
    G::Music()->Pause();  // a paused track stops without a fade
    forward ? G::Music()->NextTrack() : G::Music()->PreviousTrack();
    // Once the selection has moved, the paused track is no longer the selected one, so play()
    // takes its last branch and starts the new track.
    play();
}

void UIPanelMusicJukeBox::PreviewElapsed() {
    const Music* music = SelectedAndPlaying();
    // The slider's value also changes when UpdateTrackData moves it, so the touch check limits the
    // preview to the user's own drag.
    if (music && _sliderHandler->Touched()) elapsed->SetText(TimeText(music->TimeLength() * musicSlider->Value()));
}

void UIPanelMusicJukeBox::OnSliderTouched(bool touched) {
    if (touched) return PreviewElapsed();
    if (const Music* music = SelectedAndPlaying()) {
        // Seeking waits for the release, so a drag doesn't make the sound jump about. Letting go
        // at 0.25 of a 180-second track seeks to 45 seconds.
        G::Music()->Seek(musicSlider->Value() * music->TimeLength());
    } else {
        // The selected track isn't the one that sounds, so there is nothing to seek in and the
        // knob goes back to the start.
        musicSlider->SetValue(0);
    }
}

REFLECT(UIPanelMusicJukeBox, UIPopup) {
    FIELDS(panelTitle, leftButton, rightButton, closeButton, scrollRt, content, musicItemTemplate);
    FIELDS(musicTitle, musicDesc, elapsed, duration, musicSlider, _sliderHandler, trackNumber);
    FIELDS(previousButton, nextButton, playPauseButton, playIcon, pauseIcon);
    METHODS(ShowMusicPanel);
}

}  // namespace narvelle
