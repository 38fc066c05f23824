#include "TmxReader.h"

#include <charconv>
#include <filesystem>

#include "ExtraLayer.h"
#include "Report.h"
#include "TmxLayerData.h"
#include "Tool/map/cTileMap.h"
#include "Tool/tiles/cTileSet.h"
#include "XmlFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTileSide = cTileSet::TileSize;
constexpr int kMaxSide = cTileMap::MaxSide;

// The text of a layer's data never needs more than this for each cell (ten digits, a comma and
// room for blanks in CSV, more than base64 takes for four bytes), with room for blanks around
// it and a compressed stream's headers.
constexpr std::size_t kTextPerCell = 16;
constexpr std::size_t kTextMargin = 64 << 10;

// A number as the whole of an attribute's value, blanks around it allowed.
template <typename Number>
bool ParseNumber(std::string_view text, Number& value) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return false;
    text = text.substr(first, text.find_last_not_of(" \t\r\n") + 1 - first);
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// A number attribute of `element`, `value` kept when it is not there; false, with the line in
// `problem`, for anything else.
template <typename Number>
bool NumberAttribute(const XmlAttributes& attributes, const char* element, const char* attribute, const char* wanted,
                     Number& value, std::string& problem) {
    const std::optional<std::string_view> text = attributes.Find(attribute);
    if (!text || ParseNumber(*text, value)) return true;
    problem = std::string("<") + element + "> has " + attribute + "=\"" + Excerpt(*text) + "\", not " + wanted;
    return false;
}

bool IntAttribute(const XmlAttributes& attributes, const char* element, const char* attribute, int& value,
                  std::string& problem) {
    return NumberAttribute(attributes, element, attribute, "a whole number", value, problem);
}

bool IdAttribute(const XmlAttributes& attributes, const char* element, const char* attribute, std::uint32_t& id,
                 std::string& problem) {
    id = 0;
    return NumberAttribute(attributes, element, attribute, "a tile id", id, problem);
}

bool ReadTileSetAttributes(const XmlAttributes& attributes, TmxTileSet& tileSet, std::string& problem) {
    tileSet.name = Excerpt(attributes.Value("name"));
    return IntAttribute(attributes, "tileset", "tilewidth", tileSet.tileWidth, problem) &&
           IntAttribute(attributes, "tileset", "tileheight", tileSet.tileHeight, problem) &&
           IntAttribute(attributes, "tileset", "margin", tileSet.margin, problem) &&
           IntAttribute(attributes, "tileset", "spacing", tileSet.spacing, problem) &&
           IntAttribute(attributes, "tileset", "columns", tileSet.columns, problem);
}

// The first <image> of a tile set names its picture; tiles with images of their own make no
// single image.
void TakeImage(const XmlAttributes& attributes, const fs::path& folder, TmxTileSet& tileSet) {
    if (!tileSet.imageSource.empty()) return;
    tileSet.imageSource = attributes.Value("source");
    if (!tileSet.imageSource.empty()) tileSet.image = (folder / tileSet.imageSource).string();
}

// What a <tileset> holds inside it that import takes: its first <image>, and the value of each
// <tile> whose <properties> hold a <property> named "extra". Each element inside comes with its
// depth, 1 for the tile set's children; an element at a depth closes those deeper.
class TileSetContent {
public:
    explicit TileSetContent(const fs::path& folder) : m_Folder(folder) {}

    bool Start(std::string_view element, const XmlAttributes& attributes, int depth, TmxTileSet& tileSet,
               std::string& problem) {
        if (depth == 1) {
            if (element == "image") TakeImage(attributes, m_Folder, tileSet);
            m_InTile = element == "tile";
            return !m_InTile || IdAttribute(attributes, "tile", "id", m_TileId, problem);
        }
        if (depth == 2) m_InProperties = m_InTile && element == "properties";
        if (depth != 3 || !m_InProperties || element != "property" || attributes.Value("name") != kExtraProperty)
            return true;
        std::uint16_t value = 0;
        if (!NumberAttribute(attributes, "property", "value", "an extra value from 0 to 65535", value, problem))
            return false;
        tileSet.extras.push_back({m_TileId, value});
        return true;
    }

private:
    fs::path m_Folder;
    bool m_InTile = false;
    bool m_InProperties = false;
    std::uint32_t m_TileId = 0;
};

// A .tsx file: its <tileset> and what that element holds.
class TileSetReading final : public XmlHandler {
public:
    TileSetReading(const fs::path& folder, TmxTileSet& tileSet) : m_Content(folder), m_TileSet(tileSet) {}

    bool Start(std::string_view element, const XmlAttributes& attributes) override {
        const int depth = m_Depth++;
        if (depth == 0) return ReadTileSetAttributes(attributes, m_TileSet, problem);
        return m_Content.Start(element, attributes, depth, m_TileSet, problem);
    }
    bool End() override {
        --m_Depth;
        return true;
    }
    bool Text(std::string_view) override { return true; }

private:
    TileSetContent m_Content;
    TmxTileSet& m_TileSet;
    int m_Depth = 0;
};

