/*
 * Drives the sound manager, the jukebox and the menu player on simulated time, with short waits
 * standing for whole tracks. Some tests go by states and times, and two pull samples from a manual
 * device to measure what would be heard. Several send a clip straight to the sound manager, so
 * that the jukebox has to cope with a current source that isn't its own.
 */
#include "audio/AudioManager.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "platform/bundles/Resources.h"
#include "support/GameTest.h"
#include "support/ManualAudioDevice.h"

namespace narvelle {
namespace {

using State = MusicManagerState;

// Album 1 holds tracks 1 and 2 and is bought; album 2 holds track 3, isn't bought, and names a
// clip that can't be played.
class AudioTest : public GameTest {
protected:
    void SetUp() override {
        db.MusicAlbums.Add({.Id = 1});
        db.MusicAlbums.Add({.Id = 2});
        db.Musics.Add({.Id = 1, .MusicName = "lamplight_waltz", .MusicAlbumId = 1});
        db.Musics.Add({.Id = 2, .MusicName = "tide_bell", .MusicAlbumId = 1});
        db.Musics.Add({.Id = 3, .MusicName = "missing", .MusicAlbumId = 2});
        Boot();
        G::Music()->Buy(G::Music()->GetMusicAlbum(1), false);
    }

    // No track has ID 0, so 0 can stand for silence.
    static int Sounding() { return G::Music()->PlayingMusic() ? G::Music()->PlayingMusic()->ID() : 0; }
    // False means that the time ran out first, which the tests also use to show that something has
    // not happened yet.
    bool Reaches(int track, double seconds) {
        return app->RunUntil([=] { return Sounding() == track; }, seconds);
    }
    static void PlayDialogueClip() {
        ASSERT_TRUE(G::Sound()->PlayBGM(Resources::Get<AudioClip>("Audios/menu_theme"), 0.25f, 0));
    }
};

// Loudness is compared at the same passage, so that the level alone can differ. Half a second into
// a fade of two gives 0.5 / 2 = 0.25.
TEST_F(AudioTest, TheSamplesFollowAFadeASeekAPauseAndAMute) {
    ManualAudioDevice& device = ManualAudioDevice::Provide(Context::Current());
    const auto loudnessAt = [&](float position) {
        G::Sound()->Seek(position);
        device.Pull(0.01);
        return device.Loudness(0.5);
    };
    ASSERT_TRUE(G::Sound()->PlayBGM("tide_bell", 2, 0));
    app->RunSeconds(0.5);
    const float quarter = loudnessAt(20);
    app->RunSeconds(2);
    const float full = loudnessAt(20);
    EXPECT_NEAR(quarter / full, 0.25, 0.02);
    // Another passage sounds different, which shows that a seek reaches the samples.
    EXPECT_NE(loudnessAt(30), full);

    G::Sound()->PauseBGM();
    EXPECT_EQ(device.Loudness(1), 0);
    G::Sound()->UnPauseBGM();
    // The seek to 30 was followed by pulls of 0.01 and 0.5 seconds, and the second pulled during
    // the pause added nothing.
    EXPECT_NEAR(G::Sound()->CurrentBGMSource()->Time(), 30.51, 0.001);
    G::Sound()->MuteBGM();
    EXPECT_EQ(loudnessAt(20), 0);
    G::Sound()->UnmuteBGM();
    EXPECT_EQ(loudnessAt(20), full);
}

TEST_F(AudioTest, ATrackWhoseFadeInIsCutShortSoundsOnAtTheLevelItHadReached) {
    ManualAudioDevice& device = ManualAudioDevice::Provide(Context::Current());
    ASSERT_TRUE(G::Music()->Play());
    AudioSource* track = G::Sound()->CurrentBGMSource();
    const auto trackLoudness = [&] {
        // The time is set on the source itself, since the clip becomes the current one later and a
        // seek would move that.
        track->SetTime(20);
        device.Pull(0.01);
        return device.Loudness(0.5);
    };
    app->RunSeconds(2);
    const float faint = trackLoudness();
    PlayDialogueClip();
    app->RunSeconds(1);
    // So that the track is heard alone.
    ASSERT_TRUE(G::Sound()->PauseBGM());
    EXPECT_TRUE(track->IsPlaying());
    EXPECT_NEAR(trackLoudness() / faint, 1, 0.01);
}

// The play on the fourth line succeeds only if the three refusals before it left nothing locked.
// The last refusal shows the lock held, as the stop just accepted is still under way.
TEST_F(AudioTest, ARequestThatFailsGivesTheLockBack) {
    EXPECT_FALSE(G::Sound()->PlayBGM("missing"));
    EXPECT_FALSE(G::Sound()->StopBGM("unknown"));
    EXPECT_FALSE(G::Sound()->StopBGM("tide_bell"));
    EXPECT_TRUE(G::Sound()->PlayBGM("tide_bell"));
    EXPECT_TRUE(G::Sound()->StopBGM());
    EXPECT_FALSE(G::Sound()->PlayBGM("lamplight_waltz"));
}

// Track 2 follows track 1 by itself, then the jukebox halts at track 3 because its album isn't
// owned. Buying the album removes that obstacle, but the clip is still missing, so Play fails.
// After the restart the current track is 2, the last that sounded.
TEST_F(AudioTest, TheJukeboxPlaysOnUntilAnAlbumThatIsNotOwned) {
    ASSERT_TRUE(G::Music()->Play());
    EXPECT_TRUE(Reaches(2, 60));
    EXPECT_TRUE(Reaches(0, 60));
    EXPECT_EQ(G::Music()->State(), State::Idle);
    EXPECT_EQ(G::Music()->CurrentMusic()->ID(), 3);

    G::Music()->Buy(G::Music()->CurrentAlbum(), false);
    EXPECT_FALSE(G::Music()->Play());
    EXPECT_EQ(G::Music()->State(), State::Idle);
    Restart();
    EXPECT_EQ(G::Music()->CurrentMusic()->ID(), 2);
}

TEST_F(AudioTest, ATrackFadesOutBeforeTheNextUnlessItIsPaused) {
    G::Music()->Play();
    app->RunSeconds(11);
    G::Music()->Play(2);
    // Not within 9 seconds but within 2 more: the fade-out takes between 9 and 11. A paused track
    // has nothing to fade, so the next starts within half a second.
    EXPECT_FALSE(Reaches(2, 9));
    EXPECT_TRUE(Reaches(2, 2));
    G::Music()->Pause();
    G::Music()->Play(1);
    EXPECT_TRUE(Reaches(1, 0.5));
    EXPECT_THROW(G::Music()->Seek(1000), std::out_of_range);
}

// Three cases: the clip comes while a track nears its end, before a stop, and during a pause. In
// each the jukebox must still find its own track, though the current source is the clip's.
TEST_F(AudioTest, TheJukeboxRecoversAfterADialogueTookTheCurrentSource) {
    G::Music()->Play();
    app->RunSeconds(45);
    PlayDialogueClip();
    EXPECT_TRUE(Reaches(2, 20)) << "the track ended unwatched";

    app->RunSeconds(1);
    PlayDialogueClip();
    app->RunSeconds(1);
    G::Music()->Stop();
    EXPECT_TRUE(Reaches(0, 11)) << "stopped while the clip was current";
    // Lets the clip and the fades run out before the third case.
    app->RunSeconds(20);

    G::Music()->Play(1);
    G::Music()->Pause();
    PlayDialogueClip();
    app->RunSeconds(1);
    G::Music()->UnPause();
    app->RunSeconds(1);
    EXPECT_EQ(G::Music()->State(), State::Playing) << "the clip took the paused track's source";
    EXPECT_EQ(G::Sound()->CurrentBGMSource()->Clip()->Name(), "lamplight_waltz");
}

TEST_F(AudioTest, TheMenuPlayerCrossFadesInStepsAndKeepsItsMuteOverAPause) {
    AudioManager* audio = G::Audio();
    // Nothing is registered under key 0 yet, so the request fails.
    EXPECT_FALSE(audio->PlayBGM(0, 0.25f));
    AudioSource* sources[2];
    for (int key = 0; key < 2; ++key) {
        sources[key] = audio->GetAudioSource(AudioType::BGM);
        sources[key]->SetClip(AudioManager::GetAudioClip("Audios/menu_theme"));
        audio->AddBGM(key, sources[key]);
    }
    audio->PlayBGM(0, 0.5f);
    // The volume moves by a tenth at a time, and the first step falls within the call itself: 0.1
    // going up here, 0.9 going down below.
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.1f);
    app->RunSeconds(1);
    audio->PlayBGM(1, 0.5f);
    EXPECT_FLOAT_EQ(sources[0]->Volume(), 0.9f);
    app->RunSeconds(0.5);
    EXPECT_FALSE(sources[0]->IsPlaying());
    EXPECT_TRUE(sources[1]->IsPlaying());

    audio->MuteAudio(true, AudioType::BGM);
    app->SetPaused(true);
    app->SetPaused(false);
    // Resuming the application restarts the source but must not lift the mute.
    EXPECT_TRUE(sources[1]->Mute());
    EXPECT_TRUE(sources[1]->IsPlaying());
}

}  // namespace
}  // namespace narvelle
