// The XT files that tests/tools/xt_make.py writes (tests/data/xt), read as
// a user opens them: valid shapes that follow the files' nodes, with the
// closed-form measures the tool gives; assemblies, blocks and attributes.
#include "XtFixtureFacts.h"
#include "XtShapeChecks.h"

#include <XtCAFControl_Reader.h>
#include <XtTopoDS_Body.h>
#include <XtTopoDS_Edge.h>
#include <XtTopoDS_Face.h>
#include <XtGeom_BlendedEdge.h>
#include <XtGeom_Intersection.h>

#include <BRepBndLib.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRep_Builder.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <gp_Lin.hxx>
#include <Geom_Curve.hxx>
#include <Bnd_Box.hxx>
#include <Interface_Check.hxx>
#include <Quantity_Color.hxx>
#include <TDataStd_Name.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TransferBRep.hxx>
#include <Transfer_TransientProcess.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <XSControl_TransferReader.hxx>
#include <XSControl_WorkSession.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using namespace XtShapeChecks;

namespace
{
  using XtFixtureFacts::Path;

  //! A fixture read into a document; Parts holds its free shapes.
  struct Opened
  {
    XtCAFControl_Reader Reader;
    quorvane::handle<TDocStd_Document> Doc = NewDocument();
    TDF_LabelSequence Roots;
    TopoDS_Compound Parts;

    explicit Opened(const std::string& theName)
    {
      EXPECT_EQ(IFSelect_RetDone, Reader.ReadFile(Path(theName).c_str()));
      EXPECT_TRUE(Reader.Transfer(Doc));
      XCAFDoc_DocumentTool::ShapeTool(Doc->Main())->GetFreeShapes(Roots);
      BRep_Builder aBuilder;
      aBuilder.MakeCompound(Parts);
      for (const TDF_Label& aRoot : Roots)
        aBuilder.Add(Parts, XCAFDoc_ShapeTool::GetShape(aRoot));
    }

    quorvane::handle<Transfer_TransientProcess> Process() const
    {
      return Reader.WS()->TransferReader()->TransientProcess();
    }

    //! The entities of theType in the file's order.
    std::vector<quorvane::handle<Standard_Transient>> Entities(const quorvane::handle<Standard_Type>& theType) const
    {
      std::vector<quorvane::handle<Standard_Transient>> anEntities;
      const quorvane::handle<Interface_InterfaceModel> aModel = Reader.Model();
      for (int i = 1; i <= aModel->NbEntities(); ++i)
        if (aModel->Value(i)->IsKind(theType))
          anEntities.push_back(aModel->Value(i));
      return anEntities;
    }
  };

  class XtFixtures : public ::testing::TestWithParam<const char*>
  {
  };
}

