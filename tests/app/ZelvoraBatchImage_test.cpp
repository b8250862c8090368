// Image outputs of the command-line conversion: the offscreen view of the
// document, its baseline, the watermark by width, one scene for every image
// of a run, a view that cannot be made, and real samples read back by
// ImageMagick.

#include "AppTestTools.h"
#include "PictureHues.h"
#include "../viewer/Viewer_Baseline_TestTools.h"

#include <Image_AlienPixMap.hxx>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

using AppTestTools::runZelvora;
using PictureHues::Hue;

static void initWatermarks()
{
  Q_INIT_RESOURCE(watermarks);
}

namespace
{
  QString duckPath()
  {
    return QString(ZELVORA_SAMPLES) + "/gltf/Duck.glb";
  }

  //! Pixels of theImage (ARGB) where theMark is nearly opaque and light: the mark's letters.
  int lettersShown(const QImage& theImage, const QImage& theMark)
  {
    const QImage aMark = theMark.convertToFormat(QImage::Format_ARGB32);
    const int aTop = theImage.height() - aMark.height() - 10;
    int aCount = 0, aShown = 0;
    for (int aY = 0; aY < aMark.height(); ++aY)
    {
      for (int aX = 0; aX < aMark.width(); ++aX)
      {
        const QRgb aMarkPix = aMark.pixel(aX, aY);
        if (qAlpha(aMarkPix) < 180 || qGray(aMarkPix) < 200)
          continue;
        ++aCount;
        aShown += qGray(theImage.pixel(10 + aX, aTop + aY)) > 150 ? 1 : 0;
      }
    }
    return aCount > 0 && aShown == aCount ? aCount : 0;
  }
} // namespace

TEST(ZelvoraBatchImage, DuckMatchesItsBaseline)
{
  QTemporaryDir aDir;
  const QString anOut = aDir.path() + "/duck.png";
  const AppTestTools::RunResult aRun =
    runZelvora({"--batch", "-i", duckPath(), "-o", anOut, "--width", "800", "--height", "600"});
  ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
  EXPECT_TRUE(aRun.Out.contains("View dumped to the image 800x600 '" + anOut + "'")) << aRun.Out.toStdString();
  Image_AlienPixMap anImage;
  ASSERT_TRUE(anImage.Load(anOut.toUtf8().constData()));
  EXPECT_TRUE(Viewer_Baseline_TestTools::MatchesBaselineTwice(anImage, "batch_duck"));
}

TEST(ZelvoraBatchImage, WatermarkByWidth)
{
  initWatermarks();
  const QImage aSmall(":/images/qrv_watermark@100.png"), aLarge(":/images/qrv_watermark@200.png");
  ASSERT_FALSE(aSmall.isNull());
  ASSERT_FALSE(aLarge.isNull());
  for (const char* aScale : {"@150", "@300"})
    EXPECT_FALSE(QImage(QString(":/images/qrv_watermark") + aScale + ".png").isNull()) << aScale;
  ASSERT_EQ(aSmall.height() * 2, aLarge.height());

  QTemporaryDir aDir;
  const struct
  {
    const char* Name;
    int Width;
    bool IsLarge;
  } aCases[] = {{"512 wide: the 100 % mark", 512, false}, {"513 wide: the 200 % mark", 513, true}};
  for (const auto& aCase : aCases)
  {
    const QString anOut = aDir.path() + "/" + QString::number(aCase.Width) + ".png";
    const AppTestTools::RunResult aRun =
      runZelvora({"--batch", "-i", duckPath(), "-o", anOut, "--width", QString::number(aCase.Width), "--height", "200"});
    ASSERT_EQ(0, aRun.ExitCode) << aCase.Name << aRun.Err.toStdString();
    const QImage anImage(anOut);
    ASSERT_EQ(QSize(aCase.Width, 200), anImage.size()) << aCase.Name;
    EXPECT_EQ(aCase.IsLarge, lettersShown(anImage, aLarge) > 0) << aCase.Name;
    EXPECT_EQ(!aCase.IsLarge, lettersShown(anImage, aSmall) > 0) << aCase.Name;
  }
}

