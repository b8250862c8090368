#include "XtShapeChecks.h"
#include "XtTestModels.h"

#include <XtCAFControl_Reader.h>
#include <XtControl_Controller.h>
#include <XtToGeom_MakeCurve.h>
#include <XtToGeom_MakeCurve2d.h>
#include <XtToGeom_MakeSurface.h>

#include <XtData_Model.h>
#include <XtTopoDS_Edge.h>
#include <XtTopoDS_Fin.h>
#include <XtTopoDS_Face.h>
#include <XtTopoDS_Vertex.h>
#include <XtGeom_BCurve.h>
#include <XtGeom_BSplineVertices.h>
#include <XtGeom_Circle.h>
#include <XtGeom_Cone.h>
#include <XtGeom_Cylinder.h>
#include <XtGeom_OffsetSurf.h>
#include <XtGeom_SweptSurf.h>
#include <XtGeom_KnotMult.h>
#include <XtGeom_KnotSet.h>
#include <XtGeom_Line.h>
#include <XtGeom_NurbsCurve.h>
#include <XtGeom_Plane.h>
#include <XtGeom_SPCurve.h>
#include <XtGeom_Sphere.h>
#include <XtGeom_SpunSurf.h>
#include <XtGeom_Torus.h>
#include <XtGeom_TrimmedCurve.h>

#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <TopoDS_Compound.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Sinert.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Interface_Static.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Transfer_MapContainer.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace XtShapeChecks;

namespace
{
  const double THE_UNSET = -3.14158e13;

  //! The length factor of XT models exists while a model does.
  struct XtGeometry : public ::testing::Test
  {
    quorvane::handle<XtData_Model> Model = new XtData_Model();
    quorvane::handle<Transfer_TransientProcess> Process = new Transfer_TransientProcess();
    quorvane::handle<Transfer_MapContainer> Map = new Transfer_MapContainer();
  };

}

namespace
{
  //! The line x = 0.01 along z, spun about z from 0 to 0.02 along it.
  quorvane::handle<XtGeom_SpunSurf> spunLine()
  {
    quorvane::handle<XtGeom_Line> aLine = new XtGeom_Line();
    aLine->pvec = gp_XYZ(0.01, 0, 0);
    aLine->direction = gp_XYZ(0, 0, 1);
    quorvane::handle<XtGeom_SpunSurf> aSpun = new XtGeom_SpunSurf();
    aSpun->profile = aLine;
    aSpun->axis = gp_XYZ(0, 0, 1);
    aSpun->start_param = 0.0;
    aSpun->end_param = 0.02;
    return aSpun;
  }

}

namespace
{
  //! The nut in one of its forms: the sample, or a binary form that the
  //! independent tool makes of it (empty mark).
  struct NutForm
  {
    const char* Name;
    const char* Mark;
  };

  std::string nutPath(const NutForm& theForm)
  {
    const std::string aSample = std::string(ZELVORA_SAMPLES) + "/parasolid/nut.x_t";
    if (theForm.Mark[0] == '\0')
      return aSample;
    std::filesystem::create_directories(ZELVORA_XT_TEST_OUT);
    const std::string anOut = std::string(ZELVORA_XT_TEST_OUT) + "/translated_" + theForm.Name + ".x_b";
    const std::string aCommand = std::string(ZELVORA_PYTHON3) + " " + ZELVORA_TEST_TOOLS + "/xt_nodes.py " + aSample
                                 + " --binary " + theForm.Mark + " " + anOut;
    EXPECT_EQ(0, std::system(aCommand.c_str()));
    return anOut;
  }

  class XtTranslationNut : public ::testing::TestWithParam<NutForm>
  {
  };
}