// Every fixture: valid for the checker, edge tolerances within 1e-5 mm and
// 3D curves on every edge (those given by SP-curves only included); one
// face per FACE node, one edge per EDGE node (seams apart), one vertex per
// VERTEX node and per vertexless edge (poles that processing closes apart);
// area, volume and box of the closed forms within 1e-6 relative.
TEST_P(XtFixtures, AreValidWithTheirClosedForms)
{
  const std::string aName = GetParam();
  const XtFixtureFacts::Facts anExact = XtFixtureFacts::Of(aName);
  ASSERT_TRUE(anExact.IsFound);
  const Opened aFile(aName);
  ASSERT_GT(aFile.Roots.Length(), 0);
  EXPECT_TRUE(IsValid(aFile.Parts));

  const std::map<int, int> aNodes = NodeCounts(Path(aName));
  const auto nodes = [&](const int theType) {
    const auto anIt = aNodes.find(theType);
    return anIt == aNodes.end() ? 0 : anIt->second;
  };
  EXPECT_EQ(nodes(14), Count(aFile.Parts, TopAbs_FACE));
  TopTools_IndexedMapOfShape aFaces, anEdges;
  for (TopExp_Explorer anExp(aFile.Parts, TopAbs_FACE); anExp.More(); anExp.Next())
    aFaces.Add(anExp.Current().Located(TopLoc_Location()));
  for (TopExp_Explorer anExp(aFile.Parts, TopAbs_EDGE); anExp.More(); anExp.Next())
    anEdges.Add(anExp.Current().Located(TopLoc_Location()));
  TopTools_MapOfShape aSeams;
  for (int i = 1; i <= anEdges.Extent(); ++i)
  {
    const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges(i));
    EXPECT_LE(BRep_Tool::Tolerance(anEdge), 1.0e-5) << "edge " << i;
    double aFirst = 0.0, aLast = 0.0;
    EXPECT_TRUE(BRep_Tool::Degenerated(anEdge) || !BRep_Tool::Curve(anEdge, aFirst, aLast).IsNull()) << "edge " << i;
    bool isSeam = BRep_Tool::Degenerated(anEdge);
    for (int j = 1; j <= aFaces.Extent() && !isSeam; ++j)
      isSeam = BRep_Tool::IsClosed(anEdge, TopoDS::Face(aFaces(j)));
    if (isSeam)
      aSeams.Add(anEdge);
  }
  EXPECT_EQ(nodes(16), anEdges.Extent() - aSeams.Extent());
  // A pole that processing closes with a seam and a degenerated edge (a
  // cone's apex) gets a vertex of its own, apart as the seams are.
  TopTools_IndexedDataMapOfShapeListOfShape anEdgesOfVertices;
  TopExp::MapShapesAndAncestors(aFile.Parts, TopAbs_VERTEX, TopAbs_EDGE, anEdgesOfVertices);
  int aNbPoles = 0;
  for (int i = 1; i <= anEdgesOfVertices.Extent(); ++i)
  {
    bool isPole = true;
    for (const TopoDS_Shape& anEdge : anEdgesOfVertices(i))
      isPole = isPole && aSeams.Contains(anEdge.Located(TopLoc_Location()));
    aNbPoles += isPole ? 1 : 0;
  }
  EXPECT_EQ(nodes(18) + NbVertexlessEdges(aFile.Reader.Model()), Count(aFile.Parts, TopAbs_VERTEX) - aNbPoles);

  double aVolume = 0.0, anArea = 0.0;
  Measure(aFile.Parts, aVolume, anArea);
  EXPECT_NEAR(anExact.Area, anArea, 1.0e-6 * anExact.Area);
  EXPECT_NEAR(anExact.Volume, aVolume, 1.0e-6 * std::max(anExact.Volume, anExact.Area));
  Bnd_Box aBox;
  BRepBndLib::AddOptimal(aFile.Parts, aBox, false, false);
  double aBounds[6] = {};
  aBox.Get(aBounds[0], aBounds[1], aBounds[2], aBounds[3], aBounds[4], aBounds[5]);
  // The kernel bounds a face by its surface over the face's (u, v) box: a
  // hole inside that box (the sphere's, across its seam meridian) leaves
  // the box as large as the whole surface's; it still holds the exact one.
  const bool isHoleInside = aName == "sphere_hole";
  for (int i = 0; i < 6; ++i)
  {
    if (!isHoleInside)
      EXPECT_NEAR(anExact.Box[i], aBounds[i], 1.0e-4) << "bound " << i;
    else
      EXPECT_LE(i < 3 ? aBounds[i] - anExact.Box[i] : anExact.Box[i] - aBounds[i], 1.0e-4) << "bound " << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Files, XtFixtures,
                         testing::Values("box", "cylinder", "cone", "sphere", "sphere_hole", "torus", "torus_apple", "torus_lemon",
                                         "bsurface", "offset", "swept", "spun", "sp_plane_cylinder", "sp_cone", "sp_torus", "sp_spun", "sp_offset",
                                         "trimmed", "assembly", "block", "attributes", "cross_hole_3", "cross_hole_24",
                                         "cross_hole_200", "blend_box", "blend_fillet", "blend_bound_fillet"),
                         [](const testing::TestParamInfo<const char*>& theInfo) { return std::string(theInfo.param); });

