// Sample files shown one by one in a Qt Quick window drawn by the viewer, on
// an X server of the test's own: the picture is not blank and matches its
// baseline, every leaf of the document is displayed, and headless picking
// agrees with the pixels drawn.

#include "../VelkViewer_TestTools.h"
#include "../Viewer_Baseline_TestTools.h"
#include "../Viewer_Sample_TestTools.h"
// Qt after the kernel: its "emit" keyword collides with names in TBB's headers
#include "../VelkQuickWindow_TestTools.h"
#include "Viewer_TestWindow.h"

#include <CafShapePrs.h>
#include <ZelDocumentExplorer.h>

#include <AIS_ListOfInteractive.hxx>
#include <Image_PixMap.hxx>
#include <SelectMgr_ViewerSelector.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
  constexpr int THE_WIDTH = 320;
  constexpr int THE_HEIGHT = 240;

  struct SampleRow
  {
    const char* Name; //!< of the baseline
    const char* Path; //!< below the samples folder
    int MinDrawn;     //!< pixels that must differ from the background
  };

  std::ostream& operator<<(std::ostream& theStream, const SampleRow& theRow)
  {
    return theStream << theRow.Name;
  }

  // 2 % of the window for surfaces; the 19 points of the cloud cannot cover
  // that much: each shows as a marker of 2 x 2 pixels at least
  constexpr int THE_TWO_PERCENT = THE_WIDTH * THE_HEIGHT * 2 / 100;
  const SampleRow THE_SAMPLES[] = {{"window_spider_stl", "stl/Spider_binary.stl", THE_TWO_PERCENT},
                                   {"window_spider_obj", "obj/spider/spider.obj", THE_TWO_PERCENT},
                                   {"window_duck_glb", "gltf/Duck.glb", THE_TWO_PERCENT},
                                   {"window_engine_glb", "gltf/2CylinderEngine.glb", THE_TWO_PERCENT},
                                   {"window_wuson_off", "off/Wuson.off", THE_TWO_PERCENT},
                                   {"window_fuze_ply", "ply/fuze.ply", THE_TWO_PERCENT},
                                   {"window_hello_world_wrl", "vrml/HelloWorld.wrl", THE_TWO_PERCENT},
                                   {"window_test_pts", "pts/test.pts", 19 * 4}};

  //! The path ids of the document's leaves, by an explorer walk of its own.
  std::set<std::string> leavesOf(const quorvane::handle<ZelDocument>& theDoc)
  {
    std::set<std::string> aLeaves;
    TDF_LabelSequence aRoots;
    XCAFDoc_DocumentTool::ShapeTool(theDoc->Document()->Main())->GetFreeShapes(aRoots);
    for (ZelDocumentExplorer anExp(theDoc->Document(), aRoots, ZelDocumentExplorer::OnlyLeafNodes); anExp.More();
         anExp.Next())
      aLeaves.insert(anExp.Current().Id.ToCString());
    return aLeaves;
  }

  //! The path ids of the label owners the context displays.
  std::set<std::string> displayedOwners(const quorvane::handle<VelkContext>& theContext)
  {
    std::set<std::string> anOwners;
    AIS_ListOfInteractive anObjects;
    theContext->DisplayedObjects(anObjects);
    for (AIS_ListOfInteractive::Iterator anIter(anObjects); anIter.More(); anIter.Next())
    {
      const quorvane::handle<CafShapePrs> aPrs = VelkContext::getShapePrs(anIter.Value());
      if (aPrs.IsNull())
        continue;
      for (const quorvane::handle<CafShapeOwner>& anOwner : aPrs->Owners())
        anOwners.insert(anOwner->Label()->Id->ToCString());
    }
    return anOwners;
  }

  //! Whether a pixel of the frame is not the background's.
  bool isDrawn(const QImage& theFrame, int theX, int theY, QRgb theBackground)
  {
    const QRgb aPix = theFrame.pixel(theX, theY);
    return std::abs(qRed(aPix) - qRed(theBackground)) > 8 || std::abs(qGreen(aPix) - qGreen(theBackground)) > 8
        || std::abs(qBlue(aPix) - qBlue(theBackground)) > 8;
  }

  //! Whether the model is drawn within the picking sensitivity of a pixel corner.
  bool isDrawnNear(const QImage& theFrame, int theX, int theY, QRgb theBackground)
  {
    constexpr int THE_REACH = 3;
    for (int aY = std::max(theY - THE_REACH, 0); aY < std::min(theY + THE_REACH, theFrame.height()); ++aY)
      for (int aX = std::max(theX - THE_REACH, 0); aX < std::min(theX + THE_REACH, theFrame.width()); ++aX)
        if (isDrawn(theFrame, aX, aY, theBackground))
          return true;
    return false;
  }

  class WindowSamples : public ::testing::TestWithParam<SampleRow>
  {
  };
} // namespace

