#include <BRepCheck_Shell.hxx>

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Vinert.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS.hxx>

#include <vector>

namespace
{
  //! How an edge is used by the faces of a shell: uses in each direction.
  struct EdgeUses
  {
    int Forward = 0;
    int Reversed = 0;
  };

  //! The uses of every edge that bounds matter (degenerated and INTERNAL
  //! or EXTERNAL edges excepted), orientations composed down from the shell.
  std::vector<EdgeUses> edgeUses(const TopoDS_Shell& theShell, bool& theHasFaces)
  {
    TopTools_DataMapOfShapeInteger anIndex;
    std::vector<EdgeUses> aUses;
    theHasFaces = false;
    for (TopExp_Explorer aFaces(theShell, TopAbs_FACE); aFaces.More(); aFaces.Next())
    {
      theHasFaces = true;
      for (TopExp_Explorer anEdges(aFaces.Current(), TopAbs_EDGE); anEdges.More(); anEdges.Next())
      {
        const TopoDS_Edge& anEdge = TopoDS::Edge(anEdges.Current());
        const TopAbs_Orientation anOri = anEdge.Orientation();
        if ((anOri != TopAbs_FORWARD && anOri != TopAbs_REVERSED) || BRep_Tool::Degenerated(anEdge))
          continue;
        const Standard_Integer* aFound = anIndex.Seek(anEdge);
        int aPos = 0;
        if (aFound == nullptr)
        {
          aPos = static_cast<int>(aUses.size());
          anIndex.Bind(anEdge, aPos);
          aUses.emplace_back();
        }
        else
          aPos = *aFound;
        (anOri == TopAbs_FORWARD ? aUses[aPos].Forward : aUses[aPos].Reversed) += 1;
      }
    }
    return aUses;
  }

  //! The volume the shell encloses with its faces as oriented; false when
  //! a face cannot be integrated.
  bool enclosedVolume(const TopoDS_Shell& theShell, Standard_Real& theVolume)
  {
    TopExp_Explorer aVertex(theShell, TopAbs_VERTEX);
    const gp_Pnt anApex = aVertex.More() ? BRep_Tool::Pnt(TopoDS::Vertex(aVertex.Current())) : gp_Pnt(0, 0, 0);
    theVolume = 0.0;
    try
    {
      BRepGProp_Face aFace;
      BRepGProp_Domain aDomain;
      for (TopExp_Explorer aFaces(theShell, TopAbs_FACE); aFaces.More(); aFaces.Next())
      {
        const TopoDS_Face& aF = TopoDS::Face(aFaces.Current());
        if (BRep_Tool::Surface(aF).IsNull())
          return false;
        aFace.Load(aF);
        if (aFace.NaturalRestriction())
          theVolume += BRepGProp_Vinert(aFace, anApex).Mass();
        else
        {
          aDomain.Init(aF);
          theVolume += BRepGProp_Vinert(aFace, aDomain, anApex).Mass();
        }
      }
    }
    catch (const Standard_Failure&)
    {
      return false;
    }
    return true;
  }
}

BRepCheck_Shell::BRepCheck_Shell(const TopoDS_Shell& theShell) : myShell(theShell) {}

BRepCheck_Status BRepCheck_Shell::Closed(const Standard_Boolean)
{
  if (myClosedDone)
    return myClosed;
  myClosedDone = Standard_True;
  bool hasFaces = false;
  const std::vector<EdgeUses> aUses = edgeUses(myShell, hasFaces);
  if (!hasFaces)
    return myClosed = BRepCheck_EmptyShell;
  myClosed = BRepCheck_NoError;
  for (const EdgeUses& aUse : aUses)
  {
    const int aCount = aUse.Forward + aUse.Reversed;
    if (aCount > 2)
      return myClosed = BRepCheck_InvalidMultiConnexity;
    if (aCount == 1)
      myClosed = BRepCheck_NotClosed;
  }
  return myClosed;
}

BRepCheck_Status BRepCheck_Shell::Orientation(const Standard_Boolean)
{
  if (myOrientDone)
    return myOrient;
  myOrientDone = Standard_True;
  bool hasFaces = false;
  const std::vector<EdgeUses> aUses = edgeUses(myShell, hasFaces);
  if (!hasFaces)
    return myOrient = BRepCheck_EmptyShell;
  for (const EdgeUses& aUse : aUses)
    if (aUse.Forward > 1 || aUse.Reversed > 1)
      return myOrient = BRepCheck_BadOrientation;
  myOrient = BRepCheck_NoError;
  Standard_Real aVolume = 0.0;
  if (Closed() == BRepCheck_NoError && enclosedVolume(myShell, aVolume) && aVolume < 0.0)
    myOrient = BRepCheck_BadOrientation;
  return myOrient;
}
