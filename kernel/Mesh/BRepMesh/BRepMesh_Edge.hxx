#ifndef BRepMesh_Edge_HeaderFile
#define BRepMesh_Edge_HeaderFile

#include <BRepMesh_DegreeOfFreedom.hxx>
#include <Standard_TypeDef.hxx>

//! A link between two nodes of a triangulation (node indices of the data
//! structure), oriented from the first to the last node. A frontier link
//! has the domain on its left.
class BRepMesh_Edge
{
public:
  BRepMesh_Edge() : myFirstNode(-1), myLastNode(-1), myMovability(BRepMesh_Deleted) {}

  BRepMesh_Edge(const Standard_Integer theFirstNode, const Standard_Integer theLastNode,
                const BRepMesh_DegreeOfFreedom theMovability)
  : myFirstNode(theFirstNode), myLastNode(theLastNode), myMovability(theMovability) {}

  Standard_Integer FirstNode() const { return myFirstNode; }
  Standard_Integer LastNode() const { return myLastNode; }

  BRepMesh_DegreeOfFreedom Movability() const { return myMovability; }
  void SetMovability(const BRepMesh_DegreeOfFreedom theMovability) { myMovability = theMovability; }

  //! Same first and last node.
  Standard_Boolean IsSameOrientation(const BRepMesh_Edge& theOther) const
  {
    return myFirstNode == theOther.myFirstNode && myLastNode == theOther.myLastNode;
  }

  //! Same two nodes in either orientation, neither deleted.
  Standard_Boolean IsEqual(const BRepMesh_Edge& theOther) const
  {
    if (myMovability == BRepMesh_Deleted || theOther.myMovability == BRepMesh_Deleted)
      return Standard_False;
    return IsSameOrientation(theOther)
        || (myFirstNode == theOther.myLastNode && myLastNode == theOther.myFirstNode);
  }

  Standard_Boolean operator==(const BRepMesh_Edge& theOther) const { return IsEqual(theOther); }

private:
  Standard_Integer         myFirstNode;
  Standard_Integer         myLastNode;
  BRepMesh_DegreeOfFreedom myMovability;
};

#endif