// A box placed twice in a sub-assembly that the root assembly places: one
// part shared by both components, each placement within 1e-9.
TEST(XtFixtureFiles, AssemblySharesOnePartPlacedTwice)
{
  const Opened aFile("assembly");
  ASSERT_EQ(1, aFile.Roots.Length());
  ASSERT_TRUE(XCAFDoc_ShapeTool::IsAssembly(aFile.Roots.Value(1)));
  TDF_LabelSequence anOuter;
  XCAFDoc_ShapeTool::GetComponents(aFile.Roots.Value(1), anOuter);
  ASSERT_EQ(1, anOuter.Length());
  TDF_Label aSub;
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(anOuter.Value(1), aSub));
  ASSERT_TRUE(XCAFDoc_ShapeTool::IsAssembly(aSub));
  const gp_Trsf anOuterPlace = XCAFDoc_ShapeTool::GetLocation(anOuter.Value(1)).Transformation();
  TDF_LabelSequence anInner;
  XCAFDoc_ShapeTool::GetComponents(aSub, anInner);
  ASSERT_EQ(2, anInner.Length());
  TDF_Label aPart1, aPart2;
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(anInner.Value(1), aPart1));
  ASSERT_TRUE(XCAFDoc_ShapeTool::GetReferredShape(anInner.Value(2), aPart2));
  EXPECT_TRUE(aPart1.IsEqual(aPart2));
  // The box's corner (10, 20, 30) mm: turned a quarter about z and lifted
  // by 50, and before that moved by 100 along x for the second instance.
  const gp_Pnt aCorner(10, 20, 30);
  const gp_Pnt anExpected[2] = { gp_Pnt(-20, 10, 80), gp_Pnt(-20, 110, 80) };
  std::vector<gp_Pnt> aPlaced;
  for (int i = 1; i <= 2; ++i)
  {
    const gp_Trsf aPlace = anOuterPlace * XCAFDoc_ShapeTool::GetLocation(anInner.Value(i)).Transformation();
    aPlaced.push_back(aCorner.Transformed(aPlace));
  }
  const bool isInOrder = aPlaced[0].Distance(anExpected[0]) < aPlaced[1].Distance(anExpected[0]);
  EXPECT_LE(aPlaced[isInOrder ? 0 : 1].Distance(anExpected[0]), 1.0e-9);
  EXPECT_LE(aPlaced[isInOrder ? 1 : 0].Distance(anExpected[1]), 1.0e-9);
}

// A pointer-list block of two bodies: one compound of both, no assembly.
TEST(XtFixtureFiles, BlockOfTwoBodiesIsOneCompound)
{
  const Opened aFile("block");
  ASSERT_EQ(1, aFile.Roots.Length());
  EXPECT_FALSE(XCAFDoc_ShapeTool::IsAssembly(aFile.Roots.Value(1)));
  const TopoDS_Shape aShape = XCAFDoc_ShapeTool::GetShape(aFile.Roots.Value(1));
  ASSERT_EQ(TopAbs_COMPOUND, aShape.ShapeType());
  int aNbBodies = 0;
  for (TopoDS_Iterator anIt(aShape); anIt.More(); anIt.Next())
    aNbBodies += anIt.Value().ShapeType() == TopAbs_COMPOUND ? 1 : 0;
  EXPECT_EQ(2, aNbBodies);
  EXPECT_EQ(2, Count(aShape, TopAbs_SOLID));
}

