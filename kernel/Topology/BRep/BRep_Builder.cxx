#include <BRep_Builder.hxx>

#include <BRep_TEdge.hxx>
#include <BRep_TFace.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <Standard_NullObject.hxx>
#include <Standard_TypeMismatch.hxx>

namespace
{
  //! The B-Rep body of theShape; Standard_NullObject for a null shape,
  //! Standard_TypeMismatch for a body without B-Rep data.
  template <class TBody>
  TBody& body(const TopoDS_Shape& theShape, const char* theWhere)
  {
    if (theShape.IsNull())
      throw Standard_NullObject(theWhere);
    TBody* aBody = dynamic_cast<TBody*>(theShape.TShape().get());
    if (aBody == nullptr)
      throw Standard_TypeMismatch(theWhere);
    return *aBody;
  }

  //! theLoc (a placement seen from outside theShape) relative to theShape's frame.
  TopLoc_Location relative(const TopLoc_Location& theLoc, const TopoDS_Shape& theShape)
  {
    return theLoc.Predivided(theShape.Location());
  }

  //! Adds, replaces or (for null curves) removes the parameter curves on theSurface.
  void updatePCurves(BRep_TEdge& theEdge, const quorvane::handle<Geom2d_Curve>& theC1,
                     const quorvane::handle<Geom2d_Curve>& theC2, const quorvane::handle<Geom_Surface>& theSurface,
                     const TopLoc_Location& theLoc)
  {
    NCollection_List<BRep_TEdge::CurveOnSurface>& aList = theEdge.ChangeCurvesOnSurface();
    for (NCollection_List<BRep_TEdge::CurveOnSurface>::Iterator anIter(aList); anIter.More(); anIter.Next())
    {
      BRep_TEdge::CurveOnSurface& aRep = anIter.ChangeValue();
      if (aRep.Surface == theSurface && aRep.Location == theLoc)
      {
        if (theC1.IsNull())
        {
          aList.Remove(anIter);
        }
        else
        {
          aRep.PCurve = theC1;
          aRep.PCurve2 = theC2;
        }
        return;
      }
    }
    if (theC1.IsNull())
      return;
    BRep_TEdge::CurveOnSurface aRep;
    aRep.PCurve = theC1;
    aRep.PCurve2 = theC2;
    aRep.Surface = theSurface;
    aRep.Location = theLoc;
    // A new parameter curve shares the edge's range; without a 3D curve it keeps its own.
    if (!theEdge.Curve3D().IsNull())
    {
      aRep.First = theEdge.First();
      aRep.Last = theEdge.Last();
    }
    else
    {
      aRep.First = theC1->FirstParameter();
      aRep.Last = theC1->LastParameter();
    }
    aList.Append(aRep);
  }

  void updatePolygonsOnTriangulation(BRep_TEdge& theEdge, const quorvane::handle<Poly_PolygonOnTriangulation>& theP1,
                                     const quorvane::handle<Poly_PolygonOnTriangulation>& theP2,
                                     const quorvane::handle<Poly_Triangulation>& theTriangulation,
                                     const TopLoc_Location& theLoc)
  {
    NCollection_List<BRep_TEdge::PolygonOnTriangulation>& aList = theEdge.ChangePolygonsOnTriangulation();
    for (NCollection_List<BRep_TEdge::PolygonOnTriangulation>::Iterator anIter(aList); anIter.More(); anIter.Next())
    {
      BRep_TEdge::PolygonOnTriangulation& aRep = anIter.ChangeValue();
      if (aRep.Triangulation == theTriangulation && aRep.Location == theLoc)
      {
        if (theP1.IsNull())
        {
          aList.Remove(anIter);
        }
        else
        {
          aRep.Polygon = theP1;
          aRep.Polygon2 = theP2;
        }
        return;
      }
    }
    if (theP1.IsNull())
      return;
    BRep_TEdge::PolygonOnTriangulation aRep;
    aRep.Polygon = theP1;
    aRep.Polygon2 = theP2;
    aRep.Triangulation = theTriangulation;
    aRep.Location = theLoc;
    aList.Append(aRep);
  }

