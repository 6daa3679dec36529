/*
 * Checks the window-free side of the own template editor: its fixed texts, the status line, the
 * folder part of a path, and the file names it keeps. OwnTemplateFile holds two names apart, the
 * current one and the file chosen last. loadTarget takes the chooser's answer and remembers it,
 * while setCurrent is a separate step, so a caller can read the file in between and leave the
 * current name alone on failure.
 */
#include "templates/owntemplate.h"

#include <gtest/gtest.h>

namespace brelmont {
namespace {

TEST(OwnTemplateTexts, AreExact)
{
    EXPECT_EQ(OwnTemplateInitialLines(),
              (std::vector<std::string>{";Template created with Tivvo's Brelmont V 1.0", ""}));
    EXPECT_EQ(OwnTemplateNewLines(), (std::vector<std::string>{";Template created with Tivvo's Brelmont V 1.0"}));
    EXPECT_STREQ(kOwnTemplateNewName, "Untitled.set");
    EXPECT_STREQ(kOwnTemplateInitialStatus, " Filename: ");
    EXPECT_STREQ(kOwnTemplateOpenFilter,
                 "Brelmont Templates |*.tap|Brelmont Variablelist|*.ini|Apis|*.api|All files|*.*");
    EXPECT_STREQ(kOwnTemplateSaveFilter,
                 "Brelmont Templates|*.tap|Brelmont Variablelist|*.ini|Apis|*.api|All files|*.*");
    EXPECT_STREQ(kOwnTemplateCaption, "Create Template");
}

struct StatusCase {
    const char* name;
    const char* status;
};

class OwnTemplateStatusText : public testing::TestWithParam<StatusCase> {};

TEST_P(OwnTemplateStatusText, IsFilenameAndTheName)
{
    EXPECT_EQ(OwnTemplateStatus(GetParam().name), GetParam().status);
}
// An empty name still leaves the blank after the colon. Unlike the initial status, these texts
// have no blank in front.
INSTANTIATE_TEST_SUITE_P(Cases, OwnTemplateStatusText,
                         testing::Values(StatusCase{"", "Filename: "},
                                         StatusCase{"Untitled.set", "Filename: Untitled.set"},
                                         StatusCase{"/home/u/my door.tap", "Filename: /home/u/my door.tap"}));

struct FolderCase {
    const char* path;
    const char* folder;
};

class FolderPart : public testing::TestWithParam<FolderCase> {};

TEST_P(FolderPart, OfPath)
{
    EXPECT_EQ(FolderPartOf(GetParam().path), GetParam().folder);
}
// A file in the root gives "/", not an empty folder, which is kept for names without a slash.
INSTANTIATE_TEST_SUITE_P(Cases, FolderPart,
                         testing::Values(FolderCase{"", ""}, FolderCase{"Untitled.set", ""},
                                         FolderCase{"/home/u/t.set", "/home/u"}, FolderCase{"/t.set", "/"},
                                         FolderCase{"sub/t.set", "sub"}));

TEST(OwnTemplateFile, LoadCancelledBeforeAnyChoiceGivesAnEmptyName)
{
    OwnTemplateFile f;
    f.newTemplate();
    EXPECT_EQ(f.currentName(), "Untitled.set");
    // newTemplate does not count as a choice, so a cancel finds nothing to fall back to.
    f.setCurrent(f.loadTarget(std::nullopt));
    EXPECT_EQ(f.currentName(), "");
}

TEST(OwnTemplateFile, LoadCancelledLaterFallsBackToTheLastChosenFile)
{
    OwnTemplateFile f;
    EXPECT_EQ(f.loadTarget(std::string("/t/a.set")), "/t/a.set");
    f.setCurrent("/t/a.set");
    // Replaces the current name but leaves the remembered file, which the cancel below returns.
    f.newTemplate();
    EXPECT_EQ(f.loadTarget(std::nullopt), "/t/a.set");
    EXPECT_EQ(f.lastOpened(), "/t/a.set");
}

// A chosen file that then cannot be read leaves the current name as it was; the chooser
// still remembers its answer.
TEST(OwnTemplateFile, ChoiceIsRememberedEvenWhenTheReadFails)
{
    OwnTemplateFile f;
    f.newTemplate();
    (void)f.loadTarget(std::string("/t/broken.set"));
    EXPECT_EQ(f.currentName(), "Untitled.set");
    // setCurrent was not called for this path, so loadTarget itself must have stored it.
    EXPECT_EQ(f.loadTarget(std::nullopt), "/t/broken.set");
}

} // namespace
} // namespace brelmont
