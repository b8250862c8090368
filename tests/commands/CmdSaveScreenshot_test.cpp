// Images of the view written to files: sizes refused before anything is
// allocated, mono and side-by-side stereo pictures, the watermark in the
// lower left corner of each eye, the format by suffix, and a file replaced
// only by a complete image.

#include <CmdSaveScreenshot.h>

#include "../ImportExport/ImportExportTestTools.h"
#include "../viewer/VelkViewer_TestTools.h"

#include <Graphic3d_GraphicDriver.hxx>
#include <Image_AlienPixMap.hxx>
#include <V3d_View.hxx>

#include <QImage>
#include <QImageReader>
#include <QProcess>

#include <csignal>
#include <sys/resource.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace
{
  //! An offscreen viewer showing a red square on the left and a green one
  //! nearer the eye on the right, seen from above, without indicator.
  struct CmdSaveScreenshotTest : public VelkViewer_TestTools::OffscreenViewer
  {
    IETest::TempDir myDir;
    IETest::MessageRecorder myMessages;

    void SetUp() override
    {
      VelkViewer_TestTools::OffscreenViewer::SetUp();
      if (HasFatalFailure() || IsSkipped())
        return;
      const quorvane::handle<VelkContext>& aCtx = myViewer->Context();
      aCtx->SetDisplayMode(3, Standard_False);
      aCtx->SetMaxTrisInPart(0);
      aCtx->EntityDisplay(VelkViewer_TestTools::MakeSquareOwner(gp_Pnt(-60, 0, 0), 40.0, Quantity_NOC_RED));
      aCtx->EntityDisplay(VelkViewer_TestTools::MakeSquareOwner(gp_Pnt(60, 0, 100), 40.0, Quantity_NOC_GREEN));
      aCtx->PendingUpdatePerform();
      myViewer->setTrihedronVisible(VelkViewer::ViewCubeMode_None);
      myViewer->viewerUpdateTrihedron();
      const quorvane::handle<Graphic3d_Camera>& aCamera = myViewer->View()->Camera();
      aCamera->SetEyeAndCenter(gp_Pnt(0, 0, 300), gp_Pnt(0, 0, 0));
      aCamera->SetUp(gp_Dir(0, 1, 0));
      aCamera->SetScale(240.0);
    }

    std::string contentOf(const TCollection_AsciiString& thePath) const
    {
      std::ifstream aFile(thePath.ToCString(), std::ios::binary);
      std::ostringstream aText;
      aText << aFile.rdbuf();
      return aText.str();
    }

    //! The view dumped directly, as the reference of the pictures written.
    QImage reference(V3d_StereoDumpOptions theEye, int theWidth, int theHeight) const
    {
      Image_AlienPixMap aPixMap;
      V3d_ImageDumpOptions aParams;
      aParams.Width = theWidth;
      aParams.Height = theHeight;
      aParams.BufferType = Graphic3d_BT_RGBA;
      aParams.StereoOptions = theEye;
      EXPECT_TRUE(myViewer->View()->ToPixMap(aPixMap, aParams));
      QImage anImage(theWidth, theHeight, QImage::Format_ARGB32);
      for (int aRow = 0; aRow < theHeight; ++aRow)
      {
        for (int aCol = 0; aCol < theWidth; ++aCol)
        {
          const Standard_Byte* aPix = aPixMap.RawValue(Standard_Size(aRow), Standard_Size(aCol));
          anImage.setPixel(aCol, aRow, qRgba(aPix[0], aPix[1], aPix[2], aPix[3]));
        }
      }
      return anImage;
    }
  };

  QImage solidImage(int theWidth, int theHeight, QRgb theColor)
  {
    QImage anImage(theWidth, theHeight, QImage::Format_ARGB32);
    anImage.fill(theColor);
    return anImage;
  }
} // namespace

