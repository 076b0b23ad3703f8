/*
 * Renders widgets into pictures and compares single pixels with the expected colours. SetUp adds
 * small test sprites made by TwoColours, At turns a world position into a pixel of the shot, and
 * Looks compares with a tolerance. Other tests count the textures that a renderer keeps, take
 * pictures through encoding and back, and check that a screen full of widgets stops asking to be
 * redrawn.
 */
#include <cstdlib>

#include "platform/bundles/Resources.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/RawImage.h"
#include "support/AppTest.h"

namespace narvelle {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(Looks, expected, "") {
    *result_listener << Format("it is {} {} {}", arg.R, arg.G, arg.B);
    // Adds up the differences of the three channels and leaves alpha out, so small rounding in
    // filtering or blending passes.
    return std::abs(arg.R - expected.R) + std::abs(arg.G - expected.G) + std::abs(arg.B - expected.B) < 0.06f;
}

/// 40 by 20 pixels: the left quarter in one colour and the rest in another.
Picture TwoColours(std::array<std::uint8_t, 4> left, std::array<std::uint8_t, 4> rest) {
    Picture picture(40, 20);
    for (int y = 0; y < picture.Height; ++y) {
        // Columns 0 to 9 of 40 are the left quarter.
        for (int x = 0; x < picture.Width; ++x) std::ranges::copy(x < 10 ? left : rest, picture.At(x, y));
    }
    return picture;
}

class DrawingTest : public AppTest {
protected:
    void SetUp() override {
        const Bytes flag = TwoColours({255, 0, 0, 255}, {0, 0, 255, 255}).EncodePng();
        AddResource("flag.png", flag);
        // These 45 bytes hold the 8 of the signature and the 25 of the header chunk, so the file
        // looks like a PNG at first and then breaks off.
        AddResource("torn.png", flag.substr(0, 45));
        // Opaque white next to transparent black, the pair that shows a dark line if filtering
        // mixes in the colour of invisible pixels.
        AddResource("edge.png", TwoColours({255, 255, 255, 255}, {0, 0, 0, 0}).EncodePng());
        Restart();
    }

