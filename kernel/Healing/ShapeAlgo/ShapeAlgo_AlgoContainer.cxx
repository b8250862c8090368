#include <ShapeAlgo_AlgoContainer.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_BSplineSurface.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeCustom_Surface.hxx>
#include <ShapeUpgrade_SplitSurfaceContinuity.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

namespace
{
  //! theFace on theSurface, which has the old surface's parameters: the
  //! edges get the same pcurves on it (added, the old ones kept for the
  //! faces that still use them).
  TopoDS_Face onNewSurface(const TopoDS_Face& theFace, const quorvane::handle<Geom_Surface>& theSurface)
  {
    const TopoDS_Face aForward = TopoDS::Face(theFace.Oriented(TopAbs_FORWARD));
    // The surface's placement inside the face, without the face's own.
    TopLoc_Location aLoc;
    BRep_Tool::Surface(aForward, aLoc);
    const TopLoc_Location anInner = aLoc.Predivided(aForward.Location());
    BRep_Builder aBuilder;
    TopoDS_Face aNew;
    aBuilder.MakeFace(aNew, theSurface, anInner, BRep_Tool::Tolerance(aForward));
    aNew.Location(aForward.Location());
    const TopoDS_Face aNewPlaced = aNew;
    TopTools_MapOfShape aDone;
    for (TopExp_Explorer anExp(aForward, TopAbs_EDGE); anExp.More(); anExp.Next())
    {
      const TopoDS_Edge& anEdge = TopoDS::Edge(anExp.Current());
      if (!aDone.Add(anEdge))
        continue;
      Standard_Real aF = 0.0, aL = 0.0;
      const quorvane::handle<Geom2d_Curve> aC1 =
        BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Oriented(TopAbs_FORWARD)), aForward, aF, aL);
      const quorvane::handle<Geom2d_Curve> aC2 =
        BRep_Tool::CurveOnSurface(TopoDS::Edge(anEdge.Oriented(TopAbs_REVERSED)), aForward, aF, aL);
      if (aC1.IsNull())
        continue;
      const Standard_Real aTol = BRep_Tool::Tolerance(anEdge);
      if (!aC2.IsNull() && aC2 != aC1)
        aBuilder.UpdateEdge(anEdge, aC1, aC2, aNewPlaced, aTol);
      else
        aBuilder.UpdateEdge(anEdge, aC1, aNewPlaced, aTol);
      aBuilder.Range(anEdge, aNewPlaced, aF, aL);
    }
    aNew.Location(TopLoc_Location());
    for (TopoDS_Iterator anIt(aForward.Located(TopLoc_Location()), Standard_False, Standard_False); anIt.More();
         anIt.Next())
      aBuilder.Add(aNew, anIt.Value());
    aNew.Location(aForward.Location());
    aNew.Orientation(theFace.Orientation());
    return aNew;
  }
}

ShapeAlgo_AlgoContainer::ShapeAlgo_AlgoContainer() : myTC(new ShapeAlgo_ToolContainer()) {}

TopoDS_Shape ShapeAlgo_AlgoContainer::C0ShapeToC1Shape(const TopoDS_Shape& theShape, const Standard_Real theTol) const
{
  if (theShape.IsNull())
    return theShape;
  quorvane::handle<ShapeBuild_ReShape> aReShape = new ShapeBuild_ReShape();
  TopTools_MapOfShape aSeen;
  for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next())
  {
    const TopoDS_Face& aFace = TopoDS::Face(anExp.Current());
    if (!aSeen.Add(aFace.Located(TopLoc_Location())))
      continue;
    TopLoc_Location aLoc;
    const quorvane::handle<Geom_Surface>& aSurface = BRep_Tool::Surface(aFace, aLoc);
    if (aSurface.IsNull() || aSurface->Continuity() != GeomAbs_C0
        || quorvane::handle<Geom_BSplineSurface>::DownCast(aSurface).IsNull())
      continue;
    try
    {
      ShapeUpgrade_SplitSurfaceContinuity aSplit;
      aSplit.SetCriterion(GeomAbs_C1);
      aSplit.SetTolerance(theTol);
      aSplit.Init(aSurface);
      aSplit.Perform(Standard_True);
      const quorvane::handle<ShapeExtend_CompositeSurface>& aResult = aSplit.ResSurfaces();
      // Raised to C1 in one piece; a face that needs splitting keeps its
      // surface.
      if (!aSplit.Status(ShapeExtend_DONE1) || aResult.IsNull() || aResult->NbUPatches() != 1
          || aResult->NbVPatches() != 1 || aResult->Patch(1, 1)->Continuity() == GeomAbs_C0)
        continue;
      aReShape->Replace(aFace, onNewSurface(aFace, aResult->Patch(1, 1)));
    }
    catch (const Standard_Failure&)
    {
      continue;
    }
  }
  return aReShape->Apply(theShape);
}

quorvane::handle<Geom_Surface>
ShapeAlgo_AlgoContainer::ConvertToPeriodic(const quorvane::handle<Geom_Surface>& theSurf) const
{
  return ShapeCustom_Surface(theSurf).ConvertToPeriodic(Standard_False, -1.0);
}
