// Tiny picture files for the tests: a PNG and a JPEG of a given size, as bytes.
#pragma once

#include "platform/media/ImageDecoding.h"
#include "platform/media/Texture.h"

#include <cstdint>
#include <cstdio>
#include <jpeglib.h>
#include <stdexcept>
#include <vector>

namespace picturefiles {

inline platform::Texture Solid(int width, int height) {
    platform::Texture texture;
    texture.width = width;
    texture.height = height;
    texture.pixels.assign(static_cast<std::size_t>(width * height * 4), 200);
    return texture;
}

inline std::vector<std::uint8_t> Png(int width, int height) {
    return platform::EncodePng(Solid(width, height));
}

inline std::vector<std::uint8_t> Jpeg(int width, int height) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(width);
    info.image_height = static_cast<JDIMENSION>(height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(width * 3), 90);
    while (info.next_scanline < info.image_height) {
        JSAMPROW rows[] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    std::free(buffer);
    return bytes;
}

} // namespace picturefiles
