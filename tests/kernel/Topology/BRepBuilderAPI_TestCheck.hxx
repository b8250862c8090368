#ifndef BRepBuilderAPI_TestCheck_HeaderFile
#define BRepBuilderAPI_TestCheck_HeaderFile

// Validity of made shapes, judged densely: vertices at the ends of the
// curves, 3D curves and curves on surfaces agreeing within the edge's
// tolerance, wires closed in (u, v) and oriented (outer counter-clockwise),
// faces of convex solids pointing away from an inner point.

#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <Precision.hxx>
#include <gp_Pnt2d.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace BRepBuilderAPI_TestCheck
{
  //! Samples per curve.
  constexpr int THE_NB_SAMPLES = 64;

  //! A new vertex at theP.
  inline TopoDS_Vertex Vertex(const gp_Pnt& theP, const double theTol = 1e-7)
  {
    TopoDS_Vertex aV;
    BRep_Builder().MakeVertex(aV, theP, theTol);
    return aV;
  }

  //! Each edge that faces of theShape share is run once forward and once
  //! reversed by them (every edge but degenerated ones, for a closed shell).
  inline void CheckConsistentShell(const TopoDS_Shape& theShape, const bool theIsClosed = true)
  {
    TopTools_DataMapOfShapeInteger aBalance, aUses;
    for (TopExp_Explorer aFaces(theShape, TopAbs_FACE); aFaces.More(); aFaces.Next())
    {
      for (TopExp_Explorer anEdges(aFaces.Current(), TopAbs_EDGE); anEdges.More(); anEdges.Next())
      {
        const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.Current());
        if (BRep_Tool::Degenerated(anEdge))
          continue;
        const int aStep = anEdge.Orientation() == TopAbs_FORWARD ? 1 : -1;
        aBalance.Bind(anEdge, (aBalance.IsBound(anEdge) ? aBalance.Find(anEdge) : 0) + aStep);
        aUses.Bind(anEdge, (aUses.IsBound(anEdge) ? aUses.Find(anEdge) : 0) + 1);
      }
    }
    for (TopTools_DataMapIteratorOfDataMapOfShapeInteger anIter(aBalance); anIter.More(); anIter.Next())
    {
      if (theIsClosed || aUses.Find(anIter.Key()) == 2)
      {
        EXPECT_EQ(anIter.Value(), 0) << "an edge run twice the same way";
      }
    }
  }

  inline int Count(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
  {
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes(theShape, theType, aMap);
    return aMap.Extent();
  }

  //! The point of theEdge's geometry at theT: its 3D curve, or its first curve on a surface.
  inline bool EdgePoint(const TopoDS_Edge& theEdge, const double theT, gp_Pnt& thePnt)
  {
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
    if (!aCurve.IsNull())
    {
      thePnt = aCurve->Value(theT);
      return true;
    }
    const BRep_TEdge* aBody = dynamic_cast<const BRep_TEdge*>(theEdge.TShape().get());
    if (aBody == nullptr || aBody->CurvesOnSurface().IsEmpty())
      return false;
    const BRep_TEdge::CurveOnSurface& aRep = aBody->CurvesOnSurface().First();
    const gp_Pnt2d aUV = aRep.PCurve->Value(theT);
    const TopLoc_Location aLoc = theEdge.Location() * aRep.Location;
    thePnt = aRep.Surface->Value(aUV.X(), aUV.Y()).Transformed(aLoc.Transformation());
    return true;
  }

  //! Vertices at the ends of the edge's range and every curve on a surface
  //! within the edge's tolerance of the 3D curve (or of the vertex, for a
  //! degenerated edge).
  inline void CheckEdge(const TopoDS_Edge& theEdge, const std::string& theWhat = std::string())
  {
    SCOPED_TRACE(theWhat);
    ASSERT_FALSE(theEdge.IsNull());
    const double aTol = BRep_Tool::Tolerance(theEdge) * (1.0 + 1e-9) + 1e-12;
    double aFirst = 0.0, aLast = 0.0;
    BRep_Tool::Range(theEdge, aFirst, aLast);
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices(theEdge, aV1, aV2);
    const bool isDegenerated = BRep_Tool::Degenerated(theEdge);
    gp_Pnt aP;
    if (!isDegenerated)
    {
      const double aParams[2] = { aFirst, aLast };
      const TopoDS_Vertex* aVs[2] = { &aV1, &aV2 };
      for (int i = 0; i < 2; ++i)
      {
        if (Precision::IsInfinite(aParams[i]))
        {
          EXPECT_TRUE(aVs[i]->IsNull()) << "a vertex at an infinite end";
          continue;
        }
        ASSERT_FALSE(aVs[i]->IsNull()) << "no vertex at end " << i;
        ASSERT_TRUE(EdgePoint(theEdge, aParams[i], aP));
        EXPECT_LE(aP.Distance(BRep_Tool::Pnt(*aVs[i])), BRep_Tool::Tolerance(*aVs[i]) * (1.0 + 1e-9) + 1e-12)
          << "vertex " << i << " off the curve";
      }
    }
    const BRep_TEdge* aBody = dynamic_cast<const BRep_TEdge*>(theEdge.TShape().get());
    ASSERT_NE(aBody, nullptr);
    for (const BRep_TEdge::CurveOnSurface& aRep : aBody->CurvesOnSurface())
    {
      const TopLoc_Location aLoc = theEdge.Location() * aRep.Location;
      for (const quorvane::handle<Geom2d_Curve>& aPC : { aRep.PCurve, aRep.PCurve2 })
      {
        if (aPC.IsNull())
          continue;
        for (int i = 0; i <= THE_NB_SAMPLES; ++i)
        {
          const double aT = aRep.First + (aRep.Last - aRep.First) * i / THE_NB_SAMPLES;
          const gp_Pnt2d aUV = aPC->Value(aT);
          const gp_Pnt aOnSurface = aRep.Surface->Value(aUV.X(), aUV.Y()).Transformed(aLoc.Transformation());
          gp_Pnt aRef;
          if (isDegenerated)
            aRef = BRep_Tool::Pnt(aV1);
          else
          {
            ASSERT_TRUE(EdgePoint(theEdge, aT, aRef));
          }
          ASSERT_LE(aOnSurface.Distance(aRef), isDegenerated ? BRep_Tool::Tolerance(aV1) * (1.0 + 1e-9) : aTol)
            << "curve on surface off at t = " << aT;
        }
      }
    }
  }

  //! Twice the signed area swept in (u, v) by theEdge as it runs in its
  //! orientation on theFace (the contour integral of u dv - v du).
  inline double SweptArea(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
  {
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom2d_Curve> aPC = BRep_Tool::CurveOnSurface(theEdge, theFace, aFirst, aLast);
    if (aPC.IsNull())
      return 0.0;
    const int aNb = THE_NB_SAMPLES * 8;
    double anArea = 0.0;
    gp_Pnt2d aPrev = aPC->Value(aFirst);
    for (int i = 1; i <= aNb; ++i)
    {
      const gp_Pnt2d aCur = aPC->Value(aFirst + (aLast - aFirst) * i / aNb);
      anArea += aPrev.X() * aCur.Y() - aCur.X() * aPrev.Y();
      aPrev = aCur;
    }
    return theEdge.Orientation() == TopAbs_REVERSED ? -anArea : anArea;
  }

  //! Twice the signed (u, v) area of theWire on theFace, the face's orientation included.
  inline double SignedArea(const TopoDS_Wire& theWire, const TopoDS_Face& theFace)
  {
    double anArea = 0.0;
    for (TopExp_Explorer anExp(theWire, TopAbs_EDGE); anExp.More(); anExp.Next())
      anArea += SweptArea(TopoDS::Edge(anExp.Current()), theFace);
    return anArea;
  }

  //! Every edge valid and on the face's surface; every wire closed in
  //! (u, v); one outer wire counter-clockwise, the others clockwise, as the
  //! face holds them (a reversed face runs them the other way).
  inline void CheckFace(const TopoDS_Face& theOriented, const std::string& theWhat = std::string())
  {
    SCOPED_TRACE(theWhat);
    ASSERT_FALSE(theOriented.IsNull());
    const TopoDS_Face theFace = TopoDS::Face(theOriented.Oriented(TopAbs_FORWARD));
    ASSERT_FALSE(BRep_Tool::Surface(theFace).IsNull());
    int aNbOuter = 0;
    for (TopoDS_Iterator aWIter(theFace); aWIter.More(); aWIter.Next())
    {
      const TopoDS_Wire& aWire = TopoDS::Wire(aWIter.Value());
      std::vector<gp_Pnt2d> aStarts, anEnds;
      for (TopExp_Explorer anExp(aWire, TopAbs_EDGE); anExp.More(); anExp.Next())
      {
        const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
        CheckEdge(anEdge);
        double aFirst = 0.0, aLast = 0.0;
        ASSERT_FALSE(BRep_Tool::CurveOnSurface(anEdge, theFace, aFirst, aLast).IsNull())
          << "edge without curve on face";
        gp_Pnt2d aUV1, aUV2;
        BRep_Tool::UVPoints(anEdge, theFace, aUV1, aUV2);
        aStarts.push_back(aUV1);
        anEnds.push_back(aUV2);
      }
      // Each end meets a start not taken yet: the wire is closed in (u, v).
      std::vector<bool> isTaken(aStarts.size(), false);
      for (const gp_Pnt2d& anEnd : anEnds)
      {
        bool isFound = false;
        for (size_t i = 0; i < aStarts.size() && !isFound; ++i)
        {
          if (!isTaken[i] && aStarts[i].Distance(anEnd) <= 1e-7)
            isTaken[i] = isFound = true;
        }
        EXPECT_TRUE(isFound) << "wire open in (u, v) at (" << anEnd.X() << ", " << anEnd.Y() << ")";
      }
      const double anArea = SignedArea(aWire, theFace);
      EXPECT_GT(std::fabs(anArea), 1e-12) << "wire without area";
      if (anArea > 0.0)
        ++aNbOuter;
    }
    if (theFace.NbChildren() > 0)
    {
      EXPECT_EQ(aNbOuter, 1) << "outer wires (counter-clockwise in u, v)";
    }
  }

  //! The normal of theFace (its orientation included) at the middle of its (u, v) box.
  inline bool FaceNormal(const TopoDS_Face& theFace, gp_Pnt& thePnt, gp_Vec& theNormal)
  {
    double aU1 = RealLast(), aU2 = RealFirst(), aV1 = RealLast(), aV2 = RealFirst();
    for (TopExp_Explorer anExp(theFace, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      double aFirst = 0.0, aLast = 0.0;
      const quorvane::handle<Geom2d_Curve> aPC =
        BRep_Tool::CurveOnSurface(TopoDS::Edge(anExp.Current()), theFace, aFirst, aLast);
      if (aPC.IsNull())
        continue;
      for (int i = 0; i <= THE_NB_SAMPLES; ++i)
      {
        const gp_Pnt2d aUV = aPC->Value(aFirst + (aLast - aFirst) * i / THE_NB_SAMPLES);
        aU1 = std::min(aU1, aUV.X());
        aU2 = std::max(aU2, aUV.X());
        aV1 = std::min(aV1, aUV.Y());
        aV2 = std::max(aV2, aUV.Y());
      }
    }
    if (aU1 > aU2)
      return false;
    const quorvane::handle<Geom_Surface> aSurface = BRep_Tool::Surface(theFace);
    gp_Vec aDU, aDV;
    aSurface->D1(0.5 * (aU1 + aU2), 0.5 * (aV1 + aV2), thePnt, aDU, aDV);
    theNormal = aDU.Crossed(aDV);
    if (theFace.Orientation() == TopAbs_REVERSED)
      theNormal.Reverse();
    return theNormal.Magnitude() > 1e-12;
  }

  //! Every face of a convex solid valid and facing away from theInside.
  inline void CheckConvexSolid(const TopoDS_Shape& theSolid, const gp_Pnt& theInside)
  {
    ASSERT_FALSE(theSolid.IsNull());
    for (TopExp_Explorer anExp(theSolid, TopAbs_FACE); anExp.More(); anExp.Next())
    {
      const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
      CheckFace(aFace);
      gp_Pnt aP;
      gp_Vec aN;
      ASSERT_TRUE(FaceNormal(aFace, aP, aN));
      EXPECT_GT(aN.Dot(gp_Vec(theInside, aP)), 0.0) << "face pointing inwards at " << aP.X() << " " << aP.Y() << " "
                                                     << aP.Z();
    }
  }
}

#endif
