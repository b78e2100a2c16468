/*
 * Composes a notification's title and text from raw strings, replacing names in braces with random
 * picks and appending emojis of its feel. Two constant tables drive this: a name is looked up in
 * them without regard to case, the row found gives the enum value, and one of the row's values is
 * drawn. The views handed out point into these tables, so they stay valid for the whole run.
 */
#include "framework/services/notifications/notification_content.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/core/split.h"
#include "framework/core/random/p_random.h"

namespace Daub {
namespace {

// How many emojis follow the title; the text's upper bound is one higher.
constexpr PRandom::Domain<int> TITLE_EMOJI_COUNT_RANGE{1, 3};
constexpr PRandom::Domain<int> TEXT_EMOJI_COUNT_RANGE{1, 4};

// What a name in braces may become, separated by spaces.
struct Choices {
    // In upper case, because Find raises only the letters of the name it is given.
    std::string_view name;
    // A value cannot itself contain a space, as Split would make two of it.
    std::string_view values;
};

// In the order of Feel.
constexpr std::array<Choices, 11> EMOJIS{{
    {"ALL",
     "😂 🤣 😀 😃 😄 😁 😆 😅 😊 😇 🙂 🙃 😉 😌 😍 🥰 😘 😋 😛 😜 🤪 😬 😎 🤩 🥳 "
     "🥺 😏 😒 😞 😔 😟 😕 🙁 😣 😖 😫 😩 😢 😭 😤 😠 😡 😳 🥵 🥶 "
     "😱 😨 😰 😥 😓 🤔 🤨 😐 😬 🙄 😖 🤐 🥴 🤧 🤒 🤕 😵 "
     "😮 😯 😦 😲 🤯 "
     "😺 😸 😹 😻 😼 😽 🙀 "
     "💞 💕 💓 💗 💖 💘 ❤️ 🧡 💛 💚 💙 💔 "
     "🕺 💃 🎉 🎊 🎈 🎁 🎯 🎳 🎾 ⚽️ 🏀 "
     "🏅 🥇 🎖 🏆 👑 💯 ⭐️ ✨ 💥 🔥 "
     "🐽 🐶 🐱 🦊 🐼 🐸 🙈 🦄 👻 🐝 🦋 🐞 "
     "🌞 🌙 "
     "💩 🤡 👽 👾 🤖 🎃 😈 👺 👹 "
     "🍃 🍀 🌵 🌈 🌸 🍄 🕸 "
     "🎮 🕹 🎲 🧩 🎨 🖌 💎 🔑 💡 🔔 ⏰ 🚀 📣 🧠 💪 👀"},
    {"JOYFUL", "😄 😇 😍 🥰 😛 🤗 😬 😻"},
    {"COOL", "🤠 😎 👻 😏 🤩 😉 😈"},
    {"ACHIEVEMENT", "🔥 🎖 🏆 ⭐️ 🏅 👑 💯 👏"},
    {"PRIZE", "🎁 🎈 🎉 💰 🤑 💵 🥳"},
    {"SAD", "🥺 😩 😵 😟 😢"},
    {"COMPETITIVE", "💪 ✌️ 🔥 💯 🏆 😡 😠"},
    {"HUNGRY", "😛 😋 🤤"},
    {"FRUSTRATED", "😥 🤕 🤯 😡 👿 ☠️ 😤 😫"},
    {"SURPRISED", "🤨 😳 🤯 😱 😨 🤐 😲"},
    {"NONE", ""},
}};

// In the order of Expression.
constexpr std::array<Choices, 3> ARGS{{
    {"NAME",
     "James John Robert Michael William David Richard Joseph Thomas Charles "
     "Mary Patricia Jennifer Linda Elizabeth Barbara Susan Jessica Sarah Karen"},
    {"LEVEL", "100 200 500 1000 2000 5000"},
    {"NEIGHBORS", "5 6 7 8 9 10 11 12 13 14 15"},
}};

constexpr std::array<Color, 10> NOTIF_COLOR_PALETTE{{
    {0.98F, 0.25F, 0.27F, 1},
    {0.95F, 0.45F, 0.17F, 1},
    {0.97F, 0.59F, 0.12F, 1},
    {0.98F, 0.52F, 0.29F, 1},
    {0.98F, 0.78F, 0.31F, 1},
    {0.56F, 0.75F, 0.43F, 1},
    {0.26F, 0.67F, 0.55F, 1},
    {0.3F, 0.56F, 0.56F, 1},
    {0.34F, 0.46F, 0.56F, 1},
    {0.15F, 0.49F, 0.63F, 1},
}};

std::string_view Draw(const Choices& choices) {
    // NONE has no values, and yields an empty string instead of a draw from nothing.
    return choices.values.empty() ? "" : PRandom::Random(Split(choices.values, ' '));
}

template <class Enum>
std::optional<Enum> Find(std::span<const Choices> table, std::string_view name) {
    // Taking the letters as unsigned matters: std::toupper is undefined for negative values, which
    // the bytes of non-ASCII text can be where char is signed.
    const auto sameLetter = [](unsigned char given, unsigned char upper) { return std::toupper(given) == upper; };
    for (size_t i = 0; i < table.size(); ++i) {
        // The lengths must match too, so "joyful" finds JOYFUL but "joy" finds nothing. The row
        // number becomes the enum value, which is why each table must keep the order of its enum.
        if (std::ranges::equal(name, table[i].name, sameLetter)) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

// Feels are tried before arguments, so a name present in both tables would give an emoji. An
// unknown name gives an empty string and vanishes from the text together with its braces.
std::string_view Evaluate(std::string_view name) {
    if (const auto feel = NotificationContent::FindFeel(name)) return NotificationContent::GetEmoji(*feel);
    const auto expression = Find<NotificationContent::Expression>(ARGS, name);
    return expression ? NotificationContent::GetArgument(*expression) : "";
}

}  // namespace

NotificationContent::NotificationContent(std::string contentId, std::string_view rawTitle, std::string_view rawText,
                                         Feel feel)
    : id(std::move(contentId)),
      title(BuildString(rawTitle, feel, PRandom::Range(TITLE_EMOJI_COUNT_RANGE))),
      text(BuildString(rawText, feel, PRandom::Range(TEXT_EMOJI_COUNT_RANGE))),
      color(GetColor()) {}

// "Hi {NAME}!" with two emojis becomes, for instance, "Hi ", "Mary" and "!", then a space and two
// draws from the feel. The draws are independent, so the same emoji can come twice.
std::string NotificationContent::BuildString(std::string_view rawString, Feel feel, int emojiCount) {
    std::string built;
    while (true) {
        const size_t open = rawString.find('{');
        // Searched from the opening brace on, so a stray closing brace before it remains plain
        // text. Without an opening brace this search starts at npos and finds nothing, so the one
        // test below covers both cases; an unclosed brace is kept as written.
        const size_t close = rawString.find('}', open);
        if (close == std::string_view::npos) break;
        built.append(rawString.substr(0, open)).append(Evaluate(rawString.substr(open + 1, close - open - 1)));
        // Drops what has been handled, so an inserted value is never itself searched for braces.
        rawString.remove_prefix(close + 1);
    }
    built += rawString;
    if (emojiCount > 0) built += ' ';
    for (int i = 0; i < emojiCount; ++i) built += GetEmoji(feel);
    return built;
}

std::string_view NotificationContent::GetEmoji(Feel feel) {
    // The checked access throws for a value outside the enum instead of reading past the table.
    return Draw(EMOJIS.at(static_cast<size_t>(feel)));
}

std::string_view NotificationContent::GetArgument(Expression expression) {
    return Draw(ARGS.at(static_cast<size_t>(expression)));
}

Color NotificationContent::GetColor() {
    return PRandom::Random(NOTIF_COLOR_PALETTE);
}

std::vector<std::string_view> NotificationContent::Emojis(Feel feel) {
    return Split(EMOJIS.at(static_cast<size_t>(feel)).values, ' ');
}

std::optional<NotificationContent::Feel> NotificationContent::FindFeel(std::string_view name) {
    return Find<Feel>(EMOJIS, name);
}

}  // namespace Daub
