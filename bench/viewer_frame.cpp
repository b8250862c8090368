// The viewer's frames of a large mesh, offscreen at 1920 x 1080 on Mesa's
// llvmpipe, against bare OpenGL in the same context.
//
// A binary STL of 2,000,000 triangles (a sphere of 1000 x 1000 quads) is
// written once and read into a document. Then:
// - first frame: from the filled document to its first drawn frame (label
//   owners made, grouped and displayed, presentations built, fitted, drawn,
//   glFinish), against a bare upload and draw of the same vertex and index
//   arrays the presentations hold, in the viewer's own context (buffers
//   created and filled, a program built, drawn into an sRGB frame buffer
//   with depth, glFinish); target: at most 1.5 times the bare one;
// - orbit: 200 frames while the camera turns about the scene's centre
//   (Invalidate, Redraw, glFinish), median and 95th percentile, against 200
//   bare glDrawElements of those buffers with the turning camera's matrices;
//   target: median at most 2 times the bare one.
//
// llvmpipe uses LP_NUM_THREADS threads (4 here unless set) on a shared
// machine. Usage: viewer_frame [folder for the generated STL, /tmp by default]

#include <CafShapeOwner.h>
#include <CafShapePrs.h>
#include <ImportTool.h>
#include <VelkViewer.h>
#include <ZelDocument.h>
#include <ZelImportExport.h>

#include <AIS_ListOfInteractive.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_Group.hxx>
#include <Message.hxx>
#include <V3d_View.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <cstdio>
#include <filesystem>

#include "BareGlTools.h"

namespace
{
  const int THE_WIDTH = 1920;
  const int THE_HEIGHT = 1080;
  const int THE_NB_QUADS = 1000; //!< per side: 2 x 1000 x 1000 triangles
  const int THE_NB_FRAMES = 200;

  const struct UseLlvmpipe
  {
    UseLlvmpipe() { BareGlTools::useLlvmpipe(); }
  } THE_ENVIRONMENT;

  using BareGlTools::Clock;
  using BareGlTools::millisecondsSince;

  quorvane::handle<ZelDocument> readDocument(const std::string& thePath)
  {
    ZelImportExport::InitStatic();
    quorvane::handle<ZelDocument> aDoc = new ZelDocument(ZelDocument::CreateXCAFApp());
    const quorvane::handle<ZelImport> aReader =
      ZelImportExport::NewImportTool(FileFormat_STL, aDoc, quorvane::handle<Prs3d_Drawer>(), -1);
    if (aReader.IsNull() || !aReader->perform(thePath.c_str(), quorvane::handle<Message_ProgressIndicator>(), Standard_False))
      return quorvane::handle<ZelDocument>();
    return aDoc;
  }

  //! The triangle arrays the displayed presentations hold.
  std::vector<BareGlTools::TriangleArray> drawnArrays(const quorvane::handle<VelkContext>& theContext)
  {
    std::vector<BareGlTools::TriangleArray> anArrays;
    AIS_ListOfInteractive anObjects;
    theContext->DisplayedObjects(anObjects);
    for (AIS_ListOfInteractive::Iterator anObjIter(anObjects); anObjIter.More(); anObjIter.Next())
      if (!VelkContext::getShapePrs(anObjIter.Value()).IsNull())
        BareGlTools::collectTriangleArrays(anObjIter.Value()->Presentation()->Groups(), anArrays);
    return anArrays;
  }

  struct FrameFigures
  {
    double FirstFrame = 0.0; //!< ms
    double Median = 0.0;     //!< ms
    double P95 = 0.0;        //!< ms
  };

  void summarise(const std::vector<double>& theFrames, FrameFigures& theFigures)
  {
    const BareGlTools::FrameStats aStats = BareGlTools::FrameStats::Of(theFrames);
    theFigures.Median = aStats.Median;
    theFigures.P95 = aStats.P95;
  }

  void orbitStep(const quorvane::handle<Graphic3d_Camera>& theCamera)
  {
    BareGlTools::orbitStep(theCamera, THE_NB_FRAMES);
  }
} // namespace

