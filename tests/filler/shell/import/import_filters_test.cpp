/*
 * Tests how pictures are read through IMFILTERS and what list of file types it offers. The fixture
 * turns hex text into a file in the test's folder and imports it through a fresh IMFILTERS, so
 * files and settings changed between two calls take effect. The extension picks the filter, from a
 * built-in list or from the one in gphflt.ini, and a picture that cannot be read comes back as an
 * empty image. The last test follows a picture into a saved form.
 */
#include "filler/document/host/import_filters.h"

#include "filler/document/graphics/graphic.h"
#include "platform/system/files.h"
#include "platform/system/settings.h"
#include "tests/support/filler.h"
#include "tests/support/hex.h"

namespace vireo {
namespace {

using platform::Path;
using platform::Size;

constexpr std::string_view bmp = "Bitmap Files(*.BMP)|*.bmp|";
constexpr Color red = platform::rgb(255, 0, 0);

// 8 by 4 pixels; the left half is red and the right half transparent.
constexpr std::string_view plainPng =
    "89504e470d0a1a0a0000000d4948445200000008000000040806000000b3cd7ef0000000144944415478da63f8cfc0f01f1933a003da"
    "2b000037cb1fe1ffaf7d100000000049454e44ae426082";
constexpr std::string_view png192Dpi =
    "89504e470d0a1a0a0000000d4948445200000008000000040806000000b3cd7ef0000000097048597300001d8700001d87018fe5f165"
    "000000144944415478da63f8cfc0f01f1933a003da2b000037cb1fe1ffaf7d100000000049454e44ae426082";
constexpr std::string_view pngOfNoResolution =
    "89504e470d0a1a0a0000000d4948445200000008000000040806000000b3cd7ef00000000970485973000000000000000001ea6516a4"
    "000000144944415478da63f8cfc0f01f1933a003da2b000037cb1fe1ffaf7d100000000049454e44ae426082";
constexpr std::string_view onePixelGif = "4749463839610100010080000000ff00ffffff2c00000000010001000002024401003b";

class PictureImport : public test::FillerTest {
protected:
    Path write(std::string_view name, std::string_view hex) {
        EXPECT_TRUE(platform::writeFile(app.path(name), test::fromHex(hex)));
        return app.path(name);
    }
    platform::Image import(std::string_view name, std::string_view hex) {
        return IMFILTERS(bmp).GETBITMAP(write(name, hex));
    }
};

TEST_F(PictureImport, PictureHasItsStatedSizeAndIsWhiteWhereItWasTransparent) {
    const platform::Image plain = import("scan.PNG", plainPng);
    EXPECT_EQ(plain.size(), (Size{8, 4}));
    EXPECT_EQ(plain.pixel({0, 0}), red);
    EXPECT_EQ(plain.pixel({7, 0}), platform::color::white);
    // At 192 dots per inch the 8 by 4 pixels come out half as large each way, 4 by 2.
    EXPECT_EQ(import("fine.png", png192Dpi).size(), (Size{4, 2}));
    EXPECT_EQ(import("dot.gif", onePixelGif).pixel({0, 0}), platform::rgb(0, 255, 0));

    EXPECT_FALSE(import("zero.png", pngOfNoResolution));
    // Sixty hex digits are 30 bytes, so the file ends inside the PNG header, which together with
    // the signature takes 33.
    EXPECT_FALSE(import("cut.png", plainPng.substr(0, 60)));
    // The contents are the same PNG that was read above, so these three fail by extension alone:
    // one that calls for another format, one that no filter lists, and an empty one.
    EXPECT_FALSE(import("mislabelled.jpg", plainPng));
    EXPECT_FALSE(import("unlisted.xyz", plainPng));
    EXPECT_FALSE(import("nameless.", plainPng));
}

TEST_F(PictureImport, ListOfTheFilterFolderReplacesTheUsualOneButNeverBmp) {
    EXPECT_EQ(IMFILTERS(bmp).GETLIST(), "PNG Files|*.png|JPEG Files|*.jpg;*.jpeg|GIF Files|*.gif|" + std::string(bmp));

    const platform::Settings folder("Vireo.Ini", "Graphics File Filters");
    folder.set("Filter Path", app.path("gphflt.ini").folder().stored());
    // The folder is set but holds no gphflt.ini yet: the built-in types are gone and the caller's
    // own entry remains.
    EXPECT_EQ(IMFILTERS(bmp).GETLIST(), bmp);

    // An entry reads title, format, extension. The first thus offers *.scan files and reads them
    // as PNG, with its fourth part ignored; the second has no extension and is left out.
    ASSERT_TRUE(platform::writeFile(app.path("gphflt.ini"),
                                    "[Import Files]\na=Scans,png,scan,more\nb=Broken,gif\nc=Tagged Image,tif,tif\n"));
    EXPECT_EQ(IMFILTERS(bmp).GETLIST(), "Scans|*.scan|Tagged Image|*.tif|" + std::string(bmp));
    EXPECT_TRUE(import("a.SCAN", plainPng));
    // The extension png was in the built-in list, which the folder's list replaces rather than
    // extends.
    EXPECT_FALSE(import("a.png", plainPng));
    folder.remove("Filter Path");
}

TEST_F(PictureImport, PlacedPictureIsKeptWithTheForm) {
    app.newForm(samples::Template("Blank"));
    app.answerFileDialog(write("logo.png", plainPng).native());
    app.pick("Create|Picture");
    app.clickPage({1000, 1000});
    // With the file gone, the picture seen after reopening can come from nowhere but the saved
    // form.
    platform::removeFile(app.path("logo.png"));
    app.saveAndReopen();
    // The red half of the picture is 4 by 4 pixels, which gives 16 when a picture pixel fills one
    // display pixel.
    EXPECT_EQ(test::countPixels(app.grab(app.display()), red), 16);
}

}  // namespace
}  // namespace vireo
