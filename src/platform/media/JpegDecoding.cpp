// JPEG through the libjpeg interface of libjpeg-turbo. libjpeg reports fatal errors by calling
// back; the callback jumps back to a setjmp in a function that holds no C++ objects, and all
// state lives in a struct owned by the caller, so no destructor is skipped.
#include "platform/media/ImageDecoding.h"

#include <csetjmp>
#include <cstdio>
#include <jpeglib.h>
#include <string>
// jerror.h needs jpeglib.h first.
#include <jerror.h>

namespace platform {
namespace {

struct JpegState {
    jpeg_decompress_struct info{};
    jpeg_error_mgr errors{};
    std::jmp_buf jump{};
    std::string message;
    bool truncated = false;
    bool tooLarge = false;
    Texture texture;

    JpegState() = default;
    JpegState(const JpegState&) = delete;
    JpegState& operator=(const JpegState&) = delete;
    // Safe whether or not decoding got as far as creating libjpeg's state.
    ~JpegState() { jpeg_destroy_decompress(&info); }
};

[[noreturn]] void OnFatalError(j_common_ptr info) {
    JpegState* state = static_cast<JpegState*>(info->client_data);
    char text[JMSG_LENGTH_MAX] = {};
    info->err->format_message(info, text);
    state->message = text;
    std::longjmp(state->jump, 1);
}

// Warnings go nowhere, except that running out of data is an error: libjpeg would otherwise
// fill the missing rows with grey and call the picture whole.
void OnMessage(j_common_ptr info, int level) {
    if (level < 0 && info->err->msg_code == JWRN_JPEG_EOF) {
        static_cast<JpegState*>(info->client_data)->truncated = true;
    }
}

// Converts a CMYK scan line (as Adobe writes it, inverted) to RGBA.
void CmykToRgba(const JSAMPLE* cmyk, std::uint8_t* rgba, JDIMENSION width) {
    for (JDIMENSION x = 0; x < width; ++x, cmyk += 4, rgba += 4) {
        const int k = cmyk[3];
        rgba[0] = static_cast<std::uint8_t>(cmyk[0] * k / 255);
        rgba[1] = static_cast<std::uint8_t>(cmyk[1] * k / 255);
        rgba[2] = static_cast<std::uint8_t>(cmyk[2] * k / 255);
        rgba[3] = 255;
    }
}

// Returns false after a fatal libjpeg error (state.message says which).
bool Decode(JpegState& state, std::span<const std::uint8_t> bytes) {
    if (setjmp(state.jump) != 0) {
        return false;
    }
    jpeg_create_decompress(&state.info);
    jpeg_mem_src(&state.info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_read_header(&state.info, TRUE);
    if (state.info.image_width == 0 || state.info.image_height == 0 ||
        state.info.image_width > maxImageSide || state.info.image_height > maxImageSide ||
        std::int64_t{state.info.image_width} * state.info.image_height > maxImagePixels) {
        state.tooLarge = true;
        return false;
    }
    const bool cmyk =
        state.info.jpeg_color_space == JCS_CMYK || state.info.jpeg_color_space == JCS_YCCK;
    state.info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    jpeg_start_decompress(&state.info);

    Texture& texture = state.texture;
    texture.width = static_cast<int>(state.info.output_width);
    texture.height = static_cast<int>(state.info.output_height);
    texture.pixels.resize(static_cast<std::size_t>(texture.width) * texture.height * 4);
    const std::size_t stride = static_cast<std::size_t>(texture.width) * 4;
    while (state.info.output_scanline < state.info.output_height && !state.truncated) {
        std::uint8_t* row = texture.pixels.data() + state.info.output_scanline * stride;
        JSAMPROW rows[] = {row};
        jpeg_read_scanlines(&state.info, rows, 1);
        if (cmyk) {
            // A CMYK row has four samples per pixel too, so it converts in place.
            CmykToRgba(row, row, state.info.output_width);
        }
    }
    if (!state.truncated) {
        jpeg_finish_decompress(&state.info);
    }
    return true;
}

} // namespace

Texture DecodeJpeg(std::span<const std::uint8_t> bytes) {
    if (bytes.empty()) {
        throw ImageError("broken JPEG picture: the data are empty");
    }
    JpegState state;
    state.info.err = jpeg_std_error(&state.errors);
    state.errors.error_exit = OnFatalError;
    state.errors.emit_message = OnMessage;
    state.info.client_data = &state;

    const bool decoded = Decode(state, bytes);
    if (state.tooLarge) {
        CheckImageSize(state.info.image_width, state.info.image_height);
    }
    if (!decoded) {
        throw ImageError("broken JPEG picture: " + state.message);
    }
    if (state.truncated) {
        throw ImageError("broken JPEG picture: the data end before the picture does");
    }
    return std::move(state.texture);
}

} // namespace platform