TEST_F(CmdSaveScreenshotTest, MonoPictureByItsSuffix)
{
  const struct
  {
    const char* Name;
    const char* File;
    const char* Format; //!< what Qt reads the file as
  } aCases[] = {{"png", "view.png", "png"}, {"jpg", "view.jpg", "jpeg"}, {"bmp", "view.bmp", "bmp"},
                {"pns is PNG", "view.pns", "png"}, {"capital suffix", "view.PNG", "png"}};
  const QImage aReference = reference(V3d_SDO_MONO, 320, 240);
  for (const auto& aCase : aCases)
  {
    const TCollection_AsciiString aPath = myDir(aCase.File);
    ASSERT_EQ(0, CmdSaveScreenshot::PerformDump(myViewer->View(), aPath, NCollection_Vec2<int>(320, 240), QImage()))
      << aCase.Name;
    EXPECT_EQ(1, myMessages.Count(std::string("View dumped to the image 320x240 '") + aPath.ToCString() + "'", Message_Info))
      << aCase.Name;
    EXPECT_EQ(QByteArray(aCase.Format), QImageReader::imageFormat(QString::fromUtf8(aPath.ToCString()))) << aCase.Name;
    const QImage anImage(QString::fromUtf8(aPath.ToCString()), aCase.Format);
    ASSERT_EQ(QSize(320, 240), anImage.size()) << aCase.Name;
    // the red square on the left, the green one on the right, as the view shows them
    EXPECT_GT(qRed(anImage.pixel(100, 120)), 80) << aCase.Name;
    EXPECT_LT(qGreen(anImage.pixel(100, 120)), 30) << aCase.Name;
    EXPECT_GT(qGreen(anImage.pixel(220, 120)), 80) << aCase.Name;
    EXPECT_LT(qRed(anImage.pixel(220, 120)), 30) << aCase.Name;
    if (QByteArray(aCase.Format) != "jpeg")
      EXPECT_EQ(aReference.convertToFormat(QImage::Format_RGB32), anImage.convertToFormat(QImage::Format_RGB32))
        << aCase.Name;
  }
}

TEST_F(CmdSaveScreenshotTest, StereoSideBySideForCrossedEyes)
{
  myViewer->View()->Camera()->SetProjectionType(Graphic3d_Camera::Projection_Stereo);
  myViewer->View()->Camera()->SetIOD(Graphic3d_Camera::IODType_Relative, 0.2);
  const QImage aLeft = reference(V3d_SDO_LEFT_EYE, 200, 150);
  const QImage aRight = reference(V3d_SDO_RIGHT_EYE, 200, 150);
  ASSERT_NE(aLeft, aRight);

  const TCollection_AsciiString aPath = myDir("view.pns");
  ASSERT_EQ(0, CmdSaveScreenshot::PerformDump(myViewer->View(), aPath, NCollection_Vec2<int>(200, 150), QImage()));
  EXPECT_EQ(1, myMessages.Count(std::string("View dumped to the image 200x150 '") + aPath.ToCString() + "'", Message_Info));
  const QImage aPair = QImage(QString::fromUtf8(aPath.ToCString())).convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(QSize(400, 150), aPair.size());
  EXPECT_EQ(aRight.convertToFormat(QImage::Format_RGB32), aPair.copy(0, 0, 200, 150));
  EXPECT_EQ(aLeft.convertToFormat(QImage::Format_RGB32), aPair.copy(200, 0, 200, 150));
  EXPECT_EQ(Graphic3d_Camera::Projection_Stereo, myViewer->View()->Camera()->ProjectionType());

  // jps: a JPEG of twice the width
  const TCollection_AsciiString aJps = myDir("view.jps");
  ASSERT_EQ(0, CmdSaveScreenshot::PerformDump(myViewer->View(), aJps, NCollection_Vec2<int>(200, 150), QImage()));
  EXPECT_EQ(QByteArray("jpeg"), QImageReader::imageFormat(QString::fromUtf8(aJps.ToCString())));
  EXPECT_EQ(QSize(400, 150), QImage(QString::fromUtf8(aJps.ToCString()), "jpeg").size());
}

