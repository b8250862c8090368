// Image outputs of the command-line conversion: the offscreen view of the
// document, its baseline, the watermark by width, one scene for every image
// of a run, and a view that cannot be made.

#include "AppTestTools.h"
#include "../viewer/Viewer_Baseline_TestTools.h"

#include <Image_AlienPixMap.hxx>

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using AppTestTools::runZelvora;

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
