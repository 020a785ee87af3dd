// Throughput of the tally block coder beside LZ4 and memcpy, on the same
// independent 32 KiB blocks. MB/s counts uncompressed bytes (10^6 per MB);
// "ratio" is packed size over original size, block lengths included.
// Compare codecs within one run, with --benchmark_repetitions and
// --benchmark_enable_random_interleaving=true, as docs/PERFORMANCE.md does:
// on a shared machine only the ratios of one run mean much.
#include "LZRW1KH.h"

#include <benchmark/benchmark.h>
#include <lz4.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

namespace {

constexpr std::size_t Chunk = TLZR::ChunkSize;

std::string readAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::cerr << "cannot read " << path << '\n';
        std::exit(1);
    }
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Corpus {
    std::string name;
    std::string data;

    std::size_t chunks() const { return (data.size() + Chunk - 1) / Chunk; }
    const unsigned char *chunk(std::size_t i) const
    {
        return reinterpret_cast<const unsigned char *>(data.data()) + i * Chunk;
    }
    std::size_t chunkSize(std::size_t i) const { return std::min(Chunk, data.size() - i * Chunk); }
};

// Packed blocks of one corpus, each in a slot of fixed size.
struct Packed {
    std::size_t slot;
    std::vector<unsigned char> bytes;
    std::vector<std::size_t> sizes;

    std::size_t total() const
    {
        std::size_t sum = 0;
        for (std::size_t s : sizes)
            sum += s;
        return sum;
    }
};

void report(benchmark::State &state, const Corpus &corpus, double packedBytes)
{
    state.counters["MB/s"] = benchmark::Counter(static_cast<double>(corpus.data.size()) / 1e6,
                                                benchmark::Counter::kIsIterationInvariantRate);
    state.counters["ratio"] = packedBytes / static_cast<double>(corpus.data.size());
}

Packed packLzrw1(const Corpus &corpus)
{
    TLZR coder;
    Packed packed{TLZR::BufferSize, std::vector<unsigned char>(corpus.chunks() * TLZR::BufferSize), {}};
    for (std::size_t i = 0; i < corpus.chunks(); ++i)
        packed.sizes.push_back(
            coder.CompressBlock(corpus.chunk(i), corpus.chunkSize(i), packed.bytes.data() + i * packed.slot));
    return packed;
}

Packed packLz4(const Corpus &corpus)
{
    const auto slot = static_cast<std::size_t>(LZ4_compressBound(static_cast<int>(Chunk)));
    Packed packed{slot, std::vector<unsigned char>(corpus.chunks() * slot), {}};
    for (std::size_t i = 0; i < corpus.chunks(); ++i)
        packed.sizes.push_back(static_cast<std::size_t>(LZ4_compress_default(
            reinterpret_cast<const char *>(corpus.chunk(i)), reinterpret_cast<char *>(packed.bytes.data() + i * slot),
            static_cast<int>(corpus.chunkSize(i)), static_cast<int>(slot))));
    return packed;
}

void lzrw1Compress(benchmark::State &state, const Corpus *corpus)
{
    TLZR coder;
    std::vector<unsigned char> out(TLZR::BufferSize);
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (std::size_t i = 0; i < corpus->chunks(); ++i)
            total += 2 + coder.CompressBlock(corpus->chunk(i), corpus->chunkSize(i), out.data());
        benchmark::DoNotOptimize(out.data());
    }
    report(state, *corpus, static_cast<double>(total + 8));
}

void lzrw1Decompress(benchmark::State &state, const Corpus *corpus)
{
    const Packed packed = packLzrw1(*corpus);
    std::vector<unsigned char> out(TLZR::BufferSize);
    for (auto _ : state) {
        for (std::size_t i = 0; i < packed.sizes.size(); ++i) {
            const auto n = TLZR::DecompressBlock(packed.bytes.data() + i * packed.slot, packed.sizes[i], out.data());
            benchmark::DoNotOptimize(n);
        }
        benchmark::ClobberMemory();
    }
    report(state, *corpus, static_cast<double>(packed.total() + 2 * packed.sizes.size() + 8));
}

void lz4Compress(benchmark::State &state, const Corpus *corpus)
{
    const int bound = LZ4_compressBound(static_cast<int>(Chunk));
    std::vector<char> out(static_cast<std::size_t>(bound));
    std::size_t total = 0;
    for (auto _ : state) {
        total = 0;
        for (std::size_t i = 0; i < corpus->chunks(); ++i)
            total += static_cast<std::size_t>(LZ4_compress_default(reinterpret_cast<const char *>(corpus->chunk(i)),
                                                                   out.data(), static_cast<int>(corpus->chunkSize(i)),
                                                                   bound));
        benchmark::DoNotOptimize(out.data());
    }
    report(state, *corpus, static_cast<double>(total));
}

void lz4Decompress(benchmark::State &state, const Corpus *corpus)
{
    const Packed packed = packLz4(*corpus);
    std::vector<char> out(Chunk);
    for (auto _ : state) {
        for (std::size_t i = 0; i < packed.sizes.size(); ++i) {
            const int n = LZ4_decompress_safe(reinterpret_cast<const char *>(packed.bytes.data() + i * packed.slot),
                                              out.data(), static_cast<int>(packed.sizes[i]), static_cast<int>(Chunk));
            benchmark::DoNotOptimize(n);
        }
        benchmark::ClobberMemory();
    }
    report(state, *corpus, static_cast<double>(packed.total()));
}

void memcpyBlocks(benchmark::State &state, const Corpus *corpus)
{
    std::vector<unsigned char> out(Chunk);
    for (auto _ : state) {
        for (std::size_t i = 0; i < corpus->chunks(); ++i) {
            std::memcpy(out.data(), corpus->chunk(i), corpus->chunkSize(i));
            benchmark::DoNotOptimize(out.data());
        }
        benchmark::ClobberMemory();
    }
    report(state, *corpus, static_cast<double>(corpus->data.size()));
}

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    const char *mixedPath = std::getenv("QS_TALLY_CORPUS");
    static const Corpus words{"words", readAll(QS_WORDS_FILE)};
    static const Corpus mixed{"mixed", readAll(mixedPath ? mixedPath : QS_TALLY_CORPUS_FILE)};
    for (const Corpus *corpus : {&words, &mixed}) {
        benchmark::RegisterBenchmark(("compress/lzrw1kh/" + corpus->name).c_str(), lzrw1Compress, corpus);
        benchmark::RegisterBenchmark(("compress/lz4/" + corpus->name).c_str(), lz4Compress, corpus);
        benchmark::RegisterBenchmark(("decompress/lzrw1kh/" + corpus->name).c_str(), lzrw1Decompress, corpus);
        benchmark::RegisterBenchmark(("decompress/lz4/" + corpus->name).c_str(), lz4Decompress, corpus);
        benchmark::RegisterBenchmark(("memcpy/" + corpus->name).c_str(), memcpyBlocks, corpus);
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