TEST_P(WindowSamples, ShownAndPicked)
{
  VELK_QT_APPLICATION(anApp);
  const quorvane::handle<ZelDocument> aDoc = Viewer_Sample_TestTools::ReadSample(GetParam().Path);
  ASSERT_FALSE(aDoc.IsNull()) << GetParam().Path;

  std::unique_ptr<VelkViewer> aViewer;
  VELK_VIEWER_OR_SKIP(aViewer.reset(new VelkViewer()));
  // picking right after display: selection trees are built at once, not by the worker
  aViewer->DefaultStyle()->SetComputeBvhInBackground(false);
  Viewer_TestWindow aWindow(*aViewer);
  ASSERT_TRUE(aWindow.ShowExposed(THE_WIDTH, THE_HEIGHT));
  aWindow.Frame(); // the first frame binds the view
  ASSERT_FALSE(aViewer->View().IsNull());

  // shown as the application shows an opened file: smooth-shaded, fitted, no indicator
  const quorvane::handle<VelkContext>& aContext = aViewer->Context();
  aContext->SetDisplayMode(CafShapePrs::DisplayMode_SmoothShaded, Standard_False);
  // parts are picked on their geometry (a lone file would be picked by its box)
  aContext->SetCafSelMode(CafShapePrs::CafSelMode_Precise);
  Viewer_Sample_TestTools::ShowLeaves(aContext, aDoc);
  aViewer->setTrihedronVisible(VelkViewer::ViewCubeMode_None);
  aViewer->View()->SetProj(V3d_XposYnegZpos);
  aViewer->View()->FitAll(0.01, Standard_False);
  const QImage aFrame = aWindow.Frame().convertToFormat(QImage::Format_RGB32);
  ASSERT_EQ(QSize(THE_WIDTH, THE_HEIGHT), aFrame.size());

  // not blank
  const Quantity_Color aBgColor = aViewer->View()->BackgroundColor();
  const QRgb aBackground = qRgb(OpenGl_TestViewer::SrgbByte(aBgColor.Red()), OpenGl_TestViewer::SrgbByte(aBgColor.Green()),
                                OpenGl_TestViewer::SrgbByte(aBgColor.Blue()));
  int aNbDrawn = 0;
  for (int aY = 0; aY < THE_HEIGHT; ++aY)
    for (int aX = 0; aX < THE_WIDTH; ++aX)
      aNbDrawn += isDrawn(aFrame, aX, aY, aBackground) ? 1 : 0;
  EXPECT_GE(aNbDrawn, GetParam().MinDrawn) << "of " << THE_WIDTH * THE_HEIGHT;

  // the window's picture against its baseline
  Image_PixMap aPixMap;
  aPixMap.InitWrapper(Image_Format_BGR32, const_cast<Standard_Byte*>(aFrame.constBits()), Standard_Size(THE_WIDTH),
                      Standard_Size(THE_HEIGHT), Standard_Size(aFrame.bytesPerLine()));
  EXPECT_TRUE(Viewer_Baseline_TestTools::MatchesBaselineTwice(aPixMap, GetParam().Name));

  // every leaf of the document is displayed, and nothing else
  EXPECT_EQ(leavesOf(aDoc), displayedOwners(aContext));

  // on a grid of pixels, a pick hits a part exactly where the model is drawn:
  // without the tolerance of a finger (6 pixels), but within the 2 pixels
  // every sensitive triangle keeps
  aContext->SetPixelTolerance(0);
  int aNbProbes = 0, aNbAgreeing = 0;
  const quorvane::handle<SelectMgr_ViewerSelector>& aSelector = aContext->MainSelector();
  for (int aY = 2; aY < THE_HEIGHT; aY += 6)
  {
    for (int aX = 2; aX < THE_WIDTH; aX += 6)
    {
      aSelector->Pick(aX, aY, aViewer->View());
      bool isPicked = false;
      for (int aRank = 1; aRank <= aSelector->NbPicked() && !isPicked; ++aRank)
        isPicked = !quorvane::handle<CafShapeOwner>::DownCast(aSelector->Picked(aRank)).IsNull();
      ++aNbProbes;
      aNbAgreeing += (isPicked ? isDrawnNear(aFrame, aX, aY, aBackground) : !isDrawn(aFrame, aX, aY, aBackground)) ? 1 : 0;
    }
  }
  EXPECT_GE(aNbAgreeing * 100, aNbProbes * 98) << aNbAgreeing << " of " << aNbProbes << " probes agree";
}

INSTANTIATE_TEST_SUITE_P(WindowSamples, WindowSamples, ::testing::ValuesIn(THE_SAMPLES),
                         [](const ::testing::TestParamInfo<SampleRow>& theInfo) { return std::string(theInfo.param.Name); });
