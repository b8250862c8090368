#include <BRep_Tool.hxx>

#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <Standard_NullObject.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>

namespace
{
  //! The B-Rep body of theShape, or null for a body without B-Rep data;
  //! Standard_NullObject for a null shape.
  template <class TBody>
  const TBody* body(const TopoDS_Shape& theShape, const char* theWhere)
  {
    if (theShape.IsNull())
      throw Standard_NullObject(theWhere);
    return dynamic_cast<const TBody*>(theShape.TShape().get());
  }

  template <class T>
  const quorvane::handle<T>& nullHandle()
  {
    static const quorvane::handle<T> THE_NULL;
    return THE_NULL;
  }

  //! The representation of theEdge on theSurface placed by theLoc, or null.
  const BRep_TEdge::CurveOnSurface* findPCurve(const BRep_TEdge& theBody, const TopoDS_Edge& theEdge,
                                               const quorvane::handle<Geom_Surface>& theSurface,
                                               const TopLoc_Location& theLoc)
  {
    if (theSurface.IsNull())
      return nullptr;
    const TopLoc_Location aLoc = theLoc.Predivided(theEdge.Location());
    for (const BRep_TEdge::CurveOnSurface& aRep : theBody.CurvesOnSurface())
    {
      if (aRep.Surface == theSurface && aRep.Location == aLoc)
        return &aRep;
    }
    return nullptr;
  }

  const BRep_TEdge::PolygonOnTriangulation* findPolygon(const BRep_TEdge& theBody, const TopoDS_Edge& theEdge,
                                                        const quorvane::handle<Poly_Triangulation>& theTriangulation,
                                                        const TopLoc_Location& theLoc)
  {
    if (theTriangulation.IsNull())
      return nullptr;
    const TopLoc_Location aLoc = theLoc.Predivided(theEdge.Location());
    for (const BRep_TEdge::PolygonOnTriangulation& aRep : theBody.PolygonsOnTriangulation())
    {
      if (aRep.Triangulation == theTriangulation && aRep.Location == aLoc)
        return &aRep;
    }
    return nullptr;
  }

  //! Toggles theShape in theMap: present after an odd number of calls.
  void toggle(TopTools_MapOfShape& theMap, const TopoDS_Shape& theShape)
  {
    if (!theMap.Add(theShape))
      theMap.Remove(theShape);
  }
}

// Faces

const quorvane::handle<Geom_Surface>& BRep_Tool::Surface(const TopoDS_Face& theFace, TopLoc_Location& theLoc)
{
  const BRep_TFace* aBody = body<BRep_TFace>(theFace, "BRep_Tool::Surface");
  if (aBody == nullptr)
  {
    theLoc = theFace.Location();
    return nullHandle<Geom_Surface>();
  }
  theLoc = theFace.Location() * aBody->Location();
  return aBody->Surface();
}

quorvane::handle<Geom_Surface> BRep_Tool::Surface(const TopoDS_Face& theFace)
{
  TopLoc_Location aLoc;
  const quorvane::handle<Geom_Surface>& aSurface = Surface(theFace, aLoc);
  if (aSurface.IsNull() || aLoc.IsIdentity())
    return aSurface;
  return quorvane::handle<Geom_Surface>::DownCast(aSurface->Transformed(aLoc.Transformation()));
}

const quorvane::handle<Poly_Triangulation>& BRep_Tool::Triangulation(const TopoDS_Face& theFace, TopLoc_Location& theLoc)
{
  const BRep_TFace* aBody = body<BRep_TFace>(theFace, "BRep_Tool::Triangulation");
  theLoc = theFace.Location();
  return aBody == nullptr ? nullHandle<Poly_Triangulation>() : aBody->Triangulation();
}

Standard_Real BRep_Tool::Tolerance(const TopoDS_Face& theFace)
{
  const BRep_TFace* aBody = body<BRep_TFace>(theFace, "BRep_Tool::Tolerance");
  return aBody == nullptr ? RealEpsilon() : aBody->Tolerance();
}

Standard_Boolean BRep_Tool::NaturalRestriction(const TopoDS_Face& theFace)
{
  const BRep_TFace* aBody = body<BRep_TFace>(theFace, "BRep_Tool::NaturalRestriction");
  return aBody != nullptr && aBody->NaturalRestriction();
}

Standard_Boolean BRep_Tool::IsGeometric(const TopoDS_Face& theFace)
{
  const BRep_TFace* aBody = body<BRep_TFace>(theFace, "BRep_Tool::IsGeometric");
  return aBody != nullptr && !aBody->Surface().IsNull();
}

// Edges

Standard_Real BRep_Tool::Tolerance(const TopoDS_Edge& theEdge)
{
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::Tolerance");
  return aBody == nullptr ? RealEpsilon() : aBody->Tolerance();
}

Standard_Boolean BRep_Tool::IsGeometric(const TopoDS_Edge& theEdge)
{
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::IsGeometric");
  return aBody != nullptr && (!aBody->Curve3D().IsNull() || !aBody->CurvesOnSurface().IsEmpty());
}