// Colour and name attributes of the file: surface colours of the first two
// faces, the curve colour of the first edge, the body's name without its
// end blanks; the colour (1.5, 0, 0) is no colour but a warning on its
// values.
TEST(XtFixtureFiles, ColoursAndNamesOfFacesEdgesAndBody)
{
  const Opened aFile("attributes");
  const quorvane::handle<XCAFDoc_ColorTool> aColours = XCAFDoc_DocumentTool::ColorTool(aFile.Doc->Main());
  const quorvane::handle<XCAFDoc_ShapeTool> aShapes = XCAFDoc_DocumentTool::ShapeTool(aFile.Doc->Main());
  const auto shapeOf = [&](const quorvane::handle<Standard_Transient>& theEntity) {
    return TransferBRep::ShapeResult(aFile.Process(), theEntity);
  };
  const auto aFaces = aFile.Entities(XtTopoDS_Face::get_type_descriptor());
  const auto anEdges = aFile.Entities(XtTopoDS_Edge::get_type_descriptor());
  const auto aBodies = aFile.Entities(XtTopoDS_Body::get_type_descriptor());
  ASSERT_EQ(6u, aFaces.size());
  ASSERT_EQ(12u, anEdges.size());
  ASSERT_EQ(1u, aBodies.size());
  Quantity_Color aColour;
  ASSERT_TRUE(aColours->GetColor(shapeOf(aFaces[0]), XCAFDoc_ColorSurf, aColour));
  EXPECT_TRUE(aColour.IsEqual(Quantity_Color(1, 0, 0, Quantity_TOC_sRGB)));
  ASSERT_TRUE(aColours->GetColor(shapeOf(aFaces[1]), XCAFDoc_ColorSurf, aColour));
  EXPECT_TRUE(aColour.IsEqual(Quantity_Color(0, 1, 0, Quantity_TOC_sRGB)));
  EXPECT_FALSE(aColours->GetColor(shapeOf(aFaces[2]), XCAFDoc_ColorSurf, aColour));
  ASSERT_TRUE(aColours->GetColor(shapeOf(anEdges[0]), XCAFDoc_ColorCurv, aColour));
  EXPECT_TRUE(aColour.IsEqual(Quantity_Color(0, 0, 1, Quantity_TOC_sRGB)));
  EXPECT_FALSE(aColours->GetColor(shapeOf(anEdges[1]), XCAFDoc_ColorCurv, aColour));

  const auto nameOf = [&](const TopoDS_Shape& theShape) {
    TDF_Label aLabel;
    quorvane::handle<TDataStd_Name> aName;
    if (!aShapes->Search(theShape, aLabel) || !aLabel.FindAttribute(TDataStd_Name::GetID(), aName))
      return std::string("<none>");
    return std::string(TCollection_AsciiString(aName->Get()).ToCString());
  };
  EXPECT_EQ("Block 7", nameOf(shapeOf(aBodies[0])));
  // Faces and edges are named on sub-shape labels of their part.
  EXPECT_EQ("top", nameOf(shapeOf(aFaces[1])));
  EXPECT_EQ("rim", nameOf(shapeOf(anEdges[0])));
  EXPECT_EQ("<none>", nameOf(shapeOf(aFaces[0])));

  bool isWarned = false;
  const quorvane::handle<Interface_InterfaceModel> aModel = aFile.Reader.Model();
  for (int i = 1; i <= aModel->NbEntities(); ++i)
  {
    const quorvane::handle<Interface_Check> aCheck = aFile.Process()->Check(aModel->Value(i));
    for (int j = 1; !aCheck.IsNull() && j <= aCheck->NbWarnings(); ++j)
      isWarned = isWarned
                 || std::string(aCheck->CWarning(j)).find("One of the RGB colours has Out Of Range value") != std::string::npos;
  }
  EXPECT_TRUE(isWarned);
}

// The drilled cylinder's hole edges are intersection curves whose charts
// hold 3, 24 or 200 points: whatever the density, each edge follows the
// exact curve (on both cylinders, radii 10 about z and 6 about x) within
// 1e-6 mm at 1,000 samples, goes once round (its ends meet, it reaches
// z = +-6), and starts where its chart does (y = 6), running upwards in z
// as the chart does (three points, the last the first, say neither).
TEST(XtFixtureFiles, IntersectionEdgesFollowTheExactCurve)
{
  for (const char* aName : { "cross_hole_3", "cross_hole_24", "cross_hole_200" })
  {
    SCOPED_TRACE(aName);
    const Opened aFile(aName);
    ASSERT_GT(aFile.Roots.Length(), 0);
    int aNbCurves = 0;
    for (const auto& anEntity : aFile.Entities(XtTopoDS_Edge::get_type_descriptor()))
    {
      const TopoDS_Shape anEdge = TransferBRep::ShapeResult(aFile.Process(), anEntity);
      ASSERT_FALSE(anEdge.IsNull());
      double aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(anEdge), aFirst, aLast);
      ASSERT_FALSE(aCurve.IsNull());
      if (std::abs(aCurve->Value(aFirst).Z()) > 10.0)
        continue; // a rim circle
      ++aNbCurves;
      double anOff = 0.0, aZLow = 1e100, aZHigh = -1e100;
      for (int i = 0; i <= 1000; ++i)
      {
        const gp_Pnt aP = aCurve->Value(aFirst + (aLast - aFirst) * i / 1000.0);
        anOff = std::max({ anOff, std::abs(std::hypot(aP.X(), aP.Y()) - 10.0), std::abs(std::hypot(aP.Y(), aP.Z()) - 6.0) });
        aZLow = std::min(aZLow, aP.Z());
        aZHigh = std::max(aZHigh, aP.Z());
      }
      EXPECT_LE(anOff, 1.0e-6);
      EXPECT_LE(aCurve->Value(aFirst).Distance(aCurve->Value(aLast)), 1.0e-6);
      EXPECT_NEAR(-6.0, aZLow, 1.0e-4);
      EXPECT_NEAR(6.0, aZHigh, 1.0e-4);
      if (std::string(aName) == "cross_hole_3")
        continue;
      const gp_Pnt aStart = aCurve->Value(aFirst), aNext = aCurve->Value(aFirst + 0.01 * (aLast - aFirst));
      EXPECT_NEAR(6.0, aStart.Y(), 1.0e-6);
      EXPECT_GT(aNext.Z(), aStart.Z());
    }
    EXPECT_EQ(2, aNbCurves);
  }
}

