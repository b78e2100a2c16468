/*
 * Runs the game against a local https server that hands out a list of advertised games and their
 * videos, and checks when the card for such a game appears. A test sets the server's answers with
 * Serve, plays with short scripts, then compares the requests received, the analytics events and
 * what is shown. Restart begins a new run over the same data folder, so saved lists, downloads and
 * taps carry over. The options take effect at the next start and must be set before it.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/core/assets.h"
#include "engine/core/startup_error.h"
#include "engine/engine.h"
#include "engine/files/temp_dir.h"
#include "engine/http/http_request.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/screen_mapping.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_rect.h"
#include "framework/core/save/game_save.h"
#include "framework/cross_promotion/maelin_ad.h"
#include "framework/cross_promotion/maelin_ad_manager.h"
#include "framework/cross_promotion/maelin_config.h"
#include "platform/services.h"
#include "tests/support/fake_services.h"
#include "tests/support/game_test.h"
#include "tests/support/loopback_server.h"
#include "tools/driver/object_view.h"

namespace Daub {
namespace {

using Answer = LoopbackServer::Answer;
using testing::ElementsAre;
using testing::StartsWith;

TEST(MaelinServerAnswer, IsRefusedWholeUnlessItIsTheExpectedJson) {
    // One field of the wrong type refuses the whole answer, even if the rest is fine. 2147483648
    // is one more than a 32-bit int can hold.
    for (const char* body :
         {"", "[]", "<html>", R"({"dl":5})", R"({"ads":{}})", R"({"ads":[3]})", R"({"ads":[{"gName":1}]})",
          R"({"ads":[{"prob":1.5}]})", R"({"ads":[{"prob":2147483648}]})"}) {
        EXPECT_FALSE(MaelinServerAnswer::Parse(body)) << body;
    }
    // Ads with an unusable id are dropped one by one without refusing the list: "../x" would lead
    // out of the folder and {} has no id. "a" gets the default probability of 1, and "b" shows
    // that a number may come as text.
    const auto answer =
        MaelinServerAnswer::Parse(R"({"ads":[{"adId":"../x"},{},{"adId":"a"},{"adId":"b","prob":"7"}]})");
    EXPECT_THAT(*answer->ads, ElementsAre(testing::Field(&MaelinAdData::probability, 1),
                                          testing::Field(&MaelinAdData::probability, 7)));
}

TEST(MaelinConfig, APlainHttpAddressStopsTheStart) {
    for (const char* key : {"serverUrl", "regionalServerUrl", "defaultDownloadPath"}) {
        const TempDir data;
        const Engine engine(
            {.dataDir = data.Path(), .settings = {fmt::format("cross_promotion.{}=http://a.example/", key)}});
        try {
            // Reading the settings is what throws, so reaching the next line is a failure.
            Config<MaelinConfig>();
            ADD_FAILURE() << key;
        } catch (const SettingError& error) {
            EXPECT_EQ(error.what(), fmt::format("cross_promotion.json: {} must be empty or an https address", key));
        }
    }
}

class CrossPromotionTest : public GameTest {
protected:
    CrossPromotionTest() {
        options.settings = {"app.ads=false", "cross_promotion.serverUrl=" + server.Url("/configs")};
        // Runs as part of the start, so the fake analytics and the test certificate are in place
        // before the game sends its first request.
        options.prepare = [this] {
            ProvideService<AnalyticsClient>(analytics);
            HttpRequest::TrustOnlyForThisRun(CERTIFICATE);
        };
        Serve(List("one"), Video());
    }

    // The second ad carries the game's own id and the higher probability. It must not be picked,
    // so the tests can rely on the first one. The markup in the name is there to show that it is
    // printed as plain text.
    Answer List(const std::string& adId, const std::string& eTag = "v1") const {
        return {.body = fmt::format(
                    R"({{"dl":"{}","ads":[{{"adId":"{}","gName":"<size=90>Hop","gId":"hop","strSuff":"hop"}},)"
                    R"({{"adId":"own","gId":"com.example.daub","prob":9}}]}})",
                    server.Url("/videos/"), adId),
                .headers = {{"ETag", eTag}}};
    }
    static Answer Video() {
        std::ifstream file(Assets::Path("../test-video.mp4"), std::ios::binary);
        return {.body = {std::istreambuf_iterator<char>(file), {}}};
    }
    void Serve(Answer list, Answer video) {
        // The answers are captured by value, because the server keeps the handler after this call
        // has returned.
        server.SetHandler([=](const LoopbackServer::Request& request) {
            return request.target.starts_with("/configs") ? list : video;
        });
    }

    std::vector<std::string> Targets() const {
        std::vector<std::string> targets;
        for (const LoopbackServer::Request& request : server.Requests()) targets.push_back(request.target);
        return targets;
    }
    std::vector<std::string> Events(std::string_view prefix) const {
        std::vector<std::string> events = analytics->events;
        std::erase_if(events, [prefix](const std::string& event) { return !event.starts_with(prefix); });
        return events;
    }
    std::string VideoPath(const std::string& adId) const { return dataDir.Path() + "/Maelin/" + adId; }

    inline static const std::string CERTIFICATE = Assets::Path("../test-certificate.pem");
    LoopbackServer server{nullptr, LoopbackServer::Tls{CERTIFICATE, Assets::Path("../test-key.pem")}};
    std::shared_ptr<FakeAnalytics> analytics = std::make_shared<FakeAnalytics>();
};

TEST_F(CrossPromotionTest, TheCardLoopsADownloadedVideoUntilPlayBegins) {
    Play("enter\nuntil shown MaelinAd");
    // One list and one video: the game's own ad causes no download.
    EXPECT_THAT(Targets(),
                ElementsAre(fmt::format("/configs?app=com.example.daub&ver={}&plt=Undefined", Engine::Version()),
                            "/videos/one"));
    EXPECT_FALSE(ObjectView::Require("MaelinAd/Name").Get<Text>().richText);

    const Texture& picture = *ObjectView::Require("MaelinAd").Get<MaelinAd>().Player().TargetTexture();
    Play("wait 2.5");
    // A copy, as the player goes on drawing into the same texture. A picture that still changes
    // this late shows that the video has not stopped at its end.
    const std::vector<uint8_t> earlier = picture.pixels;
    Play("wait 0.3");
    EXPECT_EQ(picture.size, Vec2i(160, 160));
    EXPECT_TRUE(picture.pixels != earlier);

    Play("swipe U");
    EXPECT_FALSE(IsShown("MaelinAd"));
    EXPECT_THAT(Events("Maelin"), ElementsAre("Maelin:hop:Ready:one 1", "Maelin:hop:Impression:one 1"));
}

TEST_F(CrossPromotionTest, ATappedGameIsNeverOfferedAgainEvenWithANewVideo) {
    Play("enter\nuntil shown MaelinAd\ntap MaelinAd");
    EXPECT_THAT(Events("Maelin"), ElementsAre(testing::_, "Maelin:hop:Impression:one 1", "Maelin:hop:Click:one 1"));
    // A new ad and a new video for the same game, "hop".
    Serve(List("two", "v2"), Video());
    Restart();
    Play("enter\nwait 2");
    EXPECT_FALSE(IsShown("MaelinAd"));
    // The first list, its video and the second list. The video "two" is not even fetched.
    EXPECT_EQ(Targets().size(), 3U);
}

TEST_F(CrossPromotionTest, AnswersThatBringNoListChangeNothing) {
    Play("enter");
    // An unchanged list is no error, while a server failure, broken JSON and two megabytes of
    // blanks are reported once each. The final 304 proves that the earlier list outlived them.
    const std::pair<Answer, size_t> cases[] = {
        {{.status = 304}, 0},
        {{.status = 500, .body = "oops"}, 1},
        {{.body = "\xFF{", .headers = {{"ETag", "bad"}}}, 1},
        {{.body = std::string(2 << 20, ' ')}, 1},
        {{.status = 304}, 0},
    };
    for (const auto& [answer, errorEvents] : cases) {
        Serve(answer, Video());
        analytics->events.clear();
        const size_t before = Targets().size();
        Restart();
        // The card still appears from the saved list and video. The extra wait would reveal a
        // repeated request, as exactly one is allowed per run.
        Play("enter\nuntil shown MaelinAd\nwait 6");
        EXPECT_EQ(Targets().size(), before + 1);
        // The tag "bad" came with an answer that was refused, so it must not replace "v1".
        EXPECT_EQ(server.Requests().back().headers.at("If-None-Match"), "v1");
        EXPECT_EQ(Events("error RefreshData\n").size(), errorEvents);
    }
}

TEST_F(CrossPromotionTest, VideosComeOnlyOverHttps) {
    const LoopbackServer plain([](const LoopbackServer::Request&) { return Video(); });
    // An https address that passes the first check and only then leads to plain http.
    const Answer toPlain{.status = 302, .headers = {{"Location", plain.Url("/videos/passwd")}}};
    const std::pair<std::string, Answer> cases[] = {
        {"file:///etc/", Video()},        {"ftp://127.0.0.1/", Video()},         {"/etc/", Video()},
        {plain.Url("/videos/"), Video()}, {server.Url("/redirected/"), toPlain},
    };
    for (const auto& [downloadPath, video] : cases) {
        // With "/etc/" as the download path, this id would name a file that exists on many
        // systems.
        Serve({.body = fmt::format(R"({{"dl":"{}","ads":[{{"adId":"passwd","gId":"hop"}}]}})", downloadPath)}, video);
        Restart();
        // Longer than the seven seconds after which a failed download is tried again.
        Play("enter\nwait 8");
        EXPECT_FALSE(std::filesystem::exists(VideoPath("passwd"))) << downloadPath;
        EXPECT_FALSE(IsShown("MaelinAd"));
    }
    EXPECT_TRUE(plain.Requests().empty());
    EXPECT_THAT(Targets(), testing::Each(testing::AnyOf(StartsWith("/configs?"), StartsWith("/redirected/"))));
    // Four of the addresses are refused before a request is made. The fifth is https itself and
    // fails only at its redirect.
    EXPECT_EQ(std::ranges::count_if(
                  log.warnings, [](const std::string& line) { return line.find("not https") != std::string::npos; }),
              4);
}

TEST_F(CrossPromotionTest, APlainHttpAddressKeptFromBeforeIsNotUsed) {
    const LoopbackServer plain([](const LoopbackServer::Request&) { return Video(); });
    // Unchanged, so the game keeps using the list from its save file, which is written by hand
    // below.
    Serve({.status = 304}, Video());
    Play("wait 1");
    GameSave save(GameSave::Type::WRITE, MaelinLibrary::SAVE_FILE_VERSION);
    // These fields have to follow the order of the library's save format, with the download path
    // second and the tag third. A change to that format must be repeated here.
    for (const std::string& text : {std::string(), plain.Url("/videos/"), std::string("v1")}) save.WriteString(text);
    save.WriteBool(true);
    save.WriteInt(1);
    save.WriteString("one");
    save.WriteInt(1);
    for (const char* text : {"Hop", "hop", "hop"}) save.WriteString(text);
    save.WriteBool(false);
    save.WriteInt(0);
    // Saved while the game still runs, so it is the following Restart that makes the library read
    // it.
    save.Save(MaelinLibrary::SAVE_FILE_NAME);

    Restart();
    Play("enter\nwait 8");
    EXPECT_TRUE(plain.Requests().empty());
    EXPECT_FALSE(IsShown("MaelinAd"));
}

TEST_F(CrossPromotionTest, ItKeepsAskingUntilTheServerIsThere) {
    server.Stop();
    Play("enter");
    // The game is not restarted, so the same run has to ask again by itself. The R key then starts
    // a new level, in which the card can appear.
    server.Start();
    Play("wait 5\nkey R\nuntil shown MaelinAd");
}

TEST_F(CrossPromotionTest, ADownloadThatFailsOrCannotBeWrittenWaitsSevenSeconds) {
    Serve(List("one"), {.status = 404, .body = "gone"});
    Play("wait 7");
    // A single error after seven seconds: the failed download is not repeated in quick succession.
    EXPECT_THAT(Events("error"), ElementsAre("error DownloadAds\n404 \n gone\nHTTP status 404"));

    Serve(List("one"), Video());
    // A folder that is not empty cannot be replaced by a file, so the download succeeds but its
    // result cannot be stored.
    std::filesystem::create_directories(VideoPath("one") + "/in-the-way");
    Play("wait 7");
    // The list, the refused video and one more attempt at it.
    EXPECT_EQ(Targets().size(), 3U);
    std::filesystem::remove_all(VideoPath("one"));
    Play("until shown MaelinAd 7");
}

TEST_F(CrossPromotionTest, WhatIsNotPlainVideoLeavesTheCardHidden) {
    std::filesystem::create_directories(VideoPath(""));
    // Gives the second body below a real video to point to, so that it would play if the player
    // followed such scripts.
    std::filesystem::copy(Assets::Path("../test-video.mp4"), VideoPath("real.mp4"));
    // Plain text, a script that names another file and a playlist that names another address. The
    // last two would make a player open something other than the download itself.
    const std::string bodies[] = {
        "not a video", "ffconcat version 1.0\nfile real.mp4\n",
        "#EXTM3U\n#EXT-X-TARGETDURATION:1\n#EXTINF:1,\n" + server.Url("/leak.ts") + "\n#EXT-X-ENDLIST\n"};
    for (const std::string& body : bodies) {
        // Without this the file from the round before would be kept and the new body not fetched.
        std::filesystem::remove(VideoPath("one"));
        Serve(List("one"), {.body = body});
        Restart();
        Play("enter\nwait 1");
        EXPECT_FALSE(IsShown("MaelinAd")) << body;
    }
    EXPECT_THAT(Targets(), testing::Not(testing::Contains(StartsWith("/leak"))));
    // Ready is sent once the download is complete, before it is known whether it can be played.
    EXPECT_EQ(Events("Maelin:hop:Ready").size(), 3U);
}

TEST_F(CrossPromotionTest, TheCardKeepsClearOfTheMazeInEveryFormat) {
    const std::pair<Vec2i, Margin> formats[] = {
        {{540, 960}, {}}, {{576, 1280}, {}}, {{576, 1280}, {.top = 60, .bottom = 30}}};
    for (const auto& [size, insets] : formats) {
        // Adding the inset tells the two formats of equal size apart: 960, 1280 and 1340.
        SCOPED_TRACE(size.y + insets.top);
        options.size = size;
        options.safeInsets = insets;
        Restart();
        Play("enter\nconsole level 6\nenter\nuntil shown MaelinAd");
        const Rect cardRect = ObjectView::ScreenRect(ObjectView::Require("MaelinAd"));
        const Rect mazeRect = Camera::Main()->ScreenRect(ObjectView::Require("Rim").Get<MeshRenderer>().WorldBounds());
        // Screen coordinates grow upward, with the card below the maze.
        EXPECT_FALSE(Overlap(cardRect, mazeRect))
            << "the card's top " << cardRect.Max().y << ", the maze's foot " << mazeRect.min.y;
    }
}

TEST_F(CrossPromotionTest, OnGooglePlayItTakesTurnsWithTheBannerUnlessTheIncrementIsZero) {
    // A copy of the base settings, so that one round's additions do not pile up in the next.
    const auto settings = options.settings;
    // With 2, the card takes the first and third level and the banner the second. With 0 the
    // banner has them all.
    for (const auto& [increment, cardsTurns] :
         {std::pair{"2", std::vector{true, false, true}}, {"0", std::vector{false, false, false}}}) {
        SCOPED_TRACE(increment);
        options.settings = settings;
        options.settings.insert(options.settings.end(),
                                {"app.ads=true", "app.targetStore=GOOGLE_PLAY",
                                 fmt::format("app.crossPromotionLevelIncrement={}", increment)});
        Restart();
        // From the second level on, once the banner has come.
        Play("enter\nwait 7\nkey R");
        for (const bool cardsTurn : cardsTurns) {
            Play("enter\nwait 2");
            // Exactly one of the two may be visible in a level.
            EXPECT_EQ(IsShown("MaelinAd"), cardsTurn);
            EXPECT_EQ(IsShown("BannerAd"), !cardsTurn);
            Play("key R");
        }
    }
}

}  // namespace
}  // namespace Daub
