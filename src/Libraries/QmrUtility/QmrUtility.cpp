/*
 * Gives scripts a checked way into the JSON functions, the terrain and the terrain selection.
 * Arguments that arrive as a plain `Value` are tested here, since a script can pass anything. The
 * two terrain functions look up the workspace's terrain on each call and return early when there
 * is none. The table at the end pairs the names that scripts use with member functions and help
 * texts.
 */
#include "Libraries/QmrUtility/QmrUtility.h"

namespace quelmar {
namespace {

// Turns an untyped argument into a T or raises an error. A missing value fails with the bare
// assertion text, while one of the wrong type gets a message with the argument's name and both
// types: a bad colour reads "color (second arg) should be of type ...".
template <class T>
T expect(const Value& value, const std::string& argument)
{
    if (value.isNothing())
        throw Error("assertion failed!");
    if (const auto typed = value.as<T>())
        return *typed;
    throw Error(argument + " should be of type " + std::string(T::TypeName) + ", but is of type " +
                std::string(value.typeName()));
}

} // namespace

Value QmrUtility::DecodeJSON(const Value& jsonString) const
{
    peer.log.warn("QmrUtility.DecodeJSON is deprecated, please use decodeJson instead.");
    if (const auto text = jsonString.text())
        return decodeJson(*text);
    // Anything but text is only reported, and the caller gets an empty value. An error is raised
    // only for text that does not parse.
    peer.log.print("QmrUtil.DecodeJSON expects string argument!");
    return {};
}

std::string QmrUtility::EncodeJSON(const Value& jsonTable) const
{
    peer.log.warn("QmrUtility.EncodeJSON is deprecated, please use encodeJson instead.");
    return encodeJson(jsonTable);
}

bool QmrUtility::MakeWedge(int x, int y, int z, std::optional<int> defaultmaterial) const
{
    const auto terrain = Terrain::of(*peer.world->workspace);
    if (!terrain)
        return false;
    // The material has to be in the cell before the wedging, which works on the cell as it then
    // stands. Without a default this step is skipped, and the cell keeps its contents.
    if (defaultmaterial)
        terrain->set({x, y, z}, {.material = *defaultmaterial});
    return terrain->autoWedge({x, y, z});
}

Ref<TerrainSelection> QmrUtility::SelectTerrainRegion(const Value& regionToSelect, const Value& color,
                                                      bool selectEmptyCells, const Ref<Object>& selectionParent) const
{
    // Looked up before the arguments are checked, so without terrain even a bad region or colour
    // gives null and no error.
    const auto terrain = Terrain::of(*peer.world->workspace);
    if (!terrain)
        return nullptr;
    const auto region = expect<Region>(regionToSelect, "regionToSelect (first arg)");
    const auto paint = expect<PaletteColor>(color, "color (second arg)");
    // The selection goes into the workspace itself when the caller names no parent.
    return std::make_shared<TerrainSelection>(terrain, region, paint, selectEmptyCells,
                                              selectionParent ? selectionParent : peer.world->workspace);
}

std::vector<DocumentedLibrary::Usage> QmrUtility::usages() const
{
    // An entry with `nullopt` carries help text only. The `Signal:` methods belong to the object
    // that `CreateSignal` returns, and `Create` is an object that is called, so neither has a
    // member function of this class to point to. A new library function needs its entry here, with
    // a name that matches the one in its text.
    return {
        {"DecodeJSON", &QmrUtility::DecodeJSON,
         "Function DecodeJSON.  Arguments: (string).  Side effect: returns a table of all parsed JSON values."},
        {"EncodeJSON", &QmrUtility::EncodeJSON,
         "Function EncodeJSON.  Arguments: (table).  Side effect: returns a text of the table in JSON format."},
        {"MakeWedge", &QmrUtility::MakeWedge,
         "Function MakeWedge. Arguments: (x, y, z, [default material]). Makes a wedge at x, y, z. The cell is set to "
         "the default material when one is given, and keeps its own otherwise. Returns true for a wedge, and false "
         "when the cell stays a block."},
        {"SelectTerrainRegion", &QmrUtility::SelectTerrainRegion,
         "Function SelectTerrainRegion. Arguments: (regionToSelect, color, selectEmptyCells, selectionParent). "
         "Outlines the terrain in a Region with a PaletteColor. selectionParent, which is optional, gets the model "
         "of the selection. With selectEmptyCells the whole region is selected, without it only the cells that are "
         "not empty. Returns two functions: update takes a new region and an optional color, and destroy takes no "
         "arguments."},
        {"CreateSignal", &QmrUtility::CreateSignal,
         "Function CreateSignal. Arguments: None. Returns a new signal object that behaves like the platform's own "
         "events. Its methods are connect, wait, fire and disconnect. For more, give Help a method's name such as "
         "\"Signal:connect\", or see the library's documentation page."},
        {"Signal:connect", std::nullopt,
         "Method Signal:connect. Arguments: (function handler). Returns a connection that can disconnect this "
         "handler. The handler is called with the arguments of each fire."},
        {"Signal:wait", std::nullopt,
         "Method Signal:wait. Arguments: None. Returns the arguments of the next fire, and does not return before it."},
        {"Signal:fire", std::nullopt,
         "Method Signal:fire. Arguments: Any number of arguments of any type. Calls the handlers and resumes waiting "
         "code with its arguments. Returns at once, without waiting for the handlers."},
        {"Signal:disconnect", std::nullopt,
         "Method Signal:disconnect. Arguments: None. Drops all handlers and, like the platform's own events, does not "
         "resume waiting code. A connection's own disconnect drops one handler."},
        {"Create", std::nullopt,
         "Function Create. Arguments: A table containing information about how to construct a collection of objects. "
         "Returns the constructed objects. See the library's documentation page for examples."},
    };
}

} // namespace quelmar
