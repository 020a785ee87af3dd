#include "LZRW1.h"

#include "DurableFile.h"
#include "LittleEndian.h"

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <memory>
#include <new>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::int64_t MaxLength = std::numeric_limits<std::int32_t>::max();

[[noreturn]] void fail(const std::string &message)
{
    throw ELzrw1Exception(message);
}

// The texts callers show; names are joined without extra blanks.
struct Messages {
    std::string input;
    std::string output;

    std::string memory() const { return "Lzrw1 (de)compression : Failed to get memory for I/O buffers !"; }
    std::string sizeUnknown() const { return "Lzrw1 compression : Failed to obtain the size of : " + input; }
    std::string openInput() const { return "Lzrw1 (de)compression : Failed to open input file : " + input; }
    std::string openOutput() const { return "Lzrw1 (de)compression : Failed to open output file : " + output; }
    std::string readPacking() const { return "Lzrw1 : Error reading from input file : " + input + " (LZRW1/KH)"; }
    std::string readShort() const { return "Lzrw1 : Error reading from input file : " + input; }
    std::string writeShort() const { return "Lzrw1 : Error writing to output file : " + output; }
    std::string noHeader() const { return input + " : Lzrw1 decompression : this file has no valid header !"; }
    std::string goodMethod() const
    {
        return input
               + " : Lzrw1 decompression : cannot read this method (good, LZHUF), only the fast method (LZRW1/KH) !";
    }
    std::string sizesDiffer() const
    {
        return "Lzrw1 (decompression LZRW1/KH) : Original and compressed sizes do not match !";
    }
    std::string tooLong(std::int64_t length, std::int64_t limit) const
    {
        return input + " : Lzrw1 decompression : the header claims " + std::to_string(length) + " bytes, more than the "
               + std::to_string(limit) + " this reader takes !";
    }
    std::string fastOnly() const { return "Lzrw1 compression : only the fast method (LZRW1/KH) can be written !"; }
};

Messages messagesFor(const Tlzrw1 &codec)
{
    return {codec.InputFile.string(), codec.OutputFile.string()};
}

// Two fixed buffers per call: a chunk, and a block with its 2-byte length in
// front so that both go out in one write.
struct WorkBuffers {
    std::unique_ptr<unsigned char[]> chunk;
    std::unique_ptr<unsigned char[]> block;

    explicit WorkBuffers(const Messages &messages)
        : chunk(new (std::nothrow) unsigned char[TLZR::BufferSize]),
          block(new (std::nothrow) unsigned char[2 + TLZR::BufferSize])
    {
        if (!chunk || !block)
            fail(messages.memory());
    }
};

class Source {
public:
    virtual ~Source() = default;
    // Fills dst with n bytes, or fewer only at the end of the input; -1 on a
    // read error.
    virtual std::ptrdiff_t read(unsigned char *dst, std::size_t n) = 0;
};

class Sink {
public:
    virtual ~Sink() = default;
    // False when not every byte could be written.
    virtual bool write(const unsigned char *src, std::size_t n) = 0;
};

class MemorySource final : public Source {
public:
    explicit MemorySource(std::string_view bytes) : data(bytes) {}
    std::ptrdiff_t read(unsigned char *dst, std::size_t n) override
    {
        const std::size_t count = std::min(n, data.size() - position);
        data.copy(reinterpret_cast<char *>(dst), count, position);
        position += count;
        return static_cast<std::ptrdiff_t>(count);
    }

private:
    std::string_view data;
    std::size_t position = 0;
};

class MemorySink final : public Sink {
public:
    bool write(const unsigned char *src, std::size_t n) override
    {
        bytes.append(reinterpret_cast<const char *>(src), n);
        return true;
    }
    std::string bytes;
};

class FileSource final : public Source {
public:
    explicit FileSource(int descriptor) : fd(descriptor) {}
    std::ptrdiff_t read(unsigned char *dst, std::size_t n) override
    {
        std::size_t done = 0;
        while (done < n) {
            const ssize_t got = ::read(fd, dst + done, n - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0)
                return -1;
            if (got == 0)
                break;
            done += static_cast<std::size_t>(got);
        }
        return static_cast<std::ptrdiff_t>(done);
    }

private:
    int fd;
};

class FileSink final : public Sink {
public:
    explicit FileSink(int descriptor) : fd(descriptor) {}
    bool write(const unsigned char *src, std::size_t n) override
    {
        return durable::writeAll(fd, {reinterpret_cast<const char *>(src), n});
    }

private:
    int fd;
};

