/*
 * Text passes through here on its way from the bar to a command or a message: it is filtered,
 * limited in length, parsed and checked against flooding. Commands are matched by their whole
 * first word against a table, then split into a name and a rest. Apart from the flood check, which
 * remembers its send times, the functions keep no state between calls that changes their results.
 */
#include "Modules/Chat/TextRules.h"

namespace quelmar::chat {
namespace {

constexpr std::string_view WHITESPACE = " \t\n\v\f\r";
constexpr std::size_t LONGEST_BLANK_RUN = 7;
constexpr std::size_t FLOOD_CHECK_MESSAGE_COUNT = 7;
constexpr Seconds FLOOD_CHECK_MESSAGE_INTERVAL = 15;

struct Matcher {
    std::string_view word;
    Action action;
    bool takesName = false;
    bool matchesCase = false;
};

// Whole words are compared, so "/t" does not catch "/team" and the order of the rows does not
// matter. "%hello" is no command, and neither is "(team)" in small letters.
constexpr Matcher MATCHERS[]{
    {"/w", Action::Whisper, true},
    {"/whisper", Action::Whisper, true},
    {"%", Action::Team},
    {.word = "(TEAM)", .action = Action::Team, .matchesCase = true},
    {"/t", Action::Team},
    {"/team", Action::Team},
    {"/a", Action::All},
    {"/all", Action::All},
    {"/s", Action::All},
    {"/say", Action::All},
    {"/e", Action::Emote},
    {"/emote", Action::Emote},
    {"/?", Action::Help},
    {"/help", Action::Help},
    {"/block", Action::Block, true},
    {"/unblock", Action::Unblock, true},
    {"/mute", Action::Mute, true},
    {"/unmute", Action::Unmute, true},
};

char lowered(char letter)
{
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

bool equalIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, {}, lowered, lowered);
}

bool isNameCharacter(char character)
{
    const char lower = lowered(character);
    return (lower >= 'a' && lower <= 'z') || (lower >= '0' && lower <= '9') || lower == '_';
}

// Two or more letters and digits, with at most one underscore between them.
bool isName(std::string_view word)
{
    return word.size() >= 2 && std::ranges::all_of(word, isNameCharacter) && std::ranges::count(word, '_') <= 1 &&
           !word.starts_with('_') && !word.ends_with('_');
}

// Takes everything before the first whitespace off the text.
std::string_view takeWord(std::string_view& text)
{
    // The whitespace stays at the front of the text, where `parseCommand` looks for it. Without
    // any, the whole text is the word and nothing remains.
    const std::string_view word = text.substr(0, text.find_first_of(WHITESPACE));
    text.remove_prefix(word.size());
    return word;
}

const Matcher* matcherFor(std::string_view word)
{
    for (const Matcher& matcher : MATCHERS) {
        if (matcher.matchesCase ? word == matcher.word : equalIgnoringCase(word, matcher.word))
            return &matcher;
    }
    return nullptr;
}

std::size_t characterCount(std::string_view text)
{
    std::size_t count = 0;
    for (std::size_t offset = 0; offset < text.size(); ++count)
        utf8::next(text, offset);
    return count;
}

// What a key types: one character, of however many bytes.
bool isOneCharacterTyped(std::string_view edited, std::string_view previous)
{
    // The size test rules out a replacement that has one character more but no more bytes.
    return edited.size() > previous.size() && characterCount(edited) == characterCount(previous) + 1;
}

} // namespace

Color ComputeChatColor(std::string_view name)
{
    static const std::array CHAT_COLORS{
        Color::rgb(253, 41, 67),
        Color::rgb(1, 162, 255),
        Color::rgb(2, 184, 87),
        PaletteColor::named("Bright violet").color,
        PaletteColor::named("Bright orange").color,
        PaletteColor::named("Bright yellow").color,
        PaletteColor::named("Light reddish violet").color,
        PaletteColor::named("Brick yellow").color,
    };

    std::size_t sum = 0; // wraps around, which leaves its remainder by the number of colours right
    // Counts down from the length, rounded down to an even number. For "abc" it runs 2, 1, 0: the
    // first byte is subtracted and the others added, so -97 + 98 + 99 = 100, and 100 % 8 = 4 picks
    // "Bright orange".
    std::size_t fromEnd = name.size() - name.size() % 2;
    for (const unsigned char byte : name)
        sum = fromEnd-- % 4 < 2 ? sum + byte : sum - byte;
    // Capital and small ASCII letters differ by 32, a multiple of the eight colours, so case does
    // not change the result. A number of colours that does not divide 32 would break that.
    return CHAT_COLORS[sum % CHAT_COLORS.size()];
}

Ref<Player> GetPlayerByName(const Players& players, std::string_view name)
{
    for (const auto& player : players.all()) {
        if (equalIgnoringCase(player->Name.get(), name))
            return player;
    }
    return nullptr;
}

std::string FilterUnprintableCharacters(const Flags& flags, std::string_view text)
{
    if (!flags.isOn("ChatInputFiltering"))
        return std::string(text);

    std::string printable;
    std::size_t blanks = 0;
    for (const char byte : text) {
        // Bytes outside ASCII fail one of the two tests whether `char` is signed or not. A dropped
        // byte does not end a run of blanks: seven blanks, a tab and a blank still lose the last
        // one.
        if (byte < ' ' || byte > '~')
            continue;
        blanks = byte == ' ' ? blanks + 1 : 0;
        if (blanks <= LONGEST_BLANK_RUN)
            printable += byte;
    }
    return printable;
}

std::string_view SanitizeInput(std::string_view text)
{
    // For blank text the search gives `npos`, at which `substr` would throw; the minimum makes the
    // result empty instead.
    return text.substr(std::min(text.find_first_not_of(WHITESPACE), text.size()));
}

std::string limitLength(std::string_view edited, std::string_view previous, std::size_t maxBytes)
{
    // A character typed at the limit is refused wherever the caret stands; a pasted text is cut.
    const bool typedAtLimit = edited.size() > maxBytes && isOneCharacterTyped(edited, previous);
    // With a limit of 140, a two-byte character typed after 139 bytes leaves the previous text in
    // place.
    return std::string(utf8::prefix(typedAtLimit ? previous : edited, maxBytes));
}

std::optional<Command> parseCommand(std::string_view text, bool whitespaceRequired)
{
    text = SanitizeInput(text);
    const Matcher* matcher = matcherFor(takeWord(text));
    if (!matcher)
        return std::nullopt;

    std::string_view name;
    if (matcher->takesName) {
        // Only a space may precede the name, not a tab. "/w Bob hi" leaves " Bob hi" here, then
        // the name "Bob" and the rest "hi".
        if (!text.starts_with(' '))
            return std::nullopt;
        text.remove_prefix(1);
        name = takeWord(text);
        if (!isName(name))
            return std::nullopt;
    }
    if (text.empty() && whitespaceRequired)
        return std::nullopt;
    return Command{matcher->action, std::string(name), std::string(text.empty() ? text : text.substr(1))};
}

bool FloodCheck::admits(Seconds now)
{
    while (!sendTimes.empty() && now - sendTimes.front() > FLOOD_CHECK_MESSAGE_INTERVAL)
        sendTimes.pop_front();
    // The eighth send finds seven noted and passes; a ninth finds eight and is refused. Refused
    // tries are not noted, so repeating them does not prolong the wait.
    if (sendTimes.size() > FLOOD_CHECK_MESSAGE_COUNT)
        return false;
    sendTimes.push_back(now);
    return true;
}

} // namespace quelmar::chat