  //! The surface of theFace placed as seen from outside the face.
  const quorvane::handle<Geom_Surface>& faceSurface(const TopoDS_Face& theFace, TopLoc_Location& theLoc)
  {
    return BRep_Tool::Surface(theFace, theLoc);
  }
}

// Faces

void BRep_Builder::MakeFace(TopoDS_Face& theFace) const
{
  MakeShape(theFace, new BRep_TFace());
}

void BRep_Builder::MakeFace(TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface,
                            const Standard_Real theTol) const
{
  MakeFace(theFace, theSurface, TopLoc_Location(), theTol);
}

void BRep_Builder::MakeFace(TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface,
                            const TopLoc_Location& theLoc, const Standard_Real theTol) const
{
  quorvane::handle<BRep_TFace> aBody = new BRep_TFace();
  aBody->Surface(theSurface);
  aBody->Location(theLoc);
  aBody->Tolerance(theTol);
  MakeShape(theFace, aBody);
}

void BRep_Builder::MakeFace(TopoDS_Face& theFace, const quorvane::handle<Poly_Triangulation>& theTriangulation) const
{
  quorvane::handle<BRep_TFace> aBody = new BRep_TFace();
  aBody->Triangulation(theTriangulation);
  MakeShape(theFace, aBody);
}

void BRep_Builder::UpdateFace(const TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface,
                              const TopLoc_Location& theLoc, const Standard_Real theTol) const
{
  BRep_TFace& aBody = body<BRep_TFace>(theFace, "BRep_Builder::UpdateFace");
  aBody.Surface(theSurface);
  aBody.Location(relative(theLoc, theFace));
  aBody.Tolerance(theTol);
  aBody.Modified(Standard_True);
}

void BRep_Builder::UpdateFace(const TopoDS_Face& theFace,
                              const quorvane::handle<Poly_Triangulation>& theTriangulation) const
{
  BRep_TFace& aBody = body<BRep_TFace>(theFace, "BRep_Builder::UpdateFace");
  aBody.Triangulation(theTriangulation);
  aBody.Modified(Standard_True);
}

void BRep_Builder::UpdateFace(const TopoDS_Face& theFace, const Standard_Real theTol) const
{
  BRep_TFace& aBody = body<BRep_TFace>(theFace, "BRep_Builder::UpdateFace");
  aBody.Tolerance(theTol);
  aBody.Modified(Standard_True);
}

void BRep_Builder::NaturalRestriction(const TopoDS_Face& theFace, const Standard_Boolean theValue) const
{
  BRep_TFace& aBody = body<BRep_TFace>(theFace, "BRep_Builder::NaturalRestriction");
  aBody.NaturalRestriction(theValue);
  aBody.Modified(Standard_True);
}

// Edges

void BRep_Builder::MakeEdge(TopoDS_Edge& theEdge) const
{
  MakeShape(theEdge, new BRep_TEdge());
}

void BRep_Builder::MakeEdge(TopoDS_Edge& theEdge, const quorvane::handle<Geom_Curve>& theCurve,
                            const Standard_Real theTol) const
{
  MakeEdge(theEdge);
  UpdateEdge(theEdge, theCurve, TopLoc_Location(), theTol);
}

void BRep_Builder::MakeEdge(TopoDS_Edge& theEdge, const quorvane::handle<Geom_Curve>& theCurve,
                            const TopLoc_Location& theLoc, const Standard_Real theTol) const
{
  MakeEdge(theEdge);
  UpdateEdge(theEdge, theCurve, theLoc, theTol);
}

void BRep_Builder::MakeEdge(TopoDS_Edge& theEdge, const quorvane::handle<Poly_Polygon3D>& thePolygon) const
{
  MakeEdge(theEdge);
  UpdateEdge(theEdge, thePolygon);
}

void BRep_Builder::MakeEdge(TopoDS_Edge& theEdge, const quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon,
                            const quorvane::handle<Poly_Triangulation>& theTriangulation) const
{
  MakeEdge(theEdge, thePolygon, theTriangulation, TopLoc_Location());
}

