/*
 * Streams a map out as a TMX document through one QXmlStreamWriter on an already open file.
 * WriteTmx checks the picture paths, opens the file and hands over to WriteDocument, which writes
 * the map's start, the tile sets and then the layers. Cells refer to tiles by global id, so the
 * first ids given to the tile sets and the ids the layers compute must agree. Write errors collect
 * in the writer and the file, and WriteTmx reads them at the end.
 */
#include "TmxFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringDecoder>
#include <QXmlStreamWriter>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "Report.h"
#include "Tool/tiles/cTileSet.h"

namespace {

constexpr int kTileSide = cTileSet::TileSize;

bool IsUtf8(const std::string& text) {
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    // Qt decodes only when the result is turned into a QString, so this otherwise unused variable
    // is what makes hasError() meaningful. As the decoder is stateless, a sequence cut off at the
    // end counts as an error too.
    const QString decoded = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

void WriteMapStart(QXmlStreamWriter& xml, const cTileMap& map, const ExtraTiles* extras) {
    xml.writeStartElement("map");
    xml.writeAttribute("version", "1.8");
    xml.writeAttribute("orientation", "orthogonal");
    xml.writeAttribute("renderorder", "right-down");
    xml.writeAttribute("width", QString::number(map.GetWidth()));
    xml.writeAttribute("height", QString::number(map.GetHeight()));
    xml.writeAttribute("tilewidth", QString::number(kTileSide));
    xml.writeAttribute("tileheight", QString::number(kTileSide));
    xml.writeAttribute("infinite", "0");
    xml.writeAttribute("backgroundcolor", "#000000");
    // One above the highest layer id in use: the tiles are layer 1, the extra values layer 2.
    xml.writeAttribute("nextlayerid", extras ? "3" : "2");
    xml.writeAttribute("nextobjectid", "1");
}

// Leaves the element open, so that the caller can add the image and tiles and must then close it.
void WriteTileSetStart(QXmlStreamWriter& xml, std::uint32_t firstId, const QString& name, std::size_t tileCount,
                       int columns) {
    xml.writeStartElement("tileset");
    xml.writeAttribute("firstgid", QString::number(firstId));
    xml.writeAttribute("name", name);
    xml.writeAttribute("tilewidth", QString::number(kTileSide));
    xml.writeAttribute("tileheight", QString::number(kTileSide));
    xml.writeAttribute("tilecount", QString::number(tileCount));
    xml.writeAttribute("columns", QString::number(columns));
}

void WriteTileSet(QXmlStreamWriter& xml, const TileSheet& sheet, const std::string& imageSource) {
    // Global ids start at 1 because 0 means an empty cell: a sheet whose first tile is 64 gets
    // firstgid 65.
    WriteTileSetStart(xml, sheet.firstTile + 1, Text(std::filesystem::path(sheet.path).stem().string()),
                      sheet.tileCount, sheet.columns);
    xml.writeEmptyElement("image");
    xml.writeAttribute("source", Text(imageSource));
    xml.writeAttribute("width", QString::number(sheet.width));
    xml.writeAttribute("height", QString::number(sheet.height));
    xml.writeEndElement();
}

// The values' tiles, each with its value as the property "extra".
void WriteExtraTileSet(QXmlStreamWriter& xml, const ExtraTiles& extras) {
    WriteTileSetStart(xml, extras.firstId, kExtraLayerName, extras.values.size(), extras.Columns());
    xml.writeEmptyElement("image");
    xml.writeAttribute("source", Text(extras.imageSource));
    xml.writeAttribute("trans", kExtraTransparent);
    xml.writeAttribute("width", QString::number(extras.PictureWidth()));
    xml.writeAttribute("height", QString::number(extras.PictureHeight()));
    for (std::size_t k = 0; k < extras.values.size() && !xml.hasError(); ++k) {
        xml.writeStartElement("tile");
        // The id is local to the tile set: value k has the global id firstId + k, as
        // WriteExtraLayer computes it.
        xml.writeAttribute("id", QString::number(k));
        xml.writeStartElement("properties");
        xml.writeEmptyElement("property");
        xml.writeAttribute("name", kExtraProperty);
        xml.writeAttribute("type", "int");
        xml.writeAttribute("value", QString::number(extras.values[k]));
        xml.writeEndElement();
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

// One row of the CSV data: every id followed by a comma, except the map's very last.
template <typename CellId>
QString CsvRow(const cTileMap& map, int row, const CellId& id) {
    std::string text;
    char number[12];
    for (int column = 0; column < map.GetWidth(); ++column) {
        // Twelve characters hold any 32-bit number with its sign. to_chars adds no terminator, so
        // the returned pointer marks where the digits end.
        text.append(number, std::to_chars(number, number + sizeof(number), id(*map.CellAt(row, column))).ptr);
        // In a 2 x 2 map the rows come out as "1,2," and "3,4".
        if (column + 1 < map.GetWidth() || row + 1 < map.GetHeight()) text += ',';
    }
    text += '\n';
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

// A tile layer of the map's size whose cells get their ids from `id`.
template <typename CellId>
void WriteLayer(QXmlStreamWriter& xml, const cTileMap& map, const char* layerId, const char* name, const CellId& id) {
    xml.writeStartElement("layer");
    xml.writeAttribute("id", layerId);
    xml.writeAttribute("name", name);
    xml.writeAttribute("width", QString::number(map.GetWidth()));
    xml.writeAttribute("height", QString::number(map.GetHeight()));
    xml.writeStartElement("data");
    xml.writeAttribute("encoding", "csv");
    xml.writeCharacters("\n");
    // Going row by row keeps only one row's text in memory here and lets a failed write stop the
    // loop early.
    for (int row = 0; row < map.GetHeight() && !xml.hasError(); ++row) xml.writeCharacters(CsvRow(map, row, id));
    xml.writeEndElement();
    xml.writeEndElement();
}

void WriteExtraLayer(QXmlStreamWriter& xml, const cTileMap& map, const ExtraTiles& extras) {
    // One entry for each 16-bit value makes the lookup per cell a plain index. With firstId 101
    // and values 5 and 9, extra 5 gives id 101, 9 gives 102, and a value not listed gives 0.
    std::vector<std::uint32_t> ids(UINT16_MAX + 1, 0);
    for (std::size_t k = 0; k < extras.values.size(); ++k) ids[extras.values[k]] = extras.firstId + k;
    WriteLayer(xml, map, "2", kExtraLayerName, [&](const cMapCell& cell) { return ids[cell.extra]; });
}

void WriteDocument(QXmlStreamWriter& xml, const cTileMap& map, const std::vector<TileSheet>& sheets,
                   const std::vector<std::string>& imageSources, int tileCount, const ExtraTiles* extras) {
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    WriteMapStart(xml, map, extras);
    // Pairs by position: `imageSources` needs an entry for every sheet.
    for (std::size_t i = 0; i < sheets.size(); ++i) WriteTileSet(xml, sheets[i], imageSources[i]);
    if (extras) WriteExtraTileSet(xml, *extras);
    WriteLayer(xml, map, "1", "Tiles", [tileCount](const cMapCell& cell) {
        // With 100 tiles, index 99 becomes id 100, while 100 and 65535 become 0.
        return cell.tileIndex < tileCount ? cell.tileIndex + 1 : 0;
    });
    if (extras) WriteExtraLayer(xml, map, *extras);
    xml.writeEndDocument();
}

}  // namespace

bool WriteTmx(const std::string& path, const cTileMap& map, const std::vector<TileSheet>& sheets,
              const std::vector<std::string>& imageSources, int tileCount, const ExtraTiles* extras,
              std::string& problem) {
    std::vector<std::string> sources = imageSources;
    if (extras) sources.push_back(extras->imageSource);
    for (const std::string& source : sources) {
        // Checked before the file is opened, since opening truncates it: a refused path leaves an
        // existing file as it was.
        if (IsUtf8(source)) continue;
        problem = source + ": a TMX file holds UTF-8 text, and this picture path is not UTF-8";
        return false;
    }
    // The path's bytes go to the system as they stand; Qt only writes to the open file.
    errno = 0;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    QFile file;
    // Once this succeeds, `file` owns the descriptor and closes it on destruction, so only the
    // failure branch closes it by hand.
    if (fd < 0 || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        problem = path + ": cannot be written: " + SystemError(errno);
        if (fd >= 0) close(fd);
        return false;
    }
    QXmlStreamWriter xml(&file);
    WriteDocument(xml, map, sheets, imageSources, tileCount, extras);
    // Flushing brings out errors in the bytes still buffered, such as a full disk, while they can
    // still be reported.
    const bool written = !xml.hasError() && file.flush();
    if (!written) {
        problem = path + ": cannot be written: " + file.errorString().toStdString();
        // A part of a file is no use; a device or a pipe is no file of ours to remove.
        struct stat status;
        // Asks about the descriptor rather than the path, so the answer is about the file actually
        // written to.
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) std::remove(path.c_str());
    }
    return written;
}
