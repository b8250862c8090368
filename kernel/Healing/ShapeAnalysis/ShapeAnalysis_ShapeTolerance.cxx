#include <ShapeAnalysis_ShapeTolerance.hxx>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>

namespace
{
  Standard_Real toleranceOf(const TopoDS_Shape& theShape)
  {
    switch (theShape.ShapeType())
    {
      case TopAbs_VERTEX: return BRep_Tool::Tolerance(TopoDS::Vertex(theShape));
      case TopAbs_EDGE: return BRep_Tool::Tolerance(TopoDS::Edge(theShape));
      default: return BRep_Tool::Tolerance(TopoDS::Face(theShape));
    }
  }
}

Standard_Real ShapeAnalysis_ShapeTolerance::Tolerance(const TopoDS_Shape& theShape, const Standard_Integer theMode,
                                                      const TopAbs_ShapeEnum theType)
{
  InitTolerance();
  AddTolerance(theShape, theType);
  return GlobalTolerance(theMode);
}

void ShapeAnalysis_ShapeTolerance::InitTolerance()
{
  mySeen.Clear();
  myMin = myMax = mySum = 0.0;
  myCount = 0;
}

void ShapeAnalysis_ShapeTolerance::AddTolerance(const TopoDS_Shape& theShape, const TopAbs_ShapeEnum theType)
{
  if (theShape.IsNull())
    return;
  const bool isOneKind = theType == TopAbs_VERTEX || theType == TopAbs_EDGE || theType == TopAbs_FACE;
  const TopAbs_ShapeEnum aKinds[3] = {TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX};
  for (const TopAbs_ShapeEnum aKind : aKinds)
  {
    if (isOneKind && aKind != theType)
      continue;
    for (TopExp_Explorer anExp(theShape, aKind); anExp.More(); anExp.Next())
    {
      // Keyed by the unplaced TShape: a face under two placements is one.
      if (!mySeen.Add(anExp.Current().Located(TopLoc_Location())))
        continue;
      const Standard_Real aTol = toleranceOf(anExp.Current());
      myMin = myCount == 0 ? aTol : std::min(myMin, aTol);
      myMax = myCount == 0 ? aTol : std::max(myMax, aTol);
      mySum += aTol;
      ++myCount;
    }
  }
}

Standard_Real ShapeAnalysis_ShapeTolerance::GlobalTolerance(const Standard_Integer theMode) const
{
  if (myCount == 0)
    return 0.0;
  if (theMode < 0)
    return myMin;
  if (theMode == 0)
    return mySum / myCount;
  return myMax;
}