// The real file, text or binary: one part, a compound of the void region's
// empty compound and a solid of one closed shell of 4 faces and 4 circle
// edges, with the volume, area and box of a ring 25.4 thick between radii
// 12.7 and 25.4.
TEST_P(XtTranslationNut, OpensAsOneSolidWithItsMeasures)
{
  const std::string aPath = nutPath(GetParam());
  XtCAFControl_Reader aReader;
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile(aPath.c_str()));
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  ASSERT_TRUE(aReader.Transfer(aDocument));
  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->GetFreeShapes(aRoots);
  ASSERT_EQ(1, aRoots.Length());
  const TopoDS_Shape aPart = XCAFDoc_ShapeTool::GetShape(aRoots.Value(1));
  ASSERT_EQ(TopAbs_COMPOUND, aPart.ShapeType());
  std::vector<TopoDS_Shape> aMembers;
  for (TopoDS_Iterator anIt(aPart); anIt.More(); anIt.Next())
    aMembers.push_back(anIt.Value());
  ASSERT_EQ(2u, aMembers.size());
  EXPECT_EQ(TopAbs_COMPOUND, aMembers[0].ShapeType());
  EXPECT_FALSE(TopoDS_Iterator(aMembers[0]).More());
  ASSERT_EQ(TopAbs_SOLID, aMembers[1].ShapeType());
  TopTools_IndexedMapOfShape aShells, aFaces, anEdges;
  TopExp::MapShapes(aPart, TopAbs_SHELL, aShells);
  TopExp::MapShapes(aPart, TopAbs_FACE, aFaces);
  TopExp::MapShapes(aPart, TopAbs_EDGE, anEdges);
  EXPECT_EQ(1, aShells.Extent());
  EXPECT_EQ(4, aFaces.Extent());
  int aNbPlanes = 0, aNbCylinders = 0;
  for (int i = 1; i <= aFaces.Extent(); ++i)
  {
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(TopoDS::Face(aFaces(i)));
    aNbPlanes += aSurface->IsKind(Geom_Plane::get_type_descriptor()) ? 1 : 0;
    aNbCylinders += aSurface->IsKind("Geom_CylindricalSurface") ? 1 : 0;
  }
  EXPECT_EQ(2, aNbPlanes);
  EXPECT_EQ(2, aNbCylinders);
  // 4 circle edges; processing adds the seams of the two cylinders apart.
  int aNbCircles = 0;
  for (int i = 1; i <= anEdges.Extent(); ++i)
  {
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(anEdges(i)), aFirst, aLast);
    ASSERT_FALSE(aCurve.IsNull());
    quorvane::handle<Geom_Curve> aBasis = aCurve;
    if (const quorvane::handle<Geom_TrimmedCurve> aTrimmed = quorvane::handle<Geom_TrimmedCurve>::DownCast(aCurve))
      aBasis = aTrimmed->BasisCurve();
    aNbCircles += aBasis->IsKind(Geom_Circle::get_type_descriptor()) ? 1 : 0;
    EXPECT_LE(BRep_Tool::Tolerance(TopoDS::Edge(anEdges(i))), 1.0e-5);
  }
  EXPECT_EQ(4, aNbCircles);
  // One face per FACE node, one edge per EDGE node apart from the seams the
  // processing adds, one vertex per VERTEX node and per vertexless edge.
  int aNbXtFaces = 0, aNbXtEdges = 0, aNbXtVertices = 0, aNbVertexless = 0;
  const quorvane::handle<Interface_InterfaceModel> aModel = aReader.Model();
  for (int i = 1; i <= aModel->NbEntities(); ++i)
  {
    const quorvane::handle<Standard_Transient> anEntity = aModel->Value(i);
    aNbXtFaces += anEntity->IsKind(XtTopoDS_Face::get_type_descriptor()) ? 1 : 0;
    aNbXtVertices += anEntity->IsKind(XtTopoDS_Vertex::get_type_descriptor()) ? 1 : 0;
    if (const quorvane::handle<XtTopoDS_Edge> anEdge = quorvane::handle<XtTopoDS_Edge>::DownCast(anEntity))
    {
      ++aNbXtEdges;
      const quorvane::handle<XtTopoDS_Fin> aFin = anEdge->Fin();
      if (aFin.IsNull() || (aFin->Vertex().IsNull() && (aFin->Other().IsNull() || aFin->Other()->Vertex().IsNull())))
        ++aNbVertexless;
    }
  }
  EXPECT_EQ(aNbXtFaces, aFaces.Extent());
  EXPECT_EQ(aNbXtEdges, aNbCircles);
  EXPECT_EQ(aNbXtVertices + aNbVertexless, Count(aPart, TopAbs_VERTEX));
  EXPECT_TRUE(BRepCheck_Analyzer(aPart).IsValid());
  double aVolume = 0.0, anArea = 0.0;
  Measure(aPart, aVolume, anArea);
  const double anExactVolume = M_PI * (25.4 * 25.4 - 12.7 * 12.7) * 25.4;
  EXPECT_NEAR(anExactVolume, aVolume, anExactVolume * 1.0e-6);
  const double anExactArea = 2.0 * M_PI * (25.4 * 25.4 - 12.7 * 12.7) + 2.0 * M_PI * (25.4 + 12.7) * 25.4;
  EXPECT_NEAR(anExactArea, anArea, anExactArea * 1.0e-6);
  EXPECT_NEAR(9120.73, anArea, 0.01);
  Bnd_Box aBox;
  BRepBndLib::AddOptimal(aPart, aBox, false, false);
  double aXmin = 0, aYmin = 0, aZmin = 0, aXmax = 0, aYmax = 0, aZmax = 0;
  aBox.Get(aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
  EXPECT_NEAR(-82.80, aXmin, 0.005);
  EXPECT_NEAR(-57.40, aXmax, 0.005);
  EXPECT_NEAR(205.78, aYmin, 0.005);
  EXPECT_NEAR(256.58, aYmax, 0.005);
  EXPECT_NEAR(122.98, aZmin, 0.005);
  EXPECT_NEAR(173.78, aZmax, 0.005);
  // No names, no colours in this file.
  TDF_LabelSequence aColours;
  XCAFDoc_DocumentTool::ColorTool(aDocument->Main())->GetColors(aColours);
  EXPECT_EQ(0, aColours.Length());
}

