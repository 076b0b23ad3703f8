/*
 * Feeds intact, chained and damaged Ogg data to the stream reader and expects either a whole
 * decode or a refusal with a reason. The tests work on copies of one sample sound or on tiny
 * generated streams. A helper reduces each outcome to a text, empty when nothing was refused.
 */
#include <gtest/gtest.h>

#include <random>

#include "platform/audio/VorbisStream.h"
#include "platform/base/Files.h"
#include "support/OggFiles.h"

namespace narvelle {
namespace {

// Read once before the tests run and constant, so damage done to a copy can't reach another test.
const Bytes kSound = Files::Read(Path(NARVELLE_SOURCE_FOLDER) / "sample/sounds/amb_fog.ogg");

/// Reads every frame of the stream in order, as the mixer does when it plays it through, and adds them up.
double DecodeWhole(VorbisStream& stream) {
    double sum = 0;
    for (std::int64_t i = 0; i < stream.FrameCount(); ++i) sum += stream.FrameAt(i).Left;
    return sum;
}

/// Why the sound is refused, or else "" once it has decoded whole.
std::string RefusalOrDecode(const Bytes& bytes) {
    try {
        // Opening alone isn't enough: damage may first show while frames are decoded.
        if (const auto stream = VorbisStream::Open(bytes, "amb_fog.ogg")) DecodeWhole(*stream);
        return "";
    } catch (const FileError& error) {
        return error.what();
    }
}

// Bit 19 lies in byte 19 / 8 = 2 and has the mask 1 << 3 = 8.
void FlipBit(Bytes& bytes, std::size_t bit) { bytes[bit / 8] = static_cast<char>(bytes[bit / 8] ^ 1 << (bit % 8)); }

TEST(VorbisStream, AChainOfMoreStreamsThanASoundMayHaveIsRefusedBeforeTheLibraryWalksIt) {
    // The sample counts as one stream, so 15 more make the 16 allowed and 16 more make 17. The
    // large count stands for a chain far beyond the limit.
    for (const int added : {15, 16, 30'000}) {
        SCOPED_TRACE(added);
        Bytes chain = kSound;
        for (int i = 0; i < added; ++i) chain += ogg_files::TinyVorbisStream(1000 + i);
        if (added == 15) {
            const auto stream = VorbisStream::Open(chain, "amb_fog.ogg");
            ASSERT_TRUE(stream);
            // Each tiny stream adds 64 frames, 960 in all.
            EXPECT_EQ(stream->FrameCount(), VorbisStream::Open(kSound, "amb_fog.ogg")->FrameCount() + 15 * 64);
            EXPECT_EQ(RefusalOrDecode(chain), "");
        } else {
            EXPECT_EQ(RefusalOrDecode(chain), "amb_fog.ogg: the sound is refused, as it chains more than 16 streams");
        }
    }
}

TEST(VorbisStream, ACodebookWhoseLengthsMakeNoCodeTreeIsRefusedBeforeTheDecoderDividesByItsEmptyTable) {
    Bytes damaged = kSound;
    ogg_files::BreakFirstCodebook(damaged);
    EXPECT_EQ(RefusalOrDecode(damaged),
              "amb_fog.ogg: the sound is refused, as its setup header is damaged: codebook "
              "0 has code lengths that make no code tree");
}

TEST(VorbisStream, ACodebookOfAMillionEntriesIsRefusedBeforeTheLibraryOverflowsTheStackWithThem) {
    // The second number is a power of two: 2^16 = 65536 entries just pass, while 2^20 = 1048576
    // are too many.
    EXPECT_EQ(RefusalOrDecode(ogg_files::TinyVorbisStream(1, 16)), "");
    EXPECT_EQ(RefusalOrDecode(ogg_files::TinyVorbisStream(1, 20)),
              "amb_fog.ogg: the sound is refused, as its setup header is damaged: codebook 0 has 1048576 entries, more "
              "than 65536");
}

TEST(VorbisStream, ASetupHeaderDamagedAtRandomIsRefusedOrDecodes) {
    const ogg_files::Span setup = ogg_files::VorbisSetupHeader(kSound);
    // The fixed seed repeats the same damage from run to run, so a failure can be reproduced.
    std::minstd_rand random(40);
    // The distribution includes both ends, hence the -1: a header at byte 100 with 10 bytes spans
    // bits 800 to 879.
    std::uniform_int_distribution<std::size_t> bits(setup.Offset * 8, (setup.Offset + setup.Size) * 8 - 1);
    int refused = 0;
    for (int damage = 0; damage < 40; ++damage) {
        Bytes damaged = kSound;
        for (int i = 0; i < 4; ++i) FlipBit(damaged, bits(random));
        // With stale checksums the Ogg layer would drop the damaged pages, and the setup header
        // would not be read at all.
        ogg_files::PutChecksumsRight(damaged);
        refused += !RefusalOrDecode(damaged).empty();
    }
    // Harmless damage may decode, but without a single refusal the test would prove little.
    EXPECT_GT(refused, 0);
}

}  // namespace
}  // namespace narvelle