TEST(ZelvoraBatchImage, OneSceneForEveryImageOfARun)
{
  QTemporaryDir aDir;
  const QString aPng = aDir.path() + "/a.png", aBmp = aDir.path() + "/b.bmp", aLog = aDir.path() + "/run.log";
  // without --batch the result to show is the first image
  const AppTestTools::RunResult aRun =
    runZelvora({duckPath(), "-o", aPng, aBmp, aLog, "--width", "320", "--height", "240"});
  EXPECT_EQ(0, aRun.ExitCode) << aRun.Err.toStdString();
  EXPECT_TRUE(aRun.Out.contains("the result is in '" + aPng + "'")) << aRun.Out.toStdString();
  const QImage aFirst(aPng), aSecond(aBmp);
  ASSERT_EQ(QSize(320, 240), aFirst.size());
  EXPECT_EQ(aFirst.convertToFormat(QImage::Format_RGB32), aSecond.convertToFormat(QImage::Format_RGB32));
  QFile aLogFile(aLog);
  ASSERT_TRUE(aLogFile.open(QIODevice::ReadOnly));
  const QString aLogText = QString::fromUtf8(aLogFile.readAll());
  EXPECT_TRUE(aLogText.contains("View dumped to the image 320x240 '" + aPng + "'")) << aLogText.toStdString();
  EXPECT_TRUE(aLogText.contains("View dumped to the image 320x240 '" + aBmp + "'")) << aLogText.toStdString();
}

TEST(ZelvoraBatchImage, ViewThatCannotBeMade)
{
  QTemporaryDir aDir;
  const struct
  {
    const char* Name;
    QStringList Size;
  } aCases[] = {{"zero width", {"--width", "0"}}, {"negative height", {"--height", "-20"}}};
  for (const auto& aCase : aCases)
  {
    const QString aPng = aDir.path() + "/a.png", aJpg = aDir.path() + "/b.jpg", aStl = aDir.path() + "/c.stl";
    const QString aLog = aDir.path() + "/run.log";
    QStringList anArgs = {"--batch", "-i", duckPath(), "-o", aPng, aJpg, aStl, aLog};
    anArgs += aCase.Size;
    const AppTestTools::RunResult aRun = runZelvora(anArgs);
    // the images fail, the mesh output is written all the same
    EXPECT_EQ(1, aRun.ExitCode) << aCase.Name;
    EXPECT_FALSE(QFile::exists(aPng)) << aCase.Name;
    EXPECT_FALSE(QFile::exists(aJpg)) << aCase.Name;
    EXPECT_TRUE(QFile::exists(aStl)) << aCase.Name;
    QFile aLogFile(aLog);
    ASSERT_TRUE(aLogFile.open(QIODevice::ReadOnly)) << aCase.Name;
    EXPECT_EQ(1, QString::fromUtf8(aLogFile.readAll()).count("Error: Unable creating 3D Viewer")) << aCase.Name;
    QFile::remove(aLog);
    QFile::remove(aStl);
  }
}

namespace
{
  //! Format and size of thePath as ImageMagick's identify reads them ("PNG 320 240"), empty when it cannot.
  QString identified(const QString& thePath)
  {
    QProcess aProcess;
    aProcess.start("identify", {"-format", "%m %w %h", thePath});
    if (!aProcess.waitForFinished(60000) || aProcess.exitCode() != 0)
      return QString();
    return QString::fromUtf8(aProcess.readAllStandardOutput()).trimmed();
  }

  //! Whether theImage's pixel at (theX, theY) is a warm, saturated colour (the duck's texture).
  bool isYellowish(const QImage& theImage, int theX, int theY)
  {
    const QColor aColor = theImage.pixelColor(theX, theY);
    return aColor.red() > aColor.blue() + 40 && aColor.green() > aColor.blue() + 20;
  }
} // namespace

namespace
{
  //! A sample run to pictures and other outputs.
  struct PictureCase
  {
    const char* Name;
    QString Input;         //!< relative to the samples
    QStringList Outputs;   //!< file names in the run's folder
    QStringList Options;
    QStringList Env;       //!< "%DIR%" stands for the run's folder
    int ExitCode;
    QStringList Written;   //!< "file FORMAT W H" read back, or "file" for a non-image
    QStringList Missing;
    const char* Message;
  };

