/*
 * Runs a cross-promotion offer from server to screen: a zip with a config and two pictures is
 * published, the backend call downloads it, and the popup controller shows it until the player
 * taps its button. The fixture registers the services for texts, sound, links and sprites before a
 * test starts, and a recording URL opener stands in for the browser so the opened link can be
 * compared. Publishing has to come before the download, and the download before the popup.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "../../Backend/BackendFixture.h"
#include "engine/ui/Image.h"
#include "game/Framework/Configs/CatalogConfigProvider.h"
#include "game/Framework/Localization/LocalizationService.h"
#include "game/Framework/Sound/ISoundSystem.h"
#include "game/SpriteProvider/UniversalSpriteProvider.h"
#include "game/Startup.h"
#include "game/UI/Controllers/CrossPromoPopupController.h"
#include "support/ArchiveBuilder.h"
#include "support/RecordingServices.h"
#include "support/RecordingUrlOpener.h"
#include "support/SceneHarness.h"

namespace Vexo {
namespace {

// The promoted game's picture, as the backend's package carries it.
constexpr const char* PromoPicture =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="760" height="760" viewBox="0 0 760 760">
  <rect width="760" height="760" rx="60" fill="#FFD23F"/>
  <circle cx="380" cy="330" r="190" fill="#2B1B5E"/>
  <path d="M300 250 L480 330 L300 410 Z" fill="#FFD23F"/>
  <rect x="180" y="600" width="400" height="60" rx="30" fill="#2B1B5E"/>
</svg>)";

// The cross-promotion package served by the contract server, downloaded as the start-up
// downloads it, then shown by the popup on the game's own template.
class CrossPromoScreenTest : public Testing::BackendFixture {
protected:
    // The harness is a member, so it is already built when this body uses its clock. The French
    // texts are loaded to the end before the service is registered.
    CrossPromoScreenTest() {
        Startup::RegisterTemplateTypes();
        auto texts = std::make_shared<LocalizationService>(std::make_shared<CatalogConfigProvider>());
        auto french = texts->SetLanguageAsync(SystemLanguage::French);
        harness.Time().RunUntilDone(french, 100);
        Services::Register<ILocalizationService>(texts);
        Services::Register<ISoundSystem>(std::make_shared<Testing::RecordingSoundSystem>());
        Services::Register<Engine::IUrlOpener>(opener);
        Services::Register<ISpriteProvider>(std::make_shared<UniversalSpriteProvider>());
    }

    // The url is spliced into the JSON text unescaped, so it must hold no quote or backslash. Both
    // picture entries carry the same SVG.
    void Publish(const std::string& url) {
        const auto path =
            Testing::ArchiveBuilder()
                .File(
                    "config.json",
                    R"({"crosspromo":{"is_active":true,"url":")" + url +
                        R"(","text":"Découvre notre jeu de lettres en duel !","icon":"icon.svg","image":"promo.svg"}})")
                .File("icon.svg", PromoPicture)
                .File("promo.svg", PromoPicture)
                .Write(services.folder / "package.zip");
        // Binary mode keeps the zip bytes unchanged on platforms that translate line ends.
        std::ifstream file(path, std::ios::binary);
        server->PublishCrosspromo({std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()});
    }

    Testing::SceneHarness harness{Testing::SceneHarness::Options{540, 960, {}}};
    std::shared_ptr<Testing::RecordingUrlOpener> opener = std::make_shared<Testing::RecordingUrlOpener>();
};

TEST_F(CrossPromoScreenTest, TheDownloadedOfferAsAPlayerSeesItAndItsLinkOpens) {
    LogIn();
    Publish("https://vexo.example/duel");
    ASSERT_TRUE(Run(Backend::GetCrosspomoAsync()));
    // The task stays pending while the popup is open; it is kept here and awaited only after the
    // tap on Go.
    auto run = CrossPromoPopupController::StartAsync();
    // Gives the picture time to load, so that it is enabled and the loader hidden when they are
    // checked.
    harness.Advance(1.0);
    auto* picture = harness.Find("CrossPromoView/Window/Picture");
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->GetComponent<Engine::Image>()->Enabled()) << "the picture came in";
    EXPECT_FALSE(harness.Find("CrossPromoView/Window/Loader")->ActiveSelf());
    ASSERT_TRUE(harness.SavePng(std::filesystem::path(VEXO_SOURCE_DIR) / "build" / "screens" /
                                "cross-promotion.png"));
    ASSERT_TRUE(harness.Tap("CrossPromoView/Window/Go"));
    ASSERT_TRUE(harness.Time().RunUntilDone(run, 100));
    // Comparing with a one-element list also proves that the link was opened exactly once.
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://vexo.example/duel"});
}

}  // namespace
}  // namespace Vexo