// Only a regular file is read, and the open never waits: a FIFO at the
// input's path would otherwise hang the caller until someone writes to it.
durable::UniqueFd openInput(const Tlzrw1 &codec, const Messages &messages)
{
    try {
        return durable::openRegularFile(codec.InputFile);
    } catch (const durable::FileError &) {
        fail(messages.openInput());
    }
}

bool sameFile(int fd, const std::filesystem::path &path)
{
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::stat(path.c_str(), &named) == 0 && opened.st_dev == named.st_dev
           && opened.st_ino == named.st_ino;
}

// The output from its creation on. A regular file (or a new one) is written
// as a new version beside it and put in place only when the job succeeded,
// so a failed job leaves no partial output and an older output as it was.
// A device or FIFO named as output (say /dev/null) is written directly and
// never removed.
class CreatedOutput {
public:
    CreatedOutput(const Tlzrw1 &codec, const Messages &messages, const durable::UniqueFd *input)
        : writeMessage(messages.writeShort())
    {
        // Naming the open input again as output must not replace it.
        if (input && sameFile(input->get(), codec.OutputFile))
            fail(messages.openOutput());
        struct stat existing {};
        if (::stat(codec.OutputFile.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
            direct = durable::UniqueFd(::open(codec.OutputFile.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC));
            if (!direct)
                fail(messages.openOutput());
            return;
        }
        try {
            pending.emplace(codec.OutputFile, 0666 & ~currentUmask());
        } catch (const durable::FileError &) {
            fail(messages.openOutput());
        }
    }

    int get() const { return pending ? pending->descriptor() : direct.get(); }
    void commit()
    {
        try {
            if (pending)
                pending->commit();
            else if (::close(direct.release()) != 0)
                fail(writeMessage);
        } catch (const durable::FileError &) {
            fail(writeMessage);
        }
    }

private:
    static mode_t currentUmask()
    {
        const mode_t mask = ::umask(022);
        ::umask(mask);
        return mask;
    }

    std::string writeMessage;
    std::optional<durable::PendingFile> pending;
    durable::UniqueFd direct;
};

std::int64_t pack(TLZR &coder, WorkBuffers &buffers, Source &source, Sink &sink, std::int64_t length,
                  const Messages &messages)
{
    unsigned char header[Tlzrw1::HeaderSize];
    littleendian::write32(header, Tlzrw1::SignatureFast);
    littleendian::write32(header + 4, static_cast<std::uint32_t>(length));
    if (!sink.write(header, sizeof header))
        fail(messages.writeShort());
    std::int64_t written = Tlzrw1::HeaderSize;
    std::ptrdiff_t got = 0;
    do {
        got = source.read(buffers.chunk.get(), TLZR::ChunkSize);
        if (got < 0)
            fail(messages.readPacking());
        const std::size_t blockSize =
            coder.CompressBlock(buffers.chunk.get(), static_cast<std::size_t>(got), buffers.block.get() + 2);
        littleendian::write16(buffers.block.get(), static_cast<std::uint16_t>(blockSize));
        if (!sink.write(buffers.block.get(), 2 + blockSize))
            fail(messages.writeShort());
        written += static_cast<std::int64_t>(2 + blockSize);
    } while (got == static_cast<std::ptrdiff_t>(TLZR::ChunkSize));
    return written;
}

void readExactly(Source &source, unsigned char *dst, std::size_t n, const Messages &messages)
{
    if (source.read(dst, n) != static_cast<std::ptrdiff_t>(n))
        fail(messages.readShort());
}

std::int64_t unpack(WorkBuffers &buffers, Source &source, Sink &sink, const Messages &messages,
                    std::int64_t lengthLimit)
{
    unsigned char field[4];
    readExactly(source, field, 4, messages);
    const std::uint32_t signature = littleendian::read32(field);
    if (signature == Tlzrw1::SignatureGood)
        fail(messages.goodMethod());
    if (signature != Tlzrw1::SignatureFast)
        fail(messages.noHeader());
    readExactly(source, field, 4, messages);
    const auto length = static_cast<std::int32_t>(littleendian::read32(field));
    // No input unpacks to a negative length.
    if (length < 0)
        fail(messages.sizesDiffer());
    if (length > lengthLimit)
        throw ELzrw1TooLong(messages.tooLong(length, lengthLimit), length, lengthLimit);

    std::int64_t written = 0;
    std::size_t chunkSize = 0;
    do {
        readExactly(source, field, 2, messages);
        const std::size_t blockSize = littleendian::read16(field);
        // A longer block cannot come from the coder and would not fit the buffer.
        if (blockSize > TLZR::MaxBlockSize)
            fail(messages.readShort());
        readExactly(source, buffers.block.get(), blockSize, messages);
        const auto unpacked = TLZR::DecompressBlock(buffers.block.get(), blockSize, buffers.chunk.get());
        if (!unpacked)
            fail(messages.sizesDiffer());
        chunkSize = *unpacked;
        // Stop as soon as the output passes the declared length, before it
        // is kept: a damaged file cannot make the reader grow without end.
        if (written + static_cast<std::int64_t>(chunkSize) > length)
            fail(messages.sizesDiffer());
        if (!sink.write(buffers.chunk.get(), chunkSize))
            fail(messages.writeShort());
        written += static_cast<std::int64_t>(chunkSize);
    } while (chunkSize == TLZR::ChunkSize);
    if (written != length)
        fail(messages.sizesDiffer());
    return written;
}

// Runs job on a sink into a freshly created OutputFile, which is kept only
// when the job and the closing both succeed.
template <typename Job>
std::int64_t intoOutputFile(const Tlzrw1 &codec, const Messages &messages, const durable::UniqueFd *input, Job job)
{
    CreatedOutput output(codec, messages, input);
    FileSink sink(output.get());
    const std::int64_t written = job(sink);
    output.commit();
    return written;
}

void requireFast(const Tlzrw1 &codec, const Messages &messages)
{
    if (codec.CompressMode != TCompressMode::Fast)
        fail(messages.fastOnly());
}

// The header holds a signed 32-bit length; longer data cannot be described.
void requirePackable(const Tlzrw1 &codec, const Messages &messages, std::string_view data)
{
    requireFast(codec, messages);
    if (data.size() > static_cast<std::size_t>(MaxLength))
        fail(messages.sizeUnknown());
}

} // namespace