TEST_F(CmdSaveScreenshotTest, WatermarkInTheLowerLeftCornerOfEachEye)
{
  const QImage aMark = solidImage(20, 8, qRgb(0, 0, 255));
  const struct
  {
    const char* Name;
    bool IsStereo;
  } aCases[] = {{"mono", false}, {"stereo", true}};
  for (const auto& aCase : aCases)
  {
    myViewer->View()->Camera()->SetProjectionType(aCase.IsStereo ? Graphic3d_Camera::Projection_Stereo
                                                                 : Graphic3d_Camera::Projection_Orthographic);
    const TCollection_AsciiString aPath = myDir(std::string(aCase.Name) + ".png");
    ASSERT_EQ(0, CmdSaveScreenshot::PerformDump(myViewer->View(), aPath, NCollection_Vec2<int>(160, 120), aMark))
      << aCase.Name;
    const QImage anImage(QString::fromUtf8(aPath.ToCString()));
    ASSERT_EQ(QSize(aCase.IsStereo ? 320 : 160, 120), anImage.size()) << aCase.Name;
    for (int anEye = 0; anEye < (aCase.IsStereo ? 2 : 1); ++anEye)
    {
      const int aLeft = anEye * 160 + 10;
      // covered: columns 10..29 of the eye, rows 102..109 (10 pixels above the bottom)
      for (const QPoint& aPnt : {QPoint(aLeft, 102), QPoint(aLeft + 19, 109), QPoint(aLeft + 10, 105)})
        EXPECT_EQ(qRgb(0, 0, 255), anImage.pixel(aPnt) | 0xff000000u) << aCase.Name << " " << aPnt.x() << " " << aPnt.y();
      for (const QPoint& aPnt : {QPoint(aLeft - 1, 105), QPoint(aLeft + 20, 105), QPoint(aLeft, 101), QPoint(aLeft, 110)})
        EXPECT_NE(qRgb(0, 0, 255), anImage.pixel(aPnt) | 0xff000000u) << aCase.Name << " " << aPnt.x() << " " << aPnt.y();
    }
  }
}

TEST_F(CmdSaveScreenshotTest, FailuresLeaveFilesAlone)
{
  const quorvane::handle<Graphic3d_GraphicDriver> aDriver = myViewer->Viewer()->Driver();
  const int aMaxX = aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxViewDumpSizeX);
  const int aMaxY = aDriver->InquireLimit(Graphic3d_TypeOfLimit_MaxViewDumpSizeY);
  ASSERT_GT(aMaxX, 0);
  const std::string aMaxXText = std::to_string(aMaxX + 1), aMaxYText = std::to_string(aMaxY + 1);

  const struct
  {
    const char* Name;
    const char* File;
    NCollection_Vec2<int> Size;
    bool IsStereo;
    std::string Message;
  } aCases[] = {
    {"empty size", "a.png", NCollection_Vec2<int>(0, 0), false, "Can not allocate RGBA image 0x0!"},
    {"negative height", "a.png", NCollection_Vec2<int>(100, -5), false, "Can not allocate RGBA image 100x-5!"},
    {"wider than the driver reads", "a.png", NCollection_Vec2<int>(aMaxX + 1, 10), false,
     "Can not allocate RGBA image " + aMaxXText + "x10!"},
    {"higher than the driver reads", "a.png", NCollection_Vec2<int>(10, aMaxY + 1), false,
     "Can not allocate RGBA image 10x" + aMaxYText + "!"},
    {"bytes beyond an int", "a.png", NCollection_Vec2<int>(30000, 30000), false, "Can not allocate RGBA image 30000x30000!"},
    {"stereo names the doubled width", "a.png", NCollection_Vec2<int>(0, 7), true, "Can not allocate RGBA image 0x7!"},
    {"stereo of huge eyes", "a.png", NCollection_Vec2<int>(40000, 20000), true, "Can not allocate RGBA image 80000x20000!"},
    {"folder that does not exist", "nowhere/a.png", NCollection_Vec2<int>(64, 48), false, "Snapshot can not be saved to file '"},
    {"suffix no writer knows", "old.xyz", NCollection_Vec2<int>(64, 48), false, "Snapshot can not be saved to file '"},
    {"no suffix", "old", NCollection_Vec2<int>(64, 48), false, "Snapshot can not be saved to file '"},
  };
  for (const auto& aCase : aCases)
  {
    myViewer->View()->Camera()->SetProjectionType(aCase.IsStereo ? Graphic3d_Camera::Projection_Stereo
                                                                 : Graphic3d_Camera::Projection_Orthographic);
    const TCollection_AsciiString aPath = myDir(aCase.File);
    // an earlier file of that name stays whole; nothing else appears
    std::ofstream(aPath.ToCString(), std::ios::binary) << "earlier";
    const size_t aNbFiles = size_t(std::distance(std::filesystem::directory_iterator(myDir.Path()), {}));
    const size_t aNbFails = size_t(myMessages.Count("", Message_Fail));
    EXPECT_EQ(1, CmdSaveScreenshot::PerformDump(myViewer->View(), aPath, aCase.Size, QImage())) << aCase.Name;
    const std::string aMessage =
      aCase.Message.back() == '\'' ? aCase.Message + aPath.ToCString() + "'!" : aCase.Message;
    EXPECT_EQ(1, myMessages.Count(aMessage, Message_Fail)) << aCase.Name << ": " << aMessage;
    EXPECT_EQ(aNbFails + 1, size_t(myMessages.Count("", Message_Fail))) << aCase.Name;
    EXPECT_EQ(0, myMessages.Count("View dumped", Message_Info)) << aCase.Name;
    if (std::filesystem::exists(aPath.ToCString()))
      EXPECT_EQ("earlier", contentOf(aPath)) << aCase.Name;
    EXPECT_EQ(aNbFiles, size_t(std::distance(std::filesystem::directory_iterator(myDir.Path()), {}))) << aCase.Name;
    std::filesystem::remove(aPath.ToCString());
  }
}

