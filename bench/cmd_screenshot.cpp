// View images written by the screenshot command's dump, offscreen on Mesa's
// llvmpipe, at 1920 x 1080 and 3840 x 2160, as PNG and as JPEG.
//
// The scene: a wavy sheet of 500 x 500 quads (500,000 triangles) in one
// shaded presentation, seen from above at an angle. Each case times
// CmdSaveScreenshot::PerformDump (render, copy into a Qt image, watermark,
// encode, write beside the target, flush, rename) against the bare road to
// the same file: V3d_View::ToPixMap of the same size and QImage::save of
// those very pixels (wrapped, not copied). Target: at most 1.15 times the
// bare road.
//
// Median of 5 runs each. llvmpipe uses LP_NUM_THREADS threads (4 here unless
// set). Usage: cmd_screenshot [folder for the images, /tmp by default]

#include <CafShapeOwner.h>
#include <CmdSaveScreenshot.h>
#include <VelkViewer.h>

#include <MeshData_Data.h>

#include <Graphic3d_Camera.hxx>
#include <Image_PixMap.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_Printer.hxx>
#include <Standard_Type.hxx>
#include <V3d_View.hxx>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "BareGlTools.h"

namespace
{
  const int THE_NB_QUADS = 500; //!< per side
  const int THE_NB_RUNS = 5;

  using BareGlTools::Clock;
  using BareGlTools::millisecondsSince;

  quorvane::handle<CafShapeOwner> makeSheet()
  {
    quorvane::handle<MeshData_Data> aMesh = new MeshData_Data();
    const int aNbNodes = THE_NB_QUADS + 1;
    for (int aRow = 0; aRow < aNbNodes; ++aRow)
      for (int aCol = 0; aCol < aNbNodes; ++aCol)
        aMesh->myPositions.Append(NCollection_Vec3<float>(float(aCol), float(aRow),
                                                          float(8.0 * std::sin(aCol * 0.05) * std::cos(aRow * 0.07))));
    for (int aRow = 0; aRow < THE_NB_QUADS; ++aRow)
      for (int aCol = 0; aCol < THE_NB_QUADS; ++aCol)
      {
        const int aCorner = aRow * aNbNodes + aCol;
        aMesh->myElements.Append(NCollection_Vec4<int>(aCorner, aCorner + 1, aCorner + aNbNodes + 1, -1));
        aMesh->myElements.Append(NCollection_Vec4<int>(aCorner, aCorner + aNbNodes + 1, aCorner + aNbNodes, -1));
      }
    aMesh->UpdateBoundingBoxProxy();
    quorvane::handle<CafLabel> aLabel = new CafLabel();
    aLabel->DataSource = VelkPrsDataSource_Mesh;
    aLabel->Style.SetColorSurf(Quantity_NOC_GOLDENROD);
    return new CafShapeOwner(aLabel, MeshData_Data::MakeFace(aMesh), 5);
  }

  //! The bare road: the view's pixels and Qt's writer of the same pixels.
  bool bareDump(const quorvane::handle<V3d_View>& theView, int theWidth, int theHeight, const std::string& thePath)
  {
    V3d_ImageDumpOptions aParams;
    aParams.Width = theWidth;
    aParams.Height = theHeight;
    aParams.BufferType = Graphic3d_BT_RGBA;
    aParams.StereoOptions = V3d_SDO_MONO;
    aParams.TileSize = 0;
    aParams.ToAdjustAspect = Standard_True;
    Image_PixMap aPixMap;
    if (!theView->ToPixMap(aPixMap, aParams))
      return false;
    const QImage aWrapped(aPixMap.Data(), theWidth, theHeight, int(aPixMap.SizeRowBytes()), QImage::Format_RGBA8888);
    return aWrapped.save(QString::fromStdString(thePath));
  }

  double median(const std::function<bool()>& theWork)
  {
    std::vector<double> aTimes;
    for (int aRun = 0; aRun < THE_NB_RUNS; ++aRun)
    {
      const Clock::time_point aStart = Clock::now();
      if (!theWork())
        return -1.0;
      aTimes.push_back(millisecondsSince(aStart));
    }
    std::sort(aTimes.begin(), aTimes.end());
    return aTimes[aTimes.size() / 2];
  }
} // namespace

int main(int theArgc, char** theArgv)
{
  BareGlTools::useLlvmpipe();
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication anApp(theArgc, theArgv);
  const std::filesystem::path aFolder =
    std::filesystem::path(theArgc > 1 ? theArgv[1] : "/tmp") / ("zelvora_cmd_screenshot_" + std::to_string(::getpid()));
  std::filesystem::create_directories(aFolder);

  VelkViewer aViewer;
  if (!aViewer.initOffscreenViewer(Graphic3d_Vec2i(640, 360)))
  {
    std::fprintf(stderr, "no offscreen view\n");
    return 1;
  }
  aViewer.Context()->SetDisplayMode(3, Standard_False);
  aViewer.Context()->EntityDisplay(makeSheet());
  aViewer.Context()->PendingUpdatePerform();
  const quorvane::handle<V3d_View>& aView = aViewer.View();
  aView->SetProj(V3d_XposYnegZpos);
  aView->FitAll(0.01, false);

  // a watermark of the "@200" size
  QImage aMark(192, 48, QImage::Format_ARGB32);
  aMark.fill(qRgba(255, 255, 255, 0));
  {
    QPainter aPainter(&aMark);
    aPainter.fillRect(8, 8, 176, 32, QColor(200, 200, 200, 160));
  }
  // the command's reports are not what is timed
  Message::DefaultMessenger()->RemovePrinters(QRV_TYPE(Message_Printer));

  std::printf("%d triangles, median of %d runs\n", 2 * THE_NB_QUADS * THE_NB_QUADS, THE_NB_RUNS);
  std::printf("%-16s %12s %12s %7s %10s\n", "case", "dump ms", "bare ms", "ratio", "KiB");
  const struct
  {
    int Width, Height;
    const char* Suffix;
  } THE_CASES[] = {{1920, 1080, "png"}, {1920, 1080, "jpg"}, {3840, 2160, "png"}, {3840, 2160, "jpg"}};
  bool isMet = true;
  for (const auto& aCase : THE_CASES)
  {
    const std::string aDumpPath = (aFolder / (std::string("dump.") + aCase.Suffix)).string();
    const std::string aBarePath = (aFolder / (std::string("bare.") + aCase.Suffix)).string();
    const double aDump = median([&]() {
      return CmdSaveScreenshot::PerformDump(aView, aDumpPath.c_str(), NCollection_Vec2<int>(aCase.Width, aCase.Height),
                                            aMark) == 0;
    });
    const double aBare = median([&]() { return bareDump(aView, aCase.Width, aCase.Height, aBarePath); });
    if (aDump < 0.0 || aBare < 0.0)
    {
      std::fprintf(stderr, "%dx%d %s: the dump failed\n", aCase.Width, aCase.Height, aCase.Suffix);
      return 1;
    }
    const double aRatio = aDump / aBare;
    isMet = isMet && aRatio <= 1.15;
    std::printf("%4dx%-4d %-6s %12.1f %12.1f %7.2f %10lld\n", aCase.Width, aCase.Height, aCase.Suffix, aDump, aBare,
                aRatio, (long long)(std::filesystem::file_size(aDumpPath) / 1024));
  }
  std::filesystem::remove_all(aFolder);
  std::printf("target (at most 1.15 x bare): %s\n", isMet ? "met" : "not met");
  return 0;
}
