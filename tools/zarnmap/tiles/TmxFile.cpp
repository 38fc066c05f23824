#include "TmxFile.h"

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>

#include "Report.h"

namespace {

constexpr int kTileSide = 32;

// Well-formed UTF-8 without overlong forms, surrogates or values past U+10FFFF.
bool IsUtf8(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return false;
        unsigned long value = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            if ((next & 0xC0) != 0x80) return false;
            value = value << 6 | (next & 0x3F);
        }
        static constexpr unsigned long kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (value < kSmallest[length] || value > 0x10FFFF || (value >= 0xD800 && value <= 0xDFFF)) return false;
        i += length;
    }
    return true;
}

std::string EscapeAttribute(const std::string& text) {
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&': escaped += "&amp;"; break;
        case '<': escaped += "&lt;"; break;
        case '>': escaped += "&gt;"; break;
        case '"': escaped += "&quot;"; break;
        default: escaped += c;
        }
    }
    return escaped;
}

std::string Attribute(const char* name, const std::string& value) {
    return std::string(" ") + name + "=\"" + EscapeAttribute(value) + "\"";
}

std::string Attribute(const char* name, long long value) { return Attribute(name, std::to_string(value)); }

std::string MapElement(const cTileMap& map) {
    return "<map version=\"1.8\"" + Attribute("orientation", "orthogonal") + Attribute("renderorder", "right-down") +
           Attribute("width", map.GetWidth()) + Attribute("height", map.GetHeight()) +
           Attribute("tilewidth", kTileSide) + Attribute("tileheight", kTileSide) + Attribute("infinite", 0) +
           Attribute("backgroundcolor", "#000000") + Attribute("nextlayerid", 2) + Attribute("nextobjectid", 1) +
           ">\n";
}

std::string TileSetElement(const TileSheet& sheet, const std::string& imageSource) {
    const std::string name = std::filesystem::path(sheet.path).stem().string();
    return " <tileset" + Attribute("firstgid", sheet.firstTile + 1) + Attribute("name", name) +
           Attribute("tilewidth", kTileSide) + Attribute("tileheight", kTileSide) +
           Attribute("tilecount", sheet.tileCount) + Attribute("columns", sheet.columns) + ">\n  <image" +
           Attribute("source", imageSource) + Attribute("width", sheet.width) + Attribute("height", sheet.height) +
           "/>\n </tileset>\n";
}

// One row of the CSV data: every id followed by a comma, except the map's very last.
std::string CsvRow(const cTileMap& map, int row, int tileCount) {
    std::string text;
    char number[8];
    for (int column = 0; column < map.GetWidth(); ++column) {
        const int index = map.CellAt(row, column)->tileIndex;
        const int id = index < tileCount ? index + 1 : 0;
        text.append(number, std::to_chars(number, number + sizeof(number), id).ptr);
        if (column + 1 < map.GetWidth() || row + 1 < map.GetHeight()) text += ',';
    }
    text += '\n';
    return text;
}

bool WriteText(std::FILE* file, const std::string& text) {
    return std::fwrite(text.data(), 1, text.size(), file) == text.size();
}

bool WriteDocument(std::FILE* file, const cTileMap& map, const std::vector<TileSheet>& sheets,
                   const std::vector<std::string>& imageSources, int tileCount) {
    bool written = WriteText(file, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" + MapElement(map));
    for (std::size_t i = 0; written && i < sheets.size(); ++i)
        written = WriteText(file, TileSetElement(sheets[i], imageSources[i]));
    written = written && WriteText(file, " <layer" + Attribute("id", 1) + Attribute("name", "Tiles") +
                                             Attribute("width", map.GetWidth()) +
                                             Attribute("height", map.GetHeight()) + ">\n  <data encoding=\"csv\">\n");
    for (int row = 0; written && row < map.GetHeight(); ++row) written = WriteText(file, CsvRow(map, row, tileCount));
    return written && WriteText(file, "</data>\n </layer>\n</map>\n");
}

}  // namespace

bool WriteTmx(const std::string& path, const cTileMap& map, const std::vector<TileSheet>& sheets,
              const std::vector<std::string>& imageSources, int tileCount, std::string& problem) {
    for (const std::string& source : imageSources) {
        if (IsUtf8(source)) continue;
        problem = source + ": a TMX file holds UTF-8 text, and this picture path is not UTF-8";
        return false;
    }
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool written = file != nullptr && WriteDocument(file, map, sheets, imageSources, tileCount);
    if (file) written = std::fclose(file) == 0 && written;
    if (!written) problem = path + ": cannot be written: " + SystemError(errno);
    return written;
}