// A tile set in a .tsx file of its own, whose image path is taken from that file's folder. It is
// opened as the editor's loaders open files: a regular file only.
bool ReadTileSetFile(const std::string& path, TmxTileSet& tileSet, std::string& problem) {
    TileSetReading reading(fs::path(path).parent_path(), tileSet);
    return ReadXmlFile(path, false, "tileset", "tile set", reading, problem);
}

const char* OtherLayerKind(std::string_view element) {
    if (element == "objectgroup") return "an object layer";
    if (element == "imagelayer") return "an image layer";
    if (element == "group") return "a group layer";
    return nullptr;
}

// What an open element is to the reading; elements it does not take are skipped with all
// they hold.
enum class Part { Skipped, Map, TileSet, InTileSet, Layer, Data };

class MapReading final : public XmlHandler {
public:
    MapReading(const fs::path& folder, TmxMap& map) : m_Folder(folder), m_Map(map), m_TileSetContent(folder) {}

    bool Start(std::string_view element, const XmlAttributes& attributes) override {
        Part part = Part::Skipped;
        const bool going = StartPart(element, attributes, part);
        m_Parts.push_back(part);
        return going;
    }

    bool End() override {
        const Part part = m_Parts.back();
        m_Parts.pop_back();
        if (part == Part::Map) return m_HaveLayer || Refuse("the map has no tile layer");
        if (part == Part::InTileSet) --m_TileSetDepth;
        if (part == Part::Layer) return m_HaveData || Refuse("the layer '" + m_CurrentLayerName + "' has no data");
        if (part == Part::Data) return EndData();
        return true;
    }

    bool Text(std::string_view text) override {
        if (m_Parts.empty() || m_Parts.back() != Part::Data || m_TileElements) return true;
        if (m_Text.size() + text.size() > kTextPerCell * CellCount() + kTextMargin)
            return RefuseData("the layer's data holds more text than its " + std::to_string(CellCount()) +
                              " cells can need");
        m_Text.append(text);
        return true;
    }

private:
    bool Refuse(std::string line) {
        problem = std::move(line);
        return false;
    }

    // A line about the data of the layer being read, which names the extra values' layer.
    bool RefuseData(std::string line) {
        return Refuse(m_LayerIds == &m_Map.extraIds ? "the layer '" + m_CurrentLayerName + "': " + line : line);
    }

    std::size_t CellCount() const { return static_cast<std::size_t>(m_Map.width) * m_Map.height; }

    bool StartPart(std::string_view element, const XmlAttributes& attributes, Part& part) {
        if (m_Parts.empty()) {
            part = Part::Map;
            return ReadMapAttributes(attributes);
        }
        switch (m_Parts.back()) {
            case Part::Map: return StartMapChild(element, attributes, part);
            case Part::TileSet:
            case Part::InTileSet:
                part = Part::InTileSet;
                return m_TileSetContent.Start(element, attributes, ++m_TileSetDepth, m_Map.tileSets.back(), problem);
            case Part::Layer:
                if (element != "data") return true;
                part = Part::Data;
                return StartData(attributes);
            case Part::Data: return TakeTile(element, attributes);
            case Part::Skipped: return true;
        }
        return true;
    }

    bool ReadMapAttributes(const XmlAttributes& attributes) {
        const std::string_view orientation = attributes.Value("orientation");
        if (orientation != "orthogonal")
            return Refuse("the map is " + (orientation.empty() ? std::string("of no orientation") : Excerpt(orientation)) +
                          "; only orthogonal maps import");
        if (attributes.Value("infinite") == "1") return Refuse("the map is infinite; only maps of a fixed size import");
        int tileWidth = 0;
        int tileHeight = 0;
        if (!IntAttribute(attributes, "map", "tilewidth", tileWidth, problem) ||
            !IntAttribute(attributes, "map", "tileheight", tileHeight, problem) ||
            !IntAttribute(attributes, "map", "width", m_Map.width, problem) ||
            !IntAttribute(attributes, "map", "height", m_Map.height, problem))
            return false;
        if (tileWidth != kTileSide || tileHeight != kTileSide)
            return Refuse("the map's tiles are " + std::to_string(tileWidth) + " x " + std::to_string(tileHeight) +
                          " pixels; only 32 x 32 tiles import");
        if (m_Map.width < 1 || m_Map.width > kMaxSide || m_Map.height < 1 || m_Map.height > kMaxSide)
            return Refuse("the map is " + std::to_string(m_Map.width) + " x " + std::to_string(m_Map.height) +
                          " cells; the editor takes 1 to " + std::to_string(kMaxSide) + " cells a side");
        return true;
    }