std::int64_t Tlzrw1::Compress()
{
    const Messages messages = messagesFor(*this);
    requireFast(*this, messages);
    WorkBuffers buffers(messages);
    std::error_code error;
    const auto size = std::filesystem::file_size(InputFile, error);
    // The header holds a signed 32-bit length; a larger file cannot be described.
    if (error || size > static_cast<std::uintmax_t>(MaxLength))
        fail(messages.sizeUnknown());
    durable::UniqueFd input = openInput(*this, messages);
    FileSource source(input.get());
    return intoOutputFile(*this, messages, &input, [&](Sink &sink) {
        return pack(coder, buffers, source, sink, static_cast<std::int64_t>(size), messages);
    });
}

std::int64_t Tlzrw1::Decompress()
{
    const Messages messages = messagesFor(*this);
    WorkBuffers buffers(messages);
    durable::UniqueFd input = openInput(*this, messages);
    FileSource source(input.get());
    return intoOutputFile(*this, messages, &input,
                          [&](Sink &sink) { return unpack(buffers, source, sink, messages, LengthLimit); });
}

std::int64_t Tlzrw1::CompressFromMemory(std::string_view data)
{
    const Messages messages = messagesFor(*this);
    requirePackable(*this, messages, data);
    WorkBuffers buffers(messages);
    MemorySource source(data);
    return intoOutputFile(*this, messages, nullptr, [&](Sink &sink) {
        return pack(coder, buffers, source, sink, static_cast<std::int64_t>(data.size()), messages);
    });
}

std::string Tlzrw1::DecompressToMemory()
{
    const Messages messages = messagesFor(*this);
    WorkBuffers buffers(messages);
    durable::UniqueFd input = openInput(*this, messages);
    FileSource source(input.get());
    MemorySink sink;
    unpack(buffers, source, sink, messages, LengthLimit);
    return std::move(sink.bytes);
}

std::string Tlzrw1::CompressMemory(std::string_view data)
{
    const Messages messages = messagesFor(*this);
    requirePackable(*this, messages, data);
    WorkBuffers buffers(messages);
    MemorySource source(data);
    MemorySink sink;
    pack(coder, buffers, source, sink, static_cast<std::int64_t>(data.size()), messages);
    return std::move(sink.bytes);
}

std::string Tlzrw1::DecompressMemory(std::string_view container)
{
    const Messages messages = messagesFor(*this);
    WorkBuffers buffers(messages);
    MemorySource source(container);
    MemorySink sink;
    unpack(buffers, source, sink, messages, LengthLimit);
    return std::move(sink.bytes);
}
