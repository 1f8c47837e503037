// Ogg Vorbis encoding through libvorbisenc: headers first, then the samples in chunks, then the end
// of stream.
#include "generators/music/ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>

#include "generators/music/timing.h"

namespace music {

namespace {

constexpr int fixedStreamSerial =
    0x7a1d2005;  // a random serial would change the bytes on every run
// Limits how much is handed to the encoder at once: 10000 frames go in as 4096, 4096 and 1808.
constexpr size_t chunkFrames = 4096;

// Borrows the file handle; WriteOggVorbis opens and closes it.
class OggFileWriter {
public:
    explicit OggFileWriter(std::FILE* file) : file(file) {}

    // With flush set, a partly filled page is forced out too; otherwise only pages libogg
    // considers ready are written. Having no page to write counts as success, and the first short
    // write returns false.
    bool WritePages(ogg_stream_state& stream, bool flush)
    {
        ogg_page page;
        while ((flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) !=
               0) {
            if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file) !=
                    static_cast<size_t>(page.header_len) ||
                std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file) !=
                    static_cast<size_t>(page.body_len)) {
                return false;
            }
        }
        return true;
    }

private:
    std::FILE* file;
};

}  // namespace

// Opening truncates any file already at the path, so a failure later on does not leave the earlier
// track in place.
bool WriteOggVorbis(const std::string& path, const StereoBuffer& audio, float quality)
{
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    OggFileWriter writer(file);

    vorbis_info info;
    vorbis_info_init(&info);
    // If libvorbis refuses the settings, the encoder, block and stream are never set up. Their
    // clearing therefore sits inside the same if, while info and comment are cleared either way.
    bool ok = vorbis_encode_init_vbr(&info, 2, sampleRate, quality) == 0;
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", "zizidi");
    vorbis_comment_add_tag(&comment, "ARTIST", "zelk");
    vorbis_comment_add_tag(&comment, "COMMENT", "invitation to moirafest 05");
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    if (ok) {
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, fixedStreamSerial);

        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
        // A Vorbis stream must begin with these three header packets in this order.
        ogg_stream_packetin(&stream, &identification);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        // The flush ends the header pages here, because Vorbis audio has to start on a fresh page.
        ok = writer.WritePages(stream, true);

        // Drains the blocks the encoder can form so far, passing each through the bitrate manager
        // to get its packets. After a failed write it goes on draining but writes nothing more.
        auto encodeReadyBlocks = [&] {
            while (vorbis_analysis_blockout(&dsp, &block) == 1) {
                vorbis_analysis(&block, nullptr);
                vorbis_bitrate_addblock(&block);
                ogg_packet packet;
                while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                    ogg_stream_packetin(&stream, &packet);
                    ok = ok && writer.WritePages(stream, false);
                }
            }
        };
        for (size_t first = 0; ok && first < audio.Frames(); first += chunkFrames) {
            const size_t count = std::min(chunkFrames, audio.Frames() - first);
            // The buffer belongs to the encoder and holds one array per channel. The samples only
            // count once vorbis_analysis_wrote reports how many were filled in.
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(count));
            std::copy_n(audio.left.begin() + static_cast<std::ptrdiff_t>(first), count, buffer[0]);
            std::copy_n(audio.right.begin() + static_cast<std::ptrdiff_t>(first), count, buffer[1]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(count));
            encodeReadyBlocks();
        }
        vorbis_analysis_wrote(&dsp, 0);  // marks the end of the stream
        // The end mark releases the blocks that were still waiting for more samples, so a second
        // drain is needed.
        encodeReadyBlocks();
        ok = ok && writer.WritePages(stream, true);

        // Cleared in reverse order of setup, with info last because the encoder state refers to
        // it.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
    }
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    // fclose stands first so that the file is closed even when ok is false. Its result matters,
    // since buffered data may fail to reach the disk only at this point.
    return std::fclose(file) == 0 && ok;
}

}  // namespace music
