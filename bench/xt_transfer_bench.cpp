// Translating an XT body of 10,000 faces (boxes, cylinders, boxes of
// bicubic patches, written by the tests' independent tool) into kernel
// shapes without shape processing, against building the same faces, edges
// and vertices with BRep_Builder straight from the model's numbers. The
// shape processing ("FromXT") and the meshing of the result are timed apart.
#include <XtData_Model.h>
#include <XtGeom_BSplineVertices.h>
#include <XtGeom_BSurface.h>
#include <XtGeom_Circle.h>
#include <XtGeom_Cylinder.h>
#include <XtGeom_KnotMult.h>
#include <XtGeom_KnotSet.h>
#include <XtGeom_Line.h>
#include <XtGeom_NurbsSurf.h>
#include <XtGeom_Plane.h>
#include <XtGeom_Point.h>
#include <XtToTopoDS_Builder.h>
#include <XtTopoDS_Body.h>
#include <XtTopoDS_Edge.h>
#include <XtTopoDS_Face.h>
#include <XtTopoDS_Fin.h>
#include <XtTopoDS_Loop.h>
#include <XtTopoDS_Shell.h>
#include <XtTopoDS_Region.h>
#include <XtTopoDS_Vertex.h>

#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <BRep_Builder.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <Transfer_MapContainer.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XSAlgo.hxx>
#include <XSAlgo_AlgoContainer.hxx>
#include <XtControl_Controller.h>

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <unordered_map>

namespace
{
  constexpr int THE_FACES = 10000;
  constexpr double THE_TOLERANCE = 1.0e-7;
  constexpr double THE_LENGTH = 1000.0; // metres to millimetres

  //! The generated file read once into a model.
  struct Input
  {
    quorvane::handle<XtData_Model> Model;
    quorvane::handle<XtTopoDS_Body> Body;

    Input()
    {
      const std::filesystem::path aDir = std::filesystem::temp_directory_path() / "xt_transfer_bench";
      std::filesystem::create_directories(aDir);
      const std::string aCommand = std::string(ZELVORA_PYTHON3) + " " + ZELVORA_TEST_TOOLS + "/xt_make.py "
                                   + aDir.string() + " --bench " + std::to_string(THE_FACES);
      if (std::system(aCommand.c_str()) != 0)
        std::abort();
      std::ifstream aFile(aDir / ("bench_" + std::to_string(THE_FACES) + ".x_t"), std::ios::binary);
      Model = new XtData_Model();
      Model->Read(aFile);
      for (int i = 1; i <= Model->NbEntities() && Body.IsNull(); ++i)
        Body = quorvane::handle<XtTopoDS_Body>::DownCast(Model->Value(i));
      if (Body.IsNull())
        std::abort();
    }
  };

  const Input& input()
  {
    static const Input THE_INPUT;
    return THE_INPUT;
  }

  gp_Pnt scaled(const gp_XYZ& theXYZ) { return gp_Pnt(theXYZ * THE_LENGTH); }

  gp_Ax3 placement(const gp_XYZ& theOrigin, const gp_XYZ& theAxis, const gp_XYZ& theX)
  {
    return gp_Ax3(scaled(theOrigin), gp_Dir(theAxis), gp_Dir(theX));
  }

