#include "signlabels.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <set>

namespace gtfs {
namespace {

std::string Joined(const LabelParts& parts)
{
    if (parts.shortName.empty() || parts.headsign.empty()) {
        return parts.shortName + parts.headsign;
    }
    return parts.shortName + " " + parts.headsign;
}

std::string Prefix(const std::string& label)
{
    return label.substr(0, kControllerLabelBytes);
}

std::string Lower(std::string text)
{
    for (char& c : text) {
        const auto u = static_cast<unsigned char>(c);
        // Windows-1252 capitals with accents sit 0x20 below their small letters.
        if (u < 0x80) {
            c = static_cast<char>(std::tolower(u));
        } else if (u >= 0xC0 && u <= 0xDE && u != 0xD7) {
            c = static_cast<char>(u + 0x20);
        }
    }
    return text;
}

bool IsVowel(char c)
{
    static const std::string kVowels = "aeiou\xE0\xE1\xE2\xE3\xE9\xEA\xED\xF3\xF4\xF5\xFA\xFC";
    return kVowels.find(Lower(std::string(1, c))[0]) != std::string::npos;
}

// The words that begin so many headsigns that they tell none apart.
bool IsCommonLeadingWord(const std::string& word)
{
    static const std::set<std::string> kWords = {"term.",    "terminal", "est.",   "esta\xE7\xE3o",
                                                 "metr\xF4", "metro",    "jardim", "jd."};
    return kWords.count(Lower(word)) > 0;
}

// The headsign shorter and shorter: without its common leading words, then
// one vowel fewer at a time from its end, the first letter of each word kept.
std::vector<std::string> Shortenings(std::string headsign)
{
    std::vector<std::string> steps;
    for (;;) {
        const std::size_t blank = headsign.find(' ');
        if (blank == std::string::npos || !IsCommonLeadingWord(headsign.substr(0, blank))) {
            break;
        }
        headsign.erase(0, headsign.find_first_not_of(' ', blank));
        steps.push_back(headsign);
    }
    for (std::size_t i = headsign.size(); i-- > 1;) {
        if (IsVowel(headsign[i]) && headsign[i - 1] != ' ') {
            headsign.erase(i, 1);
            steps.push_back(headsign);
        }
    }
    return steps;
}

} // namespace

std::vector<std::string> DistinctLabels(const std::vector<LabelParts>& parts)
{
    std::vector<std::string> labels;
    std::map<std::string, int> sharing;
    for (const LabelParts& p : parts) {
        labels.push_back(Joined(p));
        ++sharing[Prefix(labels.back())];
    }
    // The prefixes no collision touches stay taken as they are.
    std::set<std::string> taken;
    for (const std::string& label : labels) {
        if (sharing[Prefix(label)] == 1) {
            taken.insert(Prefix(label));
        }
    }
    // Destinations with the same short name and headsign stay alike: no
    // shortening tells them apart to a driver.
    std::map<std::string, std::string> given;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        if (sharing[Prefix(labels[i])] == 1) {
            continue;
        }
        const auto same = given.find(labels[i]);
        if (same != given.end()) {
            labels[i] = same->second;
            continue;
        }
        std::string chosen = labels[i];
        for (const std::string& shorter : Shortenings(parts[i].headsign)) {
            const std::string candidate = Joined({parts[i].shortName, shorter});
            if (taken.count(Prefix(candidate)) == 0 && sharing.count(Prefix(candidate)) == 0) {
                chosen = candidate;
                break;
            }
        }
        taken.insert(Prefix(chosen));
        given.emplace(labels[i], chosen);
        labels[i] = chosen;
    }
    return labels;
}

} // namespace gtfs
