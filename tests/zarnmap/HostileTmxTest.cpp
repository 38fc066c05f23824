// zarnmap import on TMX files made to exhaust it: entities that multiply the text, compressed
// layers that expand far past the map, sizes past the editor's, huge names and attribute lists,
// a huge tile set of extra values.
// Each ends at once with one short line and exit 1, holding at most 256 MB, and, where the
// build leaves address space alone (not under AddressSanitizer), under ulimit -v 1000000 too.
// Named pipes are taken only where they cannot make import wait.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>
#include <zstd.h>

#include <cstdlib>
#include <functional>
#include <thread>

#include "ZarnmapFixtures.h"
#include "ZarnmapRun.h"

namespace {

constexpr long kMostKiB = 256 * 1000;
constexpr std::size_t kMiB = 1 << 20;

#if defined(__SANITIZE_ADDRESS__)
// AddressSanitizer reserves terabytes of address space for itself, and keeps freed memory
// (up to 256 MB) from reuse for a while, which is none of the program's: it is told to keep
// little.
constexpr unsigned long long kAddressSpace = 0;
void KeepLittleFreedMemory() {
    const char* options = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS", (std::string(options ? options : "") + ":quarantine_size_mb=16").c_str(), 1);
}
#else
void KeepLittleFreedMemory() {}
constexpr unsigned long long kAddressSpace = 1000000ULL * 1024;
#endif

std::string TiledFolder() { return std::string(std::getenv("ZARN_TEST_DATA")) + "/tiled"; }

std::string MapStart(int side, const std::string& attributes = "") {
    return "<map orientation=\"orthogonal\" tilewidth=\"32\" tileheight=\"32\" width=\"" + std::to_string(side) +
           "\" height=\"" + std::to_string(side) + "\"" + attributes + ">\n";
}

std::string Repeated(const std::string& text, std::size_t count) {
    std::string all;
    all.reserve(text.size() * count);
    for (std::size_t i = 0; i < count; ++i) all += text;
    return all;
}

// A document whose entity e, `length` characters, is named `count` times in the text of an
// element import skips; `filler` bytes of comment come first.
std::string Entities(std::size_t length, std::size_t count, std::size_t filler = 0) {
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE map [<!ENTITY e \"" + std::string(length, 'x') + "\">]>\n" +
           MapStart(4) + "<!--" + std::string(filler, 'c') + "-->\n<properties>" + Repeated("&e;", count) +
           "</properties>\n</map>\n";
}

// Ten entities, each naming the one before ten times: 10^9 characters from one name.
std::string Laughs() {
    std::string dtd = "<!ENTITY l0 \"lol\">";
    for (int level = 1; level <= 9; ++level)
        dtd += "<!ENTITY l" + std::to_string(level) + " \"" + Repeated("&l" + std::to_string(level - 1) + ";", 10) + "\">";
    return "<?xml version=\"1.0\"?>\n<!DOCTYPE map [" + dtd + "]>\n" + MapStart(4) +
           "<layer name=\"&l9;\" width=\"4\" height=\"4\"/>\n</map>\n";
}

// `size` zero bytes compressed, a megabyte at a time.
std::vector<std::uint8_t> Zeros(const std::string& compression, std::size_t size) {
    const std::string zeros(kMiB, '\0');
    std::vector<std::uint8_t> out;
    if (compression == "zstd") {
        ZSTD_CCtx* context = ZSTD_createCCtx();
        std::string buffer(ZSTD_CStreamOutSize(), '\0');
        for (std::size_t done = 0; done <= size; done += kMiB) {
            const bool last = done + kMiB > size;
            ZSTD_inBuffer in = {zeros.data(), last ? 0 : kMiB, 0};
            std::size_t left = 0;
            do {
                ZSTD_outBuffer piece = {buffer.data(), buffer.size(), 0};
                left = ZSTD_compressStream2(context, &piece, &in, last ? ZSTD_e_end : ZSTD_e_continue);
                out.insert(out.end(), buffer.data(), buffer.data() + piece.pos);
            } while (last ? left != 0 : in.pos < in.size);
        }
        ZSTD_freeCCtx(context);
        return out;
    }
    z_stream z{};
    deflateInit2(&z, 1, Z_DEFLATED, compression == "gzip" ? 16 + MAX_WBITS : MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    std::string buffer(kMiB, '\0');
    for (std::size_t done = 0; done <= size; done += kMiB) {
        const bool last = done + kMiB > size;
        z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(zeros.data()));
        z.avail_in = last ? 0 : kMiB;
        do {
            z.next_out = reinterpret_cast<Bytef*>(buffer.data());
            z.avail_out = kMiB;
            deflate(&z, last ? Z_FINISH : Z_NO_FLUSH);
            out.insert(out.end(), buffer.data(), buffer.data() + kMiB - z.avail_out);
        } while (z.avail_out == 0);
    }
    deflateEnd(&z);
    return out;
}

std::string TileSet() {
    return "<tileset firstgid=\"1\" name=\"a\" tilewidth=\"32\" tileheight=\"32\"><image source=\"" + TiledFolder() +
           "/a.bmp\"/></tileset>\n";
}

// A map of `side` x `side` cells whose one layer holds `data`.
std::string WithLayer(int side, const std::string& data, const std::string& name = "L") {
    const std::string size = std::to_string(side);
    return MapStart(side) + TileSet() + "<layer name=\"" + name + "\" width=\"" + size + "\" height=\"" + size + "\">" +
           data + "</layer>\n</map>\n";
}

std::string Bomb(const std::string& compression, int side, std::size_t size) {
    return WithLayer(side, "<data encoding=\"base64\" compression=\"" + compression + "\">" +
                               Base64(Zeros(compression, size)) + "</data>");
}

// A tile set of 750 000 extra values (60 MB), none of them for the tile that the layer "extra"
// names.
std::string ManyExtraValues() {
    const std::string cells = Repeated("1,", 15) + "1";
    return MapStart(4) + TileSet() + "<tileset firstgid=\"3\" name=\"v\">" +
           Repeated("<tile id=\"0\"><properties><property name=\"extra\" value=\"1\"/></properties></tile>", 750000) +
           "</tileset>\n<layer name=\"L\"><data encoding=\"csv\">" + cells +
           "</data></layer>\n<layer name=\"extra\"><data encoding=\"csv\">4" + cells.substr(1) +
           "</data></layer>\n</map>\n";
}

std::string ManyAttributes(int count) {
    std::string attributes;
    for (int i = 0; i < count; ++i) attributes += " a" + std::to_string(i) + "=\"" + std::to_string(i) + "\"";
    return MapStart(4, attributes) + "</map>\n";
}

// Writes the file in a child process, so that this one stays as small as it is: the program is
// started from a copy of it, and the peak the system reports for the program is never below
// that copy's size.
void WriteInChild(const std::string& path, const std::function<std::string()>& text) {
    const pid_t child = fork();
    if (child == 0) {
        WriteText(path, text());
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

struct Hostile {
    const char* what;
    std::function<std::string()> tmx;
    std::string line;  // what follows "zarnmap: IN.tmx: "
};

TEST(ZarnmapHostileTmx, EveryCaseEndsAtOnceWithOneLineInBoundedMemory) {
    const std::string more = "the layer holds more tiles than the map's 1048576 cells";
    const std::string amplified = "its entities expand its text to more than 8 times the file's size";
    const Hostile cases[] = {
        {"an entity of 4000 characters named 100 000 times", [] { return Entities(4000, 100000); }, amplified},
        {"an entity of 4000 characters named 300 000 times", [] { return Entities(4000, 300000); }, amplified},
        {"ten levels of entities", Laughs, amplified},
        {"entities within 8 times the file that pass 64 MiB", [] { return Entities(4000, 17500, 10 * kMiB); },
         "its text comes to more than 64 MiB"},
        {"a zlib layer of 256 MiB", [] { return Bomb("zlib", 1024, 256 * kMiB); }, more},
        {"a gzip layer of 256 MiB", [] { return Bomb("gzip", 1024, 256 * kMiB); }, more},
        {"a zstd layer of 256 MiB", [] { return Bomb("zstd", 1024, 256 * kMiB); }, more},
        {"a zstd layer that claims 65535 x 65535", [] { return Bomb("zstd", 65535, 64 * kMiB); },
         "the map is 65535 x 65535 cells; the editor takes 1 to 1024 cells a side"},
        {"a base64 layer of 63 MiB",
         [] { return WithLayer(1024, "<data encoding=\"base64\">" + std::string(63 * kMiB, 'A') + "</data>"); },
         "the layer's data holds more text than its 1048576 cells can need"},
        {"a plain base64 layer of 15 MiB",
         [] { return WithLayer(1024, "<data encoding=\"base64\">" + std::string(15 * kMiB, 'A') + "</data>"); }, more},
        {"a CSV layer past the cells", [] { return WithLayer(1024, "<data encoding=\"csv\">" + Repeated("1,", 1100000) + "1</data>"); },
         more},
        {"100 000 attributes on <map>", [] { return ManyAttributes(100000); }, "the map has no tile layer"},
        {"750 000 extra values", ManyExtraValues,
         "the extra value at row 0, column 0 has id 4, a tile of tile set 'v', without an extra value"},
        {"a layer name of 20 MB", [] { return WithLayer(4, "", std::string(20000000, 'n')); },
         "the layer '" + std::string(80, 'n') + "...' has no data"},
        {"a file of 65 MiB", [] { return MapStart(4) + std::string(65 * kMiB, ' ') + "</map>\n"; },
         "the file holds more than 64 MiB; the TMX file of the largest map import takes needs far less"},
    };
    KeepLittleFreedMemory();
    TempFolder folder;
    const std::string tmxPath = folder.Path("in.tmx");
    const std::string outPath = folder.Path("out.map");
    for (const Hostile& c : cases) {
        SCOPED_TRACE(c.what);
        WriteInChild(tmxPath, c.tmx);
        const ZarnmapResult result =
            RunProgramIn(ZARNMAP_PROGRAM, TiledFolder(), {"import", "tiles.td", tmxPath, outPath}, kAddressSpace);
        std::printf("%-52s peak %4ld MB\n", c.what, result.peakKiB / 1000);
        EXPECT_EQ(result.status, 1);
        EXPECT_EQ(result.err, "zarnmap: " + tmxPath + ": " + c.line + "\n");
        EXPECT_LT(result.peakKiB, kMostKiB);
        EXPECT_FALSE(FileExists(outPath));
    }
}

// A pipe that nothing writes to as a tile set file, and one that nothing reads from as OUT.map,
// are refused at once; a pipe that is read gets the map.
TEST(ZarnmapHostileTmx, NamedPipesNeverMakeImportWait) {
    TempFolder folder;
    ASSERT_EQ(mkfifo(folder.Path("b.tsx").c_str(), 0600), 0);
    ASSERT_EQ(mkfifo(folder.Path("out.map").c_str(), 0600), 0);
    const std::string good = MapStart(1) + TileSet() + "<layer name=\"L\"><data encoding=\"csv\">1</data></layer></map>";
    WriteText(folder.Path("good.tmx"), good);
    WriteText(folder.Path("piped.tmx"),
              MapStart(1) + "<tileset firstgid=\"1\" source=\"b.tsx\"/><layer name=\"L\"/></map>");
    const ZarnmapResult tileSet =
        RunZarnmapIn(TiledFolder(), {"import", "tiles.td", folder.Path("piped.tmx"), folder.Path("x.map")});
    EXPECT_EQ(tileSet.err, "zarnmap: " + folder.Path("piped.tmx") + ": tile set file b.tsx: a named pipe, not a file\n");
    const ZarnmapResult unread =
        RunZarnmapIn(TiledFolder(), {"import", "tiles.td", folder.Path("good.tmx"), folder.Path("out.map")});
    EXPECT_EQ(unread.status, 1);
    EXPECT_EQ(unread.err, "zarnmap: " + folder.Path("out.map") + ": cannot be written: a named pipe that nothing reads\n");

    std::string read;
    std::thread reader([&] {
        const int fd = open(folder.Path("out.map").c_str(), O_RDONLY);
        char buffer[256];
        for (ssize_t got; (got = ::read(fd, buffer, sizeof(buffer))) > 0;) read.append(buffer, static_cast<std::size_t>(got));
        close(fd);
    });
    // The reader may not have the pipe open yet; import is refused until it has.
    ZarnmapResult written;
    do {
        written = RunZarnmapIn(TiledFolder(), {"import", "tiles.td", folder.Path("good.tmx"), folder.Path("out.map")});
    } while (written.status == 1 && written.err.find("nothing reads") != std::string::npos);
    reader.join();
    EXPECT_EQ(written.status, 0) << written.err;
    EXPECT_EQ(read, std::string("\1\0\1\0\0\0\0\0", 8));
}

}  // namespace