  quorvane::handle<Geom_Surface> surfaceOf(const quorvane::handle<XtData_Object>& theSurface)
  {
    if (const auto aPlane = quorvane::handle<XtGeom_Plane>::DownCast(theSurface))
      return new Geom_Plane(placement(aPlane->pvec, aPlane->normal, aPlane->x_axis));
    if (const auto aCylinder = quorvane::handle<XtGeom_Cylinder>::DownCast(theSurface))
      return new Geom_CylindricalSurface(placement(aCylinder->pvec, aCylinder->axis, aCylinder->x_axis),
                                         aCylinder->radius * THE_LENGTH);
    const auto aNurbs = quorvane::handle<XtGeom_NurbsSurf>::DownCast(quorvane::handle<XtGeom_BSurface>::DownCast(theSurface)->nurbs);
    const auto& aValues = quorvane::handle<XtGeom_BSplineVertices>::DownCast(aNurbs->bspline_vertices)->vertices;
    TColgp_Array2OfPnt aPoles(1, aNurbs->n_u_vertices, 1, aNurbs->n_v_vertices);
    for (int i = 1; i <= aNurbs->n_u_vertices; ++i)
      for (int j = 1; j <= aNurbs->n_v_vertices; ++j)
      {
        const int k = aValues->Lower() + ((i - 1) * aNurbs->n_v_vertices + (j - 1)) * aNurbs->vertex_dim;
        aPoles.SetValue(i, j, scaled(gp_XYZ(aValues->Value(k), aValues->Value(k + 1), aValues->Value(k + 2))));
      }
    const auto knots = [](const quorvane::handle<XtData_Object>& theKnots) -> const TColStd_Array1OfReal& {
      return quorvane::handle<XtGeom_KnotSet>::DownCast(theKnots)->knots->Array1();
    };
    const auto mults = [](const quorvane::handle<XtData_Object>& theMults) -> const TColStd_Array1OfInteger& {
      return quorvane::handle<XtGeom_KnotMult>::DownCast(theMults)->mult->Array1();
    };
    return new Geom_BSplineSurface(aPoles, knots(aNurbs->u_knots), knots(aNurbs->v_knots), mults(aNurbs->u_knot_mult),
                                   mults(aNurbs->v_knot_mult), aNurbs->u_degree, aNurbs->v_degree);
  }

  //! The same body built straight from the model: a vertex per VERTEX, an
  //! edge per EDGE on its line or circle between its fins' vertices (a new
  //! vertex on a closed one), a face per FACE with a wire per loop.
  TopoDS_Shape buildDirectly(const quorvane::handle<XtTopoDS_Body>& theBody)
  {
    BRep_Builder aBuilder;
    std::unordered_map<const Standard_Transient*, TopoDS_Vertex> aVertices;
    std::unordered_map<const Standard_Transient*, TopoDS_Edge> anEdges;
    const auto vertexOf = [&](const quorvane::handle<XtTopoDS_Vertex>& theVertex) {
      TopoDS_Vertex& aVertex = aVertices[theVertex.get()];
      if (aVertex.IsNull())
        aBuilder.MakeVertex(aVertex, scaled(quorvane::handle<XtGeom_Point>::DownCast(theVertex->point)->pvec), THE_TOLERANCE);
      return aVertex;
    };
    const auto edgeOf = [&](const quorvane::handle<XtTopoDS_Edge>& theEdge) {
      TopoDS_Edge& anEdge = anEdges[theEdge.get()];
      if (!anEdge.IsNull())
        return anEdge;
      const quorvane::handle<XtTopoDS_Fin> aFin = theEdge->Fin();
      if (const auto aLine = quorvane::handle<XtGeom_Line>::DownCast(theEdge->curve))
      {
        const TopoDS_Vertex aStart = vertexOf(aFin->Other()->Vertex()), anEnd = vertexOf(aFin->Vertex());
        const gp_Pnt aP1 = BRep_Tool::Pnt(aStart), aP2 = BRep_Tool::Pnt(anEnd);
        aBuilder.MakeEdge(anEdge, new Geom_Line(scaled(aLine->pvec), gp_Dir(aLine->direction)), THE_TOLERANCE);
        aBuilder.Add(anEdge, aStart.Oriented(TopAbs_FORWARD));
        aBuilder.Add(anEdge, anEnd.Oriented(TopAbs_REVERSED));
        const double aFrom = gp_Vec(scaled(aLine->pvec), aP1).Dot(gp_Vec(aLine->direction));
        aBuilder.Range(anEdge, aFrom, aFrom + aP1.Distance(aP2));
      }
      else
      {
        const auto aCircle = quorvane::handle<XtGeom_Circle>::DownCast(theEdge->curve);
        const quorvane::handle<Geom_Circle> aCurve =
          new Geom_Circle(placement(aCircle->centre, aCircle->normal, aCircle->x_axis).Ax2(), aCircle->radius * THE_LENGTH);
        TopoDS_Vertex aVertex;
        aBuilder.MakeVertex(aVertex, aCurve->Value(0.0), THE_TOLERANCE);
        aBuilder.MakeEdge(anEdge, aCurve, THE_TOLERANCE);
        aBuilder.Add(anEdge, aVertex.Oriented(TopAbs_FORWARD));
        aBuilder.Add(anEdge, aVertex.Oriented(TopAbs_REVERSED));
        aBuilder.Range(anEdge, 0.0, 2.0 * M_PI);
      }
      return anEdge;
    };
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    const auto aFirstShell = quorvane::handle<XtTopoDS_Shell>::DownCast(
      quorvane::handle<XtTopoDS_Region>::DownCast(quorvane::handle<XtTopoDS_Region>::DownCast(theBody->region)->next)->shell);
    for (auto aFace = quorvane::handle<XtTopoDS_Face>::DownCast(aFirstShell->face); !aFace.IsNull();
         aFace = quorvane::handle<XtTopoDS_Face>::DownCast(aFace->next))
    {
      TopoDS_Face aResult;
      aBuilder.MakeFace(aResult, surfaceOf(aFace->surface), THE_TOLERANCE);
      for (auto aLoop = quorvane::handle<XtTopoDS_Loop>::DownCast(aFace->loop); !aLoop.IsNull();
           aLoop = quorvane::handle<XtTopoDS_Loop>::DownCast(aLoop->next))
      {
        TopoDS_Wire aWire;
        aBuilder.MakeWire(aWire);
        const auto aFirst = quorvane::handle<XtTopoDS_Fin>::DownCast(aLoop->halfedge);
        auto aFin = aFirst;
        do
        {
          const TopoDS_Edge anEdge = edgeOf(aFin->Edge());
          aBuilder.Add(aWire, aFin->Sense() ? anEdge.Reversed() : TopoDS_Shape(anEdge));
          aFin = aFin->Forward();
        } while (aFin != aFirst);
        aBuilder.Add(aResult, aWire);
      }
      aBuilder.Add(aShell, aResult);
    }
    return aShell;
  }

