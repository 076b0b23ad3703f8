#include "content/DownloadEngine.h"
#include "content/DownloadObject.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "support/GameTest.h"
#include "ui/loading/UILoading.h"

namespace narvelle {
namespace {

class LoadingTest : public GameTest {
protected:
    void SetUp() override {
        Boot();
        SceneObject* screen = Make(R"(<Canvas name="Screen"><UILoading name="loading">
            <Label name="textPercentage"/><Image name="imagePercentage" fillMethod="horizontal"/></UILoading></Canvas>)");
        loading = screen->Find("loading")->GetComponent<UILoading>();
        text = screen->Find("textPercentage")->GetComponent<Label>();
        bar = screen->Find("imagePercentage")->GetComponent<Image>();
        loading->Init();
    }

    void ExpectShown(const std::string& percentage, float fill) const {
        EXPECT_EQ(text->Text(), percentage);
        EXPECT_FLOAT_EQ(bar->FillAmount(), fill);
    }

    UILoading* loading = nullptr;
    Label* text = nullptr;
    Image* bar = nullptr;
};

TEST_F(LoadingTest, TheProgressIsAlwaysAPercentage) {
    // A file that arrives during a step that queued none.
    DownloadObject file("https://content.example/late.bundle");
    file.ProgressPercentage = 50;
    G::Download()->OnDownloading.Raise(&file);
    ExpectShown("50 %", 0.5f);

    // The mini-game's count, past its end, with nothing to count, and below zero.
    const struct {
        float value, maxValue;
        std::string percentage;
        float fill;
    } cases[] = {{3, 4, "75 %", 0.75f}, {7, 5, "100 %", 1}, {2, 0, "100 %", 1}, {-1, 5, "0 %", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(Format("{} of {}", c.value, c.maxValue));
        loading->SetPercentage(c.value, c.maxValue);
        ExpectShown(c.percentage, c.fill);
    }

    // A step whose bundles are all cached ends within the call.
    loading->Init();
    loading->StartDownload();
    ExpectShown("100 %", 1);
}

}  // namespace
}  // namespace narvelle
