// Opening, checking and decoding one Ogg Vorbis file through libvorbisfile.
#include "sound/vorbis_reader.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>

#include <vorbis/vorbisfile.h>

#include "facts/show_facts.h"
#include "platform/regular_file.h"

namespace {

// The samples in the machine's own byte order, as the compiler knows it: SDL's header for that is
// not there in a web build of Emscripten 3.1.69 without its SDL port.
constexpr int bigEndianOutput = __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__ ? 1 : 0;
constexpr int bytesPerSample = 2;
constexpr int signedSamples = 1;

// The reason a failed open() gives the viewer; empty when the file is simply not there.
std::string OpenErrorReason(int error)
{
    if (error == ENOENT || error == ENOTDIR)
        return "";
    if (error == EACCES || error == EPERM)
        return "permission denied";
    return std::strerror(error);
}

// What the library's callbacks read through.
struct Source {
    FILE* file = nullptr;
    const std::atomic<bool>* cancel = nullptr;
};

size_t ReadSource(void* bytes, size_t size, size_t count, void* opaque)
{
    const Source& source = *static_cast<Source*>(opaque);
    if (source.cancel && source.cancel->load(std::memory_order_relaxed)) {
        errno = ECANCELED;  // nothing read with errno set reads as an error, not the end
        return 0;
    }
    return std::fread(bytes, size, count, source.file);
}

int SeekSource(void* opaque, ogg_int64_t offset, int whence)
{
    const Source& source = *static_cast<Source*>(opaque);
    if (source.cancel && source.cancel->load(std::memory_order_relaxed))
        return -1;
    return fseeko(source.file, off_t(offset), whence);
}

int CloseSource(void* opaque)
{
    return std::fclose(static_cast<Source*>(opaque)->file);
}

long TellSource(void* opaque)
{
    return long(ftello(static_cast<Source*>(opaque)->file));
}

}  // namespace

struct VorbisReader::Decoder {
    Source source;
    OggVorbis_File file{};
};

VorbisReader::VorbisReader() : decoder(std::make_unique<Decoder>()) {}

VorbisReader::~VorbisReader()
{
    if (open)
        ov_clear(&decoder->file);
}

bool VorbisReader::Open(const char* path, const std::atomic<bool>* cancel)
{
    // Anything but a regular file is refused, as a FIFO or a device would never end or never start.
    int systemError = 0;
    decoder->source.file = OpenRegularFile(path, &systemError);
    if (!decoder->source.file) {
        if (systemError == 0)
            return Fail("not a regular file");
        return Fail(OpenErrorReason(systemError), systemError);
    }
    decoder->source.cancel = cancel;
    // On failure the library leaves the file to its caller; on success it closes it at ov_clear.
    const ov_callbacks callbacks = {ReadSource, SeekSource, CloseSource, TellSource};
    if (ov_open_callbacks(&decoder->source, &decoder->file, nullptr, 0, callbacks) != 0) {
        std::fclose(decoder->source.file);
        const bool cancelled = cancel && cancel->load(std::memory_order_relaxed);
        return Fail(cancelled ? "closed while opening" : "not Ogg Vorbis");
    }
    open = true;
    if (!HasAcceptedFormat())
        return false;
    const ogg_int64_t total = ov_pcm_total(&decoder->file, -1);
    if (total < 0)
        return Fail("length unknown");
    if (total > UINT_MAX)
        return Fail("too long");
    lengthFrames = unsigned(total);
    return true;
}

const OpenFailure& VorbisReader::Failure() const
{
    return failure;
}

bool VorbisReader::Fail(std::string reason, int systemError)
{
    failure = OpenFailure{std::move(reason), systemError};
    return false;
}

bool VorbisReader::HasAcceptedFormat()
{
    channels = ov_info(&decoder->file, 0)->channels;
    for (int section = 0; section < ov_streams(&decoder->file); ++section) {
        const vorbis_info* info = ov_info(&decoder->file, section);
        if (info->rate != musicFramesPerSecond) {
            return Fail("sample rate " + std::to_string(info->rate) + " Hz (needs " +
                        std::to_string(musicFramesPerSecond) + ")");
        }
        if (info->channels != 1 && info->channels != 2)
            return Fail(std::to_string(info->channels) + " channels (needs 1 or 2)");
        if (info->channels != channels)
            return Fail("channel count changes between sections");
    }
    return true;
}

unsigned VorbisReader::LengthFrames() const
{
    return lengthFrames;
}

int VorbisReader::Read(int16_t* interleavedStereo)
{
    const unsigned wantedFrames = std::min<unsigned>(maxReadFrames, lengthFrames - framesRead);
    if (wantedFrames == 0)
        return 0;
    long bytes = 0;
    int section = 0;
    do {
        bytes = ov_read(&decoder->file, reinterpret_cast<char*>(decoded),
                        int(wantedFrames) * channels * bytesPerSample, bigEndianOutput,
                        bytesPerSample, signedSamples, &section);
    } while (bytes == OV_HOLE);
    if (bytes < 0)
        return -1;
    const int frames = int(bytes / (channels * bytesPerSample));
    // For mono the right sample is the left one again.
    for (int frame = 0; frame < frames; ++frame) {
        interleavedStereo[2 * frame] = decoded[frame * channels];
        interleavedStereo[2 * frame + 1] = decoded[frame * channels + channels - 1];
    }
    framesRead += unsigned(frames);
    return frames;
}
