#include "TmxLayerData.h"

#include <zlib.h>
#include <zstd.h>

#include <QByteArray>

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>

#include "Report.h"

static_assert(std::endian::native == std::endian::little, "the layer's little-endian ids are read in place");

namespace {

constexpr std::size_t kIdSize = sizeof(std::uint32_t);
// Decompressed bytes are taken in steps of this size (whole ids), so that a short stream that
// claims a huge map costs no more than what it holds.
constexpr std::size_t kStep = 1 << 20;

std::string MoreThanCells(std::size_t cellCount) {
    return "the layer holds more tiles than the map's " + std::to_string(cellCount) + " cells";
}

bool IsBlank(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

bool ParseCsv(std::string_view text, std::size_t cellCount, std::vector<std::uint32_t>& ids, std::string& problem) {
    ids.reserve(std::min(cellCount, text.size() / 2 + 1));
    const char* next = text.data();
    const char* const end = next + text.size();
    auto skipBlanks = [&] {
        while (next != end && IsBlank(*next)) ++next;
    };
    skipBlanks();
    while (next != end) {
        if (*next < '0' || *next > '9') {
            problem = "the layer's CSV data holds something other than tile ids and commas";
            return false;
        }
        std::uint64_t id = 0;
        for (; next != end && *next >= '0' && *next <= '9' && id <= UINT32_MAX; ++next) id = id * 10 + (*next - '0');
        if (id > UINT32_MAX) {
            problem = "the layer's CSV data holds a tile id beyond 32 bits";
            return false;
        }
        if (ids.size() == cellCount) {
            problem = MoreThanCells(cellCount);
            return false;
        }
        ids.push_back(static_cast<std::uint32_t>(id));
        skipBlanks();
        if (next != end && *next == ',') {
            ++next;
            skipBlanks();
        }
    }
    return true;
}

// Base64 as Tiled writes it, with line breaks and blanks anywhere: the blanks go in place, so
// that the text is held only once.
void RemoveBlanks(std::string& text) { text.erase(std::remove_if(text.begin(), text.end(), IsBlank), text.end()); }

bool DecodeBase64(const std::string& text, QByteArray& bytes, std::string& problem) {
    const QByteArray base64 = QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size()));
    auto decoded = QByteArray::fromBase64Encoding(base64, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded) {
        problem = "the layer's base64 data is damaged";
        return false;
    }
    bytes = std::move(*decoded);
    return true;
}

// One step of decompression into `room` bytes at `out`: the bytes it wrote, or -1 when the
// stream is damaged or stops short; sets `ended` at the stream's end. Every step either
// takes input or gives output, so the steps always come to an end.
using Step = long long (*)(void* stream, std::uint8_t* out, std::size_t room, bool& ended);

long long InflateStep(void* stream, std::uint8_t* out, std::size_t room, bool& ended) {
    auto* z = static_cast<z_stream*>(stream);
    z->next_out = out;
    z->avail_out = static_cast<uInt>(room);
    const int result = inflate(z, Z_NO_FLUSH);
    ended = result == Z_STREAM_END;
    // Z_BUF_ERROR: nothing more can come, yet the stream has not ended. Room left over with
    // all input taken means the same.
    if (!ended && (result != Z_OK || (z->avail_out > 0 && z->avail_in == 0))) return -1;
    return static_cast<long long>(room - z->avail_out);
}

struct ZstdInput {
    ZSTD_DStream* stream;
    ZSTD_inBuffer in;
};

long long ZstdStep(void* state, std::uint8_t* out, std::size_t room, bool& ended) {
    auto* zstd = static_cast<ZstdInput*>(state);
    ZSTD_outBuffer buffer = {out, room, 0};
    const std::size_t result = ZSTD_decompressStream(zstd->stream, &buffer, &zstd->in);
    if (ZSTD_isError(result)) return -1;
    const bool inputUsed = zstd->in.pos == zstd->in.size;
    if (inputUsed && result != 0 && buffer.pos < room) return -1;  // the input ended inside a frame
    ended = inputUsed && result == 0;
    return static_cast<long long>(buffer.pos);
}

// Runs the steps until the stream ends, straight into the ids' own memory (the data's
// little-endian ids are the host's), grown step by step up to one id more than the cells, so
// that a stream holding more is seen without taking all of it. `bytes` is what it wrote.
bool Decompress(Step step, void* stream, std::size_t cellCount, std::vector<std::uint32_t>& ids, std::size_t& bytes) {
    const std::size_t limit = (cellCount + 1) * kIdSize;
    bytes = 0;
    for (bool ended = false; !ended && bytes < limit;) {
        ids.resize(std::min(limit, bytes + kStep) / kIdSize);
        auto* out = reinterpret_cast<std::uint8_t*>(ids.data());
        const long long wrote = step(stream, out + bytes, ids.size() * kIdSize - bytes, ended);
        if (wrote < 0) return false;
        bytes += static_cast<std::size_t>(wrote);
    }
    return true;
}

