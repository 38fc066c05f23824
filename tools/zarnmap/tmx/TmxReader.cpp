#include "TmxReader.h"

#include <QFile>
#include <QXmlStreamReader>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "Report.h"
#include "Tool/support/LoadReasons.h"
#include "Tool/support/cFile.h"
#include "TmxLayerData.h"
#include "Tool/tiles/cTileSet.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTileSide = cTileSet::TileSize;
constexpr int kMaxSide = 0xFFFF;

std::string Std(QStringView text) { return text.toString().toStdString(); }

// Stops the reading with a line of import's own; false, for the caller to return.
bool Refuse(QXmlStreamReader& xml, const std::string& line) {
    xml.raiseError(QString::fromStdString(line));
    return false;
}

// What stopped the reading: import's own line, or where the XML went wrong.
std::string Problem(const QXmlStreamReader& xml, const char* kind) {
    if (xml.error() == QXmlStreamReader::CustomError) return xml.errorString().toStdString();
    return std::string("not a ") + kind + " file: line " + std::to_string(xml.lineNumber()) + ", column " +
           std::to_string(xml.columnNumber()) + ": " + xml.errorString().toStdString();
}

// An XML file opened by its path's own bytes; a pipe serves as well as a file.
// The TMX file is opened as the editor's loaders open files, with their reasons.
bool OpenXml(const std::string& path, QFile& file, std::string& problem) {
    std::FILE* stream = OpenToRead(path.c_str(), true, problem);
    if (!stream) return false;
    if (file.open(stream, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) return true;
    problem = reasons::CannotRead(errno);
    std::fclose(stream);
    return false;
}

// The line for an attribute whose value is not what it must be.
std::string BadAttribute(const QXmlStreamReader& xml, const char* attribute, const char* wanted) {
    std::string line = "<";
    line += Std(xml.name());
    line += "> has ";
    line += attribute;
    line += "=\"";
    line += Std(xml.attributes().value(QLatin1String(attribute)));
    line += "\", not ";
    line += wanted;
    return line;
}

// A whole-number attribute, `fallback` when it is not there; refuses anything else.
bool IntAttribute(QXmlStreamReader& xml, const char* attribute, int fallback, int& value) {
    const QXmlStreamAttributes attributes = xml.attributes();
    const QLatin1String name(attribute);
    value = fallback;
    if (!attributes.hasAttribute(name)) return true;
    bool whole = false;
    value = attributes.value(name).toInt(&whole);
    return whole || Refuse(xml, BadAttribute(xml, attribute, "a whole number"));
}

bool IdAttribute(QXmlStreamReader& xml, const char* attribute, std::uint32_t& id) {
    const QXmlStreamAttributes attributes = xml.attributes();
    const QLatin1String name(attribute);
    bool whole = true;
    id = attributes.hasAttribute(name) ? attributes.value(name).toUInt(&whole) : 0;
    return whole || Refuse(xml, BadAttribute(xml, attribute, "a tile id"));
}

// The <image> of a tile set; tiles with images of their own make no single image.
bool ReadTileSetContent(QXmlStreamReader& xml, const fs::path& folder, TmxTileSet& tileSet) {
    while (xml.readNextStartElement()) {
        if (xml.name() == u"image" && tileSet.imageSource.empty()) {
            tileSet.imageSource = Std(xml.attributes().value("source"));
            if (!tileSet.imageSource.empty()) tileSet.image = (folder / tileSet.imageSource).string();
        }
        xml.skipCurrentElement();
    }
    return !xml.hasError();
}

bool ReadTileSetElement(QXmlStreamReader& xml, const fs::path& folder, TmxTileSet& tileSet) {
    tileSet.name = Std(xml.attributes().value("name"));
    return IntAttribute(xml, "tilewidth", 0, tileSet.tileWidth) &&
           IntAttribute(xml, "tileheight", 0, tileSet.tileHeight) && IntAttribute(xml, "margin", 0, tileSet.margin) &&
           IntAttribute(xml, "spacing", 0, tileSet.spacing) && IntAttribute(xml, "columns", -1, tileSet.columns) &&
           ReadTileSetContent(xml, folder, tileSet);
}

// Reads the XML file whose root element is `root`, handing that element to `read`; `kind`
// names the file in the line for a file that is not one.
bool ReadDocument(const std::string& path, const char* root, const char* kind,
                  const std::function<bool(QXmlStreamReader&)>& read, std::string& problem) {
    QFile file;
    if (!OpenXml(path, file, problem)) return false;
    QXmlStreamReader xml(&file);
    if (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String(root))
            Refuse(xml, std::string("not a ") + kind + " file: its root element is <" + Std(xml.name()) + ">");
        else
            read(xml);
    }
    if (!xml.hasError()) return true;
    problem = OneLine(Problem(xml, kind));
    return false;
}

// A tile set in a .tsx file of its own, whose image path is taken from that file's folder.
bool ReadTileSetFile(const std::string& path, TmxTileSet& tileSet, std::string& problem) {
    const fs::path folder = fs::path(path).parent_path();
    return ReadDocument(
        path, "tileset", "tile set", [&](QXmlStreamReader& xml) { return ReadTileSetElement(xml, folder, tileSet); },
        problem);
}

bool ReadTileSet(QXmlStreamReader& xml, const fs::path& folder, std::vector<TmxTileSet>& tileSets) {
    TmxTileSet tileSet;
    if (!IdAttribute(xml, "firstgid", tileSet.firstId)) return false;
    if (tileSet.firstId == 0) return Refuse(xml, "a tile set has no firstgid of 1 or more");
    const std::string source = Std(xml.attributes().value("source"));
    if (source.empty()) {
        if (!ReadTileSetElement(xml, folder, tileSet)) return false;
    } else {
        std::string problem;
        if (!ReadTileSetFile((folder / source).string(), tileSet, problem))
            return Refuse(xml, "tile set file " + source + ": " + problem);
        xml.skipCurrentElement();
    }
    tileSets.push_back(tileSet);
    return true;
}

