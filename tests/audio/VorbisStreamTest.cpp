#include <gtest/gtest.h>

#include "platform/audio/VorbisStream.h"
#include "platform/base/Files.h"
#include "support/OggFiles.h"

namespace narvelle {
namespace {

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
        if (const auto stream = VorbisStream::Open(bytes, "amb_fog.ogg")) DecodeWhole(*stream);
        return "";
    } catch (const FileError& error) {
        return error.what();
    }
}

TEST(VorbisStream, AChainOfMoreStreamsThanASoundMayHaveIsRefusedBeforeTheLibraryWalksIt) {
    for (const int added : {15, 16, 30'000}) {
        SCOPED_TRACE(added);
        Bytes chain = kSound;
        for (int i = 0; i < added; ++i) chain += ogg_files::TinyVorbisStream(1000 + i);
        if (added == 15) {
            const auto stream = VorbisStream::Open(chain, "amb_fog.ogg");
            ASSERT_TRUE(stream);
            EXPECT_EQ(stream->FrameCount(), VorbisStream::Open(kSound, "amb_fog.ogg")->FrameCount() + 15 * 64);
            EXPECT_EQ(RefusalOrDecode(chain), "");
        } else {
            EXPECT_EQ(RefusalOrDecode(chain), "amb_fog.ogg: the sound is refused, as it chains more than 16 streams");
        }
    }
}

}  // namespace
}  // namespace narvelle
