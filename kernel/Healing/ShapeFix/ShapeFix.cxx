#include <ShapeFix.hxx>

#include <ShapeFix_SameParameter.pxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

Standard_Boolean ShapeFix::SameParameter(const TopoDS_Shape& theShape, const Standard_Boolean theEnforce,
                                         const Standard_Real thePrecision)
{
  if (theShape.IsNull())
    return Standard_True;
  // Tolerances rise to the deviation measured, never above the maximum.
  constexpr Standard_Real THE_MAX_TOLERANCE = 1.0;
  TopTools_IndexedMapOfShape anEdges;
  TopExp::MapShapes(theShape, TopAbs_EDGE, anEdges);
  Standard_Boolean isAllDone = Standard_True;
  for (Standard_Integer i = 1; i <= anEdges.Extent(); ++i)
    if (ShapeFix_Detail::SameParameter(TopoDS::Edge(anEdges(i)), theEnforce, thePrecision, THE_MAX_TOLERANCE)
        == ShapeFix_Detail::SameParameterResult::Failed)
      isAllDone = Standard_False;
  return isAllDone;
}
