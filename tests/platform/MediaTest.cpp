/*
 * Checks audio and video playback against a clock the test controls. Without a device, a clip's
 * time follows the app's frames; with a ManualAudioDevice, sound moves on only as the test pulls
 * it, by Pull or by Loudness, which also measures it. The video tests feed one sample film, whole
 * or damaged, to a VideoPlayer whose sound goes to an AudioSource on the same object.
 */
#include "platform/bundles/Resources.h"
#include "platform/video/VideoPlayer.h"
#include "support/AppTest.h"
#include "support/ManualAudioDevice.h"
#include "support/OggFiles.h"

namespace narvelle {
namespace {

class MediaTest : public AppTest {
protected:
    static AudioSource* NewSource() {
        AudioSource* source = SceneObject::Create("source")->AddComponent<AudioSource>();
        source->SetClip(Resources::Get<AudioClip>("album-001/tide_bell"));
        return source;
    }
    // Reads the file anew on each call, so a test can damage its copy and leave the next one
    // whole.
    static AssetSource::File Film() {
        return {"lantern", "lantern.ogv", Files::Read(NARVELLE_SOURCE_FOLDER "/sample/videos/lantern.ogv")};
    }
    // Called first in each test that uses it, before any source or player exists.
    static ManualAudioDevice& AddDevice() { return ManualAudioDevice::Provide(Context::Current()); }
};

TEST_F(MediaTest, WithoutADeviceClipsFollowTheFrames) {
    AudioSource* source = NewSource();
    source->SetTime(source->Clip()->Length() - 2);
    source->Play();
    app->RunSeconds(1);
    source->Pause();
    app->RunSeconds(5);
    // One second played from two before the end leaves one, and the five paused seconds add
    // nothing. The tolerance is a little over one frame at 60 a second.
    EXPECT_NEAR(source->Time(), source->Clip()->Length() - 1, 0.02);
    source->UnPause();
    app->RunSeconds(1.1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->Time(), 0);
}

TEST_F(MediaTest, SourcesAddUpAndASeekGivesTheSameSamples) {
    ManualAudioDevice& device = AddDevice();
    AudioSource* first = NewSource();
    first->SetVolume(0.5f);
    first->Play();
    device.Pull(5);
    const float alone = device.Loudness(0.5);
    // Stops the test if the clip is silent here, as the ratio below would then hold for nothing.
    ASSERT_GT(alone, 0.01);

    AudioSource* second = NewSource();
    second->SetVolume(0.25f);
    for (AudioSource* source : {first, second}) source->SetTime(5);
    second->Play();
    // Both sources play the same samples from second 5, so volumes 0.5 and 0.25 add up to 0.75,
    // which is 1.5 times the first alone.
    EXPECT_NEAR(device.Loudness(0.5), alone * 1.5, alone * 0.01);

    app->SetPaused(true);
    EXPECT_EQ(device.Loudness(0.5), 0);
    // Seeking to 5 and measuring half a second gives 5.5; the half second pulled during the pause
    // does not move it.
    EXPECT_NEAR(first->Time(), 5.5, 0.001);
}

TEST_F(MediaTest, AVideoPlaysPictureAndSoundToItsEnd) {
    ManualAudioDevice& device = AddDevice();
    VideoPlayer* player = SceneObject::Create("video")->AddComponent<VideoPlayer>();
    player->TargetAudioSource = player->Object()->AddComponent<AudioSource>();
    player->SetClip(std::make_shared<VideoClip>(Film()));
    EXPECT_EQ(player->Clip()->FrameCount(), 48);
    // Taken before Play, to compare with the picture a second later.
    const auto firstFrame = player->Texture()->Pixels;

    player->Play();
    app->RunSeconds(1);
    EXPECT_NE(player->Texture()->Pixels, firstFrame);
    EXPECT_GT(device.Loudness(1), 0.005);
    app->RunSeconds(1.1);
    EXPECT_FALSE(player->IsPlaying());
}

TEST_F(MediaTest, AVideoWhoseSoundIsRefusedShowsItsPicturesInSilenceAndSaysSoInALine) {
    ManualAudioDevice& device = AddDevice();
    VideoPlayer* player = SceneObject::Create("video")->AddComponent<VideoPlayer>();
    player->TargetAudioSource = player->Object()->AddComponent<AudioSource>();
    AssetSource::File file = Film();
    // Damages only the sound's setup data, so the film still opens and its pictures still change.
    ogg_files::BreakFirstCodebook(file.Content);
    player->SetClip(std::make_shared<VideoClip>(file));
    EXPECT_THAT(LogText(), testing::HasSubstr("lantern.ogv: the sound is refused, as its setup header is damaged"));
    const auto firstFrame = player->Texture()->Pixels;

    player->Play();
    app->RunSeconds(1);
    EXPECT_NE(player->Texture()->Pixels, firstFrame);
    // Exactly zero, as a refused sound must leave no noise behind.
    EXPECT_EQ(device.Loudness(1), 0);
}

TEST_F(MediaTest, ADamagedFilmIsRefusedByNameOrPlaysOut) {
    ManualAudioDevice& device = AddDevice();
    VideoPlayer* player = SceneObject::Create("video")->AddComponent<VideoPlayer>();
    player->TargetAudioSource = player->Object()->AddComponent<AudioSource>();
    int refused = 0;
    // The cut grows by about half each time (1, 2, 4, 7, 11), which covers the headers closely and
    // the rest in few steps. An odd cut drops everything after it, an even one takes out 100
    // bytes.
    for (std::size_t cut = 1; cut < Film().Content.size(); cut = cut * 3 / 2 + 1) {
        AssetSource::File file = Film();
        file.Content.erase(cut, cut % 2 ? std::string::npos : 100);
        try {
            player->SetClip(std::make_shared<VideoClip>(file));
        } catch (const FileError& error) {
            EXPECT_THAT(error.what(), testing::HasSubstr("lantern.ogv"));
            ++refused;
        }
        // Play is called after a refusal too, so the player must also cope with a clip that was
        // not replaced.
        player->Play();
        device.Pull(2);
        EXPECT_TRUE(app->RunUntil([&] { return !player->IsPlaying(); }, 3));
    }
    // Guards against damage so mild that the refusal path is not reached at all.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace narvelle
