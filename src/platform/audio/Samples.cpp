#include "platform/audio/Samples.h"

#include "platform/core/Error.h"

#include <mpg123.h>

#include <memory>

namespace quillmora {

Samples decodeMp3(const std::string& path) {
    const std::unique_ptr<mpg123_handle, void (*)(mpg123_handle*)> owner(mpg123_new(nullptr, nullptr),
                                                                         mpg123_delete);
    mpg123_handle* decoder = owner.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
    mpg123_format_none(decoder);
    mpg123_format(decoder, sampleRate, MPG123_STEREO, MPG123_ENC_SIGNED_16);

    Samples samples;
    int status = mpg123_open(decoder, path.c_str());
    while (status == MPG123_OK || status == MPG123_NEW_FORMAT) {
        std::uint8_t* piece = nullptr;
        std::size_t size = 0;
        status = mpg123_decode_frame(decoder, nullptr, &piece, &size);
        samples.insert(samples.end(), piece, piece + size);
    }
    if (status != MPG123_DONE || samples.empty())
        throw Error("{} is not an MP3 sound", path);
    samples.shrink_to_fit();
    return samples;
}

} // namespace quillmora
