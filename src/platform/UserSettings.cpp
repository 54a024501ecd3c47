/*
 * Keeps the finished tutorials as a list inside one text property, decoding it on each call and
 * writing it anew on each change.
 */
#include "platform/UserSettings.h"

#include "platform/runtime/Json.h"

#include <algorithm>

namespace quelmar {
namespace {

List keysIn(const std::string& json)
{
    const Value keys = tryDecodeJson(json).value_or(Value());
    // A text that is no JSON list counts as no keys, and the next change replaces it.
    return keys.list() ? *keys.list() : List();
}

} // namespace

bool UserSettings::hasFinishedTutorial(const std::string& key) const
{
    return std::ranges::count(keysIn(FinishedTutorials), Value(key)) > 0;
}

void UserSettings::setTutorialFinished(const std::string& key, bool finished)
{
    List keys = keysIn(FinishedTutorials);
    // Removing first prevents duplicates: finishing "a" in ["a","b"] gives ["b","a"].
    std::erase(keys, Value(key));
    if (finished)
        keys.emplace_back(key);
    FinishedTutorials = encodeJson(keys);
}

} // namespace quelmar
