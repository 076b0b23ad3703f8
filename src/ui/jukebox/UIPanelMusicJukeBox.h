/*
 * Declares the jukebox popup. ShowMusicPanel is the way in, as it fills the tiles and attaches the
 * handlers before it shows the panel.
 */
#pragma once

#include "platform/scene/Template.h"
#include "ui/framework/UIPopup.h"

namespace narvelle {

class Button;
class Label;
class MusicItem;
class ScrollView;
class Slider;
class SliderPointerHandler;

/// The jukebox: the albums, and the controls of the selected track.
class UIPanelMusicJukeBox : public UIPopup {
public:
    void ShowMusicPanel();

private:
    friend Reflection<UIPanelMusicJukeBox>;

    void LoadList();
    void AttachHandlers();

    // Takes the album's ID for marking the tile, but reads the track from the manager, so the
    // manager has to have moved to that album first.
    void UpdateSelected(int albumId);
    void UpdatePlayPause();
    void UpdateTransport();
    void UpdateTrackData();

    void UpdateNavButtons();
    void OnClickNav(bool isLeft);

    void play();
    void Skip(bool forward);
    void PreviewElapsed();
    void OnSliderTouched(bool touched);

    Handle<Label> panelTitle;
    Handle<Button> leftButton;
    Handle<Button> rightButton;
    Handle<Button> closeButton;
    Handle<ScrollView> scrollRt;
    Handle<SceneObject> content;
    Handle<Label> musicTitle;
    Handle<Label> musicDesc;
    Handle<Label> elapsed;
    Handle<Label> duration;
    Handle<Slider> musicSlider;
    Handle<Button> previousButton;
    Handle<Button> nextButton;
    Handle<Button> playPauseButton;
    Handle<SceneObject> playIcon;
    Handle<SceneObject> pauseIcon;
    Handle<Label> trackNumber;
    TemplatePtr musicItemTemplate;
    // Stays -1 after an opening without a current album.
    int selectedId = -1;
    // Set at the first opening and not cleared again, as the handlers stay attached while the
    // panel is closed.
    bool _listenerInitialized = false;
    // One tile for each album ID, in the order in which the albums were first met. Tiles are kept
    // between openings.
    std::vector<Handle<MusicItem>> list;
    Handle<SliderPointerHandler> _sliderHandler;
};

}  // namespace narvelle