INSTANTIATE_TEST_SUITE_P(Forms, XtTranslationNut,
                         testing::Values(NutForm{ "Text", "" }, NutForm{ "BBig", "B-be" }, NutForm{ "BLittle", "B-le" },
                                         NutForm{ "PSBig", "PS-be" }, NutForm{ "PSLittle", "PS-le" }),
                         [](const testing::TestParamInfo<NutForm>& theInfo) { return std::string(theInfo.param.Name); });

// Curves that the makers refuse give null through the dispatcher, with no
// exception; usable ones keep the XT reference direction.
TEST_F(XtGeometry, LinesAndCirclesNeedUsableDirections)
{
  const struct
  {
    const char* Name;
    gp_XYZ Direction;
    bool IsMade;
  } THE_LINES[] = {
    { "zero", gp_XYZ(0, 0, 0), false },
    { "unset", gp_XYZ(THE_UNSET, THE_UNSET, THE_UNSET), false },
    { "long", gp_XYZ(0, 0, 2), true },
    { "nan", gp_XYZ(std::nan(""), 0, 0), false },
  };
  for (const auto& aRow : THE_LINES)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<XtGeom_Line> aLine = new XtGeom_Line();
    aLine->pvec = gp_XYZ(0.001, 0, 0);
    aLine->direction = aRow.Direction;
    const quorvane::handle<Geom_Line> aMade =
      quorvane::handle<Geom_Line>::DownCast(XtToGeom_MakeCurve::Build(aLine, Process, Map));
    ASSERT_EQ(aRow.IsMade, !aMade.IsNull());
    if (aMade.IsNull())
      continue;
    EXPECT_TRUE(aMade->Lin().Direction().IsEqual(gp_Dir(0, 0, 1), 1.0e-12));
    EXPECT_NEAR(1.0, aMade->Lin().Location().X(), 1.0e-12);
  }
  quorvane::handle<XtGeom_Circle> aCircle = new XtGeom_Circle();
  aCircle->normal = gp_XYZ(0, 0, 1);
  aCircle->x_axis = gp_XYZ(0, 0, 1);
  aCircle->radius = 0.01;
  EXPECT_TRUE(XtToGeom_MakeCurve::Build(aCircle, Process, Map).IsNull());
  aCircle->x_axis = gp_XYZ(1, 1, 1);
  const quorvane::handle<Geom_Circle> aTilted =
    quorvane::handle<Geom_Circle>::DownCast(XtToGeom_MakeCurve::Build(aCircle, Process, Map));
  ASSERT_FALSE(aTilted.IsNull());
  EXPECT_NEAR(10.0, aTilted->Radius(), 1.0e-12);
  EXPECT_TRUE(aTilted->Position().XDirection().IsEqual(gp_Dir(1, 1, 0), 1.0e-12));
}

