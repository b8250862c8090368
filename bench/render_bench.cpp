// Frame time of the OpenGL driver against a bare OpenGL draw of the same
// buffers, 1920 x 1080 on Mesa's llvmpipe: a sphere of 1,000,000 or
// 5,000,000 triangles (indexed, positions and normals), lit per vertex by an
// ambient and a directional light (second argument 1), or unlit (0), which
// leaves the cost of the frame around the draw.
//
// Driver: V3d_View::Redraw of one structure on an off-screen view (the
// driver's own EGL context), glFinish. Bare: a context of our own, the same
// vertex and index bytes in one VAO, a GLSL 3.30 program lighting the same
// way, drawn into an sRGB frame buffer with depth of the same size (as the
// driver's scene buffer), glFinish. Both clear colour and depth and use the
// driver's camera matrices, so they draw the same pixels.
//
// llvmpipe uses LP_NUM_THREADS threads (4 here unless set) on a shared machine.
#include <Aspect_NeutralWindow.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_AspectFillArea3d.hxx>
#include <Graphic3d_Camera.hxx>
#include <Graphic3d_Structure.hxx>
#include <OpenGl_GraphicDriver.hxx>
#include <V3d_View.hxx>
#include <V3d_Viewer.hxx>

#include <benchmark/benchmark.h>

#include <cmath>
#include <map>

#include "BareGlTools.h"

namespace
{
  const int THE_WIDTH = 1920;
  const int THE_HEIGHT = 1080;

  const struct UseLlvmpipe
  {
    UseLlvmpipe() { BareGlTools::useLlvmpipe(); }
  } THE_ENVIRONMENT;

  //! A sphere of radius 1 made of theNbU x theNbV quads split in two, shared nodes, outward normals.
  const quorvane::handle<Graphic3d_ArrayOfTriangles>& sphereOf(int theNbTriangles)
  {
    static std::map<int, quorvane::handle<Graphic3d_ArrayOfTriangles>> THE_SPHERES;
    quorvane::handle<Graphic3d_ArrayOfTriangles>& aSphere = THE_SPHERES[theNbTriangles];
    if (!aSphere.IsNull())
      return aSphere;
    const int aNbV = int(std::sqrt(theNbTriangles / 4.0)), aNbU = theNbTriangles / (2 * aNbV);
    aSphere = new Graphic3d_ArrayOfTriangles((aNbU + 1) * (aNbV + 1), aNbU * aNbV * 6, Graphic3d_ArrayFlags_VertexNormal);
    for (int aV = 0; aV <= aNbV; ++aV)
      for (int aU = 0; aU <= aNbU; ++aU)
      {
        const double aLon = 2.0 * M_PI * aU / aNbU, aLat = -M_PI / 2 + M_PI * aV / aNbV;
        const gp_Dir aDir(std::cos(aLat) * std::cos(aLon), std::cos(aLat) * std::sin(aLon), std::sin(aLat));
        aSphere->AddVertex(gp_Pnt(aDir.XYZ()), aDir);
      }
    for (int aV = 0; aV < aNbV; ++aV)
      for (int aU = 0; aU < aNbU; ++aU)
      {
        const int a00 = 1 + aV * (aNbU + 1) + aU, a01 = a00 + 1, a10 = a00 + aNbU + 1, a11 = a10 + 1;
        aSphere->AddEdges(a00, a01, a11);
        aSphere->AddEdges(a00, a11, a10);
      }
    return aSphere;
  }

  //! The camera both draws use: the sphere seen from the side, filling the height.
  void setupCamera(const quorvane::handle<Graphic3d_Camera>& theCamera)
  {
    theCamera->SetProjectionType(Graphic3d_Camera::Projection_Orthographic);
    theCamera->SetEyeAndCenter(gp_Pnt(3.0, -4.0, 2.0), gp_Pnt(0.0, 0.0, 0.0));
    theCamera->SetUp(gp_Dir(0.0, 0.0, 1.0));
    theCamera->SetScale(2.2);
    theCamera->SetZRange(1.0, 10.0);
    theCamera->SetAspect(double(THE_WIDTH) / double(THE_HEIGHT));
  }

