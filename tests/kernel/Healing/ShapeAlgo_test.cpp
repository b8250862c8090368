// The healing container: one per process (replaceable), faces on C0
// B-spline surfaces raised to C1 when that needs no split (their edges get
// pcurves on the new surface, other faces keep their TShape), periodic
// conversion of surfaces, and the tool makers.

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <ShapeAlgo.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

namespace
{
  //! A smooth bicubic patch written with a triple knot at u = 0.5 (C0 on
  //! paper), or with theCrease a real kink there.
  quorvane::handle<Geom_BSplineSurface> c0Patch(const bool theCrease)
  {
    TColgp_Array2OfPnt aPoles(1, 4, 1, 4);
    for (int i = 1; i <= 4; ++i)
      for (int j = 1; j <= 4; ++j)
        aPoles(i, j) = gp_Pnt((i - 1) / 3.0, (j - 1) / 3.0, 0.2 * i * i);
    TColStd_Array1OfReal aKnots(1, 2);
    TColStd_Array1OfInteger aMults(1, 2);
    aKnots(1) = 0.0;
    aKnots(2) = 1.0;
    aMults(1) = aMults(2) = 4;
    quorvane::handle<Geom_BSplineSurface> aSurface = new Geom_BSplineSurface(aPoles, aKnots, aKnots, aMults, aMults, 3, 3);
    TColStd_Array1OfReal aMid(1, 1);
    TColStd_Array1OfInteger aMidMult(1, 1);
    aMid(1) = 0.5;
    aMidMult(1) = 3;
    aSurface->InsertUKnots(aMid, aMidMult);
    if (theCrease)
      for (int j = 1; j <= aSurface->NbVPoles(); ++j)
        aSurface->SetPole(4, j, aSurface->Pole(4, j).Translated(gp_Vec(0, 0, 0.5)));
    return aSurface;
  }
}

TEST(ShapeAlgo, OneContainerReplaceable)
{
  const quorvane::handle<ShapeAlgo_AlgoContainer> aFirst = ShapeAlgo::AlgoContainer();
  ASSERT_FALSE(aFirst.IsNull());
  EXPECT_EQ(ShapeAlgo::AlgoContainer(), aFirst);
  const quorvane::handle<ShapeAlgo_AlgoContainer> anOther = new ShapeAlgo_AlgoContainer();
  ShapeAlgo::SetAlgoContainer(anOther);
  EXPECT_EQ(ShapeAlgo::AlgoContainer(), anOther);
  ShapeAlgo::SetAlgoContainer(nullptr); // keeps the current one
  EXPECT_EQ(ShapeAlgo::AlgoContainer(), anOther);
  ShapeAlgo::SetAlgoContainer(aFirst);
  const quorvane::handle<ShapeFix_EdgeProjAux> aTool = aFirst->ToolContainer()->EdgeProjAux();
  EXPECT_FALSE(aTool.IsNull());
  EXPECT_NE(aFirst->ToolContainer()->EdgeProjAux(), aTool); // a new one each time
}

TEST(ShapeAlgo, C0FacesRaisedToC1WhenOnePieceDoes)
{
  gp_Trsf aMove;
  aMove.SetTranslation(gp_Vec(3, -2, 1));
  const TopoDS_Face aSmooth = TopoDS::Face(BRepBuilderAPI_MakeFace(c0Patch(false), 1e-7).Face().Moved(TopLoc_Location(aMove)));
  const TopoDS_Face aCrease = BRepBuilderAPI_MakeFace(c0Patch(true), 1e-7).Face();
  const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(1, 1, 1).Shape();
  TopoDS_Compound aCompound;
  BRep_Builder aBuilder;
  aBuilder.MakeCompound(aCompound);
  for (const TopoDS_Shape& aShape : {TopoDS_Shape(aSmooth), TopoDS_Shape(aCrease), aBox})
    aBuilder.Add(aCompound, aShape);

  const TopoDS_Shape aResult = ShapeAlgo::AlgoContainer()->C0ShapeToC1Shape(aCompound, 1e-6);
  int aRaised = 0, aKept = 0;
  for (TopExp_Explorer anExp(aResult, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    if (aFace.IsPartner(aCrease) || quorvane::handle<Geom_BSplineSurface>::DownCast(BRep_Tool::Surface(aFace)).IsNull())
    {
      ++aKept;
      continue;
    }
    ++aRaised;
    EXPECT_FALSE(aFace.IsPartner(aSmooth));
    const quorvane::handle<Geom_Surface> aNew = BRep_Tool::Surface(aFace), anOld = BRep_Tool::Surface(aSmooth);
    EXPECT_NE(aNew->Continuity(), GeomAbs_C0);
    for (int i = 0; i <= 10; ++i)
      for (int j = 0; j <= 10; ++j)
        EXPECT_LE(aNew->Value(i / 10.0, j / 10.0).Distance(anOld->Value(i / 10.0, j / 10.0)), 1e-6);
    for (TopExp_Explorer anEdges(aFace, TopAbs_EDGE); anEdges.More(); anEdges.Next())
    {
      double aF = 0.0, aL = 0.0;
      EXPECT_FALSE(BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdges.Current()), aFace, aF, aL).IsNull());
    }
  }
  EXPECT_EQ(aRaised, 1);
  EXPECT_EQ(aKept, 7); // the creased face and the box's six
  EXPECT_TRUE(ShapeAlgo::AlgoContainer()->C0ShapeToC1Shape(aBox, 1e-6).IsPartner(aBox));
}