// Tori whose minor radius exceeds the major one are trimmed to the part
// XT means: the apple, or the lemon for a negative major radius.
TEST_F(XtGeometry, SelfCrossingToriAreTrimmed)
{
  const double aB = std::acos(0.5);
  const struct
  {
    double Major, Minor;
    bool IsTrimmed;
    double V1, V2;
  } THE_ROWS[] = { { 10, 20, true, M_PI + aB, 3 * M_PI - aB },
                   { -10, 20, true, M_PI - aB, M_PI + aB },
                   { 20, 10, false, 0, 0 } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Major);
    quorvane::handle<XtGeom_Torus> aTorus = new XtGeom_Torus();
    aTorus->axis = gp_XYZ(0, 0, 1);
    aTorus->x_axis = gp_XYZ(1, 0, 0);
    aTorus->major_radius = aRow.Major;
    aTorus->minor_radius = aRow.Minor;
    const quorvane::handle<Geom_Surface> aMade = XtToGeom_MakeSurface::Build(aTorus, Process, Map);
    ASSERT_FALSE(aMade.IsNull());
    const quorvane::handle<Geom_RectangularTrimmedSurface> aTrimmed =
      quorvane::handle<Geom_RectangularTrimmedSurface>::DownCast(aMade);
    ASSERT_EQ(aRow.IsTrimmed, !aTrimmed.IsNull());
    const quorvane::handle<Geom_ToroidalSurface> aBasis = quorvane::handle<Geom_ToroidalSurface>::DownCast(
      aTrimmed.IsNull() ? aMade : aTrimmed->BasisSurface());
    ASSERT_FALSE(aBasis.IsNull());
    EXPECT_NEAR(std::abs(aRow.Major) * 1000.0, aBasis->MajorRadius(), 1.0e-9);
    EXPECT_EQ(aRow.Major < 0 ? -1.0 : 1.0, aBasis->Position().Direction().Z());
    if (aTrimmed.IsNull())
      continue;
    double aU1 = 0, aU2 = 0, aV1 = 0, aV2 = 0;
    aTrimmed->Bounds(aU1, aU2, aV1, aV2);
    EXPECT_NEAR(aRow.V1, aV1, 1.0e-12);
    EXPECT_NEAR(aRow.V2, aV2, 1.0e-12);
  }
  quorvane::handle<XtGeom_Sphere> aSphere = new XtGeom_Sphere();
  aSphere->axis = gp_XYZ(THE_UNSET, THE_UNSET, THE_UNSET);
  aSphere->x_axis = gp_XYZ(THE_UNSET, THE_UNSET, THE_UNSET);
  aSphere->radius = 0.005;
  const quorvane::handle<Geom_SphericalSurface> aMade =
    quorvane::handle<Geom_SphericalSurface>::DownCast(XtToGeom_MakeSurface::Build(aSphere, Process, Map));
  ASSERT_FALSE(aMade.IsNull());
  EXPECT_TRUE(aMade->Position().Direction().IsEqual(gp_Dir(0, 0, 1), 1.0e-12));
  EXPECT_NEAR(5.0, aMade->Radius(), 1.0e-12);
}

// NURBS counts are checked against the arrays before any kernel array is
// made: a count the data cannot fill gives null, not a read beyond it.
TEST_F(XtGeometry, BCurveCountsAreCheckedAgainstTheirArrays)
{
  const std::vector<double> aCubic = { 0, 0, 0, 0.001, 0, 0, 0.002, 0.001, 0, 0.003, 0, 0 };
  const struct
  {
    const char* Name;
    int Degree, NbVertices, Dim, NbKnots;
    std::vector<double> Vertices;
    bool IsMade;
  } THE_ROWS[] = {
    { "good", 3, 4, 3, 2, aCubic, true },
    { "degree 0", 0, 4, 3, 2, aCubic, false },
    { "degree 26", 26, 4, 3, 2, aCubic, false },
    { "more vertices than data", 3, 5, 3, 2, aCubic, false },
    { "huge vertex count", 3, 1 << 30, 3, 2, aCubic, false },
    { "vertex_dim 2", 3, 4, 2, 2, aCubic, false },
    { "more knots than data", 3, 4, 3, 3, aCubic, false },
    { "non-finite vertex", 3, 4, 3, 2, { 0, 0, 0, 0.001, std::nan(""), 0, 0.002, 0.001, 0, 0.003, 0, 0 }, false },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<XtGeom_BCurve> aCurve = new XtGeom_BCurve();
    aCurve->nurbs = XtTestModels::Nurbs(aRow.Degree, aRow.NbVertices, aRow.Dim, aRow.Vertices, { 0, 1 }, { 4, 4 }, aRow.NbKnots);
    const quorvane::handle<Geom_BSplineCurve> aMade = quorvane::handle<Geom_BSplineCurve>::DownCast(
      XtToGeom_MakeCurve::Build(aCurve, new Transfer_TransientProcess(), new Transfer_MapContainer()));
    ASSERT_EQ(aRow.IsMade, !aMade.IsNull());
    if (aMade.IsNull())
      continue;
    EXPECT_EQ(4, aMade->NbPoles());
    EXPECT_TRUE(aMade->Pole(3).IsEqual(gp_Pnt(2, 1, 0), 1.0e-12));
    EXPECT_EQ(0.0, aMade->FirstParameter());
    EXPECT_EQ(1.0, aMade->LastParameter());
  }
}

