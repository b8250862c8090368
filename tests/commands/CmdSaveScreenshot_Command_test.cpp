// The screenshot command of the item: the view's size for sizes below 4,
// the requested size otherwise, the toast on success only, nothing without a
// view, and the pictures as ImageMagick reads them: size and format, the
// stereo pair, the watermark of the screen's scale in the lower left corner.

#include "CmdTestItem.h"
#include "../ImportExport/ImportExportTestTools.h"

#include <CmdSaveScreenshot.h>
#include <MsgModel.h>
#include <MsgPrinter.h>

#include <QImage>
#include <QProcess>
#include <QQmlContext>
#include <QQmlEngine>
#include <ScaleController.h>

#include <fstream>

// The watermarks are compiled into the application's library.
static void initWatermarks()
{
  Q_INIT_RESOURCE(watermarks);
}

namespace
{
  //! ImageMagick's reading of a picture: "FORMAT WIDTH HEIGHT", empty when it cannot read it.
  QString identify(const TCollection_AsciiString& thePath)
  {
    QProcess aProcess;
    aProcess.start("identify", {"-format", "%m %w %h", QString::fromUtf8(thePath.ToCString())});
    return aProcess.waitForFinished(60000) && aProcess.exitCode() == 0 ? QString::fromLatin1(aProcess.readAllStandardOutput())
                                                                      : QString();
  }

  //! ImageMagick's count of pixels differing by more than theFuzz; -1 when compare cannot tell.
  long long compareAE(const QString& theFirst, const QString& theSecond, const QString& theFuzz)
  {
    QProcess aCompare;
    aCompare.start("compare", {"-metric", "AE", "-fuzz", theFuzz, theFirst, theSecond, "null:"});
    if (!aCompare.waitForFinished(60000) || aCompare.exitCode() > 1)
      return -1;
    bool isNumber = false;
    const double aNb = QString::fromLatin1(aCompare.readAllStandardError()).trimmed().section(' ', 0, 0).toDouble(&isNumber);
    return isNumber ? (long long)aNb : -1;
  }

  //! The smallest rectangle holding every pixel where the pictures differ.
  QRect differingBox(const QImage& theFirst, const QImage& theSecond)
  {
    const QImage aFirst = theFirst.convertToFormat(QImage::Format_ARGB32);
    const QImage aSecond = theSecond.convertToFormat(QImage::Format_ARGB32);
    QRect aBox;
    for (int aY = 0; aY < aFirst.height(); ++aY)
      for (int aX = 0; aX < aFirst.width(); ++aX)
        if (aFirst.pixel(aX, aY) != aSecond.pixel(aX, aY))
          aBox |= QRect(aX, aY, 1, 1);
    return aBox;
  }

  struct CmdSaveScreenshotCommandTest : public CmdTest::ItemTest
  {
    IETest::TempDir myDir;
    QStringList myToasts;

    void SetUp() override
    {
      CmdTest::ItemTest::SetUp();
      QObject::connect(MsgPrinter::Instance()->Model(), &MsgModel::toastMessagePushed, &myItem->Quick,
                       [this](QString theText) { myToasts << theText; });
    }

    int run(const TCollection_AsciiString& thePath, int theWidth, int theHeight)
    {
      quorvane::handle<CmdSaveScreenshot> aCmd =
        new CmdSaveScreenshot(myItem.get(), thePath, NCollection_Vec2<int>(theWidth, theHeight));
      return aCmd->Perform();
    }
  };
} // namespace

TEST_F(CmdSaveScreenshotCommandTest, Sizes)
{
  const struct
  {
    int Width, Height;
    int SavedWidth, SavedHeight;
  } THE_CASES[] = {{0, 0, 320, 240}, {3, 100, 320, 240}, {100, 3, 320, 240}, {4, 4, 4, 4}, {200, 50, 200, 50}};
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(std::to_string(aCase.Width) + "x" + std::to_string(aCase.Height));
    myToasts.clear();
    const TCollection_AsciiString aPath = myDir("view.png");
    ASSERT_EQ(0, run(aPath, aCase.Width, aCase.Height));
    const QImage anImage(QString::fromUtf8(aPath.ToCString()));
    EXPECT_EQ(aCase.SavedWidth, anImage.width());
    EXPECT_EQ(aCase.SavedHeight, anImage.height());
    EXPECT_EQ(QStringList({QString("View dumped to the image %1x%2 '%3'")
                             .arg(aCase.SavedWidth)
                             .arg(aCase.SavedHeight)
                             .arg(aPath.ToCString())}),
              myToasts);
  }
}

TEST_F(CmdSaveScreenshotCommandTest, FailureShowsNoToast)
{
  IETest::MessageRecorder aMessages;
  const TCollection_AsciiString aPath = myDir("gone/view.png");
  EXPECT_EQ(1, run(aPath, 0, 0));
  EXPECT_EQ(1, aMessages.Count(std::string("Snapshot can not be saved to file '") + aPath.ToCString() + "'!",
                               Message_Fail));
  EXPECT_TRUE(myToasts.isEmpty());
}

