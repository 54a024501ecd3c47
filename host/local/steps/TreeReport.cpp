/*
 * Writes the GUI as one JSON text by recursion: `writeNode` puts a node's fields into an object
 * and hands its children to `writeList`, which calls `writeNode` for each. Both append to the same
 * string, so the order of calls is the order of the text.
 */
#include "local/steps/TreeReport.h"

#include "platform/runtime/Json.h"

namespace quelmar::host {
namespace {

// The text is put together here, since a GUI may be nested more deeply than `encodeJson` goes.
class TreeWriter {
public:
    explicit TreeWriter(Vec2 origin) : origin(origin) {}

    void writeList(const std::vector<GuiNode*>& nodes)
    {
        json += '[';
        for (const GuiNode* node : nodes) {
            // After a node the text ends in '}', so '[' means that the list has just been opened.
            if (json.back() != '[')
                json += ',';
            writeNode(*node);
        }
        json += ']';
    }

    std::string json;

private:
    void writeNode(const GuiNode& node)
    {
        const Rect rect = node.bounds().moved(origin);
        json += "{\"name\":" + encodeJson(node.Name.get());
        // Roots have "Enabled" in place of "Visible". No ancestor is consulted, so a child of a
        // disabled root may still read true.
        writeField("visible", node.property(dynamic_cast<const GuiRoot*>(&node) ? "Enabled" : "Visible").read());
        writeField("rect", List{rect.Min.X, rect.Min.Y, node.AbsoluteSize->X, node.AbsoluteSize->Y});
        if (const auto* text = dynamic_cast<const TextObject*>(&node))
            writeField("text", text->Text.get());
        if (const auto* image = dynamic_cast<const ImageObject*>(&node))
            writeField("image", image->Image.get());
        json += ",\"children\":";
        writeList(node.guiChildren());
        json += '}';
    }

    // Begins with a comma, so it may only follow the name, which `writeNode` writes itself.
    void writeField(const std::string& key, const Value& value) { json += ",\"" + key + "\":" + encodeJson(value); }

    Vec2 origin;
};

} // namespace

std::string describeTree(const Screen& screen)
{
    std::vector<GuiNode*> roots = screen.coreGui->guiChildren();
    std::ranges::copy(screen.playerGui->guiChildren(), std::back_inserter(roots));
    TreeWriter writer(screen.origin());
    writer.writeList(roots);
    return std::move(writer.json);
}

} // namespace quelmar::host