// An SP-curve used both as an edge curve and as a fin curve keeps both
// results: the 3D one does not hide the 2D one, nor the other way round.
TEST_F(XtGeometry, SPCurveKeepsItsCurvesIn3dAnd2d)
{
  quorvane::handle<XtGeom_Plane> aPlane = new XtGeom_Plane();
  aPlane->normal = gp_XYZ(0, 0, 1);
  aPlane->x_axis = gp_XYZ(1, 0, 0);
  quorvane::handle<XtGeom_BCurve> aBCurve = new XtGeom_BCurve();
  aBCurve->nurbs = XtTestModels::Nurbs(1, 2, 2, { 0, 0, 0.01, 0.02 }, { 0, 1 }, { 2, 2 }, 2);
  quorvane::handle<XtGeom_SPCurve> aSPCurve = new XtGeom_SPCurve();
  aSPCurve->surface = aPlane;
  aSPCurve->b_curve = aBCurve;
  const quorvane::handle<Geom_Curve> aCurve3d = XtToGeom_MakeCurve::Build(aSPCurve, Process, Map);
  ASSERT_FALSE(aCurve3d.IsNull());
  EXPECT_TRUE(aCurve3d->Value(aCurve3d->LastParameter()).IsEqual(gp_Pnt(10, 20, 0), 1.0e-6));
  const quorvane::handle<Geom2d_Curve> aCurve2d = XtToGeom_MakeCurve2d::Build(aSPCurve, Process, Map);
  ASSERT_FALSE(aCurve2d.IsNull());
  // In the XT parameters of the plane, before adaptation.
  EXPECT_TRUE(aCurve2d->Value(aCurve2d->LastParameter()).IsEqual(gp_Pnt2d(0.01, 0.02), 1.0e-12));
  EXPECT_EQ(aCurve3d, XtToGeom_MakeCurve::Build(aSPCurve, Process, Map));
}

// Line parameters are lengths: a spun line profile and a trimmed line are
// bounded where the file says, in document units.
TEST_F(XtGeometry, LineParametersScaleWithLengths)
{
  const quorvane::handle<XtGeom_SpunSurf> aSpun = spunLine();
  const quorvane::handle<Geom_SurfaceOfRevolution> aSurface =
    quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(XtToGeom_MakeSurface::Build(aSpun, Process, Map));
  ASSERT_FALSE(aSurface.IsNull());
  EXPECT_NEAR(20.0, aSurface->BasisCurve()->LastParameter() - aSurface->BasisCurve()->FirstParameter(), 1.0e-9);
  EXPECT_TRUE(aSurface->Axis().Direction().IsEqual(gp_Dir(0, 0, -1), 1.0e-12));

  quorvane::handle<XtGeom_TrimmedCurve> aTrimmed = new XtGeom_TrimmedCurve();
  aTrimmed->basis_curve = aSpun->profile;
  aTrimmed->parm_1 = 0.0;
  aTrimmed->parm_2 = 0.02;
  aTrimmed->point_1 = gp_XYZ(0.01, 0, 0);
  aTrimmed->point_2 = gp_XYZ(0.01, 0, 0.02);
  const quorvane::handle<Geom_Curve> aCurve = XtToGeom_MakeCurve::Build(aTrimmed, Process, Map);
  ASSERT_FALSE(aCurve.IsNull());
  EXPECT_TRUE(aCurve->IsKind(Geom_TrimmedCurve::get_type_descriptor()));
  EXPECT_NEAR(20.0, aCurve->LastParameter() - aCurve->FirstParameter(), 1.0e-9);
}

