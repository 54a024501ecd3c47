/*
 * Checks that a user's settings survive from one run to the next and that bad files do no harm.
 * The fixture joins a scratch folder to the settings object of a played client, and opening a file
 * loads it into that shared object at once. A test then changes fields, calls saveIfChanged, and
 * looks at the object, the folder or the play's log lines.
 */
#include "local/SettingsFile.h"

#include "host/Scratch.h"
#include "support/Play.h"

namespace quelmar::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SettingsFile : public testing::Test {
protected:
    host::SettingsFile open(const std::filesystem::path& path) { return {path, settings, play.client.log}; }

    Scratch scratch;
    Play play{BARE};
    UserSettings& settings = *play.client.settings;
};

TEST_F(SettingsFile, ChangesComeBackInTheNextRun)
{
    const auto path = scratch.folder / "new" / "settings.json";
    auto file = open(path);
    settings.MasterVolume = 0.3;
    settings.FrameRateCap = -1;
    settings.setTutorialFinished("Building");
    file.saveIfChanged();

    const auto later = Create<UserSettings>();
    const host::SettingsFile reopened(path, *later, play.client.log);
    EXPECT_EQ(later->MasterVolume, 0.3);
    EXPECT_EQ(later->FrameRateCap, -1);
    EXPECT_TRUE(later->hasFinishedTutorial("Building"));
    // A single entry in the folder means that saving left no helper file beside settings.json.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(path.parent_path()), {}), 1);
    EXPECT_THAT(play.logLines(), testing::IsEmpty());
}

TEST_F(SettingsFile, ADamagedFileIsKeptAsideAndNeverOverwritten)
{
    open(scratch.write("s.json", R"({"MasterVolume": 0.2,)"));
    // This text is valid JSON but no object, so it counts as damaged too. The first copy already
    // has the name s.json.damaged, hence the -2.
    open(scratch.write("s.json", "[]"));
    EXPECT_EQ(settings.MasterVolume, 1);
    EXPECT_EQ(scratch.read("s.json.damaged"), R"({"MasterVolume": 0.2,)");
    EXPECT_EQ(scratch.read("s.json.damaged-2"), "[]");
    EXPECT_THAT(play.logLines(), ElementsAre(HasSubstr("s.json.damaged"), HasSubstr("s.json.damaged-2")));
}

TEST_F(SettingsFile, BadValuesFallBackOneByOneAndUnknownOnesAreKept)
{
    auto file = open(scratch.write("s.json", R"({"MasterVolume": 7, "Fullscreen": "yes", "QualityLevel": 2.5,
        "FrameRateCap": 0, "MouseSensitivity": 2, "Name": "Other", "Future": 1})"));
    EXPECT_EQ(settings.MasterVolume, 1);
    EXPECT_FALSE(settings.Fullscreen);
    EXPECT_EQ(settings.QualityLevel, 0);
    EXPECT_EQ(settings.FrameRateCap, 60);
    EXPECT_EQ(settings.MouseSensitivity, 2);
    EXPECT_EQ(settings.Name, "UserSettings");

    // Without a change there would be nothing to save, and the file would prove nothing about
    // "Future".
    settings.Fullscreen = true;
    file.saveIfChanged();
    EXPECT_EQ(decodeJson(scratch.read("s.json"))["Future"], Value(1));
}

TEST_F(SettingsFile, AFailureToSaveIsReportedOnce)
{
    // The parent of s.json is a plain file here, so no folder can be made for it.
    auto file = open(scratch.write("plain", "") + "/s.json");
    for (const double volume : {0.1, 0.2}) {
        settings.MasterVolume = volume;
        file.saveIfChanged();
    }
    EXPECT_THAT(play.logLines(), ElementsAre(HasSubstr("could not be saved")));
}

} // namespace
} // namespace quelmar::test
