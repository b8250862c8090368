#ifndef BRepMesh_Vertex_HeaderFile
#define BRepMesh_Vertex_HeaderFile

#include <BRepMesh_DegreeOfFreedom.hxx>
#include <gp_XY.hxx>

//! A node of a 2D triangulation: its parametric position, the index of the
//! 3D point it stands for (owned by the caller), and its degree of freedom.
class BRepMesh_Vertex
{
public:
  BRepMesh_Vertex() : myLocation3d(0), myMovability(BRepMesh_Free) {}

  BRepMesh_Vertex(const gp_XY& theUV, const Standard_Integer theLocation3d,
                  const BRepMesh_DegreeOfFreedom theMovability)
  : myUV(theUV), myLocation3d(theLocation3d), myMovability(theMovability) {}

  BRepMesh_Vertex(const Standard_Real theU, const Standard_Real theV,
                  const BRepMesh_DegreeOfFreedom theMovability)
  : myUV(theU, theV), myLocation3d(0), myMovability(theMovability) {}

  void Initialize(const gp_XY& theUV, const Standard_Integer theLocation3d,
                  const BRepMesh_DegreeOfFreedom theMovability)
  {
    myUV = theUV;
    myLocation3d = theLocation3d;
    myMovability = theMovability;
  }

  const gp_XY& Coord() const { return myUV; }
  gp_XY& ChangeCoord() { return myUV; }

  Standard_Integer Location3d() const { return myLocation3d; }

  BRepMesh_DegreeOfFreedom Movability() const { return myMovability; }
  void SetMovability(const BRepMesh_DegreeOfFreedom theMovability) { myMovability = theMovability; }

  //! Same position, neither deleted. Positions are compared exactly: the
  //! triangulation tells apart any two distinct doubles.
  Standard_Boolean IsEqual(const BRepMesh_Vertex& theOther) const
  {
    return myMovability != BRepMesh_Deleted && theOther.myMovability != BRepMesh_Deleted
        && myUV.X() == theOther.myUV.X() && myUV.Y() == theOther.myUV.Y();
  }

  Standard_Boolean operator==(const BRepMesh_Vertex& theOther) const { return IsEqual(theOther); }

private:
  gp_XY                    myUV;
  Standard_Integer         myLocation3d;
  BRepMesh_DegreeOfFreedom myMovability;
};

#endif
