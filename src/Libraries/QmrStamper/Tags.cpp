/*
 * Reads the settings that authors put on models as named children, and sets the markers for
 * stamped content. Authors' input is never refused with an error: `valueOf` turns a missing or
 * unsuitable tag into an empty value, and `wholeNumber` brings any number into a range that fits
 * an int. Material codes are a vector of material, shape and orientation, which
 * `clusterMaterialOf` and `turnClusterMaterial` must read alike.
 */
#include "Libraries/QmrStamper/Tags.h"

#include "platform/scene/Content.h"

#include <sstream>

namespace quelmar::stamper {
namespace {

// Authors may write any number where a small whole one is meant.
int wholeNumber(double number)
{
    constexpr double LARGEST = 1e6;
    // Not-a-number would pass through the clamp, and converting it or a number beyond int is
    // undefined. Fractions are cut towards zero: 2.7 gives 2.
    return std::isnan(number) ? 0 : static_cast<int>(std::clamp(number, -LARGEST, LARGEST));
}

// An unknown name gives the first.
template <class Enum>
Enum named(const auto& names, const Ref<Object>& tag)
{
    // The position in the list becomes the enum's value, so both must keep the same order.
    const auto found = std::ranges::find(names, valueOf(tag).toText());
    return static_cast<Enum>(found == names.end() ? 0 : found - names.begin());
}

} // namespace

void addMarker(const Ref<Object>& object, std::string_view name)
{
    if (!object->findChild(name))
        Create<BoolValue>({prop::Name = std::string(name), prop::Parent = object});
}

void markAsStamperContent(const Ref<Object>& object)
{
    if (isStamperContent(object))
        return;
    addMarker(object, tag::MODEL);
    addMarker(object, tag::STAMPER);
}

bool isStamperContent(const Ref<Object>& object)
{
    // Takes null, as `wholeOf` may pass the parent of a part that has none. Only a direct child
    // counts.
    return object && object->findChild(tag::MODEL);
}

Value valueOf(const Ref<Object>& tag)
{
    const auto holder = as<ValueObject>(tag);
    return holder ? holder->value() : Value();
}

std::vector<int> faceCodesIn(const Ref<Object>& tag)
{
    std::vector<int> codes;
    std::istringstream list(valueOf(tag).toText());
    for (std::string text; std::getline(list, text, ',');) {
        std::istringstream item(text);
        double number = 0;
        if (std::string rest; !(item >> number) || item >> rest)
            continue;
        // The comparison drops fractions. "1, 2.5, 4, -3 x, -2" gives 1 and -2: 2.5 is not whole,
        // 4 is out of range, and "-3 x" has text after its number.
        if (const int code = wholeNumber(number); code == number && code != 0 && std::abs(code) <= 3)
            codes.push_back(code);
    }
    return codes;
}

std::optional<int> autoAlignToFace(const Object& object)
{
    const auto tag = object.findChild("AutoAlignToFace");
    // A tag without a number gives 0 turns, which still differs from having no tag.
    return tag ? std::optional(wholeNumber(valueOf(tag).number().value_or(0))) : std::nullopt;
}

Ref<Part> handleOf(const Ref<Object>& object)
{
    return as<Tool>(object) ? object->findChild<Part>("Handle") : nullptr;
}

bool isMegaClusterPart(const Object& object)
{
    return object.Name == tag::TERRAIN_CUBE || object.findDescendant(tag::CLUSTER_MATERIAL);
}

std::optional<ClusterMaterial> clusterMaterialOf(const Object& piece)
{
    const Value value = valueOf(piece.findDescendant(tag::CLUSTER_MATERIAL));
    if (const auto codes = value.as<Vec3>()) {
        const auto shape = static_cast<TerrainShape>(wholeNumber(codes->Y));
        return ClusterMaterial{{wholeNumber(codes->X), shape, orientationAfter(wholeNumber(codes->Z))}, true};
    }
    // `hasShape` stays false here, so that callers do not take the default shape for one the
    // author chose.
    if (const auto material = value.number())
        return ClusterMaterial{{wholeNumber(*material)}};
    return std::nullopt;
}

void turnClusterMaterial(const Object& piece, int turns)
{
    if (const auto tag = piece.findDescendant<Vec3Value>(tag::CLUSTER_MATERIAL)) {
        const Vec3 codes = tag->Value;
        // With a stored 3, two more turns make 5, which is kept as 1.
        tag->Value = {codes.X, codes.Y, orientationAfter(wholeNumber(codes.Z) + turns)};
    }
}

std::optional<CellContent> waterOf(const Object& piece)
{
    const auto force = piece.findDescendant("WaterForceTag");
    if (!force)
        return std::nullopt;
    // May be null: the force tag alone decides whether there is water.
    const auto direction = piece.findDescendant("WaterForceDirectionTag");
    return CellContent::water(named<WaterForce>(WATER_FORCE_NAMES, force),
                              named<WaterDirection>(WATER_DIRECTION_NAMES, direction));
}

} // namespace quelmar::stamper
