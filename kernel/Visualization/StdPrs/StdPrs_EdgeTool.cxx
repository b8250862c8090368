#include <StdPrs_EdgeTool.pxx>

#include <BRep_Tool.hxx>
#include <Precision.hxx>
#include <StdPrs_DeflectionCurve.hxx>

#include <algorithm>

Standard_Boolean StdPrs_EdgeTool::EdgePoints(const TopoDS_Edge& theEdge, const quorvane::handle<Prs3d_Drawer>& theDrawer,
                                             TColgp_SequenceOfPnt& thePoints)
{
  TopLoc_Location aLoc;
  const quorvane::handle<Poly_Polygon3D>& aPolygon = BRep_Tool::Polygon3D(theEdge, aLoc);
  if (!aPolygon.IsNull())
  {
    const gp_Trsf& aTrsf = aLoc.Transformation();
    for (NCollection_Array1<gp_Pnt>::Iterator aNodeIter(aPolygon->Nodes()); aNodeIter.More(); aNodeIter.Next())
      thePoints.Append(aLoc.IsIdentity() ? aNodeIter.Value() : aNodeIter.Value().Transformed(aTrsf));
    return Standard_True;
  }

  quorvane::handle<Poly_PolygonOnTriangulation> aPolyOnTri;
  quorvane::handle<Poly_Triangulation> aTris;
  BRep_Tool::PolygonOnTriangulation(theEdge, aPolyOnTri, aTris, aLoc);
  if (!aPolyOnTri.IsNull() && !aTris.IsNull())
  {
    const gp_Trsf& aTrsf = aLoc.Transformation();
    for (Standard_Integer aNodeIter = 1; aNodeIter <= aPolyOnTri->NbNodes(); ++aNodeIter)
    {
      const Standard_Integer aNode = aPolyOnTri->Node(aNodeIter);
      if (aNode < 1 || aNode > aTris->NbNodes())
        continue; // a polygon naming missing nodes is drawn with what exists
      thePoints.Append(aLoc.IsIdentity() ? aTris->Node(aNode) : aTris->Node(aNode).Transformed(aTrsf));
    }
    return thePoints.Length() >= 2;
  }

  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
  if (aCurve.IsNull())
    return Standard_False;
  // only an unbounded end is cut at the drawer's limit: a long edge is drawn whole
  const Standard_Real aLimit = theDrawer->MaximalParameterValue();
  if (Precision::IsNegativeInfinite(aFirst))
    aFirst = std::min(-aLimit, aLast);
  if (Precision::IsPositiveInfinite(aLast))
    aLast = std::max(aLimit, aFirst);
  StdPrs_DeflectionCurve::Sample(aCurve, aFirst, aLast,
                                 StdPrs_DeflectionCurve::Deflection(aCurve, aFirst, aLast, theDrawer),
                                 theDrawer->DeviationAngle(), thePoints);
  return thePoints.Length() >= 2;
}

Standard_Boolean StdPrs_EdgeTool::EdgePointsOnFace(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                   TColgp_SequenceOfPnt& thePoints)
{
  TopLoc_Location aLoc;
  const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(theFace, aLoc);
  if (aTris.IsNull())
    return Standard_False;
  const quorvane::handle<Poly_PolygonOnTriangulation> aPolygon = BRep_Tool::PolygonOnTriangulation(theEdge, aTris, aLoc);
  if (aPolygon.IsNull())
    return Standard_False;
  const gp_Trsf& aTrsf = aLoc.Transformation();
  for (Standard_Integer aNodeIter = 1; aNodeIter <= aPolygon->NbNodes(); ++aNodeIter)
  {
    const Standard_Integer aNode = aPolygon->Node(aNodeIter);
    if (aNode < 1 || aNode > aTris->NbNodes())
      continue;
    thePoints.Append(aLoc.IsIdentity() ? aTris->Node(aNode) : aTris->Node(aNode).Transformed(aTrsf));
  }
  return thePoints.Length() >= 2;
}