// An offset's distance is scaled and turned by its sense unless its scale
// is negative.
TEST_F(XtGeometry, OffsetDistanceFollowsSenseAndScale)
{
  const struct
  {
    char Sense;
    double Scale;
    double Distance;
  } THE_ROWS[] = { { '+', 1, 5 }, { '-', THE_UNSET, -5 }, { '-', 1, -5 }, { '-', 0, -5 }, { '-', -1, 5 } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(std::string(1, aRow.Sense) + " " + std::to_string(aRow.Scale));
    quorvane::handle<XtGeom_Plane> aPlane = new XtGeom_Plane();
    aPlane->normal = gp_XYZ(0, 0, 1);
    quorvane::handle<XtGeom_OffsetSurf> anOffset = new XtGeom_OffsetSurf();
    anOffset->surface = aPlane;
    anOffset->offset = 0.005;
    anOffset->sense = aRow.Sense;
    anOffset->scale = aRow.Scale;
    const quorvane::handle<Geom_OffsetSurface> aMade =
      quorvane::handle<Geom_OffsetSurface>::DownCast(XtToGeom_MakeSurface::Build(anOffset, Process, Map));
    ASSERT_FALSE(aMade.IsNull());
    EXPECT_NEAR(aRow.Distance, aMade->Offset(), 1.0e-12);
  }
}

// Swept and spun surfaces of a circle: the sweep's direction, and a
// profile used whole when its bounds are unset or a full turn, halved
// when they ask for half.
TEST_F(XtGeometry, SweptAndSpunCircles)
{
  quorvane::handle<XtGeom_Circle> aCircle = new XtGeom_Circle();
  aCircle->centre = gp_XYZ(0.02, 0, 0);
  aCircle->normal = gp_XYZ(0, 1, 0);
  aCircle->x_axis = gp_XYZ(1, 0, 0);
  aCircle->radius = 0.005;
  quorvane::handle<XtGeom_SweptSurf> aSwept = new XtGeom_SweptSurf();
  aSwept->section = aCircle;
  aSwept->sweep = gp_XYZ(0, 0, 0.5);
  const quorvane::handle<Geom_SurfaceOfLinearExtrusion> anExtrusion =
    quorvane::handle<Geom_SurfaceOfLinearExtrusion>::DownCast(XtToGeom_MakeSurface::Build(aSwept, Process, Map));
  ASSERT_FALSE(anExtrusion.IsNull());
  EXPECT_TRUE(anExtrusion->Direction().IsEqual(gp_Dir(0, 0, 1), 1.0e-12));
  aSwept->sweep = gp_XYZ(0, 0, 0);
  EXPECT_TRUE(XtToGeom_MakeSurface::Build(aSwept, Process, new Transfer_MapContainer()).IsNull());

  const struct
  {
    const char* Name;
    double Start, End;
    bool IsTrimmed;
    double Span;
  } THE_ROWS[] = { { "unset", THE_UNSET, THE_UNSET, false, 2 * M_PI },
                   { "full turn", 0, 2 * M_PI, false, 2 * M_PI },
                   { "half", 0, M_PI, true, M_PI } };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<XtGeom_SpunSurf> aSpun = new XtGeom_SpunSurf();
    aSpun->profile = aCircle;
    aSpun->axis = gp_XYZ(0, 0, 1);
    aSpun->start_param = aRow.Start;
    aSpun->end_param = aRow.End;
    const quorvane::handle<Geom_SurfaceOfRevolution> aMade =
      quorvane::handle<Geom_SurfaceOfRevolution>::DownCast(XtToGeom_MakeSurface::Build(aSpun, Process, Map));
    ASSERT_FALSE(aMade.IsNull());
    EXPECT_EQ(aRow.IsTrimmed, aMade->BasisCurve()->IsKind(Geom_TrimmedCurve::get_type_descriptor()));
    EXPECT_NEAR(aRow.Span, aMade->BasisCurve()->LastParameter() - aMade->BasisCurve()->FirstParameter(), 1.0e-12);
  }
}