  const std::vector<PictureCase>& pictureCases()
  {
    static const std::vector<PictureCase> aCases = {
      {"spider to PNG and BMP", "stl/Spider_binary.stl", {"s.png", "s.bmp"}, {"--width", "320", "--height", "240"},
       {}, 0, {"s.png PNG 320 240", "s.bmp BMP3 320 240"}, {}, "View dumped to the image 320x240"},
      {"duck on a gradient", "gltf/Duck.glb", {"g.png"}, {"--gradient", "--width", "320", "--height", "240"},
       {}, 0, {"g.png PNG 320 240"}, {}, "View dumped to the image 320x240"},
      {"fuze to JPEG", "ply/fuze.ply", {"f.jpg"}, {"--width", "320", "--height", "240"},
       {}, 0, {"f.jpg JPEG 320 240"}, {}, "View dumped to the image 320x240"},
      {"empty STL", "stl/stl_empty_bin.stl", {"e.png"}, {}, {}, 1, {}, {"e.png"},
       "Error: nothing is written, as the input holds nothing to export"},
      {"OpenGL 3.0 only", "off/Cube.off", {"c.png", "c.stl"}, {}, {"MESA_GL_VERSION_OVERRIDE=3.0"}, 1,
       {"c.stl"}, {"c.png"}, "Error: Unable creating 3D Viewer"},
      {"no EGL vendor", "off/Cube.off", {"d.png", "d.stl"}, {},
       {"__EGL_VENDOR_LIBRARY_FILENAMES=%DIR%/no-vendor.json"}, 1, {"d.stl"}, {"d.png"},
       "Error: Unable creating 3D Viewer"},
    };
    return aCases;
  }

  //! A case of pictureCases() by its index: one test each, so that ctest
  //! spreads the runs over the processors.
  class ZelvoraBatchImageSample : public ::testing::TestWithParam<int>
  {
  };
} // namespace

// Real samples to pictures, read back by an independent reader; a run whose
// viewer cannot be made (no 3.3 context, no EGL vendor) still writes its
// other outputs and ends with 1.
TEST_P(ZelvoraBatchImageSample, SamplesToPicturesReadBackByAnotherReader)
{
  if (QProcess::execute("identify", {"-version"}) != 0)
    GTEST_SKIP() << "ImageMagick's identify is not installed (scripts/setup)";
  const PictureCase& aCase = pictureCases()[size_t(GetParam())];
  QTemporaryDir aDir;
  QStringList anArgs = {"--batch", "-i", QString(ZELVORA_SAMPLES) + "/" + aCase.Input, "-o"};
  for (const QString& anOut : aCase.Outputs)
    anArgs.append(aDir.path() + "/" + anOut);
  anArgs += aCase.Options;
  QStringList anEnv;
  for (const QString& aVariable : aCase.Env)
    anEnv.append(QString(aVariable).replace("%DIR%", aDir.path()));
  const AppTestTools::RunResult aRun = runZelvora(anArgs, anEnv);
  EXPECT_EQ(aCase.ExitCode, aRun.ExitCode) << aCase.Name << ": " << aRun.Out.toStdString() << aRun.Err.toStdString();
  EXPECT_TRUE((aRun.Out + aRun.Err).contains(aCase.Message)) << aCase.Name << ": " << aRun.Out.toStdString();
  for (const QString& aWritten : aCase.Written)
  {
    const QStringList aParts = aWritten.split(' ');
    const QString aPath = aDir.path() + "/" + aParts.first();
    ASSERT_TRUE(QFile::exists(aPath)) << aCase.Name << ": " << aParts.first().toStdString();
    if (aParts.size() > 1)
      EXPECT_EQ(aParts.mid(1).join(' '), identified(aPath)) << aCase.Name;
  }
  for (const QString& aMissing : aCase.Missing)
    EXPECT_FALSE(QFile::exists(aDir.path() + "/" + aMissing)) << aCase.Name << ": " << aMissing.toStdString();

  if (aCase.Outputs.contains("g.png"))
  {
    // the duck keeps its texture, and the gradient runs from top to bottom behind it
    const QImage aDuck(aDir.path() + "/g.png");
    ASSERT_FALSE(aDuck.isNull());
    int aYellow = 0;
    for (int aY = 60; aY < 180; aY += 4)
      for (int aX = 80; aX < 240; aX += 4)
        aYellow += isYellowish(aDuck, aX, aY) ? 1 : 0;
    EXPECT_GT(aYellow, 100) << "textured duck";
    EXPECT_GT(qAbs(aDuck.pixelColor(4, 4).lightness() - aDuck.pixelColor(4, 200).lightness()), 10) << "gradient";
  }
}

