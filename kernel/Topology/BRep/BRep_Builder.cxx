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

  //! Finds in theList the representation that theIsTarget accepts; removes
  //! it when theToRemove, else lets theFill update it; without one, appends
  //! a representation made by theMake (unless removing).
  template <class Rep, class IsTarget, class Fill, class Make>
  void updateRep(NCollection_List<Rep>& theList, const bool theToRemove, IsTarget theIsTarget, Fill theFill,
                 Make theMake)
  {
    for (typename NCollection_List<Rep>::Iterator anIter(theList); anIter.More(); anIter.Next())
    {
      if (!theIsTarget(anIter.Value()))
        continue;
      if (theToRemove)
        theList.Remove(anIter);
      else
        theFill(anIter.ChangeValue());
      return;
    }
    if (!theToRemove)
      theList.Append(theMake());
  }

  //! Adds, replaces or (for null curves) removes the parameter curves on theSurface.
  void updatePCurves(BRep_TEdge& theEdge, const quorvane::handle<Geom2d_Curve>& theC1,
                     const quorvane::handle<Geom2d_Curve>& theC2, const quorvane::handle<Geom_Surface>& theSurface,
                     const TopLoc_Location& theLoc)
  {
    typedef BRep_TEdge::CurveOnSurface Rep;
    const auto aFill = [&](Rep& theRep) {
      theRep.PCurve = theC1;
      theRep.PCurve2 = theC2;
    };
    updateRep<Rep>(
      theEdge.ChangeCurvesOnSurface(), theC1.IsNull(),
      [&](const Rep& theRep) { return theRep.Surface == theSurface && theRep.Location == theLoc; }, aFill,
      [&]() {
        Rep aRep;
        aFill(aRep);
        aRep.Surface = theSurface;
        aRep.Location = theLoc;
        // A new parameter curve shares the edge's range; without a 3D curve it keeps its own.
        const bool hasCurve = !theEdge.Curve3D().IsNull();
        aRep.First = hasCurve ? theEdge.First() : theC1->FirstParameter();
        aRep.Last = hasCurve ? theEdge.Last() : theC1->LastParameter();
        return aRep;
      });
  }

  void updatePolygonsOnTriangulation(BRep_TEdge& theEdge, const quorvane::handle<Poly_PolygonOnTriangulation>& theP1,
                                     const quorvane::handle<Poly_PolygonOnTriangulation>& theP2,
                                     const quorvane::handle<Poly_Triangulation>& theTriangulation,
                                     const TopLoc_Location& theLoc)
  {
    typedef BRep_TEdge::PolygonOnTriangulation Rep;
    const auto aFill = [&](Rep& theRep) {
      theRep.Polygon = theP1;
      theRep.Polygon2 = theP2;
    };
    updateRep<Rep>(
      theEdge.ChangePolygonsOnTriangulation(), theP1.IsNull(),
      [&](const Rep& theRep) { return theRep.Triangulation == theTriangulation && theRep.Location == theLoc; }, aFill,
      [&]() {
        Rep aRep;
        aFill(aRep);
        aRep.Triangulation = theTriangulation;
        aRep.Location = theLoc;
        return aRep;
      });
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
