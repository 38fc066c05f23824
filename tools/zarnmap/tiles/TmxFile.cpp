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
    const QString decoded = decoder.decode(QByteArrayView(text.data(), static_cast<qsizetype>(text.size())));
    return !decoder.hasError();
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

void WriteMapStart(QXmlStreamWriter& xml, const cTileMap& map) {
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
    xml.writeAttribute("nextlayerid", "2");
    xml.writeAttribute("nextobjectid", "1");
}

void WriteTileSet(QXmlStreamWriter& xml, const TileSheet& sheet, const std::string& imageSource) {
    xml.writeStartElement("tileset");
    xml.writeAttribute("firstgid", QString::number(sheet.firstTile + 1));
    xml.writeAttribute("name", Text(std::filesystem::path(sheet.path).stem().string()));
    xml.writeAttribute("tilewidth", QString::number(kTileSide));
    xml.writeAttribute("tileheight", QString::number(kTileSide));
    xml.writeAttribute("tilecount", QString::number(sheet.tileCount));
    xml.writeAttribute("columns", QString::number(sheet.columns));
    xml.writeEmptyElement("image");
    xml.writeAttribute("source", Text(imageSource));
    xml.writeAttribute("width", QString::number(sheet.width));
    xml.writeAttribute("height", QString::number(sheet.height));
    xml.writeEndElement();
}

// One row of the CSV data: every id followed by a comma, except the map's very last.
QString CsvRow(const cTileMap& map, int row, int tileCount) {
    std::string text;
    char number[8];
    for (int column = 0; column < map.GetWidth(); ++column) {
        const int index = map.CellAt(row, column)->tileIndex;
        const int id = index < tileCount ? index + 1 : 0;
        text.append(number, std::to_chars(number, number + sizeof(number), id).ptr);
        if (column + 1 < map.GetWidth() || row + 1 < map.GetHeight()) text += ',';
    }
    text += '\n';
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void WriteLayer(QXmlStreamWriter& xml, const cTileMap& map, int tileCount) {
    xml.writeStartElement("layer");
    xml.writeAttribute("id", "1");
    xml.writeAttribute("name", "Tiles");
    xml.writeAttribute("width", QString::number(map.GetWidth()));
    xml.writeAttribute("height", QString::number(map.GetHeight()));
    xml.writeStartElement("data");
    xml.writeAttribute("encoding", "csv");
    xml.writeCharacters("\n");
    for (int row = 0; row < map.GetHeight() && !xml.hasError(); ++row) xml.writeCharacters(CsvRow(map, row, tileCount));
    xml.writeEndElement();
    xml.writeEndElement();
}

void WriteDocument(QXmlStreamWriter& xml, const cTileMap& map, const std::vector<TileSheet>& sheets,
                   const std::vector<std::string>& imageSources, int tileCount) {
    xml.setAutoFormatting(true);
    xml.setAutoFormattingIndent(1);
    xml.writeStartDocument();
    WriteMapStart(xml, map);
    for (std::size_t i = 0; i < sheets.size(); ++i) WriteTileSet(xml, sheets[i], imageSources[i]);
    WriteLayer(xml, map, tileCount);
    xml.writeEndDocument();
}

}  // namespace

bool WriteTmx(const std::string& path, const cTileMap& map, const std::vector<TileSheet>& sheets,
              const std::vector<std::string>& imageSources, int tileCount, std::string& problem) {
    for (const std::string& source : imageSources) {
        if (IsUtf8(source)) continue;
        problem = source + ": a TMX file holds UTF-8 text, and this picture path is not UTF-8";
        return false;
    }
    // The path's bytes go to the system as they stand; Qt only writes to the open file.
    errno = 0;
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    QFile file;
    if (fd < 0 || !file.open(fd, QIODevice::WriteOnly, QFileDevice::AutoCloseHandle)) {
        problem = path + ": cannot be written: " + SystemError(errno);
        if (fd >= 0) close(fd);
        return false;
    }
    QXmlStreamWriter xml(&file);
    WriteDocument(xml, map, sheets, imageSources, tileCount);
    const bool written = !xml.hasError() && file.flush();
    if (!written) {
        problem = path + ": cannot be written: " + file.errorString().toStdString();
        // A part of a file is no use; a device or a pipe is no file of ours to remove.
        struct stat status;
        if (fstat(fd, &status) == 0 && S_ISREG(status.st_mode)) std::remove(path.c_str());
    }
    return written;
}