int main(int theArgc, char** theArgv)
{
  const std::string aFolder = theArgc > 1 ? theArgv[1] : std::filesystem::temp_directory_path().string();
  const std::string aPath = aFolder + "/viewer_frame_sphere_2m.stl";
  std::error_code anError;
  if (std::filesystem::file_size(aPath, anError) != BareGlTools::sphereStlSize(THE_NB_QUADS)
      && !BareGlTools::writeSphereStl(aPath, THE_NB_QUADS))
  {
    std::fprintf(stderr, "cannot write %s\n", aPath.c_str());
    return 1;
  }
  const quorvane::handle<ZelDocument> aDoc = readDocument(aPath);
  if (aDoc.IsNull())
  {
    std::fprintf(stderr, "cannot read %s\n", aPath.c_str());
    return 1;
  }

  // the fixed cost of a first frame: the first draw of an empty view of its own (programs, view cube)
  double anEmptyFirstFrame = 0.0;
  {
    VelkViewer anEmpty;
    if (anEmpty.initOffscreenViewer(Graphic3d_Vec2i(THE_WIDTH, THE_HEIGHT)))
    {
      const Clock::time_point aStart = Clock::now();
      anEmpty.View()->Redraw();
      glFinish();
      anEmptyFirstFrame = millisecondsSince(aStart);
    }
  }

  VelkViewer aViewer;
  if (!aViewer.initOffscreenViewer(Graphic3d_Vec2i(THE_WIDTH, THE_HEIGHT)))
  {
    std::fprintf(stderr, "no offscreen view (OpenGL 3.3)\n");
    return 1;
  }
  const quorvane::handle<V3d_View>& aView = aViewer.View();
  const quorvane::handle<VelkContext>& aContext = aViewer.Context();
  aContext->SetDisplayMode(CafShapePrs::DisplayMode_SmoothShaded, Standard_False);

  // first frame of the viewer: from the filled document to the drawn frame
  FrameFigures aViewerFigures, aBareFigures;
  const Clock::time_point aFirstStart = Clock::now();
  for (const quorvane::handle<CafLabel>& aLabel : ImportTool::createCafLabels(aDoc))
  {
    const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aLabel->RefLabel);
    if (!aShape.IsNull())
      aContext->EntityDisplay(new CafShapeOwner(aLabel, aShape, 5));
  }
  aContext->PendingUpdatePerform();
  aView->FitAll(0.01, Standard_False);
  const double aDisplayTime = millisecondsSince(aFirstStart);
  aView->Redraw();
  glFinish();
  aViewerFigures.FirstFrame = millisecondsSince(aFirstStart);

  const std::vector<BareGlTools::TriangleArray> anArrays = drawnArrays(aContext);
  const size_t aNbTriangles = BareGlTools::countTriangles(anArrays);

  // the viewer orbiting
  std::vector<double> aFrames;
  for (int aFrame = 0; aFrame < THE_NB_FRAMES; ++aFrame)
  {
    const Clock::time_point aStart = Clock::now();
    orbitStep(aView->Camera());
    aView->Invalidate();
    aView->Redraw();
    glFinish();
    aFrames.push_back(millisecondsSince(aStart));
  }
  summarise(aFrames, aViewerFigures);

  // the bare draw of the same arrays in the same context, the camera where the viewer left it
  {
    const quorvane::handle<Graphic3d_Camera> aCamera = new Graphic3d_Camera(aView->Camera());
    aCamera->SetAspect(double(THE_WIDTH) / double(THE_HEIGHT));
    BareGlTools::BareDraw aBare(THE_WIDTH, THE_HEIGHT);
    const Clock::time_point aBareStart = Clock::now();
    if (!aBare.Upload(anArrays))
    {
      std::fprintf(stderr, "the bare draw cannot be set up\n");
      return 1;
    }
    aBare.Draw(aCamera);
    aBareFigures.FirstFrame = millisecondsSince(aBareStart);
    aFrames.clear();
    for (int aFrame = 0; aFrame < THE_NB_FRAMES; ++aFrame)
    {
      const Clock::time_point aStart = Clock::now();
      orbitStep(aCamera);
      aBare.Draw(aCamera);
      aFrames.push_back(millisecondsSince(aStart));
    }
    summarise(aFrames, aBareFigures);
  }

  std::printf("viewer_frame: %zu triangles in %zu arrays, %d x %d, %s\n", aNbTriangles, anArrays.size(), THE_WIDTH,
              THE_HEIGHT, reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
  std::printf("%-30s %12s %12s %8s %8s\n", "", "viewer (ms)", "bare (ms)", "ratio", "target");
  std::printf("%-30s %12.1f %12.1f %8.2f %8.2f\n", "first frame", aViewerFigures.FirstFrame, aBareFigures.FirstFrame,
              aViewerFigures.FirstFrame / aBareFigures.FirstFrame, 1.5);
  std::printf("%-30s %12.1f\n", "  of which display (built)", aDisplayTime);
  std::printf("%-30s %12.1f\n", "  of which drawing (uploaded)", aViewerFigures.FirstFrame - aDisplayTime);
  std::printf("%-30s %12.1f\n", "empty view's first frame", anEmptyFirstFrame);
  std::printf("%-30s %12.1f %12.1f %8.2f %8.2f\n", "orbit frame, median", aViewerFigures.Median, aBareFigures.Median,
              aViewerFigures.Median / aBareFigures.Median, 2.0);
  std::printf("%-30s %12.1f %12.1f %8.2f %8s\n", "orbit frame, 95th pct", aViewerFigures.P95, aBareFigures.P95,
              aViewerFigures.P95 / aBareFigures.P95, "-");
  return 0;
}