void BRep_Builder::MakeEdge(TopoDS_Edge& theEdge, const quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon,
                            const quorvane::handle<Poly_Triangulation>& theTriangulation,
                            const TopLoc_Location& theLoc) const
{
  MakeEdge(theEdge);
  UpdateEdge(theEdge, thePolygon, theTriangulation, theLoc);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom_Curve>& theCurve,
                              const Standard_Real theTol) const
{
  UpdateEdge(theEdge, theCurve, TopLoc_Location(), theTol);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom_Curve>& theCurve,
                              const TopLoc_Location& theLoc, const Standard_Real theTol) const
{
  BRep_TEdge& aBody = body<BRep_TEdge>(theEdge, "BRep_Builder::UpdateEdge");
  if (!theCurve.IsNull() && aBody.Curve3D().IsNull())
    aBody.Range(theCurve->FirstParameter(), theCurve->LastParameter());
  aBody.Curve3D(theCurve, theCurve.IsNull() ? TopLoc_Location() : relative(theLoc, theEdge));
  aBody.UpdateTolerance(theTol);
  aBody.Modified(Standard_True);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom2d_Curve>& thePCurve,
                              const TopoDS_Face& theFace, const Standard_Real theTol) const
{
  TopLoc_Location aLoc;
  const quorvane::handle<Geom_Surface>& aSurface = faceSurface(theFace, aLoc);
  UpdateEdge(theEdge, thePCurve, aSurface, aLoc, theTol);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom2d_Curve>& thePCurve1,
                              const quorvane::handle<Geom2d_Curve>& thePCurve2, const TopoDS_Face& theFace,
                              const Standard_Real theTol) const
{
  TopLoc_Location aLoc;
  const quorvane::handle<Geom_Surface>& aSurface = faceSurface(theFace, aLoc);
  UpdateEdge(theEdge, thePCurve1, thePCurve2, aSurface, aLoc, theTol);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom2d_Curve>& thePCurve,
                              const quorvane::handle<Geom_Surface>& theSurface, const TopLoc_Location& theLoc,
                              const Standard_Real theTol) const
{
  UpdateEdge(theEdge, thePCurve, quorvane::handle<Geom2d_Curve>(), theSurface, theLoc, theTol);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Geom2d_Curve>& thePCurve1,
                              const quorvane::handle<Geom2d_Curve>& thePCurve2,
                              const quorvane::handle<Geom_Surface>& theSurface, const TopLoc_Location& theLoc,
                              const Standard_Real theTol) const
{
  BRep_TEdge& aBody = body<BRep_TEdge>(theEdge, "BRep_Builder::UpdateEdge");
  updatePCurves(aBody, thePCurve1, thePCurve2, theSurface, relative(theLoc, theEdge));
  aBody.UpdateTolerance(theTol);
  aBody.Modified(Standard_True);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Poly_Polygon3D>& thePolygon) const
{
  UpdateEdge(theEdge, thePolygon, TopLoc_Location());
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Poly_Polygon3D>& thePolygon,
                              const TopLoc_Location& theLoc) const
{
  BRep_TEdge& aBody = body<BRep_TEdge>(theEdge, "BRep_Builder::UpdateEdge");
  aBody.Polygon3D(thePolygon, thePolygon.IsNull() ? TopLoc_Location() : relative(theLoc, theEdge));
  aBody.Modified(Standard_True);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theEdge, const quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon,
                              const quorvane::handle<Poly_Triangulation>& theTriangulation,
                              const TopLoc_Location& theLoc) const
{
  UpdateEdge(theEdge, thePolygon, quorvane::handle<Poly_PolygonOnTriangulation>(), theTriangulation, theLoc);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theEdge,
                              const quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon1,
                              const quorvane::handle<Poly_PolygonOnTriangulation>& thePolygon2,
                              const quorvane::handle<Poly_Triangulation>& theTriangulation,
                              const TopLoc_Location& theLoc) const
{
  BRep_TEdge& aBody = body<BRep_TEdge>(theEdge, "BRep_Builder::UpdateEdge");
  updatePolygonsOnTriangulation(aBody, thePolygon1, thePolygon2, theTriangulation, relative(theLoc, theEdge));
  aBody.Modified(Standard_True);
}

void BRep_Builder::UpdateEdge(const TopoDS_Edge& theEdge, const Standard_Real theTol) const
{
  BRep_TEdge& aBody = body<BRep_TEdge>(theEdge, "BRep_Builder::UpdateEdge");
  aBody.UpdateTolerance(theTol);
  aBody.Modified(Standard_True);
}

