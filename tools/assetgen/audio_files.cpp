/*
 * Turns interleaved samples into the bytes of a whole sound file, held in memory. The WAV path
 * writes a 44-byte header and then each sample as a rounded 16-bit value. The Ogg path feeds the
 * samples to libvorbis in chunks, passes the resulting packets to an Ogg stream and appends each
 * page as it comes out, until the page marked as the last one. The calls share no state.
 */
#include "assetgen/audio_files.h"

#include "assetgen/dmath.h"

#include <vorbis/vorbisenc.h>

#include <cmath>
#include <string>

namespace assetgen {

namespace {

// Lowest byte first: 44100 (0xAC44) in 4 bytes becomes 44 AC 00 00. At most 4 bytes may be asked
// for, as a shift by 32 or more is undefined.
void put_le(std::vector<std::uint8_t>& out, std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::int16_t to_s16(double v) {
    // Clamping must come first, since converting a value outside the 16-bit range is undefined.
    // Adding 0.5 before the floor rounds to the nearest step: 0.5 gives 16384 and -1 gives -32767,
    // so -32768 does not occur.
    const double s = std::floor(dm::clamp(v, -1.0, 1.0) * 32767.0 + 0.5);
    return static_cast<std::int16_t>(s);
}

// The page points into the stream's own buffers, which the next call on the stream may reuse, so
// its bytes are copied at once.
void append_page(std::vector<std::uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

// Serial number of every stream we write; any fixed value does.
constexpr int kOggSerial = 0x54427278;

} // namespace

std::vector<std::uint8_t> encode_wav(const Pcm& pcm) {
    const auto channels = static_cast<std::uint32_t>(pcm.channels);
    const auto rate = static_cast<std::uint32_t>(pcm.rate);
    const auto data_bytes = static_cast<std::uint32_t>(pcm.samples.size() * 2);
    std::vector<std::uint8_t> out = {'R', 'I', 'F', 'F'};
    // The size counts what follows this field: 4 bytes for WAVE, 24 for the format chunk and 8 for
    // the data chunk's header. One second of mono at 44100 gives 36 + 88200 = 88236.
    put_le(out, 36 + data_bytes, 4);
    out.insert(out.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put_le(out, 16, 4);
    put_le(out, 1, 2); // PCM
    put_le(out, channels, 2);
    put_le(out, rate, 4);
    put_le(out, rate * channels * 2, 4);
    put_le(out, channels * 2, 2);
    put_le(out, 16, 2);
    out.insert(out.end(), {'d', 'a', 't', 'a'});
    put_le(out, data_bytes, 4);
    for (double s : pcm.samples)
        put_le(out, static_cast<std::uint16_t>(to_s16(s)), 2);
    return out;
}

std::optional<std::vector<std::uint8_t>> encode_ogg_vorbis(const Pcm& pcm, double quality,
                                                           std::string_view title) {
    if (pcm.channels < 1 || pcm.channels > 2 || pcm.rate <= 0) return std::nullopt;
    vorbis_info vi;
    vorbis_info_init(&vi);
    if (vorbis_encode_init_vbr(&vi, pcm.channels, pcm.rate, static_cast<float>(quality)) != 0) {
        vorbis_info_clear(&vi);
        return std::nullopt;
    }
    vorbis_comment vc;
    vorbis_comment_init(&vc);
    // The tag call needs a terminated string, which a string_view does not promise.
    const std::string title_text(title);
    vorbis_comment_add_tag(&vc, "TITLE", title_text.c_str());

    vorbis_dsp_state vd;
    vorbis_block vb;
    vorbis_analysis_init(&vd, &vi);
    vorbis_block_init(&vd, &vb);
    ogg_stream_state os;
    ogg_stream_init(&os, kOggSerial);

    std::vector<std::uint8_t> out;
    ogg_packet header;
    ogg_packet header_comment;
    ogg_packet header_code;
    vorbis_analysis_headerout(&vd, &vc, &header, &header_comment, &header_code);
    ogg_stream_packetin(&os, &header);
    ogg_stream_packetin(&os, &header_comment);
    ogg_stream_packetin(&os, &header_code);
    ogg_page page;
    // Flushing forces the three headers out even though they do not fill a page, so that audio
    // starts on a fresh page, as Vorbis in Ogg requires.
    while (ogg_stream_flush(&os, &page) != 0)
        append_page(out, page);

    const std::size_t frames = pcm.frames();
    const std::size_t chunk = 1024;
    bool eos = false;
    std::size_t pos = 0;
    while (!eos) {
        const std::size_t n = frames - pos < chunk ? frames - pos : chunk;
        // Writing zero frames tells the encoder that the input has ended and makes it release what
        // it still holds. 2500 frames go in as 1024, 1024, 452 and 0; an empty clip starts with
        // the 0.
        if (n == 0) {
            vorbis_analysis_wrote(&vd, 0);
        } else {
            float** buf = vorbis_analysis_buffer(&vd, static_cast<int>(n));
            for (std::size_t i = 0; i < n; ++i)
                for (int ch = 0; ch < pcm.channels; ++ch)
                    buf[ch][i] = static_cast<float>(
                        dm::clamp(pcm.samples[(pos + i) * static_cast<std::size_t>(pcm.channels) +
                                              static_cast<std::size_t>(ch)],
                                  -1.0, 1.0));
            vorbis_analysis_wrote(&vd, static_cast<int>(n));
            pos += n;
        }
        while (vorbis_analysis_blockout(&vd, &vb) == 1) {
            vorbis_analysis(&vb, nullptr);
            vorbis_bitrate_addblock(&vb);
            ogg_packet op;
            while (vorbis_bitrate_flushpacket(&vd, &op) != 0) {
                ogg_stream_packetin(&os, &op);
                // Only full pages come out here, until the last packet marks the end and its page
                // is released too.
                while (!eos && ogg_stream_pageout(&os, &page) != 0) {
                    append_page(out, page);
                    if (ogg_page_eos(&page) != 0) eos = true;
                }
            }
        }
        if (n == 0 && !eos) {
            // Nothing more will come out; close the stream with what is there.
            while (ogg_stream_flush(&os, &page) != 0)
                append_page(out, page);
            eos = true;
        }
    }

    // The info goes last because the analysis state refers to it.
    ogg_stream_clear(&os);
    vorbis_block_clear(&vb);
    vorbis_dsp_clear(&vd);
    vorbis_comment_clear(&vc);
    vorbis_info_clear(&vi);
    return out;
}

} // namespace assetgen
