/*
 * Plays a film from the sample content on a bare object in the running game, once without and once
 * with looping, and checks that the picture changes, the sound plays and the routine ends or goes
 * on accordingly.
 */
#include "ui/widgets/VideoStream.h"

#include "content/AssetBundleManager.h"
#include "core/G.h"
#include "core/engine/GameEngine.h"
#include "platform/render/Picture.h"
#include "playtest/GameStage.h"

#include <gtest/gtest.h>

namespace narvelle {
namespace {

TEST(VideoStreamTest, PlaysTheSampleFilmWithItsSound) {
    GameStage stage({});
    // Content can be fetched only once the engine has started.
    ASSERT_TRUE(stage.App().RunUntil([] { return G::Engine()->Started(); }));
    VideoClipPtr clip;
    G::AssetBundle()->FetchAsset<VideoClip>("lantern", [&](VideoClipPtr fetched) { clip = fetched; });
    // The clip arrives through the callback, so frames have to run until it is there.
    ASSERT_TRUE(stage.App().RunUntil([&] { return clip != nullptr; }));

    SceneObject* screen = SceneObject::Create("screen");
    // The game goes on by itself and may change scenes, which would otherwise destroy the object
    // in the middle of the test.
    screen->KeepAcrossScenes();
    VideoStream* stream = screen->AddComponent<VideoStream>();
    stream->image = screen->AddComponent<RawImage>();
    for (const bool loops : {false, true}) {
        stream->PlayVideo(clip, loops);
        const auto firstFrame = stream->image->Picture()->Pixels;
        stream->playRoutine = stream->StartRoutine(stream->PrepareVideo());
        stage.App().RunSeconds(1);
        // Compared by hand because EXPECT_NE would print the pixels on a failure.
        EXPECT_TRUE(stream->image->Picture()->Pixels != firstFrame);
        EXPECT_TRUE(stream->audioSource->IsPlaying());
        stage.App().RunSeconds(2);
        // Three seconds outlast the film: the routine has ended without looping and still runs
        // with it. That second pass leaves something for StopVideo to stop.
        EXPECT_EQ(stream->playRoutine.IsRunning(), loops);
    }
    stream->StopVideo();
    EXPECT_FALSE(stream->playRoutine.IsRunning() || stream->videoPlayer->IsPlaying() ||
                 stream->audioSource->IsPlaying());
}

}  // namespace
}  // namespace narvelle
