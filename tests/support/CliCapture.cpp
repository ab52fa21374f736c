// SPDX-License-Identifier: GPL-3.0-or-later
#include "support/CliCapture.h"

#include "cli/CliCommand.h"

#include <cstdio>
#include <cstdlib>

namespace {

// A memory stream whose text is collected when it is closed.
class MemoryStream {
public:
    // Members are initialised in the order of their declaration, so m_buffer and m_size must stay
    // above m_file: their initialisers would otherwise run after open_memstream has their
    // addresses.
    MemoryStream() : m_file(open_memstream(&m_buffer, &m_size)) {}
    ~MemoryStream() { std::free(m_buffer); }
    FILE* file() const { return m_file; }
    // fclose brings m_buffer and m_size up to date, so they are read after it. Call this once; the
    // destructor frees the buffer.
    QString close() {
        std::fclose(m_file);
        return QString::fromUtf8(m_buffer, qsizetype(m_size));
    }

private:
    char* m_buffer = nullptr;
    size_t m_size = 0;
    FILE* m_file;
};

} // namespace

CliResult runCliCaptured(const QStringList& arguments) {
    MemoryStream out;
    MemoryStream err;
    CliResult result;
    result.code = runCli(arguments, out.file(), err.file());
    result.out = out.close();
    result.err = err.close();
    return result;
}