  TopoDS_Shape transfer(const quorvane::handle<XtTopoDS_Body>& theBody)
  {
    const quorvane::handle<Transfer_TransientProcess> aProcess = new Transfer_TransientProcess();
    aProcess->SetModel(input().Model);
    return XtToTopoDS_Builder::Build(theBody, aProcess, new Transfer_MapContainer());
  }

  TopoDS_Shape process(const TopoDS_Shape& theShape)
  {
    quorvane::handle<Standard_Transient> anInfo;
    return XSAlgo::AlgoContainer()->ProcessShape(theShape, 1.0e-7, 1.0, "read.xt.resource.name", "read.xt.sequence",
                                                 anInfo, nullptr, Standard_False);
  }

  int countFaces(const TopoDS_Shape& theShape)
  {
    int aNb = 0;
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
      ++aNb;
    return aNb;
  }

  //! theBuild of the input's body, timed; the faces made as a counter.
  void timeBuild(benchmark::State& theState, TopoDS_Shape (*theBuild)(const quorvane::handle<XtTopoDS_Body>&))
  {
    const Input& anInput = input();
    int aNbFaces = 0;
    for (auto _ : theState)
    {
      const TopoDS_Shape aShape = theBuild(anInput.Body);
      aNbFaces = countFaces(aShape);
      benchmark::DoNotOptimize(aShape);
    }
    theState.counters["faces"] = aNbFaces;
  }

  void TransferWithoutProcessing(benchmark::State& theState) { timeBuild(theState, &transfer); }

  void BuildWithBRepBuilder(benchmark::State& theState) { timeBuild(theState, &buildDirectly); }

  void ShapeProcessing(benchmark::State& theState)
  {
    const TopoDS_Shape aShape = transfer(input().Body);
    for (auto _ : theState)
    {
      const TopoDS_Shape aResult = process(aShape);
      benchmark::DoNotOptimize(aResult);
    }
  }

  void Meshing(benchmark::State& theState)
  {
    const TopoDS_Shape aShape = process(transfer(input().Body));
    for (auto _ : theState)
    {
      theState.PauseTiming();
      BRepTools::Clean(aShape);
      theState.ResumeTiming();
      BRepMesh_IncrementalMesh aMesh(aShape, 0.1, false, 0.5, false);
      benchmark::DoNotOptimize(aMesh.IsDone());
    }
  }
}

BENCHMARK(TransferWithoutProcessing)->Unit(benchmark::kMillisecond);
BENCHMARK(BuildWithBRepBuilder)->Unit(benchmark::kMillisecond);
BENCHMARK(ShapeProcessing)->Unit(benchmark::kMillisecond);
BENCHMARK(Meshing)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv)
{
  // The processing is named by the parameters the XT controller sets up.
  XtControl_Controller::Init();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  return 0;
}