// 2D curves move from the XT parameters of their surface to the kernel's.
TEST_F(XtGeometry, CurvesOnSurfacesAreAdapted)
{
  quorvane::handle<XtGeom_Plane> aPlane = new XtGeom_Plane();
  aPlane->normal = gp_XYZ(0, 0, 1);
  quorvane::handle<XtGeom_Cylinder> aCylinder = new XtGeom_Cylinder();
  aCylinder->axis = gp_XYZ(0, 0, 1);
  aCylinder->radius = 0.01;
  quorvane::handle<XtGeom_Cone> aCone = new XtGeom_Cone();
  aCone->axis = gp_XYZ(0, 0, 1);
  aCone->radius = 0.01;
  aCone->sin_half_angle = std::sin(M_PI / 4);
  aCone->cos_half_angle = std::cos(M_PI / 4);
  const quorvane::handle<XtGeom_SpunSurf> aSpun = spunLine();
  quorvane::handle<XtGeom_Sphere> aSphere = new XtGeom_Sphere();
  aSphere->axis = gp_XYZ(0, 0, 1);
  aSphere->radius = 0.01;
  const struct
  {
    const char* Name;
    quorvane::handle<XtGeom_Surface> Surface;
    gp_Pnt2d From, To;
  } THE_ROWS[] = {
    { "plane", aPlane, gp_Pnt2d(0, 0), gp_Pnt2d(10, 20) },
    { "cylinder", aCylinder, gp_Pnt2d(0, 0), gp_Pnt2d(0.01, 20) },
    { "cone", aCone, gp_Pnt2d(0, 0), gp_Pnt2d(0.01, 20 / std::cos(M_PI / 4)) },
    // (-v, u), u a length along the spun line: scaled.
    { "spun", aSpun, gp_Pnt2d(0, 0), gp_Pnt2d(-0.02, 10) },
    { "sphere", aSphere, gp_Pnt2d(0, 0), gp_Pnt2d(0.01, 0.02) },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    const quorvane::handle<Geom_Surface> aSurface = XtToGeom_MakeSurface::Build(aRow.Surface, Process, Map);
    ASSERT_FALSE(aSurface.IsNull());
    const quorvane::handle<Geom2d_Curve> aGiven = new Geom2d_TrimmedCurve(
      new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(0.01, 0.02)), 0.0, std::hypot(0.01, 0.02));
    quorvane::handle<Geom2d_Curve> aCurve = aGiven;
    XtToGeom_MakeCurve2d::Transform2dCurve(aSurface, aCurve);
    EXPECT_TRUE(aCurve->Value(aCurve->FirstParameter()).IsEqual(aRow.From, 1.0e-9));
    EXPECT_TRUE(aCurve->Value(aCurve->LastParameter()).IsEqual(aRow.To, 1.0e-9))
      << aCurve->Value(aCurve->LastParameter()).X() << " " << aCurve->Value(aCurve->LastParameter()).Y();
    // The given curve is never changed in place.
    EXPECT_TRUE(aGiven->Value(aGiven->LastParameter()).IsEqual(gp_Pnt2d(0.01, 0.02), 1.0e-12));
  }
}

// A trimmed circle is bounded where its end points lie on it, else it is
// the whole circle; on a reversed basis it runs the other way round, from
// the first end to the second.
TEST_F(XtGeometry, TrimmedCirclesFollowTheirEnds)
{
  const struct
  {
    const char* Name;
    char Sense;
    gp_XYZ Second;
    bool IsTrimmed;
    double Span;
  } THE_ROWS[] = {
    { "on the circle", '+', gp_XYZ(0, 0.01, 0), true, M_PI / 2 },
    { "end off the circle", '+', gp_XYZ(0, 0.011, 0), false, 2 * M_PI },
    { "reversed basis", '-', gp_XYZ(0, 0.01, 0), true, 3 * M_PI / 2 },
  };
  for (const auto& aRow : THE_ROWS)
  {
    SCOPED_TRACE(aRow.Name);
    quorvane::handle<XtGeom_Circle> aCircle = new XtGeom_Circle();
    aCircle->normal = gp_XYZ(0, 0, 1);
    aCircle->x_axis = gp_XYZ(1, 0, 0);
    aCircle->radius = 0.01;
    aCircle->sense = aRow.Sense;
    quorvane::handle<XtGeom_TrimmedCurve> aTrimmed = new XtGeom_TrimmedCurve();
    aTrimmed->basis_curve = aCircle;
    aTrimmed->parm_1 = 0.0;
    aTrimmed->parm_2 = M_PI / 2;
    aTrimmed->point_1 = gp_XYZ(0.01, 0, 0);
    aTrimmed->point_2 = aRow.Second;
    const quorvane::handle<Transfer_MapContainer> aMap = new Transfer_MapContainer();
    const quorvane::handle<Geom_Curve> aCurve = XtToGeom_MakeCurve::Build(aTrimmed, Process, aMap);
    ASSERT_FALSE(aCurve.IsNull());
    EXPECT_EQ(aRow.IsTrimmed, aCurve->IsKind(Geom_TrimmedCurve::get_type_descriptor()));
    EXPECT_TRUE(aCurve->Value(aCurve->FirstParameter()).IsEqual(gp_Pnt(10, 0, 0), 1.0e-9));
    EXPECT_NEAR(aRow.Span, aCurve->LastParameter() - aCurve->FirstParameter(), 1.0e-9);
    if (aRow.IsTrimmed)
      EXPECT_TRUE(aCurve->Value(aCurve->LastParameter()).IsEqual(gp_Pnt(0, 10, 0), 1.0e-9));
    // The cached basis keeps its own direction.
    const quorvane::handle<Geom_Curve> aBasis = XtToGeom_MakeCurve::Build(aCircle, Process, aMap);
    EXPECT_TRUE(aBasis->Value(0.0).IsEqual(gp_Pnt(10, 0, 0), 1.0e-9));
  }
}

