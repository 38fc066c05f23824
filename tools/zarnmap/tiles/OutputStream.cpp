/*
 * Small writes collect in m_Buffer and reach m_Save in the order they were made. WritePicture
 * opens the stream, runs the drawing and closes the stream whether or not the drawing succeeded,
 * so a write failure is reported ahead of the drawing's own problem.
 */
#include "OutputStream.h"

#include "OutputFile.h"
#include "Report.h"

namespace {

// Writes of this size let the file system take the pixels in large pieces.
constexpr std::size_t kBufferSize = 1 << 20;

}  // namespace

bool OutputStream::Open(const std::string& path, std::string& problem) {
    m_Path = path;
    m_Buffer.reserve(kBufferSize);
    return BeginOutput(m_Save, path, problem);
}

void OutputStream::Reserve(long long size) { m_Save.Reserve(size); }

void OutputStream::Write(const void* bytes, std::size_t size) {
    if (m_Failed) return;
    const auto* data = static_cast<const std::uint8_t*>(bytes);
    // Bytes already held go out first, since a large piece bypasses the buffer: 1,000,000 held and
    // 100,000 new exceed 1,048,576, so they are flushed.
    if (m_Buffer.size() + size > kBufferSize && !Flush()) return;
    if (size >= kBufferSize) m_Failed = !m_Save.Write(data, size);
    else m_Buffer.insert(m_Buffer.end(), data, data + size);
}

bool OutputStream::Flush() {
    m_Failed = !m_Save.Write(m_Buffer.data(), m_Buffer.size());
    m_Buffer.clear();
    return !m_Failed;
}

bool OutputStream::Close(std::string& problem) {
    // With no write failed, an abandoned picture skips both the last flush and FinishOutput.
    if (m_Abandoned && !m_Failed) return true;
    if (!m_Failed) Flush();
    return FinishOutput(m_Save, m_Path, problem);
}

int WritePicture(const std::string& path, const std::function<bool(OutputStream& out, std::string& problem)>& draw) {
    OutputStream out;
    std::string problem;
    if (!out.Open(path, problem)) return Fail(problem);
    const bool drawn = draw(out, problem);
    if (!drawn) out.Abandon();
    std::string writeProblem;
    if (!out.Close(writeProblem)) return Fail(writeProblem);
    return drawn ? kExitOk : Fail(problem);
}
