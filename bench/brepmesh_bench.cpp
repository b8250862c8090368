// Face meshing through BRepMesh_FaceMesher against BRepMesh_Delaun alone on
// the same final nodes and constraints. Faces are sphere, torus and trimmed
// bicubic B-spline records at relative deflection 1e-3 (of the face's
// largest extent); their edge polygons and interior nodes are made here the
// way the edge and node stages give them: polygons within the deflection, a
// grid spaced for it inside.
#include "PeakMemory.h"

#include <BRepBndLib.hxx>
#include <BRepMesh_Delaun.hxx>
#include <BRepMesh_FaceMesher.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <TopoDS_Compound.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
  const double THE_PI = 3.14159265358979323846;
  const double THE_RELATIVE = 1.0e-3;
  const int    THE_NB_FACES = 1000;

  struct FaceCase
  {
    IMeshData_Model       Model;
    std::vector<gp_Pnt2d> Interior;
  };

  typedef std::function<gp_Pnt2d(double)> UVPath;

  UVPath segment(double theU1, double theV1, double theU2, double theV2)
  {
    return [=](double theT) { return gp_Pnt2d(theU1 + theT * (theU2 - theU1), theV1 + theT * (theV2 - theV1)); };
  }

  int addEdge(FaceCase& theCase, const Handle(Geom_Surface)& theSurface, const UVPath& thePath, int theNb,
              bool isDegenerated = false, const UVPath& theSecond = UVPath())
  {
    IMeshData_Edge anEdge;
    anEdge.IsDegenerated = isDegenerated;
    IMeshData_PCurve aPC;
    aPC.Face = 0;
    IMeshData_PCurve aPC2 = aPC;
    aPC2.Orientation = TopAbs_REVERSED;
    for (int i = 0; i <= theNb; ++i)
    {
      const double aT = double(i) / theNb;
      const gp_Pnt2d aUV = thePath(aT);
      anEdge.Curve.Parameters.push_back(aT);
      anEdge.Curve.Points.push_back(isDegenerated && i > 0 ? anEdge.Curve.Points.front()
                                                           : theSurface->Value(aUV.X(), aUV.Y()));
      aPC.UV.push_back(aUV);
      if (theSecond)
        aPC2.UV.push_back(theSecond(aT));
    }
    anEdge.PCurves.push_back(aPC);
    if (theSecond)
      anEdge.PCurves.push_back(aPC2);
    theCase.Model.Edges.push_back(anEdge);
    return theCase.Model.NbEdges() - 1;
  }

  void initFace(FaceCase& theCase, const Handle(Geom_Surface)& theSurface, double theU1, double theU2, double theV1,
                double theV2, double theDeflection)
  {
    IMeshData_Face aFace;
    BRep_Builder().MakeFace(aFace.Face, theSurface, 1.0e-7);
    aFace.UMin = theU1;
    aFace.UMax = theU2;
    aFace.VMin = theV1;
    aFace.VMax = theV2;
    aFace.Deflection = theDeflection;
    aFace.AngularDeflection = 0.5;
    aFace.MinSize = 0.1 * theDeflection;
    theCase.Model.Faces.push_back(aFace);
  }

  //! Segments for an arc of theRadius and theAngle within theDeflection.
  int arcSegments(double theRadius, double theAngle, double theDeflection)
  {
    const double aStep = 2.0 * std::acos(std::max(0.0, 1.0 - theDeflection / theRadius));
    return std::max(1, int(std::ceil(theAngle / aStep)));
  }

  void addGrid(FaceCase& theCase, int theNbU, int theNbV, double theU1, double theU2, double theV1, double theV2)
  {
    for (int i = 1; i < theNbU; ++i)
      for (int j = 1; j < theNbV; ++j)
        theCase.Interior.emplace_back(theU1 + (theU2 - theU1) * i / theNbU, theV1 + (theV2 - theV1) * j / theNbV);
  }

  FaceCase sphereCase()
  {
    FaceCase aCase;
    const double aDefl = THE_RELATIVE * 2.0;
    Handle(Geom_Surface) aSurface = new Geom_SphericalSurface(gp_Ax3(), 1.0);
    initFace(aCase, aSurface, 0.0, 2.0 * THE_PI, -THE_PI / 2, THE_PI / 2, aDefl);
    const int aNbU = arcSegments(1.0, 2.0 * THE_PI, aDefl), aNbV = arcSegments(1.0, THE_PI, aDefl);
    const int aSouth = addEdge(aCase, aSurface, segment(0.0, -THE_PI / 2, 2.0 * THE_PI, -THE_PI / 2), aNbU, true);
    const int aSeam = addEdge(aCase, aSurface, segment(2.0 * THE_PI, -THE_PI / 2, 2.0 * THE_PI, THE_PI / 2), aNbV,
                              false, segment(0.0, -THE_PI / 2, 0.0, THE_PI / 2));
    const int aNorth = addEdge(aCase, aSurface, segment(0.0, THE_PI / 2, 2.0 * THE_PI, THE_PI / 2), aNbU, true);
    aCase.Model.Edges[size_t(aNorth)].PCurves[0].Orientation = TopAbs_REVERSED;
    IMeshData_Wire aWire;
    aWire.Edges = {aSouth, aSeam, aNorth, aSeam};
    aWire.Orientations = {TopAbs_FORWARD, TopAbs_FORWARD, TopAbs_REVERSED, TopAbs_REVERSED};
    aCase.Model.Faces[0].Wires.push_back(aWire);
    // Rows of latitude, each with as many nodes as its circle needs.
    for (int j = 1; j < aNbV; ++j)
    {
      const double aV = -THE_PI / 2 + THE_PI * j / aNbV;
      const int aNb = arcSegments(std::max(1.0e-3, std::cos(aV)), 2.0 * THE_PI, aDefl);
      for (int i = 0; i < aNb; ++i)
        aCase.Interior.emplace_back(2.0 * THE_PI * (i + 0.5) / aNb, aV);
    }
    return aCase;
  }

  FaceCase torusCase()
  {
    FaceCase aCase;
    const double aDefl = THE_RELATIVE * 5.0;
    Handle(Geom_Surface) aSurface = new Geom_ToroidalSurface(gp_Ax3(), 2.0, 0.5);
    initFace(aCase, aSurface, 0.0, 2.0 * THE_PI, 0.0, 2.0 * THE_PI, aDefl);
    addGrid(aCase, arcSegments(2.5, 2.0 * THE_PI, aDefl), arcSegments(0.5, 2.0 * THE_PI, aDefl), 0.0, 2.0 * THE_PI,
            0.0, 2.0 * THE_PI);
    return aCase;
  }

  FaceCase bsplineCase()
  {
    FaceCase aCase;
    TColgp_Array2OfPnt aPoles(1, 6, 1, 6);
    for (int i = 1; i <= 6; ++i)
      for (int j = 1; j <= 6; ++j)
        aPoles.SetValue(i, j, gp_Pnt(i - 1.0, j - 1.0, 0.6 * std::sin(1.3 * i) * std::cos(0.9 * j)));
    TColStd_Array1OfReal aKnots(1, 4);
    TColStd_Array1OfInteger aMults(1, 4);
    for (int k = 1; k <= 4; ++k)
    {
      aKnots.SetValue(k, (k - 1) / 3.0);
      aMults.SetValue(k, k == 1 || k == 4 ? 4 : 1);
    }
    Handle(Geom_Surface) aSurface = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
    const double aDefl = THE_RELATIVE * 5.0;
    initFace(aCase, aSurface, 0.1, 0.9, 0.1, 0.9, aDefl);
    const gp_Pnt2d aCorners[4] = {gp_Pnt2d(0.1, 0.1), gp_Pnt2d(0.9, 0.1), gp_Pnt2d(0.9, 0.9), gp_Pnt2d(0.1, 0.9)};
    IMeshData_Wire aWire;
    for (int i = 0; i < 4; ++i)
    {
      const gp_Pnt2d& a = aCorners[i];
      const gp_Pnt2d& b = aCorners[(i + 1) % 4];
      aWire.Edges.push_back(addEdge(aCase, aSurface, segment(a.X(), a.Y(), b.X(), b.Y()), 40));
      aWire.Orientations.push_back(TopAbs_FORWARD);
    }
    aCase.Model.Faces[0].Wires.push_back(aWire);
    addGrid(aCase, 30, 30, 0.1, 0.9, 0.1, 0.9);
    return aCase;
  }

  //! The final nodes and constraints of a meshed face, triangulated again by
  //! BRepMesh_Delaun alone.
  void delaunAlone(const IMeshData_Model& theModel, benchmark::State& theState)
  {
    const Poly_Triangulation& aTri = *theModel.Faces[0].Triangulation;
    Handle(BRepMesh_DataStructureOfDelaun) aMesh =
      new BRepMesh_DataStructureOfDelaun(new NCollection_IncAllocator(), aTri.NbNodes());
    IMeshData::VectorOfInteger anAll;
    for (int i = 1; i <= aTri.NbNodes(); ++i)
      anAll.Append(aMesh->AddNode(BRepMesh_Vertex(aTri.UVNode(i).XY(), i, BRepMesh_Free)));
    for (const IMeshData_Edge& anEdge : theModel.Edges)
    {
      for (const IMeshData_PCurve& aPC : anEdge.PCurves)
      {
        for (size_t i = 1; i < aPC.Nodes.size(); ++i)
        {
          if (aPC.Nodes[i - 1] != aPC.Nodes[i])
            aMesh->AddLink(BRepMesh_Edge(anAll(aPC.Nodes[i - 1] - 1), anAll(aPC.Nodes[i] - 1), BRepMesh_Fixed));
        }
      }
    }
    BRepMesh_Delaun aDelaun(aMesh, anAll);
    benchmark::DoNotOptimize(aMesh->NbElements());
    (void)theState;
  }

  void runFaces(benchmark::State& theState, FaceCase (*theMake)(), bool isDelaunOnly)
  {
    const FaceCase aTemplate = theMake();
    const IMeshTools_Parameters aParams;
    FaceCase aMeshed = aTemplate;
    BRepMesh_FaceMesher::Perform(aMeshed.Model, 0, aMeshed.Interior, aParams);
    if (aMeshed.Model.Faces[0].Triangulation.IsNull())
    {
      theState.SkipWithError(aMeshed.Model.Faces[0].FailureText.ToCString());
      return;
    }
    const int aNbTriangles = aMeshed.Model.Faces[0].Triangulation->NbTriangles();
    for (auto _ : theState)
    {
      for (int f = 0; f < THE_NB_FACES; ++f)
      {
        if (isDelaunOnly)
          delaunAlone(aMeshed.Model, theState);
        else
        {
          theState.PauseTiming();
          FaceCase aCase = aTemplate;
          theState.ResumeTiming();
          BRepMesh_FaceMesher::Perform(aCase.Model, 0, aCase.Interior, aParams);
        }
      }
    }
    theState.counters["triangles/face"] = aNbTriangles;
    theState.counters["triangles/s"] =
      benchmark::Counter(double(aNbTriangles) * THE_NB_FACES, benchmark::Counter::kIsIterationInvariantRate);
  }

  void BM_FaceMesher_Sphere(benchmark::State& s) { runFaces(s, sphereCase, false); }
  void BM_Delaun_Sphere(benchmark::State& s) { runFaces(s, sphereCase, true); }
  void BM_FaceMesher_Torus(benchmark::State& s) { runFaces(s, torusCase, false); }
  void BM_Delaun_Torus(benchmark::State& s) { runFaces(s, torusCase, true); }
  void BM_FaceMesher_BSpline(benchmark::State& s) { runFaces(s, bsplineCase, false); }
  void BM_Delaun_BSpline(benchmark::State& s) { runFaces(s, bsplineCase, true); }
  //! 1,000 spheres of slightly different radii (so that none shares a
  //! face with another) meshed through the driver at relative 1e-3, on one
  //! thread or on all.
  void runSpheres(benchmark::State& theState, const bool isParallel)
  {
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound(aCompound);
    for (int i = 0; i < THE_NB_FACES; ++i)
      aBuilder.Add(aCompound, BRepPrimAPI_MakeSphere(1.0 + 1.0e-4 * i).Shape());
    IMeshTools_Parameters aParams;
    aParams.Deflection = THE_RELATIVE;
    aParams.Relative = Standard_True;
    aParams.InParallel = isParallel;
    for (auto _ : theState)
    {
      const BRepMesh_IncrementalMesh aMesher(aCompound, aParams);
      benchmark::DoNotOptimize(aMesher.GetStatusFlags());
    }
  }

  void BM_IncrementalMesh_Spheres_OneThread(benchmark::State& s) { runSpheres(s, false); }
  void BM_IncrementalMesh_Spheres_AllThreads(benchmark::State& s) { runSpheres(s, true); }

  //! Shapes whose edges lie far off their faces, which used to keep batch
  //! meshing busy for minutes over gigabytes, meshed as batch conversion
  //! meshes by default (4 x 0.001 of the extent, 20 degrees, all threads).
  //! Targets: 2 s and 200 MB of peak resident memory each.
  void BM_IncrementalMesh_EdgesOffTheirFaces(benchmark::State& theState)
  {
    static const char* const THE_FILES[] = {"sphere_radius_1e-200.brep", "line_edge_far_past_its_vertex_1.brep",
                                            "line_edge_far_past_its_vertex_2.brep"};
    const char* const aName = THE_FILES[theState.range(0)];
    TopoDS_Shape aShape;
    if (!BRepTools::Read(aShape, TCollection_AsciiString(std::string(ZELVORA_TEST_DATA) + "/corpus/brep_mesh/") + aName,
                         BRep_Builder()))
    {
      theState.SkipWithError("cannot read the file");
      return;
    }
    Bnd_Box aBox;
    BRepBndLib::Add(aShape, aBox, false);
    Standard_Real aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
    aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    IMeshTools_Parameters aParams;
    aParams.Deflection = 4.0 * 0.001 * std::max({aXmax - aXmin, aYmax - aYmin, aZmax - aZmin});
    aParams.Angle = 20.0 * M_PI / 180.0;
    aParams.InParallel = Standard_True;
    PeakMemory::StartPeak();
    for (auto _ : theState)
    {
      const BRepMesh_IncrementalMesh aMesher(aShape, aParams);
      benchmark::DoNotOptimize(aMesher.GetStatusFlags());
    }
    theState.counters["peak_MB"] = double(PeakMemory::StatusBytes("VmHWM")) / 1.0e6;
    theState.SetLabel(aName);
  }
} // namespace

BENCHMARK(BM_FaceMesher_Sphere)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Delaun_Sphere)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FaceMesher_Torus)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Delaun_Torus)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_FaceMesher_BSpline)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_Delaun_BSpline)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_IncrementalMesh_Spheres_OneThread)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_IncrementalMesh_Spheres_AllThreads)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();
BENCHMARK(BM_IncrementalMesh_EdgesOffTheirFaces)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

BENCHMARK_MAIN();