// The blends' faces are their closed forms: the box's rounded edge the
// cylinder of radius 2 about the spine (18, 28) along z, the box's volume
// within 1e-9 relative; the fillet within 1e-5 mm of the torus (tube 3 about
// the circle of radius 13 at z = 3) at 1,000 samples, the volume by Pappus
// within 1e-6 relative, its face looking away from the solid, towards the
// ball's centre (the fillet whose edges are the blend's bounds as well);
// the blends recorded as reversed in U or not as their spines say (the
// cylinder is never reversed).
TEST(XtFixtureFiles, BlendsAreTheirClosedForms)
{
  struct Row
  {
    const char* Name;
    double VolumeTol;
    bool IsReversed;
  };
  for (const Row& aRow :
       { Row{ "blend_box", 1.0e-9, false }, Row{ "blend_fillet", 1.0e-6, true }, Row{ "blend_bound_fillet", 1.0e-6, true } })
  {
    SCOPED_TRACE(aRow.Name);
    const std::string aName = aRow.Name;
    const XtFixtureFacts::Facts anExact = XtFixtureFacts::Of(aName);
    ASSERT_TRUE(anExact.IsFound);
    const Opened aFile(aName);
    double aVolume = 0.0, anArea = 0.0;
    Measure(aFile.Parts, aVolume, anArea);
    EXPECT_NEAR(anExact.Volume, aVolume, aRow.VolumeTol * anExact.Volume);

    const auto aBlends = aFile.Entities(XtGeom_BlendedEdge::get_type_descriptor());
    ASSERT_EQ(1u, aBlends.size());
    const quorvane::handle<Interface_Check> aCheck = aFile.Process()->Check(aBlends[0]);
    EXPECT_EQ(aRow.IsReversed, aCheck->HasWarnings());
    int aNbBlendFaces = 0;
    for (const auto& anEntity : aFile.Entities(XtTopoDS_Face::get_type_descriptor()))
    {
      if (quorvane::handle<XtTopoDS_Face>::DownCast(anEntity)->surface != aBlends[0])
        continue;
      ++aNbBlendFaces;
      const TopoDS_Shape aShape = TransferBRep::ShapeResult(aFile.Process(), anEntity);
      ASSERT_FALSE(aShape.IsNull());
      const TopoDS_Face& aFace = TopoDS::Face(aShape);
      const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(aFace);
      if (aName == "blend_box")
      {
        const quorvane::handle<Geom_CylindricalSurface> aCylinder =
          quorvane::handle<Geom_CylindricalSurface>::DownCast(aSurface);
        ASSERT_FALSE(aCylinder.IsNull());
        EXPECT_NEAR(2.0, aCylinder->Radius(), 1.0e-12);
        EXPECT_LT(gp_Lin(aCylinder->Axis()).Distance(gp_Pnt(18, 28, 0)), 1.0e-12);
        EXPECT_TRUE(aCylinder->Axis().Direction().IsParallel(gp_Dir(0, 0, 1), 1.0e-12));
        continue;
      }
      ASSERT_TRUE(aSurface->IsKind(Geom_BSplineSurface::get_type_descriptor()));
      double aU1 = 0.0, aU2 = 0.0, aV1 = 0.0, aV2 = 0.0;
      BRepTools::UVBounds(aFace, aU1, aU2, aV1, aV2);
      double anOff = 0.0;
      for (int i = 0; i < 25; ++i)
        for (int j = 0; j < 40; ++j)
        {
          const gp_Pnt aP = aSurface->Value(aU1 + (aU2 - aU1) * i / 24.0, aV1 + (aV2 - aV1) * j / 40.0);
          const double aRho = std::hypot(aP.X(), aP.Y());
          anOff = std::max(anOff, std::abs(std::hypot(aRho - 13.0, aP.Z() - 3.0) - 3.0));
        }
      EXPECT_LE(anOff, 1.0e-5);
      // Outward: from the face towards the ball's centre on the spine.
      gp_Pnt aP;
      gp_Vec aDU, aDV;
      aSurface->D1(0.5 * (aU1 + aU2), 0.5 * (aV1 + aV2), aP, aDU, aDV);
      gp_Vec aNormal = aDU.Crossed(aDV);
      if (aFace.Orientation() == TopAbs_REVERSED)
        aNormal.Reverse();
      const double aRho = std::hypot(aP.X(), aP.Y());
      const gp_Pnt aCentre(aP.X() * 13.0 / aRho, aP.Y() * 13.0 / aRho, 3.0);
      EXPECT_GT(aNormal.Normalized().Dot(gp_Vec(aP, aCentre).Normalized()), 0.99);
    }
    EXPECT_EQ(1, aNbBlendFaces);
  }
}

