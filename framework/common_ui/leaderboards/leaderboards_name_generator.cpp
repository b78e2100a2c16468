/*
 * Builds a user name from a seeded run of random draws. The parts to keep, the separator and the
 * letter case are settled first; then the parts are taken in random order, each is written out,
 * and a separator may go between them. The helpers share one Random, so how often one of them
 * draws affects everything after it.
 */
#include "framework/common_ui/leaderboards/leaderboards_name_generator.h"

#include <cctype>

#include "engine/time/wall_clock.h"
#include "framework/common_ui/leaderboards/rival_words.h"
#include "framework/core/random/p_random.h"

namespace Daub::LeaderboardsNameGenerator {
namespace {

enum class NamePart { NAME, ADJECTIVE, YEAR };
enum class Capitalization { LOWER, UPPER, TITLE };

constexpr int OLDEST_AGE = 70;

// Where a draw is compared in single precision, rounding it first decides a few names.
float NextFloat(Random& random) {
    return static_cast<float>(random.NextDouble());
}

int Length(const auto& items) {
    return static_cast<int>(items.size());
}

std::vector<NamePart> ChooseParts(Random& random, int seed) {
    std::vector parts{NamePart::NAME, NamePart::ADJECTIVE, NamePart::YEAR};
    std::vector<float> dropWeights{1, 2, 2};
    const int keep = random.Next(1, 3);
    while (Length(parts) > keep) {
        // Uses the seed itself and takes nothing from `random`. Both lists lose the same index, so
        // each weight stays with its part. At first the name has 1 chance in 5 to be dropped, the
        // others 2 in 5 each.
        const int dropped = PRandom::Index(dropWeights, seed);
        parts.erase(parts.begin() + dropped);
        dropWeights.erase(dropWeights.begin() + dropped);
    }
    // A year alone would make a bare number, so a word takes its place.
    if (parts.size() == 1 && parts[0] == NamePart::YEAR) {
        parts[0] = random.NextDouble() > 0.5 ? NamePart::ADJECTIVE : NamePart::NAME;
    }
    return parts;
}

std::string_view ChooseSeparator(Random& random) {
    if (NextFloat(random) <= 0.5F) return "";
    // Drawn only when there is a separator at all. Dot, hyphen and underscore get about 30% each,
    // the space 10%.
    const float draw = NextFloat(random);
    if (draw > 0.7F) return ".";
    if (draw > 0.4F) return "-";
    return draw > 0.1F ? "_" : " ";
}

Capitalization ChooseCapitalization(Random& random) {
    const float draw = NextFloat(random);
    if (draw > 0.8F) return Capitalization::UPPER;
    return draw > 0.6F ? Capitalization::TITLE : Capitalization::LOWER;
}

std::string_view Pick(Random& random, std::span<const std::string_view> words) {
    return words[random.Next(0, Length(words))];
}

std::string_view GetAdjective(Random& random) {
    return Pick(random, RivalWords::Adjectives());
}

std::string_view GetName(Random& random) {
    const std::string_view name = Pick(random, RivalWords::Names());
    // Names of up to three letters skip the second draw. A shortened name of six letters keeps 2
    // to 4 of them.
    const bool shortened = name.size() > 3 && random.NextDouble() > 0.75;
    return shortened ? name.substr(0, random.Next(2, Length(name) - 1)) : name;
}

std::string GetYear(Random& random, int currentYear) {
    std::string year = std::to_string(random.Next(currentYear - OLDEST_AGE, currentYear + 1));
    const float draw = NextFloat(random);
    if (draw <= 0.5F) return year;
    // 1987 becomes "87", or "7" for the highest draws. The limit leaves at least one digit of a
    // shorter year.
    return year.substr(std::min<size_t>(draw > 0.9F ? 3 : 2, year.size() - 1));
}

std::string Format(std::string_view word, Capitalization capitalization) {
    std::string text(word);
    for (char& letter : text) {
        const auto code = static_cast<unsigned char>(letter);
        letter = static_cast<char>(capitalization == Capitalization::LOWER ? std::tolower(code) : std::toupper(code));
        // Title case changes just the first letter and leaves the rest as the word list has it.
        if (capitalization == Capitalization::TITLE) break;
    }
    return text;
}

}  // namespace

// The year is read with std::stoi, which stops at the first character that is not a digit.
std::string Generate(int seed) {
    // The formatted time begins with the year.
    return GenerateInternal(seed, std::stoi(WallClock::Format(WallClock::LocalNow())));
}

std::string GenerateInternal(int seed, int currentYear) {
    Random random(seed);
    std::vector<NamePart> parts = ChooseParts(random, seed);
    const std::string_view separator = ChooseSeparator(random);
    const Capitalization capitalization = ChooseCapitalization(random);

    std::string name;
    while (!parts.empty()) {
        const auto part = parts.begin() + random.Next(0, Length(parts));
        switch (*part) {
            case NamePart::NAME: name += Format(GetName(random), capitalization); break;
            case NamePart::ADJECTIVE: name += Format(GetAdjective(random), capitalization); break;
            case NamePart::YEAR: name += GetYear(random, currentYear); break;
        }
        parts.erase(part);
        // The draw is skipped after the last part, so no separator is added at the end.
        if (!separator.empty() && !parts.empty() && random.NextDouble() > 0.5) name += separator;
    }
    // The float 0.9 is slightly below the double 0.9, and widening it keeps that exact limit. A
    // name of eight characters loses 1 to 5 from its front.
    if (random.NextDouble() > double{0.9F} && name.size() > 2) name.erase(0, random.Next(1, Length(name) - 2));
    return name;
}

}  // namespace Daub::LeaderboardsNameGenerator