    static Color At(const Picture& shot, Vec2 world) {
        const Vec2 pixel = Screen::FromWorld(world);
        // World y points up while the rows of a picture count down from the top, hence the flip.
        return shot.ColorAt(ToInt(pixel.X), shot.Height - 1 - ToInt(pixel.Y));
    }
};

TEST_F(DrawingTest, ImagesLookAsTheirAttributesSay) {
    // An image of size 400 spans -200 to 200, so the flag's red quarter ends at x = -100 when it
    // is stretched. Sliced, the red border keeps its narrow width and -150 is blue. To cover the
    // square, the flag grows to 800 by 400 and loses 200 on each side, which is all of the red.
    // With its aspect preserved it is only 200 high, so y = 150 is empty. A quarter filled
    // vertically reaches from -200 to -100. Two alphas of 0.5 multiply to 0.25 over black.
    const struct {
        std::string Xml;
        Vec2 Point;
        Color Expected;
    } cases[] = {
        {R"(<Image name="a" size="400" color="#FF0000"/>)", {0, 0}, kRed},
        {R"(<Image name="a" size="400" sprite="none"/>)", {0, 0}, Color::Black()},
        {R"(<Image name="a" size="400" sprite="flag"/>)", {-150, 150}, kRed},
        {R"(<Image name="a" size="400" sprite="flag" rotation="180"/>)", {150, 0}, kRed},
        {R"(<Image name="a" size="400" sprite="flag" slice="10 0"/>)", {-150, 0}, kBlue},
        {R"(<Image name="a" size="400" sprite="flag" cover="true"/>)", {-150, 150}, kBlue},
        {R"(<Image name="a" size="400" sprite="flag" preserveAspect="true"/>)", {0, 150}, Color::Black()},
        {R"(<Image name="a" size="400" sprite="flag" round="true"/>)", {170, 170}, Color::Black()},
        {R"(<Image name="a" size="400" sprite="flag" round="true"/>)", {-150, 0}, kBlue},
        {R"(<Image name="a" size="400" sprite="flag" grayscale="true"/>)", {-150, 0}, {0.3f, 0.3f, 0.3f}},
        {R"(<Image name="a" size="400" fillMethod="vertical" fillAmount="0.25"/>)", {0, -150}, Color::White()},
        {R"(<Image name="a" size="400" fillMethod="vertical" fillAmount="0.25"/>)", {0, -50}, Color::Black()},
        {R"(<CanvasGroup name="a" alpha="0.5"><Image name="b" alpha="0.5"/></CanvasGroup>)", {}, {0.25f, 0.25f, 0.25f}},
        {R"(<Mask name="a"><Image name="b" size="400"/></Mask>)", {100, 0}, Color::Black()},
        {R"(<Object name="a"><Canvas name="b" sortOrder="1"><Image color="#FF0000"/></Canvas><Image name="c"/></Object>)",
         {},
         kRed},
        {R"(<Button name="a" interactable="false" disabledSprite="flag"><Image/></Button>)", {}, kBlue},
    };
    for (const auto& [xml, point, expected] : cases) {
        SceneObject* object = Make(xml);
        EXPECT_THAT(At(*Screen::Capture(), point), Looks(expected)) << xml;
        // Hidden so that the next case is drawn without this one behind it.
        object->SetActive(false);
    }
}

TEST_F(DrawingTest, ScalingLeavesNoDarkFringe) {
    Make(R"(<Image name="paper" size="800"><Image name="shape" size="700" sprite="edge"/></Image>)");
    const PicturePtr shot = Screen::Capture();
    // The sprite's 40 columns spread over 700 units, so the edge between white and transparent
    // lies at -350 + 175 = -175, within the range that is sampled. Over white paper a right blend
    // is white throughout.
    for (float x = -220; x < -130; ++x) EXPECT_THAT(At(*shot, {x, 0}), Looks(Color::White()));
}

TEST_F(DrawingTest, ADamagedPictureIsNamedAndGetsAPlaceholder) {
    Make(R"(<Image name="a" sprite="torn"/>)");
    // The background is black, so any other colour means that something was drawn.
    EXPECT_THAT(At(*Screen::Capture(), {}), testing::Not(Looks(Color::Black())));
    EXPECT_THAT(LogText(), testing::HasSubstr("torn.png"));
}

TEST_F(DrawingTest, TexturesGoWithTheirSpriteOrWhenMemoryIsReleased) {
    const Picture output(64, 36);
    const auto surface = sdl::SurfaceOver(output);
    // Draws into the pixels of output through the surface, so both have to outlive the renderer;
    // their order of declaration sees to that.
    Renderer renderer(sdl::Own(SDL_CreateSoftwareRenderer(surface.get()), "no renderer"));
    // Sweeps first, so the count holds only textures that are still wanted.
    const auto kept = [&] {
        renderer.Textures().Sweep();
        return renderer.Textures().Count();
    };
    auto* image = Make(R"(<Image name="a" sprite="flag"/>)")->GetComponent<Image>();
    renderer.DrawScene();
    EXPECT_EQ(kept(), 1u);
    Service<Resources>().ReleaseMemory();
    EXPECT_EQ(kept(), 0u);
    // The image kept its sprite through the release, so drawing again brings the texture back.
    renderer.DrawScene();
    EXPECT_EQ(kept(), 1u);
    image->SetSprite(nullptr);
    EXPECT_EQ(kept(), 0u);
}

TEST_F(DrawingTest, PicturesSurviveEncoding) {
    // The faint first colour would not survive a detour through premultiplied alpha: at an alpha
    // of 4 its small values would round away.
    const Picture picture = TwoColours({1, 2, 3, 4}, {250, 0, 9, 255});
    EXPECT_EQ(Picture::DecodePng(picture.EncodePng(), "copy").Pixels, picture.Pixels);
    EXPECT_THAT(picture.EncodeJpg(), testing::AllOf(testing::StartsWith("\xFF\xD8"), testing::EndsWith("\xFF\xD9")));
}

/// Set NARVELLE_GALLERY to a file's name to look at the picture.
TEST_F(DrawingTest, AScreenOfEveryWidgetComesToRest) {
    Make(Files::Read(Path(NARVELLE_SOURCE_FOLDER) / "tests/platform/widgets/Gallery.xml"));
    auto* video = Scene::Find("video")->GetComponent<RawImage>();
    video->SetPicture(Screen::Capture(320, 180));
    Scene::Find("field")->GetComponent<InputField>()->Focus();
    app->RunSeconds(0.3);
    if (const char* file = std::getenv("NARVELLE_GALLERY")) Files::Write(file, Screen::Capture()->EncodePng());
    // An empty log shows that building and drawing the gallery raised no complaint.
    EXPECT_EQ(LogText(), "");

    Scene::Find("field")->SetActive(false);
    app->RunSeconds(2);
    // Clears what changed while things settled, so that the next two seconds are judged by
    // themselves.
    Scene::Current().TakeChanged();
    app->RunSeconds(2);
    EXPECT_FALSE(Scene::Current().TakeChanged());
    // Raising the version is how new contents of the same picture are announced; it alone has to
    // cause a redraw.
    ++video->Picture()->Version;
    app->RunFrames();
    EXPECT_TRUE(Scene::Current().TakeChanged());
}

}  // namespace
}  // namespace narvelle