TEST(CmdSaveScreenshot, ViewWithoutPixels)
{
  // the null driver draws nothing: the dump fails, nothing is written
  IETest::TempDir aDir;
  IETest::MessageRecorder aMessages;
  VelkViewer_TestTools::HeadlessView aView;
  EXPECT_EQ(1, CmdSaveScreenshot::PerformDump(aView.View, aDir("a.png"), NCollection_Vec2<int>(64, 48), QImage()));
  EXPECT_EQ(1, aMessages.Count("View dump to RGBA image 64x48 has failed!", Message_Fail));
  EXPECT_FALSE(std::filesystem::exists(aDir.Path() / "a.png"));
  EXPECT_EQ(1, CmdSaveScreenshot::PerformDump(quorvane::handle<V3d_View>(), aDir("a.png"), NCollection_Vec2<int>(64, 48),
                                              QImage()));
}

// A disk that fills half-way through the picture: the child process this
// test starts runs it again under a cap on the size of the files it writes.
TEST_F(CmdSaveScreenshotTest, WriteCutShortLeavesTheEarlierFile)
{
  const struct
  {
    const char* File;
    rlim_t Cap; //!< well below what the picture takes
  } THE_CASES[] = {{"view.png", 256}, {"view.bmp", 65536}, {"view.jps", 1024}};
  if (const char* aChildRow = std::getenv("ZELVORA_CAPPED_ROW"))
  {
    const auto& aCase = THE_CASES[std::atoi(aChildRow)];
    const struct rlimit aLimit = {aCase.Cap, aCase.Cap};
    ASSERT_EQ(0, ::setrlimit(RLIMIT_FSIZE, &aLimit));
    ::signal(SIGXFSZ, SIG_IGN); // a refused write, as on a full disk, instead of the end of the process
    const TCollection_AsciiString aPath = TCollection_AsciiString(std::getenv("ZELVORA_CAPPED_DIR")) + "/" + aCase.File;
    EXPECT_EQ(1, CmdSaveScreenshot::PerformDump(myViewer->View(), aPath, NCollection_Vec2<int>(640, 480), QImage()));
    EXPECT_EQ(1, myMessages.Count(std::string("Snapshot can not be saved to file '") + aPath.ToCString() + "'!",
                                  Message_Fail));
    EXPECT_EQ(0, myMessages.Count("View dumped", Message_Info));
    return;
  }

  for (size_t aRow = 0; aRow < std::size(THE_CASES); ++aRow)
  {
    SCOPED_TRACE(THE_CASES[aRow].File);
    const TCollection_AsciiString aPath = myDir(THE_CASES[aRow].File);
    std::ofstream(aPath.ToCString(), std::ios::binary) << "earlier";
    QProcess aChild;
    QProcessEnvironment anEnv = QProcessEnvironment::systemEnvironment();
    anEnv.insert("ZELVORA_CAPPED_ROW", QString::number(aRow));
    anEnv.insert("ZELVORA_CAPPED_DIR", QString::fromStdString(myDir.Path().string()));
    aChild.setProcessEnvironment(anEnv);
    aChild.setProcessChannelMode(QProcess::MergedChannels);
    aChild.start(QString::fromStdString(std::filesystem::read_symlink("/proc/self/exe").string()),
                 {"--gtest_filter=CmdSaveScreenshotTest.WriteCutShortLeavesTheEarlierFile"});
    ASSERT_TRUE(aChild.waitForFinished(120000));
    const QString anOut = QString::fromLocal8Bit(aChild.readAll());
    EXPECT_EQ(0, aChild.exitCode()) << anOut.toStdString();
    EXPECT_TRUE(anOut.contains("[  PASSED  ] 1 test")) << anOut.toStdString();
    EXPECT_EQ("earlier", contentOf(aPath));
    // no temporary left beside it
    EXPECT_EQ(1, std::distance(std::filesystem::directory_iterator(myDir.Path()), {}));
    std::filesystem::remove(aPath.ToCString());
  }
}