// The fillet's edges along its blend are intersection curves of a blend
// bound and a support: each is the blend's iso curve there, the circle
// where the ball touches the plate (radius 13 at z = 0) or the cylinder
// (radius 10 at z = 3) within 1e-6 mm at 1,000 samples, where a curve
// through their eight chart points would stray by hundredths of a
// millimetre; each goes once round, as its chart does.
TEST(XtFixtureFiles, BlendBoundEdgesAreTheBlendsIsoCurves)
{
  const Opened aFile("blend_bound_fillet");
  ASSERT_GT(aFile.Roots.Length(), 0);
  int aNbPlate = 0, aNbWall = 0;
  for (const auto& anEntity : aFile.Entities(XtTopoDS_Edge::get_type_descriptor()))
  {
    const quorvane::handle<XtData_Object>& aGeometry = quorvane::handle<XtTopoDS_Edge>::DownCast(anEntity)->curve;
    if (aGeometry.IsNull() || !aGeometry->IsKind(XtGeom_Intersection::get_type_descriptor()))
      continue;
    const TopoDS_Shape anEdge = TransferBRep::ShapeResult(aFile.Process(), anEntity);
    ASSERT_FALSE(anEdge.IsNull());
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(TopoDS::Edge(anEdge), aFirst, aLast);
    ASSERT_FALSE(aCurve.IsNull());
    const bool isPlate = aCurve->Value(aFirst).Z() < 1.5;
    (isPlate ? aNbPlate : aNbWall) += 1;
    const double aRadius = isPlate ? 13.0 : 10.0, aZ = isPlate ? 0.0 : 3.0;
    double anOff = 0.0;
    for (int i = 0; i <= 1000; ++i)
    {
      const gp_Pnt aP = aCurve->Value(aFirst + (aLast - aFirst) * i / 1000.0);
      anOff = std::max(anOff, std::hypot(std::hypot(aP.X(), aP.Y()) - aRadius, aP.Z() - aZ));
    }
    EXPECT_LE(anOff, 1.0e-6);
    EXPECT_LT(aCurve->Value(aFirst).Distance(gp_Pnt(aRadius, 0, aZ)), 1.0e-6);
    EXPECT_LT(aCurve->Value(aLast).Distance(gp_Pnt(aRadius, 0, aZ)), 1.0e-6);
    EXPECT_GT(aCurve->Value(aFirst + 0.01 * (aLast - aFirst)).Y(), 0.0);
  }
  EXPECT_EQ(1, aNbPlate);
  EXPECT_EQ(1, aNbWall);
}
