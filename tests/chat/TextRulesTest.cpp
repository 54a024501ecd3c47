/*
 * Checks the text rules of the chat as plain functions, with no window: the color of a name, the
 * filter for typed characters, the parsing of commands and the length limit. Most cases sit at an
 * edge, such as empty text, bytes beyond ASCII or a letter that straddles the limit.
 */
#include "Modules/Chat/TextRules.h"

#include "support/Play.h"

namespace quelmar::chat {
namespace {

TEST(ChatTextRules, NameColorsFollowTheSignedSumOfTheBytes)
{
    const Color red = Color::rgb(253, 41, 67);
    // The pairs fit a sum with mixed signs: "abcd" gives 97 - 98 - 99 + 100 = 0, the same as no
    // bytes at all, so both are red.
    const std::pair<const char*, Color> cases[]{
        {"", red},
        {"abcd", red},
        {"a", Color::rgb(1, 162, 255)},
        {"ba", PaletteColor::named("Brick yellow").color},
        {"aBcDe", PaletteColor::named("Bright yellow").color},
        {"\xFA", Color::rgb(2, 184, 87)},
    };
    for (const auto& [name, color] : cases)
        EXPECT_EQ(ComputeChatColor(name), color) << name;
}

TEST(ChatTextRules, TheFilterKeepsPrintableAsciiAndSevenBlanks)
{
    // With the flag set, the tabs, the newline, the two bytes of the accented letter and 7F are
    // dropped. That joins the two runs of 5 blanks into 10, which are cut to 7.
    const std::string text = "a\tb\n\xC3\xA9\x7F     \t     c";
    Flags flags;
    EXPECT_EQ(FilterUnprintableCharacters(flags, text), text);
    flags.set("ChatInputFiltering");
    EXPECT_EQ(FilterUnprintableCharacters(flags, text), "ab       c");
}

TEST(ChatTextRules, CommandsAreWholeWordsWithWellFormedNames)
{
    // One blank after the command is consumed and further ones stay in the rest, as in " hi".
    const std::pair<const char*, Command> commands[]{
        {"/t", {Action::Team}},
        {"  /TEAM  hi", {Action::Team, "", " hi"}},
        {"% hi", {Action::Team, "", "hi"}},
        {"(TEAM) hi", {Action::Team, "", "hi"}},
        {"/say hi", {Action::All, "", "hi"}},
        {"/emote wave", {Action::Emote, "", "wave"}},
        {"/?", {Action::Help}},
        {"/Whisper b_2 hi", {Action::Whisper, "b_2", "hi"}},
        {"/unblock Bob", {Action::Unblock, "Bob"}},
    };
    for (const auto& [text, expected] : commands) {
        const auto command = parseCommand(text, false);
        ASSERT_TRUE(command) << text;
        // Tuples of references compare the fields, so Command needs no equality operator of its
        // own.
        EXPECT_EQ(std::tie(command->action, command->name, command->rest),
                  std::tie(expected.action, expected.name, expected.rest))
            << text;
    }
    // The last of these show the limits for a name: one letter is too short, and an underscore may
    // stand neither at an end nor twice.
    for (const char* text :
         {"", "/tell x", "%d", "(team) x", "/w", "/w B", "/w  Bob", "/w Bob's", "/w _Bob", "/w Bob_", "/mute a_b_c"})
        EXPECT_FALSE(parseCommand(text, false)) << text;
    EXPECT_FALSE(parseCommand("/t", /*whitespaceRequired=*/true));
}

TEST(ChatTextRules, TheLimitRefusesATypedCharacterAndCutsAPasteAtABoundary)
{
    // The arguments are the new text, the text before the change and the limit in bytes.
    EXPECT_EQ(limitLength("abXcd", "abcd", 4), "abcd");
    EXPECT_EQ(limitLength("abXYcd", "abcd", 4), "abXY");
    EXPECT_EQ(limitLength("abc\xC3\xA9", "abc", 4), "abc");
    EXPECT_EQ(limitLength("abcd", "abc", 4), "abcd");
    // A letter of several bytes typed inside a full text is refused too, not let in at the cost of the text's end.
    EXPECT_EQ(limitLength("a\xC3\xA9"
                          "bcd",
                          "abcd", 4),
              "abcd");
    EXPECT_EQ(limitLength("ab\u0645cd", "abcd", 4), "abcd");
    EXPECT_EQ(limitLength("a\U0001F600bcd", "abcd", 4), "abcd");
    // The fourth byte falls inside the second letter, so the cut moves back to 1 + 2 = 3 bytes.
    EXPECT_EQ(limitLength("a\u0645\u0645bcd", "abcd", 4), "a\u0645"); // two letters at once are cut as pasted
}

} // namespace
} // namespace quelmar::chat