INSTANTIATE_TEST_SUITE_P(ZelvoraBatchImage, ZelvoraBatchImageSample,
                         ::testing::Range(0, int(pictureCases().size())),
                         [](const ::testing::TestParamInfo<int>& theInfo) {
                           std::string aName;
                           for (const char* aChar = pictureCases()[size_t(theInfo.param)].Name; *aChar != '\0'; ++aChar)
                             aName += std::isalnum(static_cast<unsigned char>(*aChar)) ? *aChar : '_';
                           return aName;
                         });

// Pictures are opaque: every pixel has alpha 255, though the fixture's
// textures carry alpha on OPAQUE, MASK and BLEND materials. The OPAQUE
// quad and the kept half of the MASK quad show the same colours over a black
// and a white background; only the BLEND quad lets the background through.
TEST(ZelvoraBatchImage, OpaqueAndMaskedTexturesIgnoreTheBackground)
{
  QTemporaryDir aDir;
  const QString aModel = QString(ZELVORA_TEST_DATA) + "/gltf/alpha_modes.gltf";
  QImage aPictures[2];
  const char* const THE_BACKGROUNDS[2] = {"--blackback", "--whiteback"};
  for (int i = 0; i < 2; ++i)
  {
    const QString anOut = aDir.path() + "/alpha" + QString::number(i) + ".png";
    const AppTestTools::RunResult aRun =
      runZelvora({"--batch", "-i", aModel, "-o", anOut, THE_BACKGROUNDS[i], "--width", "400", "--height", "300"});
    ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
    aPictures[i] = QImage(anOut);
    ASSERT_EQ(aPictures[i].size(), QSize(400, 300));
  }
  // 1 red, 2 green, 0 other, by the colour over the dark background
  const auto kindOf = [&aPictures](const int theX, const int theY) {
    const QRgb aPixel = aPictures[0].pixel(theX, theY);
    if (qRed(aPixel) > 60 && qRed(aPixel) > 2 * std::max(qGreen(aPixel), qBlue(aPixel)))
      return 1;
    return qGreen(aPixel) > 60 && qGreen(aPixel) > 2 * std::max(qRed(aPixel), qBlue(aPixel)) ? 2 : 0;
  };
  int aNbTranslucent = 0, aNbRed = 0, aNbGreen = 0, aNbRedOrGreenChanged = 0, aNbChanged = 0;
  for (int aY = 0; aY < 300; ++aY)
    for (int aX = 0; aX < 400; ++aX)
    {
      const QRgb aDark = aPictures[0].pixel(aX, aY), aLight = aPictures[1].pixel(aX, aY);
      aNbTranslucent += (qAlpha(aDark) != 255) + (qAlpha(aLight) != 255);
      const bool isSame = std::abs(qRed(aDark) - qRed(aLight)) <= 2 && std::abs(qGreen(aDark) - qGreen(aLight)) <= 2
                       && std::abs(qBlue(aDark) - qBlue(aLight)) <= 2;
      aNbChanged += !isSame;
      // inside a quad: its edges are smoothed into the background
      const int aKind = kindOf(aX, aY);
      bool isInside = aKind != 0 && aX > 0 && aY > 0 && aX < 399 && aY < 299;
      for (int aDy = -1; isInside && aDy <= 1; ++aDy)
        for (int aDx = -1; isInside && aDx <= 1; ++aDx)
          isInside = kindOf(aX + aDx, aY + aDy) == aKind;
      if (!isInside)
        continue;
      aNbRed += aKind == 1;
      aNbGreen += aKind == 2;
      aNbRedOrGreenChanged += !isSame;
    }
  EXPECT_EQ(0, aNbTranslucent);
  EXPECT_GT(aNbRed, 3000);
  EXPECT_GT(aNbGreen, 1500);
  EXPECT_EQ(0, aNbRedOrGreenChanged);
  // the background and the blended quad differ, which shows the two backgrounds were drawn
  EXPECT_GT(aNbChanged, 400 * 300 / 2);
}