void StdPrs_EdgeTool::AppendPolyline(const TColgp_SequenceOfPnt& thePoints, Prs3d_NListOfSequenceOfPnt& thePolylines)
{
  if (thePoints.Length() < 2)
    return;
  quorvane::handle<TColgp_HSequenceOfPnt> aPolyline = new TColgp_HSequenceOfPnt();
  aPolyline->ChangeSequence() = thePoints;
  thePolylines.Append(aPolyline);
}

namespace
{
  //! Segments where the line of constant parameter theIso (U for theAxis 0,
  //! V for 1) crosses the triangles.
  void isoSegments(const Poly_Triangulation& theTris, const gp_Trsf& theTrsf, Standard_Boolean theHasTrsf,
                   Standard_Integer theAxis, Standard_Real theIso, Prs3d_NListOfSequenceOfPnt& thePolylines)
  {
    for (Standard_Integer aTriIter = 1; aTriIter <= theTris.NbTriangles(); ++aTriIter)
    {
      Standard_Integer aN[3];
      theTris.Triangle(aTriIter).Get(aN[0], aN[1], aN[2]);
      if (std::min({ aN[0], aN[1], aN[2] }) < 1 || std::max({ aN[0], aN[1], aN[2] }) > theTris.NbNodes())
        continue;
      TColgp_SequenceOfPnt aCrossings;
      for (Standard_Integer aSide = 0; aSide < 3 && aCrossings.Length() < 2; ++aSide)
      {
        const Standard_Integer aNa = aN[aSide], aNb = aN[(aSide + 1) % 3];
        const Standard_Real aPa = theTris.UVNode(aNa).Coord(theAxis + 1);
        const Standard_Real aPb = theTris.UVNode(aNb).Coord(theAxis + 1);
        // Half-open on each side so that a line through a vertex is counted once.
        if (!((aPa <= theIso && theIso < aPb) || (aPb <= theIso && theIso < aPa)))
          continue;
        const Standard_Real aT = (theIso - aPa) / (aPb - aPa);
        gp_Pnt aPnt(theTris.Node(aNa).XYZ() * (1.0 - aT) + theTris.Node(aNb).XYZ() * aT);
        if (theHasTrsf)
          aPnt.Transform(theTrsf);
        aCrossings.Append(aPnt);
      }
      StdPrs_EdgeTool::AppendPolyline(aCrossings, thePolylines);
    }
  }
}

void StdPrs_EdgeTool::IsolinesOnTriangulation(const TopoDS_Face& theFace, Standard_Integer theNbU, Standard_Integer theNbV,
                                              Prs3d_NListOfSequenceOfPnt& theUPolylines,
                                              Prs3d_NListOfSequenceOfPnt& theVPolylines)
{
  TopLoc_Location aLoc;
  const quorvane::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation(theFace, aLoc);
  if (aTris.IsNull() || !aTris->HasUVNodes() || aTris->NbNodes() == 0)
    return;
  Standard_Real aMin[2] = { RealLast(), RealLast() }, aMax[2] = { -RealLast(), -RealLast() };
  for (Standard_Integer aNodeIter = 1; aNodeIter <= aTris->NbNodes(); ++aNodeIter)
  {
    const gp_Pnt2d& aUV = aTris->UVNode(aNodeIter);
    for (Standard_Integer anAxis = 0; anAxis < 2; ++anAxis)
    {
      aMin[anAxis] = std::min(aMin[anAxis], aUV.Coord(anAxis + 1));
      aMax[anAxis] = std::max(aMax[anAxis], aUV.Coord(anAxis + 1));
    }
  }
  const Standard_Integer aNbLines[2] = { std::max(theNbU, 0), std::max(theNbV, 0) };
  Prs3d_NListOfSequenceOfPnt* aLists[2] = { &theUPolylines, &theVPolylines };
  for (Standard_Integer anAxis = 0; anAxis < 2; ++anAxis)
  {
    for (Standard_Integer aLineIter = 1; aLineIter <= aNbLines[anAxis]; ++aLineIter)
    {
      const Standard_Real anIso = aMin[anAxis] + (aMax[anAxis] - aMin[anAxis]) * aLineIter / (aNbLines[anAxis] + 1);
      isoSegments(*aTris, aLoc.Transformation(), !aLoc.IsIdentity(), anAxis, anIso, *aLists[anAxis]);
    }
  }
}