    bool StartMapChild(std::string_view element, const XmlAttributes& attributes, Part& part) {
        if (element == "tileset") return StartTileSet(attributes, part);
        if (element == "layer") {
            part = Part::Layer;
            return StartLayer(attributes);
        }
        if (const char* kind = OtherLayerKind(element))
            return Refuse(std::string("the map has ") + kind + " ('" + Excerpt(attributes.Value("name")) +
                          "'); only one tile layer imports");
        return true;
    }

    bool StartTileSet(const XmlAttributes& attributes, Part& part) {
        TmxTileSet tileSet;
        if (!IdAttribute(attributes, "tileset", "firstgid", tileSet.firstId, problem)) return false;
        if (tileSet.firstId == 0) return Refuse("a tile set has no firstgid of 1 or more");
        const std::string_view source = attributes.Value("source");
        if (source.empty()) {
            if (!ReadTileSetAttributes(attributes, tileSet, problem)) return false;
            part = Part::TileSet;
        } else {
            std::string reason;
            if (!ReadTileSetFile((m_Folder / source).string(), tileSet, reason))
                return Refuse("tile set file " + Excerpt(source) + ": " + reason);
        }
        m_Map.tileSets.push_back(tileSet);
        return true;
    }

    // The first tile layer holds the tiles; a second one, named "extra", the extra values.
    bool StartLayer(const XmlAttributes& attributes) {
        const std::string name = Excerpt(attributes.Value("name"));
        const bool extra = attributes.Value("name") == kExtraLayerName;
        if (m_HaveLayer && extra && m_LayerIds == &m_Map.extraIds)
            return Refuse("the map has two layers named '" + name + "'; one imports as the extra values");
        if (m_HaveLayer && (!extra || m_LayerIds == &m_Map.extraIds))
            return Refuse("the map has more than one tile layer ('" + m_LayerName + "' and '" + name +
                          "'); a second one imports only as the layer '" + kExtraLayerName + "'");
        m_LayerIds = m_HaveLayer ? &m_Map.extraIds : &m_Map.ids;
        if (!m_HaveLayer) m_LayerName = name;
        m_HaveLayer = true;
        m_HaveData = false;
        m_CurrentLayerName = name;
        int width = m_Map.width;
        int height = m_Map.height;
        if (!IntAttribute(attributes, "layer", "width", width, problem) ||
            !IntAttribute(attributes, "layer", "height", height, problem))
            return false;
        if (width == m_Map.width && height == m_Map.height) return true;
        return Refuse("the layer '" + name + "' is " + std::to_string(width) + " x " + std::to_string(height) +
                      " cells, the map " + std::to_string(m_Map.width) + " x " + std::to_string(m_Map.height));
    }

    // Data without an encoding holds a <tile gid="..."/> element for each cell; data with one
    // holds text only.
    bool StartData(const XmlAttributes& attributes) {
        m_Encoding = attributes.Value("encoding");
        m_Compression = attributes.Value("compression");
        m_TileElements = m_Encoding.empty() && m_Compression.empty();
        m_Text.clear();
        m_LayerIds->clear();
        return true;
    }

    bool TakeTile(std::string_view element, const XmlAttributes& attributes) {
        if (!m_TileElements || element != "tile")
            return Refuse("the layer's data holds <" + Excerpt(element) + ">");
        std::uint32_t id = 0;
        if (!IdAttribute(attributes, "tile", "gid", id, problem)) return false;
        if (m_LayerIds->size() == CellCount())
            return RefuseData("the layer holds more tiles than the map's " + std::to_string(CellCount()) + " cells");
        m_LayerIds->push_back(id);
        return true;
    }

    bool EndData() {
        m_HaveData = true;
        if (m_TileElements)
            return m_LayerIds->size() == CellCount() || RefuseData(CountProblem(m_LayerIds->size(), CellCount()));
        std::string line;
        const bool decoded = DecodeLayerData(m_Encoding, m_Compression, m_Text, CellCount(), *m_LayerIds, line);
        std::string().swap(m_Text);
        return decoded || RefuseData(line);
    }

    fs::path m_Folder;
    TmxMap& m_Map;
    std::vector<Part> m_Parts;
    TileSetContent m_TileSetContent;
    int m_TileSetDepth = 0;  // of the element read inside the tile set, 1 for its children
    bool m_HaveLayer = false;
    bool m_HaveData = false;
    std::vector<std::uint32_t>* m_LayerIds = nullptr;  // where the layer being read puts its ids
    std::string m_LayerName;         // the first tile layer's, as a line quotes it
    std::string m_CurrentLayerName;  // the layer's being read
    std::string m_Encoding;
    std::string m_Compression;
    bool m_TileElements = false;
    std::string m_Text;
};

}  // namespace

bool ReadTmx(const std::string& path, TmxMap& map, std::string& problem) {
    MapReading reading(fs::path(path).parent_path(), map);
    return ReadXmlFile(path, true, "map", "TMX", reading, problem);
}
