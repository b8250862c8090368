#ifndef BRepMesh_Triangle_HeaderFile
#define BRepMesh_Triangle_HeaderFile

#include <BRepMesh_DegreeOfFreedom.hxx>
#include <Standard_TypeDef.hxx>

//! A triangle of a triangulation as three link indices of the data
//! structure. Link i runs from node i to node i + 1 of the triangle when its
//! orientation flag is true, and the other way round otherwise; the nodes
//! then come counter-clockwise in the parametric plane.
class BRepMesh_Triangle
{
public:
  BRepMesh_Triangle() : myMovability(BRepMesh_Free)
  {
    for (int i = 0; i < 3; ++i)
    {
      myEdges[i] = 0;
      myOrientations[i] = Standard_False;
    }
  }

  BRepMesh_Triangle(const Standard_Integer (&theEdges)[3], const Standard_Boolean (&theOrientations)[3],
                    const BRepMesh_DegreeOfFreedom theMovability)
  {
    Initialize(theEdges, theOrientations, theMovability);
  }

  void Initialize(const Standard_Integer (&theEdges)[3], const Standard_Boolean (&theOrientations)[3],
                  const BRepMesh_DegreeOfFreedom theMovability)
  {
    for (int i = 0; i < 3; ++i)
    {
      myEdges[i] = theEdges[i];
      myOrientations[i] = theOrientations[i];
    }
    myMovability = theMovability;
  }

  void Edges(Standard_Integer (&theEdges)[3], Standard_Boolean (&theOrientations)[3]) const
  {
    for (int i = 0; i < 3; ++i)
    {
      theEdges[i] = myEdges[i];
      theOrientations[i] = myOrientations[i];
    }
  }

  BRepMesh_DegreeOfFreedom Movability() const { return myMovability; }
  void SetMovability(const BRepMesh_DegreeOfFreedom theMovability) { myMovability = theMovability; }

  //! The same three links in the same cyclic order, neither deleted.
  Standard_Boolean IsEqual(const BRepMesh_Triangle& theOther) const
  {
    if (myMovability == BRepMesh_Deleted || theOther.myMovability == BRepMesh_Deleted)
      return Standard_False;
    for (int aShift = 0; aShift < 3; ++aShift)
    {
      if (myEdges[0] == theOther.myEdges[aShift] && myEdges[1] == theOther.myEdges[(aShift + 1) % 3]
          && myEdges[2] == theOther.myEdges[(aShift + 2) % 3])
        return Standard_True;
    }
    return Standard_False;
  }

  Standard_Boolean operator==(const BRepMesh_Triangle& theOther) const { return IsEqual(theOther); }

private:
  Standard_Integer         myEdges[3];
  Standard_Boolean         myOrientations[3];
  BRepMesh_DegreeOfFreedom myMovability;
};

#endif
