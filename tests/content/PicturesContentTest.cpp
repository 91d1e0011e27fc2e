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

// The viewer sizes a note by the bill's width and height; its pictures have that shape at
// twice the size, so that a note across a tablet's width is not enlarged.
TEST(GeneratedPictures, EveryNoteViewIsTwiceTheNoteSize) {
    for (const auto& bill : ReadShippedCatalogue().bills) {
        for (const std::string& name : {bill->urlImgFront, bill->urlImgBack, bill->urlImgUv}) {
            SCOPED_TRACE(name);
            cv::Mat image = cv::imread(ResourcesDir() / "Textures/Bills" / name);
            ASSERT_FALSE(image.empty());
            EXPECT_EQ(image.cols, 2 * bill->width);
            EXPECT_EQ(image.rows, 2 * bill->height);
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
                EXPECT_GE(std::max(gif.width, gif.height), 500);
                EXPECT_GT(std::min(gif.width, gif.height), 16);
            } else {
                cv::Mat image =
                    cv::imread(ResourcesDir() / "Textures/Bills/Elements" / el->urlMultimedia);
                ASSERT_FALSE(image.empty());
                EXPECT_GE(std::max(image.cols, image.rows), 900);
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

// Icons are white glyphs on a transparent ground, large enough for a tablet.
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
        EXPECT_EQ(image.cols, 256);
        EXPECT_EQ(image.rows, 256);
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
        EXPECT_GT(clear, 256 * 256 / 5);
        EXPECT_GT(solidWhite, 256 * 256 / 50);
        EXPECT_EQ(solidOther, 0);
    }
}

struct ScreenPicture {
    const char* name;
    int width, height; // at least; the size they are shown at on a 1536 x 2048 tablet
};

// The screens' pictures are drawn at least as large as a tablet shows them.
TEST(GeneratedPictures, ScreenPicturesAreLargeEnoughForATablet) {
    const ScreenPicture pictures[] = {{"Materials/General/BotonFamPasadas1.png", 1024, 1024},
                                      {"Frames/Splash/Background.png", 1440, 2560},
                                      {"Frames/Splash/Part1_00.png", 1024, 1024},
                                      {"Frames/Splash/Part2_00.png", 1024, 1024},
                                      {"Frames/Splash/Part3_00.png", 1024, 1024},
                                      {"Frames/SwipeHint/Swipe_00.png", 512, 256},
                                      {"Frames/Marco/Marco_00.png", 512, 512},
                                      {"Tutorial/Candado.png", 512, 512},
                                      {"Tutorial/Pincel.png", 512, 512},
                                      {"Tutorial/Ojo.png", 512, 512},
                                      {"Tutorial/FamiliasAnteriores.png", 512, 512},
                                      {"Tutorial/PlainCircle.png", 1024, 1024},
                                      {"Tutorial/NoiseCircle.png", 1024, 1024},
                                      {"UI/Circle.png", 256, 256},
                                      {"Icons/FocusSquare.png", 512, 512},
                                      {"Textures/Bills/contact-sheet.png", 1200, 1200}};
    for (const ScreenPicture& picture : pictures) {
        SCOPED_TRACE(picture.name);
        cv::Mat image = cv::imread(ResourcesDir() / picture.name, cv::IMREAD_UNCHANGED);
        ASSERT_FALSE(image.empty());
        EXPECT_GE(image.cols, picture.width);
        EXPECT_GE(image.rows, picture.height);
    }
    for (const char* font : {"Fonts/DejaVuSans.ttf", "Fonts/DejaVuSans-Bold.ttf"}) {
        EXPECT_GT(std::filesystem::file_size(ResourcesDir() / font), 10000u) << font;
    }
}

} // namespace