// Materials on the faces of a part (a glTF mesh of two primitives, red and
// blue) draw in their base colours, as the window draws them, not in the
// default colour the part takes for want of its own.
TEST(ZelvoraBatchImage, FaceMaterialsDrawInTheirBaseColours)
{
  QTemporaryDir aDir;
  const QString anOut = aDir.path() + "/red_blue.png";
  const AppTestTools::RunResult aRun = runZelvora({"--batch", "-i", QString(ZELVORA_TEST_DATA) + "/gltf/red_blue.gltf",
                                                   "-o", anOut, "--whiteback", "--width", "400", "--height", "300"});
  ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
  const QImage aPicture(anOut);
  ASSERT_EQ(aPicture.size(), QSize(400, 300));
  int aNbRed = 0, aNbBlue = 0;
  for (int aY = 0; aY < aPicture.height(); ++aY)
    for (int aX = 0; aX < aPicture.width(); ++aX)
    {
      const QRgb aPixel = aPicture.pixel(aX, aY);
      aNbRed += qRed(aPixel) > 60 && qRed(aPixel) > 2 * std::max(qGreen(aPixel), qBlue(aPixel));
      aNbBlue += qBlue(aPixel) > 60 && qBlue(aPixel) > 2 * std::max(qRed(aPixel), qGreen(aPixel));
    }
  EXPECT_GT(aNbRed, 2000);
  EXPECT_GT(aNbBlue, 2000);
}

namespace
{
  //! Whether theImage's pixel at (theX, theY) is drawn, not the background of
  //! theImage's top left corner; the view cube's corner (lower right) and the
  //! watermark's (lower left) are left out.
  bool isDrawn(const QImage& theImage, const int theX, const int theY)
  {
    if (PictureHues::isOverlay(theImage, theX, theY))
      return false;
    const QRgb aBack = theImage.pixel(2, 2), aPixel = theImage.pixel(theX, theY);
    return std::max({std::abs(qRed(aPixel) - qRed(aBack)), std::abs(qGreen(aPixel) - qGreen(aBack)),
                     std::abs(qBlue(aPixel) - qBlue(aBack))})
         > 24;
  }

  //! The hues at the quarter points of a quad standing upright in theImage
  //! (its left and right edges vertical): left column top and bottom, then
  //! right column top and bottom.
  std::vector<Hue> quarterHues(const QImage& theImage)
  {
    int aLeft = theImage.width(), aRight = -1;
    for (int aX = 0; aX < theImage.width(); ++aX)
      for (int aY = 0; aY < theImage.height(); aY += 2)
        if (isDrawn(theImage, aX, aY))
        {
          aLeft = std::min(aLeft, aX);
          aRight = std::max(aRight, aX);
          break;
        }
    std::vector<Hue> aHues;
    for (const double aColumn : {0.25, 0.75})
    {
      const int aX = aLeft + int(aColumn * (aRight - aLeft));
      int aTop = theImage.height(), aBottom = -1;
      for (int aY = 0; aY < theImage.height(); ++aY)
        if (isDrawn(theImage, aX, aY))
        {
          aTop = std::min(aTop, aY);
          aBottom = std::max(aBottom, aY);
        }
      for (const double aRow : {0.25, 0.75})
        aHues.push_back(aBottom < 0 ? Hue::Other : PictureHues::hueOf(theImage.pixel(aX, aTop + int(aRow * (aBottom - aTop)))));
    }
    return aHues;
  }

  //! A road from a fixture of tests/data/textures to a picture.
  struct TextureRoad
  {
    const char* Name;
    const char* Input;     //!< below tests/data/textures
    const char* Exported;  //!< when not null, the input is first converted to a file of this name, whose picture is taken
  };