void BRep_Builder::Range(const TopoDS_Edge& theEdge, const Standard_Real theFirst, const Standard_Real theLast,
                         const Standard_Boolean theOnly3d) const
{
  BRep_TEdge& aBody = body<BRep_TEdge>(theEdge, "BRep_Builder::Range");
  aBody.Range(theFirst, theLast);
  if (!theOnly3d)
  {
    for (BRep_TEdge::CurveOnSurface& aRep : aBody.ChangeCurvesOnSurface())
    {
      aRep.First = theFirst;
      aRep.Last = theLast;
    }
  }
  aBody.Modified(Standard_True);
}

void BRep_Builder::Range(const TopoDS_Edge& theEdge, const quorvane::handle<Geom_Surface>& theSurface,
                         const TopLoc_Location& theLoc, const Standard_Real theFirst, const Standard_Real theLast) const
{
  BRep_TEdge& aBody = body<BRep_TEdge>(theEdge, "BRep_Builder::Range");
  const TopLoc_Location aLoc = relative(theLoc, theEdge);
  for (BRep_TEdge::CurveOnSurface& aRep : aBody.ChangeCurvesOnSurface())
  {
    if (aRep.Surface == theSurface && aRep.Location == aLoc)
    {
      aRep.First = theFirst;
      aRep.Last = theLast;
    }
  }
  aBody.Modified(Standard_True);
}

void BRep_Builder::Range(const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                         const Standard_Real theFirst, const Standard_Real theLast) const
{
  TopLoc_Location aLoc;
  const quorvane::handle<Geom_Surface>& aSurface = faceSurface(theFace, aLoc);
  Range(theEdge, aSurface, aLoc, theFirst, theLast);
}

void BRep_Builder::SameParameter(const TopoDS_Edge& theEdge, const Standard_Boolean theValue) const
{
  BRep_TEdge& aBody = body<BRep_TEdge>(theEdge, "BRep_Builder::SameParameter");
  aBody.SameParameter(theValue);
  aBody.Modified(Standard_True);
}

void BRep_Builder::SameRange(const TopoDS_Edge& theEdge, const Standard_Boolean theValue) const
{
  BRep_TEdge& aBody = body<BRep_TEdge>(theEdge, "BRep_Builder::SameRange");
  aBody.SameRange(theValue);
  aBody.Modified(Standard_True);
}

void BRep_Builder::Degenerated(const TopoDS_Edge& theEdge, const Standard_Boolean theValue) const
{
  BRep_TEdge& aBody = body<BRep_TEdge>(theEdge, "BRep_Builder::Degenerated");
  aBody.Degenerated(theValue);
  if (theValue)
    aBody.Curve3D(quorvane::handle<Geom_Curve>(), TopLoc_Location());
  aBody.Modified(Standard_True);
}

// Vertices

void BRep_Builder::MakeVertex(TopoDS_Vertex& theVertex) const
{
  MakeShape(theVertex, new BRep_TVertex());
}

void BRep_Builder::MakeVertex(TopoDS_Vertex& theVertex, const gp_Pnt& thePnt, const Standard_Real theTol) const
{
  MakeVertex(theVertex);
  UpdateVertex(theVertex, thePnt, theTol);
}

void BRep_Builder::UpdateVertex(const TopoDS_Vertex& theVertex, const gp_Pnt& thePnt, const Standard_Real theTol) const
{
  BRep_TVertex& aBody = body<BRep_TVertex>(theVertex, "BRep_Builder::UpdateVertex");
  const TopLoc_Location& aLoc = theVertex.Location();
  aBody.Pnt(aLoc.IsIdentity() ? thePnt : thePnt.Transformed(aLoc.Inverted().Transformation()));
  aBody.UpdateTolerance(theTol);
  aBody.Modified(Standard_True);
}

void BRep_Builder::UpdateVertex(const TopoDS_Vertex& theVertex, const Standard_Real theTol) const
{
  BRep_TVertex& aBody = body<BRep_TVertex>(theVertex, "BRep_Builder::UpdateVertex");
  aBody.UpdateTolerance(theTol);
  aBody.Modified(Standard_True);
}