TEST_F(CmdSaveScreenshotCommandTest, SizeAndFormatAsImageMagickReadsThem)
{
  if (QProcess::execute("identify", {"-version"}) != 0)
    GTEST_SKIP() << "ImageMagick is not installed (scripts/setup)";
  const struct
  {
    const char* Name;
    const char* File;
    bool IsStereo;
    int Width, Height;
    const char* Identified;
  } THE_CASES[] = {
    {"0 x 0 takes the window's size", "view.png", false, 0, 0, "PNG 320 240"},
    {"jpg", "view.jpg", false, 200, 100, "JPEG 200 100"},
    {"jps in stereo: a JPEG twice as wide", "view.jps", true, 0, 0, "JPEG 640 240"},
    {"pns in stereo: a PNG twice as wide", "view.pns", true, 150, 60, "PNG 300 60"},
    {"bmp by its suffix", "view.bmp", false, 64, 48, "BMP3 64 48"},
  };
  for (const auto& aCase : THE_CASES)
  {
    SCOPED_TRACE(aCase.Name);
    myItem->Viewer->View()->Camera()->SetProjectionType(aCase.IsStereo ? Graphic3d_Camera::Projection_Stereo
                                                                       : Graphic3d_Camera::Projection_Orthographic);
    const TCollection_AsciiString aPath = myDir(aCase.File);
    ASSERT_EQ(0, run(aPath, aCase.Width, aCase.Height));
    EXPECT_EQ(QString(aCase.Identified), identify(aPath));
  }
}

TEST_F(CmdSaveScreenshotCommandTest, WatermarkOfTheScreensScale)
{
  if (QProcess::execute("compare", {"-version"}) != 0)
    GTEST_SKIP() << "ImageMagick is not installed (scripts/setup)";
  initWatermarks();
  QQmlEngine anEngine;
  ScaleController aScale;
  aScale.initRatio(2.0);
  ASSERT_EQ(QString("@200"), aScale.scaleRatioName());
  QQmlEngine::setContextForObject(&myItem->Quick, anEngine.rootContext());
  anEngine.rootContext()->setContextProperty(ScaleController::THE_PROPERTY_NAME, &aScale);
  const QImage aMark = CmdSaveScreenshot::Watermark("@200");
  ASSERT_FALSE(aMark.isNull());

  const TCollection_AsciiString aPath = myDir("marked.png"), aBare = myDir("bare.png");
  ASSERT_EQ(0, run(aPath, 0, 0));
  ASSERT_EQ(0, CmdSaveScreenshot::PerformDump(myItem->Viewer->View(), aBare, NCollection_Vec2<int>(320, 240), QImage()));
  const QString aMarked = QString::fromUtf8(aPath.ToCString());

  // the "@200" picture, its opaque part 10 pixels from the left and bottom edges
  QRect anOpaque;
  for (int aY = 0; aY < aMark.height(); ++aY)
    for (int aX = 0; aX < aMark.width(); ++aX)
      if (qAlpha(aMark.pixel(aX, aY)) != 0)
        anOpaque |= QRect(aX, aY, 1, 1);
  const QRect aDiffering = differingBox(QImage(aMarked), QImage(QString::fromUtf8(aBare.ToCString())));
  EXPECT_TRUE(QRect(10, 240 - 10 - aMark.height(), aMark.width(), aMark.height()).contains(aDiffering))
    << aDiffering.x() << " " << aDiffering.y() << " " << aDiffering.width() << " " << aDiffering.height();
  EXPECT_EQ(anOpaque.translated(10, 240 - 10 - aMark.height()), aDiffering);

  const QString aBaseline = QString(ZELVORA_TEST_DATA) + "/images/commands/screenshot_watermark200.png";
  if (!qEnvironmentVariableIsEmpty("ZELVORA_RENDER_WRITE"))
  {
    QFile::remove(aBaseline);
    ASSERT_TRUE(QFile::copy(aMarked, aBaseline));
  }
  // a rasteriser may round an edge pixel of the view cube differently, not more
  const long long aNbDiffering = compareAE(aMarked, aBaseline, "3.2%");
  EXPECT_GE(aNbDiffering, 0) << "compare could not judge " << aMarked.toStdString();
  EXPECT_LE(aNbDiffering, 320 * 240 / 200);
}

TEST(CmdSaveScreenshotCommand, WithoutAView)
{
  CmdTest::CmdTestItem anItem(false);
  quorvane::handle<CmdSaveScreenshot> aCmd =
    new CmdSaveScreenshot(&anItem, "/tmp/never.png", NCollection_Vec2<int>(0, 0));
  EXPECT_EQ(1, aCmd->Perform());
}