  const TextureRoad THE_TEXTURE_ROADS[] = {
    {"ColladaPng", "quad_png.dae", nullptr},
    {"ColladaTga", "quad_tga.dae", nullptr},
    {"ColladaTiff", "quad_tif.dae", nullptr},
    {"ObjPng", "quad.obj", nullptr},
    {"GltfPng", "quad.gltf", nullptr},
    {"ColladaTgaExportedToObj", "quad_tga.dae", "quad_export.obj"},
    {"ColladaPngExportedToGltf", "quad_png.dae", "quad_export.gltf"},
  };

  //! The road's name where gtest shows the parameter (the test's name in ctest).
  void PrintTo(const TextureRoad& theRoad, std::ostream* theStream)
  {
    *theStream << theRoad.Name;
  }

  class ZelvoraBatchImageTexture : public ::testing::TestWithParam<TextureRoad>
  {
  };
} // namespace

// A quad with a 2x2 texture (red and green over blue and yellow) drawn on
// every reader road, the picture in every format the texture may come in
// and after an export: each colour shows in its place, none upside down or
// mirrored.
TEST_P(ZelvoraBatchImageTexture, QuadrantsKeepTheirPlaces)
{
  const TextureRoad& aRoad = GetParam();
  QTemporaryDir aDir;
  QString anInput = QString(ZELVORA_TEST_DATA) + "/textures/" + aRoad.Input;
  if (aRoad.Exported != nullptr)
  {
    const QString anExported = aDir.path() + "/" + aRoad.Exported;
    const AppTestTools::RunResult anExport = runZelvora({"--batch", "-i", anInput, "-o", anExported});
    ASSERT_EQ(0, anExport.ExitCode) << anExport.Out.toStdString() << anExport.Err.toStdString();
    anInput = anExported;
  }
  const QString anOut = aDir.path() + "/quad.png";
  const AppTestTools::RunResult aRun =
    runZelvora({"--batch", "-i", anInput, "-o", anOut, "--blackback", "--width", "800", "--height", "600"});
  ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
  EXPECT_FALSE((aRun.Out + aRun.Err).contains("unable to load image")) << aRun.Out.toStdString();
  const QImage aPicture(anOut);
  ASSERT_EQ(aPicture.size(), QSize(800, 600));

  // as in the texture: red over blue on the left, green over yellow on the right
  const std::vector<Hue> anExpected = {Hue::Red, Hue::Blue, Hue::Green, Hue::Yellow};
  EXPECT_EQ(anExpected, quarterHues(aPicture));
}

INSTANTIATE_TEST_SUITE_P(ZelvoraBatchImage, ZelvoraBatchImageTexture, ::testing::ValuesIn(THE_TEXTURE_ROADS),
                         [](const ::testing::TestParamInfo<TextureRoad>& theInfo) { return std::string(theInfo.param.Name); });

// COLLADA node colours (a box of red, white and green corners) are drawn
// as the vertex colours of the mesh, not in the default grey.
TEST(ZelvoraBatchImage, ColladaVertexColoursAreDrawn)
{
  QTemporaryDir aDir;
  const QString anOut = aDir.path() + "/vcolors.png";
  const AppTestTools::RunResult aRun =
    runZelvora({"--batch", "-i", QString(ZELVORA_SAMPLES) + "/collada/kwxport_test_vcolors.dae", "-o", anOut,
                "--blackback", "--width", "400", "--height", "300"});
  ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
  const QImage aPicture(anOut);
  ASSERT_EQ(aPicture.size(), QSize(400, 300));
  EXPECT_GT(PictureHues::countTinted(aPicture, 0), 2000);
  EXPECT_GT(PictureHues::countTinted(aPicture, 1), 2000);
}

// The COLLADA duck's TGA texture decodes (through Qt's image plug-ins) and
// colours the duck yellow.
TEST(ZelvoraBatchImage, ColladaDuckShowsItsTgaTexture)
{
  QTemporaryDir aDir;
  const QString anOut = aDir.path() + "/duck.png";
  const AppTestTools::RunResult aRun = runZelvora(
    {"--batch", "-i", QString(ZELVORA_SAMPLES) + "/collada/duck/duck.dae", "-o", anOut, "--width", "320", "--height", "240"});
  ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
  EXPECT_FALSE((aRun.Out + aRun.Err).contains("unsupported image format")) << aRun.Out.toStdString();
  const QImage aDuck(anOut);
  ASSERT_FALSE(aDuck.isNull());
  int aYellow = 0;
  for (int aY = 60; aY < 180; aY += 4)
    for (int aX = 80; aX < 240; aX += 4)
      aYellow += isYellowish(aDuck, aX, aY) ? 1 : 0;
  EXPECT_GT(aYellow, 100);
}

