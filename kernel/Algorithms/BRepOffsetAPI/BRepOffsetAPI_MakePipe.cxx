#include <BRepOffsetAPI_MakePipe.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepTools_WireExplorer.hxx>
#include <BRep_Tool.hxx>
#include <GeomConvert_CompCurveToBSplineCurve.hxx>
#include <GeomFill_Pipe.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Standard_ErrorHandler.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>

#include <vector>

namespace
{
  //! Spine and profile edges join within this; the pipes keep it.
  constexpr double THE_TOLERANCE = 1.0e-7;

  //! The edge's curve over its range, running as the edge does; null
  //! without one.
  quorvane::handle<Geom_Curve> curveOf(const TopoDS_Edge& theEdge)
  {
    double aFirst = 0.0, aLast = 0.0;
    const quorvane::handle<Geom_Curve> aCurve = BRep_Tool::Curve(theEdge, aFirst, aLast);
    if (aCurve.IsNull() || BRep_Tool::Degenerated(theEdge) || !(aFirst < aLast))
      return nullptr;
    quorvane::handle<Geom_Curve> aPiece = new Geom_TrimmedCurve(aCurve, aFirst, aLast);
    if (theEdge.Orientation() == TopAbs_REVERSED)
      aPiece->Reverse();
    return aPiece;
  }

  //! The spine's edges as one curve; null when they do not join.
  quorvane::handle<Geom_Curve> spineCurve(const TopoDS_Wire& theSpine)
  {
    std::vector<quorvane::handle<Geom_Curve>> aPieces;
    for (BRepTools_WireExplorer anExp(theSpine); anExp.More(); anExp.Next())
    {
      const quorvane::handle<Geom_Curve> aPiece = curveOf(anExp.Current());
      if (aPiece.IsNull())
        return nullptr;
      aPieces.push_back(aPiece);
    }
    // The walk stops where the edges part: a wire it does not cover whole
    // is no spine.
    size_t aNbEdges = 0;
    for (TopExp_Explorer anExp(theSpine, TopAbs_EDGE); anExp.More(); anExp.Next())
      ++aNbEdges;
    if (aPieces.empty() || aPieces.size() != aNbEdges)
      return nullptr;
    if (aPieces.size() == 1)
      return aPieces.front();
    GeomConvert_CompCurveToBSplineCurve aJoined;
    for (const quorvane::handle<Geom_Curve>& aPiece : aPieces)
      if (!aJoined.Add(quorvane::handle<Geom_BoundedCurve>::DownCast(aPiece), THE_TOLERANCE, Standard_True))
        return nullptr;
    return aJoined.BSplineCurve();
  }
}

BRepOffsetAPI_MakePipe::BRepOffsetAPI_MakePipe(const TopoDS_Wire& theSpine, const TopoDS_Shape& theProfile)
    : mySpine(theSpine), myProfile(theProfile)
{
  if (theSpine.IsNull() || theProfile.IsNull())
    return;
  quorvane::handle<Geom_Curve> aPath;
  try
  {
    QRV_CATCH_SIGNALS
    aPath = spineCurve(theSpine);
  }
  catch (const Standard_Failure&)
  {
    return;
  }
  if (aPath.IsNull())
    return;

  std::vector<TopoDS_Edge> anEdges;
  if (theProfile.ShapeType() == TopAbs_WIRE)
    for (BRepTools_WireExplorer anExp(TopoDS::Wire(theProfile)); anExp.More(); anExp.Next())
      anEdges.push_back(anExp.Current());
  else
    for (TopExp_Explorer anExp(theProfile, TopAbs_EDGE); anExp.More(); anExp.Next())
      anEdges.push_back(TopoDS::Edge(anExp.Current()));
  std::vector<TopoDS_Face> aFaces;
  for (const TopoDS_Edge& anEdge : anEdges)
  {
    const quorvane::handle<Geom_Curve> aSection = curveOf(anEdge);
    if (aSection.IsNull())
      return;
    GeomFill_Pipe aPipe(aPath, aSection, GeomFill_IsCorrectedFrenet);
    aPipe.Perform(THE_TOLERANCE, Standard_False, GeomAbs_C1, 14, 1000);
    if (!aPipe.IsDone())
      return;
    BRepBuilderAPI_MakeFace aFace(aPipe.Surface(), THE_TOLERANCE);
    if (!aFace.IsDone())
      return;
    aFaces.push_back(aFace.Face());
  }
  if (aFaces.empty())
    return;
  if (aFaces.size() == 1)
    myShape = aFaces.front();
  else
  {
    BRepBuilderAPI_Sewing aSewing(1.0e-6);
    for (const TopoDS_Face& aFace : aFaces)
      aSewing.Add(aFace);
    aSewing.Perform();
    myShape = aSewing.SewedShape();
  }
  myDone = !myShape.IsNull();
}