bool Inflate(const QByteArray& input, bool gzip, std::size_t cellCount, std::vector<std::uint32_t>& ids,
             std::size_t& bytes) {
    z_stream z{};
    if (inflateInit2(&z, gzip ? 16 + MAX_WBITS : MAX_WBITS) != Z_OK) return false;
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(input.data()));
    z.avail_in = static_cast<uInt>(input.size());
    const bool done = Decompress(InflateStep, &z, cellCount, ids, bytes);
    inflateEnd(&z);
    return done;
}

bool Unzstd(const QByteArray& input, std::size_t cellCount, std::vector<std::uint32_t>& ids, std::size_t& bytes) {
    const std::unique_ptr<ZSTD_DStream, std::size_t (*)(ZSTD_DStream*)> stream(ZSTD_createDStream(), ZSTD_freeDStream);
    if (!stream) return false;
    ZstdInput state = {stream.get(), {input.data(), static_cast<std::size_t>(input.size()), 0}};
    return Decompress(ZstdStep, &state, cellCount, ids, bytes);
}

// The ids of the base64 data's bytes, decompressed as `compression` says.
bool Uncompress(std::string_view compression, const QByteArray& input, std::size_t cellCount,
                std::vector<std::uint32_t>& ids, std::size_t& bytes, std::string& problem) {
    bool done = false;
    if (compression.empty()) {
        bytes = static_cast<std::size_t>(input.size());
        ids.resize((bytes + kIdSize - 1) / kIdSize);
        if (bytes != 0) std::memcpy(ids.data(), input.data(), bytes);
        return true;
    }
    if (compression == "zlib" || compression == "gzip")
        done = Inflate(input, compression == "gzip", cellCount, ids, bytes);
    else if (compression == "zstd")
        done = Unzstd(input, cellCount, ids, bytes);
    else {
        problem = "the layer's data is compressed with '" + Excerpt(compression) +
                  "'; import knows zlib, gzip and zstd";
        return false;
    }
    if (!done) problem = "the layer's " + std::string(compression) + " data is damaged";
    return done;
}

bool DecodeBinary(std::string_view compression, std::string& text, std::size_t cellCount, std::vector<std::uint32_t>& ids,
                  std::string& problem) {
    RemoveBlanks(text);
    // Uncompressed ids longer than the cells are refused before they are decoded: every four
    // characters give three bytes, the padded last four at least one.
    if (compression.empty() && text.size() / 4 * 3 > cellCount * kIdSize + 2) {
        problem = MoreThanCells(cellCount);
        return false;
    }
    QByteArray input;
    std::size_t bytes = 0;
    if (!DecodeBase64(text, input, problem) || !Uncompress(compression, input, cellCount, ids, bytes, problem))
        return false;
    if (bytes > cellCount * kIdSize) {
        problem = MoreThanCells(cellCount);
        return false;
    }
    if (bytes % kIdSize != 0) {
        problem = "the layer's data ends inside a tile id";
        return false;
    }
    ids.resize(bytes / kIdSize);
    return true;
}

}  // namespace

std::string CountProblem(std::size_t idCount, std::size_t cellCount) {
    return "the layer holds " + std::to_string(idCount) + (idCount == 1 ? " tile" : " tiles") + ", the map has " +
           std::to_string(cellCount) + " cells";
}

bool DecodeLayerData(std::string_view encoding, std::string_view compression, std::string& text, std::size_t cellCount,
                     std::vector<std::uint32_t>& ids, std::string& problem) {
    ids.clear();
    bool decoded = false;
    if (encoding == "csv" && compression.empty())
        decoded = ParseCsv(text, cellCount, ids, problem);
    else if (encoding == "base64")
        decoded = DecodeBinary(compression, text, cellCount, ids, problem);
    else if (encoding == "csv")
        problem = "the layer's CSV data names a compression, which CSV never has";
    else
        problem = "the layer's data has the encoding '" + Excerpt(encoding) +
                  "'; import knows csv and base64";
    if (!decoded) return false;
    if (ids.size() == cellCount) return true;
    problem = CountProblem(ids.size(), cellCount);
    return false;
}