  //! The driver: one structure of the sphere, lit per vertex, on an off-screen view of its own context.
  void BM_Driver(benchmark::State& theState)
  {
    const quorvane::handle<Graphic3d_ArrayOfTriangles>& aSphere = sphereOf(int(theState.range(0)));
    quorvane::handle<OpenGl_GraphicDriver> aDriver =
      new OpenGl_GraphicDriver(quorvane::handle<Aspect_DisplayConnection>(), Standard_True);
    quorvane::handle<V3d_Viewer> aViewer = new V3d_Viewer(aDriver);
    aViewer->SetDefaultLights();
    quorvane::handle<V3d_View> aView = new V3d_View(aViewer, V3d_ORTHOGRAPHIC);
    aView->SetWindow(new Aspect_NeutralWindow(THE_WIDTH, THE_HEIGHT));
    aView->SetImmediateUpdate(Standard_False);
    aView->SetAutoZFitMode(Standard_False);
    if (aDriver->GetSharedContext().IsNull())
    {
      theState.SkipWithError("no OpenGL 3.3 context");
      return;
    }
    quorvane::handle<Graphic3d_AspectFillArea3d> anAspect = new Graphic3d_AspectFillArea3d();
    anAspect->SetInteriorStyle(Aspect_IS_SOLID);
    anAspect->SetInteriorColor(Quantity_Color(Quantity_NOC_ORANGE));
    anAspect->SetShadingModel(theState.range(1) != 0 ? Graphic3d_TOSM_VERTEX : Graphic3d_TOSM_UNLIT);
    quorvane::handle<Graphic3d_Structure> aStruct = new Graphic3d_Structure(aViewer->StructureManager());
    quorvane::handle<Graphic3d_Group> aGroup = aStruct->NewGroup();
    aGroup->SetGroupPrimitivesAspect(anAspect);
    aGroup->AddPrimitiveArray(aSphere);
    aStruct->Display();
    setupCamera(aView->Camera());

    // the first frame uploads the buffers and builds the program
    aView->Redraw();
    glFinish();
    for (auto _ : theState)
    {
      aView->Invalidate();
      aView->Redraw();
      glFinish();
    }
    theState.counters["triangles"] = double(aSphere->ItemNumber());
    aStruct->Erase();
    aView->Remove();
  }

  //! The same bytes drawn by a program of our own in a context of our own.
  void BM_BareGl(benchmark::State& theState)
  {
    const quorvane::handle<Graphic3d_ArrayOfTriangles>& aSphere = sphereOf(int(theState.range(0)));
    BareGlTools::BareContext aContext;
    if (!aContext.Init())
    {
      theState.SkipWithError("no OpenGL 3.3 core context through EGL");
      return;
    }
    BareGlTools::BareDraw aBare(THE_WIDTH, THE_HEIGHT);
    if (!aBare.Upload({{aSphere->Attributes(), aSphere->Indices()}}, theState.range(1) != 0))
    {
      theState.SkipWithError("the bare draw cannot be set up");
      return;
    }
    quorvane::handle<Graphic3d_Camera> aCamera = new Graphic3d_Camera();
    setupCamera(aCamera);
    aBare.Draw(aCamera);
    for (auto _ : theState)
      aBare.Draw(aCamera);
    theState.counters["triangles"] = double(aSphere->ItemNumber());
  }
}

BENCHMARK(BM_Driver)->ArgsProduct({ { 1000000, 5000000 }, { 1, 0 } })->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);
BENCHMARK(BM_BareGl)->ArgsProduct({ { 1000000, 5000000 }, { 1, 0 } })->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3.0);

BENCHMARK_MAIN();