const quorvane::handle<Geom_Curve>& BRep_Tool::Curve(const TopoDS_Edge& theEdge, TopLoc_Location& theLoc,
                                                     Standard_Real& theFirst, Standard_Real& theLast)
{
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::Curve");
  if (aBody == nullptr || aBody->Curve3D().IsNull())
  {
    theLoc.Identity();
    theFirst = theLast = 0.0;
    return nullHandle<Geom_Curve>();
  }
  theLoc = theEdge.Location() * aBody->Curve3DLocation();
  theFirst = aBody->First();
  theLast = aBody->Last();
  return aBody->Curve3D();
}

quorvane::handle<Geom_Curve> BRep_Tool::Curve(const TopoDS_Edge& theEdge, Standard_Real& theFirst,
                                              Standard_Real& theLast)
{
  TopLoc_Location aLoc;
  const quorvane::handle<Geom_Curve>& aCurve = Curve(theEdge, aLoc, theFirst, theLast);
  if (aCurve.IsNull() || aLoc.IsIdentity())
    return aCurve;
  return quorvane::handle<Geom_Curve>::DownCast(aCurve->Transformed(aLoc.Transformation()));
}

quorvane::handle<Geom2d_Curve> BRep_Tool::CurveOnSurface(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                         Standard_Real& theFirst, Standard_Real& theLast)
{
  TopLoc_Location aLoc;
  const quorvane::handle<Geom_Surface>& aSurface = Surface(theFace, aLoc);
  // The edge as used by the face decides which curve of a seam applies.
  TopoDS_Edge anEdge = theEdge;
  if (theFace.Orientation() == TopAbs_REVERSED)
    anEdge.Reverse();
  return CurveOnSurface(anEdge, aSurface, aLoc, theFirst, theLast);
}

quorvane::handle<Geom2d_Curve> BRep_Tool::CurveOnSurface(const TopoDS_Edge& theEdge,
                                                         const quorvane::handle<Geom_Surface>& theSurface,
                                                         const TopLoc_Location& theLoc,
                                                         Standard_Real& theFirst, Standard_Real& theLast)
{
  theFirst = theLast = 0.0;
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::CurveOnSurface");
  const BRep_TEdge::CurveOnSurface* aRep =
    aBody == nullptr ? nullptr : findPCurve(*aBody, theEdge, theSurface, theLoc);
  if (aRep == nullptr)
    return quorvane::handle<Geom2d_Curve>();
  theFirst = aRep->First;
  theLast = aRep->Last;
  return aRep->IsClosed() && theEdge.Orientation() == TopAbs_REVERSED ? aRep->PCurve2 : aRep->PCurve;
}

const quorvane::handle<Poly_Polygon3D>& BRep_Tool::Polygon3D(const TopoDS_Edge& theEdge, TopLoc_Location& theLoc)
{
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::Polygon3D");
  if (aBody == nullptr || aBody->Polygon3D().IsNull())
  {
    theLoc.Identity();
    return nullHandle<Poly_Polygon3D>();
  }
  theLoc = theEdge.Location() * aBody->Polygon3DLocation();
  return aBody->Polygon3D();
}

quorvane::handle<Poly_PolygonOnTriangulation> BRep_Tool::PolygonOnTriangulation(
  const TopoDS_Edge& theEdge, const quorvane::handle<Poly_Triangulation>& theTriangulation,
  const TopLoc_Location& theLoc)
{
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::PolygonOnTriangulation");
  const BRep_TEdge::PolygonOnTriangulation* aRep =
    aBody == nullptr ? nullptr : findPolygon(*aBody, theEdge, theTriangulation, theLoc);
  if (aRep == nullptr)
    return quorvane::handle<Poly_PolygonOnTriangulation>();
  return !aRep->Polygon2.IsNull() && theEdge.Orientation() == TopAbs_REVERSED ? aRep->Polygon2 : aRep->Polygon;
}

void BRep_Tool::PolygonOnTriangulation(const TopoDS_Edge& theEdge,
                                       quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon,
                                       quorvane::handle<Poly_Triangulation>& theTriangulation,
                                       TopLoc_Location& theLoc)
{
  thePolygon.Nullify();
  theTriangulation.Nullify();
  theLoc.Identity();
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::PolygonOnTriangulation");
  if (aBody == nullptr || aBody->PolygonsOnTriangulation().IsEmpty())
    return;
  const BRep_TEdge::PolygonOnTriangulation& aRep = aBody->PolygonsOnTriangulation().First();
  thePolygon = aRep.Polygon;
  theTriangulation = aRep.Triangulation;
  theLoc = theEdge.Location() * aRep.Location;
}

Standard_Boolean BRep_Tool::IsClosed(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace)
{
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::IsClosed");
  if (aBody == nullptr)
    return Standard_False;
  TopLoc_Location aLoc;
  const quorvane::handle<Geom_Surface>& aSurface = Surface(theFace, aLoc);
  if (const BRep_TEdge::CurveOnSurface* aRep = findPCurve(*aBody, theEdge, aSurface, aLoc))
    return aRep->IsClosed();
  const quorvane::handle<Poly_Triangulation>& aTri = Triangulation(theFace, aLoc);
  const BRep_TEdge::PolygonOnTriangulation* aPoly = findPolygon(*aBody, theEdge, aTri, aLoc);
  return aPoly != nullptr && !aPoly->Polygon2.IsNull();
}

