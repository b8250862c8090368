#include <BRepTools.hxx>

#include <BRep_Tool.hxx>
#include <TopExp_Explorer.hxx>

Standard_Boolean BRepTools::IsReallyClosed(const TopoDS_Edge& theE, const TopoDS_Face& theF)
{
  if (theE.IsNull() || theF.IsNull() || !BRep_Tool::IsClosed(theE, theF))
    return Standard_False;
  Standard_Boolean isForward = Standard_False, isReversed = Standard_False;
  for (TopExp_Explorer anExp(theF, TopAbs_EDGE); anExp.More(); anExp.Next())
  {
    if (!anExp.Current().IsSame(theE))
      continue;
    isForward = isForward || anExp.Current().Orientation() == TopAbs_FORWARD;
    isReversed = isReversed || anExp.Current().Orientation() == TopAbs_REVERSED;
  }
  return isForward && isReversed;
}