namespace
{
  class XtTranslationSamples : public ::testing::TestWithParam<const char*>
  {
  };
}

// Every sample translates to valid shapes whose faces, edges and vertices
// follow the file's own nodes: one face per FACE, one edge per EDGE (the
// seams processing adds apart), one vertex per VERTEX and per vertexless
// edge; edge tolerances stay within 1e-5 mm.
TEST_P(XtTranslationSamples, CountsFollowTheFileNodes)
{
  const std::map<int, int> aNodes = NodeCounts(std::string(ZELVORA_SAMPLES) + "/parasolid/" + GetParam());
  XtCAFControl_Reader aReader;
  ASSERT_EQ(IFSelect_RetDone, aReader.ReadFile((std::string(ZELVORA_SAMPLES) + "/parasolid/" + GetParam()).c_str()));
  const quorvane::handle<TDocStd_Document> aDocument = NewDocument();
  ASSERT_TRUE(aReader.Transfer(aDocument));
  TDF_LabelSequence aRoots;
  XCAFDoc_DocumentTool::ShapeTool(aDocument->Main())->GetFreeShapes(aRoots);
  BRep_Builder aBuilder;
  TopoDS_Compound aParts;
  aBuilder.MakeCompound(aParts);
  for (const TDF_Label& aRoot : aRoots)
    aBuilder.Add(aParts, XCAFDoc_ShapeTool::GetShape(aRoot));
  const int aNbVertexless = NbVertexlessEdges(aReader.Model());
  const auto nodes = [&](const int theType) {
    const auto anIt = aNodes.find(theType);
    return anIt == aNodes.end() ? 0 : anIt->second;
  };
  TopTools_IndexedMapOfShape aFaces, anEdges;
  TopExp::MapShapes(aParts, TopAbs_FACE, aFaces);
  TopExp::MapShapes(aParts, TopAbs_EDGE, anEdges);
  EXPECT_EQ(nodes(14), aFaces.Extent());
  int aNbSeams = 0;
  for (int i = 1; i <= anEdges.Extent(); ++i)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges(i));
    EXPECT_LE(BRep_Tool::Tolerance(anEdge), 1.0e-5) << "edge " << i;
    bool isSeam = false;
    for (int j = 1; j <= aFaces.Extent() && !isSeam; ++j)
      isSeam = BRep_Tool::IsClosed(anEdge, TopoDS::Face(aFaces(j)));
    aNbSeams += isSeam ? 1 : 0;
  }
  EXPECT_EQ(nodes(16), anEdges.Extent() - aNbSeams);
  EXPECT_EQ(nodes(18) + aNbVertexless, Count(aParts, TopAbs_VERTEX));
  // small.x_t holds a cone face between two vertexless circles that start
  // half a turn apart: the seam joining their starts meets both wires.
  EXPECT_TRUE(IsValid(aParts));
}

INSTANTIATE_TEST_SUITE_P(Samples, XtTranslationSamples,
                         testing::Values("nut.x_t", "small.x_t", "api_fmt_roundtrip.xmt_txt"),
                         [](const testing::TestParamInfo<const char*>& theInfo) {
                           std::string aName = theInfo.param;
                           for (char& aChar : aName)
                             aChar = std::isalnum(static_cast<unsigned char>(aChar)) ? aChar : '_';
                           return aName;
                         });