Standard_Boolean BRep_Tool::IsClosed(const TopoDS_Shape& theShape)
{
  if (theShape.IsNull())
    return Standard_False;
  const TopAbs_ShapeEnum aType = theShape.ShapeType();
  if (aType == TopAbs_SHELL || aType == TopAbs_SOLID)
  {
    // Every boundary edge of a closed shell joins two faces (or is used twice by one, a seam).
    TopTools_MapOfShape anOdd;
    Standard_Boolean hasBoundary = Standard_False;
    for (TopExp_Explorer anExp(theShape, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      const TopAbs_Orientation anOri = anEdge.Orientation();
      if (anOri == TopAbs_INTERNAL || anOri == TopAbs_EXTERNAL || Degenerated(anEdge))
        continue;
      hasBoundary = Standard_True;
      toggle(anOdd, anEdge);
    }
    return hasBoundary && anOdd.IsEmpty();
  }
  if (aType == TopAbs_WIRE || aType == TopAbs_EDGE)
  {
    TopTools_MapOfShape anOdd;
    Standard_Boolean hasBoundary = Standard_False;
    for (TopExp_Explorer anExp(theShape, TopAbs_VERTEX); anExp.More(); anExp.Next())
    {
      const TopAbs_Orientation anOri = anExp.Current().Orientation();
      if (anOri == TopAbs_INTERNAL || anOri == TopAbs_EXTERNAL)
        continue;
      hasBoundary = Standard_True;
      toggle(anOdd, anExp.Current());
    }
    return hasBoundary && anOdd.IsEmpty();
  }
  return theShape.Closed();
}

Standard_Boolean BRep_Tool::SameParameter(const TopoDS_Edge& theEdge)
{
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::SameParameter");
  return aBody == nullptr || aBody->SameParameter();
}

Standard_Boolean BRep_Tool::SameRange(const TopoDS_Edge& theEdge)
{
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::SameRange");
  return aBody == nullptr || aBody->SameRange();
}

Standard_Boolean BRep_Tool::Degenerated(const TopoDS_Edge& theEdge)
{
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::Degenerated");
  return aBody != nullptr && aBody->Degenerated();
}

void BRep_Tool::Range(const TopoDS_Edge& theEdge, Standard_Real& theFirst, Standard_Real& theLast)
{
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::Range");
  theFirst = aBody == nullptr ? 0.0 : aBody->First();
  theLast = aBody == nullptr ? 0.0 : aBody->Last();
}

void BRep_Tool::Range(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                      Standard_Real& theFirst, Standard_Real& theLast)
{
  const BRep_TEdge* aBody = body<BRep_TEdge>(theEdge, "BRep_Tool::Range");
  TopLoc_Location aLoc;
  const quorvane::handle<Geom_Surface>& aSurface = Surface(theFace, aLoc);
  const BRep_TEdge::CurveOnSurface* aRep =
    aBody == nullptr ? nullptr : findPCurve(*aBody, theEdge, aSurface, aLoc);
  if (aRep == nullptr)
  {
    Range(theEdge, theFirst, theLast);
    return;
  }
  theFirst = aRep->First;
  theLast = aRep->Last;
}

void BRep_Tool::UVPoints(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, gp_Pnt2d& theFirst, gp_Pnt2d& theLast)
{
  Standard_Real aFirst = 0.0, aLast = 0.0;
  const quorvane::handle<Geom2d_Curve> aPCurve = CurveOnSurface(theEdge, theFace, aFirst, aLast);
  if (aPCurve.IsNull())
  {
    theFirst.SetCoord(0.0, 0.0);
    theLast.SetCoord(0.0, 0.0);
    return;
  }
  theFirst = aPCurve->Value(aFirst);
  theLast = aPCurve->Value(aLast);
  if (theEdge.Orientation() == TopAbs_REVERSED)
    std::swap(theFirst, theLast);
}

// Vertices

gp_Pnt BRep_Tool::Pnt(const TopoDS_Vertex& theVertex)
{
  const BRep_TVertex* aBody = body<BRep_TVertex>(theVertex, "BRep_Tool::Pnt");
  if (aBody == nullptr)
    return gp_Pnt(0.0, 0.0, 0.0);
  const TopLoc_Location& aLoc = theVertex.Location();
  return aLoc.IsIdentity() ? aBody->Pnt() : aBody->Pnt().Transformed(aLoc.Transformation());
}

Standard_Real BRep_Tool::Tolerance(const TopoDS_Vertex& theVertex)
{
  const BRep_TVertex* aBody = body<BRep_TVertex>(theVertex, "BRep_Tool::Tolerance");
  return aBody == nullptr ? RealEpsilon() : aBody->Tolerance();
}