// Ids written as <tile gid="..."/> elements, one per cell.
bool ReadTileElements(QXmlStreamReader& xml, std::size_t cellCount, std::vector<std::uint32_t>& ids) {
    while (xml.readNextStartElement()) {
        std::uint32_t id = 0;
        if (xml.name() != u"tile") return Refuse(xml, "the layer's data holds <" + Std(xml.name()) + ">");
        if (!IdAttribute(xml, "gid", id)) return false;
        if (ids.size() == cellCount)
            return Refuse(xml, "the layer holds more tiles than the map's " + std::to_string(cellCount) + " cells");
        ids.push_back(id);
        xml.skipCurrentElement();
    }
    if (xml.hasError()) return false;
    return ids.size() == cellCount || Refuse(xml, CountProblem(ids.size(), cellCount));
}

bool ReadData(QXmlStreamReader& xml, TmxMap& map) {
    const std::size_t cellCount = static_cast<std::size_t>(map.width) * map.height;
    const QString encoding = xml.attributes().value("encoding").toString();
    const QString compression = xml.attributes().value("compression").toString();
    if (encoding.isEmpty() && compression.isEmpty()) return ReadTileElements(xml, cellCount, map.ids);
    const QString text = xml.readElementText();
    if (xml.hasError()) return false;
    std::string problem;
    return DecodeLayerData(encoding, compression, text, cellCount, map.ids, problem) || Refuse(xml, problem);
}

bool ReadLayer(QXmlStreamReader& xml, TmxMap& map) {
    const std::string name = Std(xml.attributes().value("name"));
    int width = 0;
    int height = 0;
    if (!IntAttribute(xml, "width", map.width, width) || !IntAttribute(xml, "height", map.height, height)) return false;
    if (width != map.width || height != map.height)
        return Refuse(xml, "the layer '" + name + "' is " + std::to_string(width) + " x " + std::to_string(height) +
                               " cells, the map " + std::to_string(map.width) + " x " + std::to_string(map.height));
    bool haveData = false;
    while (xml.readNextStartElement()) {
        if (xml.name() != u"data") {
            xml.skipCurrentElement();
        } else if (!ReadData(xml, map)) {
            return false;
        } else {
            haveData = true;
        }
    }
    return !xml.hasError() && (haveData || Refuse(xml, "the layer '" + name + "' has no data"));
}

const char* OtherLayerKind(QStringView element) {
    if (element == u"objectgroup") return "an object layer";
    if (element == u"imagelayer") return "an image layer";
    if (element == u"group") return "a group layer";
    return nullptr;
}

bool ReadMapContent(QXmlStreamReader& xml, const fs::path& folder, TmxMap& map) {
    std::string layerName;
    bool haveLayer = false;
    while (xml.readNextStartElement()) {
        const QString element = xml.name().toString();
        const std::string name = Std(xml.attributes().value("name"));
        if (element == u"tileset") {
            if (!ReadTileSet(xml, folder, map.tileSets)) return false;
        } else if (element == u"layer") {
            if (haveLayer)
                return Refuse(xml, "the map has more than one tile layer ('" + layerName + "' and '" + name +
                                       "'); only one imports");
            if (!ReadLayer(xml, map)) return false;
            haveLayer = true;
            layerName = name;
        } else if (const char* kind = OtherLayerKind(element)) {
            return Refuse(xml, std::string("the map has ") + kind + " ('" + name + "'); only one tile layer imports");
        } else {
            xml.skipCurrentElement();
        }
    }
    return !xml.hasError() && (haveLayer || Refuse(xml, "the map has no tile layer"));
}

bool ReadMapAttributes(QXmlStreamReader& xml, TmxMap& map) {
    const QXmlStreamAttributes attributes = xml.attributes();
    const QStringView orientation = attributes.value("orientation");
    if (orientation != u"orthogonal")
        return Refuse(xml, "the map is " + (orientation.isEmpty() ? std::string("of no orientation") : Std(orientation)) +
                               "; only orthogonal maps import");
    if (attributes.value("infinite") == u"1") return Refuse(xml, "the map is infinite; only maps of a fixed size import");
    int tileWidth = 0;
    int tileHeight = 0;
    if (!IntAttribute(xml, "tilewidth", 0, tileWidth) || !IntAttribute(xml, "tileheight", 0, tileHeight) ||
        !IntAttribute(xml, "width", 0, map.width) || !IntAttribute(xml, "height", 0, map.height))
        return false;
    if (tileWidth != kTileSide || tileHeight != kTileSide)
        return Refuse(xml, "the map's tiles are " + std::to_string(tileWidth) + " x " + std::to_string(tileHeight) +
                               " pixels; only 32 x 32 tiles import");
    if (map.width < 1 || map.width > kMaxSide || map.height < 1 || map.height > kMaxSide)
        return Refuse(xml, "the map is " + std::to_string(map.width) + " x " + std::to_string(map.height) +
                               " cells; a map file holds 1 to 65535 cells a side");
    return true;
}

}  // namespace

bool ReadTmx(const std::string& path, TmxMap& map, std::string& problem) {
    const fs::path folder = fs::path(path).parent_path();
    return ReadDocument(
        path, "map", "TMX",
        [&](QXmlStreamReader& xml) { return ReadMapAttributes(xml, map) && ReadMapContent(xml, folder, map); },
        problem);
}
