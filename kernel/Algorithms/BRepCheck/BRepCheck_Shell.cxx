#include <BRepCheck_Shell.hxx>

#include <BRepGProp_Domain.hxx>
#include <BRepGProp_Face.hxx>
#include <BRepGProp_Integrate.pxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_DataMapOfShapeInteger.hxx>
#include <TopoDS.hxx>

#include <cmath>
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

  //! The volume the shell encloses with its faces as oriented, by a rule of
  //! theOrder points per piece; theSpread gets the sum of the faces' cones
  //! taken without their signs. False when a face cannot be integrated.
  bool enclosedVolume(const TopoDS_Shell& theShell, const int theOrder, Standard_Real& theVolume,
                      Standard_Real& theSpread)
  {
    TopExp_Explorer aVertex(theShell, TopAbs_VERTEX);
    const gp_Pnt anApex = aVertex.More() ? BRep_Tool::Pnt(TopoDS::Vertex(aVertex.Current())) : gp_Pnt(0, 0, 0);
    theVolume = 0.0;
    theSpread = 0.0;
    try
    {
      BRepGProp_Face aFace;
      for (TopExp_Explorer aFaces(theShell, TopAbs_FACE); aFaces.More(); aFaces.Next())
      {
        const TopoDS_Face& aF = TopoDS::Face(aFaces.Current());
        if (BRep_Tool::Surface(aF).IsNull())
          return false;
        aFace.Load(aF);
        const Standard_Real aCone = BRepGProp_Detail::FaceVolume(aFace, nullptr, anApex.XYZ(), theOrder);
        theVolume += aCone;
        theSpread += std::abs(aCone);
      }
    }
    catch (const Standard_Failure&)
    {
      return false;
    }
    return true;
  }

  //! Whether the shell encloses a negative volume: its faces point inwards.
  //! Only the sign matters, so a rule of 4 points per piece decides where
  //! its sum stands well clear of what its error could be; the properties'
  //! own rule, 6 times dearer, decides the rest (thin or odd shells).
  bool isInsideOut(const TopoDS_Shell& theShell)
  {
    Standard_Real aVolume = 0.0, aSpread = 0.0;
    if (!enclosedVolume(theShell, 4, aVolume, aSpread))
      return false;
    if (std::abs(aVolume) > 1.0e-3 * aSpread)
      return aVolume < 0.0;
    return enclosedVolume(theShell, 10, aVolume, aSpread) && aVolume < 0.0;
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
  if (Closed() == BRepCheck_NoError && isInsideOut(myShell))
    myOrient = BRepCheck_BadOrientation;
  return myOrient;
}
