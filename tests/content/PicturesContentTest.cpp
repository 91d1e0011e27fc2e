// Every picture the catalogue names, and every picture the screens are built against, is made
// by the build and can be decoded.

#include "ContentFiles.h"

#include <algorithm>
#include <cstdio>
#include <gif_lib.h>
#include <gtest/gtest.h>
#include <opencv2/imgcodecs.hpp>
#include <string>
#include <vector>

namespace {

using namespace contentcheck;

struct GifInfo {
    int width = 0, height = 0;
    std::vector<int> delays; // centiseconds, one per frame
};

// Empty info (no frames) when the file is not a readable GIF.
GifInfo ReadGif(const std::filesystem::path& path) {
    GifInfo info;
    int err = 0;
    GifFileType* gif = DGifOpenFileName(path.c_str(), &err);
    if (!gif) {
        return info;
    }
    if (DGifSlurp(gif) == GIF_OK) {
        info.width = gif->SWidth;
        info.height = gif->SHeight;
        for (int i = 0; i < gif->ImageCount; ++i) {
            GraphicsControlBlock gcb{};
            DGifSavedExtensionToGCB(gif, i, &gcb);
            info.delays.push_back(gcb.DelayTime);
        }
    }
    DGifCloseFile(gif, &err);
    return info;
}

TEST(GeneratedPictures, EveryNoteViewHasTheNoteSize) {
    for (const auto& bill : ReadShippedCatalogue().bills) {
        for (const std::string& name : {bill->urlImgFront, bill->urlImgBack, bill->urlImgUv}) {
            SCOPED_TRACE(name);
            cv::Mat image = cv::imread(ResourcesDir() / "Textures/Bills" / name);
            ASSERT_FALSE(image.empty());
            EXPECT_EQ(image.cols, bill->width);
            EXPECT_EQ(image.rows, bill->height);
        }
    }
}

TEST(GeneratedPictures, EveryElementHasItsPicture) {
    for (const auto& bill : ReadShippedCatalogue().bills) {
        for (const auto& el : bill->elements) {
            SCOPED_TRACE(el->urlMultimedia);
            if (el->isGif) {
                GifInfo gif = ReadGif(ContentDir() / "AnimatedElements" / el->urlMultimedia);
                EXPECT_GE(gif.delays.size(), 6u);
                EXPECT_LE(gif.delays.size(), 12u);
                for (int delay : gif.delays) {
                    EXPECT_GT(delay, 0);
                }
                EXPECT_GT(gif.width, 16);
                EXPECT_GT(gif.height, 16);
            } else {
                cv::Mat image =
                    cv::imread(ResourcesDir() / "Textures/Bills/Elements" / el->urlMultimedia);
                ASSERT_FALSE(image.empty());
                EXPECT_GE(std::max(image.cols, image.rows), 256);
            }
        }
    }
}

struct FrameSet {
    const char* folder;
    const char* prefix;
    int minimum;
};

// Flip-books are numbered from 00 without gaps; the start-up animation's second part needs
// more than 22 frames for its progress text to glide.
TEST(GeneratedPictures, FlipBooksAreComplete) {
    const FrameSet sets[] = {{"Frames/Splash", "Part1_", 1},
                             {"Frames/Splash", "Part2_", 23},
                             {"Frames/Splash", "Part3_", 1},
                             {"Frames/SwipeHint", "Swipe_", 4},
                             {"Frames/Marco", "Marco_", 3}};
    for (const FrameSet& set : sets) {
        SCOPED_TRACE(set.prefix);
        int count = 0;
        for (const auto& entry : std::filesystem::directory_iterator(ResourcesDir() / set.folder)) {
            count += entry.path().filename().string().starts_with(set.prefix) ? 1 : 0;
        }
        EXPECT_GE(count, set.minimum);
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "%s%02d.png", set.prefix, i);
            EXPECT_TRUE(std::filesystem::exists(ResourcesDir() / set.folder / name)) << name;
        }
    }
}

// Icons are white glyphs on a transparent ground.
TEST(GeneratedPictures, IconsAreWhiteGlyphsWithAlpha) {
    const char* icons[] = {
        "Flip",         "UVOn",        "UVOff",   "Info",     "SortByDate", "SortByDenomination",
        "SortByFamily", "AR",          "TorchOn", "TorchOff", "ArtMode",    "SecurityMode",
        "Padlock",      "PadlockOpen", "Art",     "Back",     "Menu",       "Help",
        "Close",        "Warning"};
    for (const char* icon : icons) {
        SCOPED_TRACE(icon);
        cv::Mat image = cv::imread(ResourcesDir() / "Icons" / (std::string(icon) + ".png"),
                                   cv::IMREAD_UNCHANGED);
        ASSERT_FALSE(image.empty());
        ASSERT_EQ(image.channels(), 4);
        EXPECT_EQ(image.cols, 128);
        EXPECT_EQ(image.rows, 128);
        int clear = 0, solidWhite = 0, solidOther = 0;
        for (int y = 0; y < image.rows; ++y) {
            for (int x = 0; x < image.cols; ++x) {
                cv::Vec4b px = image.at<cv::Vec4b>(y, x);
                if (px[3] == 0) {
                    ++clear;
                } else if (px[3] == 255) {
                    (px[0] == 255 && px[1] == 255 && px[2] == 255 ? solidWhite : solidOther)++;
                }
            }
        }
        EXPECT_GT(clear, 128 * 128 / 5);
        EXPECT_GT(solidWhite, 128 * 128 / 50);
        EXPECT_EQ(solidOther, 0);
    }
}

TEST(GeneratedPictures, ScreenPicturesExist) {
    const char* pictures[] = {"Materials/General/BotonFamPasadas1.png",
                              "Frames/Splash/Background.png",
                              "Tutorial/Candado.png",
                              "Tutorial/Pincel.png",
                              "Tutorial/Ojo.png",
                              "Tutorial/FamiliasAnteriores.png",
                              "Tutorial/PlainCircle.png",
                              "Tutorial/NoiseCircle.png",
                              "UI/Circle.png",
                              "Icons/FocusSquare.png",
                              "Textures/Bills/contact-sheet.png"};
    for (const char* picture : pictures) {
        EXPECT_FALSE(cv::imread(ResourcesDir() / picture).empty()) << picture;
    }
    for (const char* font : {"Fonts/DejaVuSans.ttf", "Fonts/DejaVuSans-Bold.ttf"}) {
        EXPECT_GT(std::filesystem::file_size(ResourcesDir() / font), 10000u) << font;
    }
}

} // namespace