namespace
{
  //! Writes theBytes to thePath; false when it cannot.
  bool writeFile(const QString& thePath, const QByteArray& theBytes)
  {
    QFile aFile(thePath);
    return aFile.open(QIODevice::WriteOnly) && aFile.write(theBytes) == theBytes.size();
  }

  //! A binary PLY of theNbPoints points, all at (5, 5, 5): a scene of one point.
  QByteArray onePointPly(const int theNbPoints)
  {
    QByteArray aBytes = "ply\nformat binary_little_endian 1.0\nelement vertex " + QByteArray::number(theNbPoints)
                      + "\nproperty float x\nproperty float y\nproperty float z\nelement face 0\n"
                        "property list uchar int vertex_indices\nend_header\n";
    for (int aPoint = 0; aPoint < theNbPoints * 3; ++aPoint)
    {
      const float aValue = 5.0f;
      aBytes.append(reinterpret_cast<const char*>(&aValue), sizeof(aValue));
    }
    return aBytes;
  }

  //! An ASCII STL of one triangle with corners at the origin, (theSize, 0, 0) and (0, theSize, 0).
  QByteArray triangleStl(const char* theSize)
  {
    return QByteArray("solid t\nfacet normal 0 0 1\nouter loop\nvertex 0 0 0\nvertex ") + theSize + " 0 0\nvertex 0 "
         + theSize + " 0\nendloop\nendfacet\nendsolid t\n";
  }

  //! Pixels of theImage inside theRect that differ from the background (the top left pixel) by more than 40.
  int inkIn(const QImage& theImage, const QRect& theRect)
  {
    const QColor aBack = theImage.pixelColor(0, 0);
    int anInk = 0;
    for (int aY = theRect.top(); aY <= theRect.bottom(); ++aY)
      for (int aX = theRect.left(); aX <= theRect.right(); ++aX)
      {
        const QColor aColor = theImage.pixelColor(aX, aY);
        anInk += std::abs(aColor.red() - aBack.red()) + std::abs(aColor.green() - aBack.green())
                     + std::abs(aColor.blue() - aBack.blue()) > 40 ? 1 : 0;
      }
    return anInk;
  }

  //! Light grey pixels in the right half: the view cube's faces (the scene is one point in the middle).
  int cubePixels(const QImage& theImage)
  {
    int aCount = 0;
    for (int aY = 0; aY < theImage.height(); ++aY)
      for (int aX = theImage.width() / 2 + 20; aX < theImage.width(); ++aX)
      {
        const QColor aColor = theImage.pixelColor(aX, aY);
        aCount += aColor.red() > 170 && aColor.green() > 170 && aColor.blue() > 170 ? 1 : 0;
      }
    return aCount;
  }
} // namespace

// The view cube and its labels take the same pixels of the picture at every
// render scale (the frame drawn larger is reduced to the picture).
TEST(ZelvoraBatchImage, ViewCubeKeepsItsSizeAtEveryRenderScale)
{
  QTemporaryDir aDir;
  const QString aModel = aDir.path() + "/point.ply";
  ASSERT_TRUE(writeFile(aModel, onePointPly(2)));
  int aCube[2] = {0, 0};
  for (int aScale = 1; aScale <= 2; ++aScale)
  {
    const QString anOut = aDir.path() + "/cube" + QString::number(aScale) + ".png";
    const AppTestTools::RunResult aRun = runZelvora({"--batch", "-i", aModel, "-o", anOut, "--width", "400", "--height",
                                                     "300", "--renderscale", QString::number(aScale)});
    ASSERT_EQ(0, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
    const QImage anImage(anOut);
    ASSERT_EQ(QSize(400, 300), anImage.size());
    aCube[aScale - 1] = cubePixels(anImage);
    if (std::getenv("ZELVORA_KEEP_PICTURES") != nullptr)
      anImage.save(QString::fromLocal8Bit(std::getenv("ZELVORA_KEEP_PICTURES")) + "/image-cube-scale"
                   + QString::number(aScale) + ".png");
  }
  // 60 pixels a side at the default display scale: thousands of pixels of faces
  EXPECT_GT(aCube[0], 2000);
  EXPECT_NEAR(double(aCube[1]) / double(std::max(aCube[0], 1)), 1.0, 0.15) << aCube[0] << " " << aCube[1];
}

// A scene of one point or of a triangle 1e-9 wide is fitted with the
// minimum extent: it shows in the middle of the picture.
TEST(ZelvoraBatchImage, DegenerateScenesAreVisible)
{
  QTemporaryDir aDir;
  const struct
  {
    const char* Name;
    const char* File;
    QByteArray Content;
    int MinInk;
  } aCases[] = {
    {"one point", "point.ply", onePointPly(2), 1},
    {"a triangle 1e-9 wide", "tiny.stl", triangleStl("1e-9"), 2000},
  };
  for (const auto& aCase : aCases)
  {
    const QString aModel = aDir.path() + "/" + aCase.File;
    ASSERT_TRUE(writeFile(aModel, aCase.Content)) << aCase.Name;
    const QString anOut = aModel + ".png";
    const AppTestTools::RunResult aRun =
      runZelvora({"--batch", "-i", aModel, "-o", anOut, "--width", "400", "--height", "300"});
    ASSERT_EQ(0, aRun.ExitCode) << aCase.Name << ": " << aRun.Out.toStdString() << aRun.Err.toStdString();
    const QImage anImage(anOut);
    ASSERT_EQ(QSize(400, 300), anImage.size()) << aCase.Name;
    // the middle of the picture, away from the view cube and the watermark
    EXPECT_GE(inkIn(anImage, QRect(100, 75, 150, 150)), aCase.MinInk) << aCase.Name;
  }
}

// Coordinates whose squares overflow single precision are refused: exit 1,
// a message, no picture; the other outputs are written.
TEST(ZelvoraBatchImage, CoordinatesBeyondTheFloatRangeAreRefused)
{
  QTemporaryDir aDir;
  const QString aModel = aDir.path() + "/huge.stl", anOut = aDir.path() + "/huge.png";
  const QString aMesh = aDir.path() + "/huge.ply";
  ASSERT_TRUE(writeFile(aModel, triangleStl("3e38")));
  const AppTestTools::RunResult aRun = runZelvora({"--batch", "-i", aModel, "-o", anOut, aMesh});
  EXPECT_EQ(1, aRun.ExitCode);
  EXPECT_TRUE(aRun.Out.contains("Error: the model has coordinates beyond 1e+18, which images cannot draw"))
    << aRun.Out.toStdString();
  EXPECT_FALSE(QFile::exists(anOut));
  EXPECT_TRUE(QFile::exists(aMesh));
}

// A picture whose pixels the machine cannot give is refused before anything
// is allocated: under a 3 GiB address space the run ends with the message
// and exit 1, not with a failed allocation.
TEST(ZelvoraBatchImage, OversizeIsRefusedBeforeAllocating)
{
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
  GTEST_SKIP() << "the address sanitizer reserves more address space than the limit";
#endif
#endif
  if (QProcess::execute("prlimit", {"--version"}) != 0)
    GTEST_SKIP() << "prlimit (util-linux) is not installed";
  QTemporaryDir aDir;
  const QString aModel = aDir.path() + "/point.ply", anOut = aDir.path() + "/big.png";
  ASSERT_TRUE(writeFile(aModel, onePointPly(2)));
  const AppTestTools::RunResult aRun =
    runZelvora({"--as=3221225472", "--", ZELVORA_EXE, "--batch", "-i", aModel, "-o", anOut, "--width", "16384",
                "--height", "16384"},
               QStringList(), "prlimit");
  EXPECT_EQ(1, aRun.ExitCode) << aRun.Out.toStdString() << aRun.Err.toStdString();
  EXPECT_TRUE(aRun.Out.contains("Error: an image of 16384x16384 pixels needs 8192 MiB, more memory than this machine "
                                "can give"))
    << aRun.Out.toStdString();
  EXPECT_FALSE(QFile::exists(anOut));
}
