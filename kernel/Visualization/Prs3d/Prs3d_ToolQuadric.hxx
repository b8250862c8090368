#ifndef Prs3d_ToolQuadric_HeaderFile
#define Prs3d_ToolQuadric_HeaderFile

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Poly_Triangulation.hxx>
#include <gp_Trsf.hxx>

//! Tessellation of a surface given by a vertex and a normal at each (u, v)
//! of [0, 1] x [0, 1], on a grid of slices (along u) and stacks (along v).
//! Indexed output has (slices + 1) x (stacks + 1) vertices, vertex (i, j)
//! at i (stacks + 1) + j; each grid cell gives two triangles.
class Prs3d_ToolQuadric
{
public:
  virtual ~Prs3d_ToolQuadric() {}

  static Standard_Integer TrianglesNb(Standard_Integer theSlicesNb, Standard_Integer theStacksNb)
  {
    return theSlicesNb * theStacksNb * 2;
  }
  //! Vertices of an indexed tessellation, or three per triangle otherwise.
  static Standard_Integer VerticesNb(Standard_Integer theSlicesNb, Standard_Integer theStacksNb,
                                     Standard_Boolean theIsIndexed = Standard_True)
  {
    return theIsIndexed ? (theSlicesNb + 1) * (theStacksNb + 1) : TrianglesNb(theSlicesNb, theStacksNb) * 3;
  }

  Standard_Integer TrianglesNb() const { return TrianglesNb(mySlicesNb, myStacksNb); }
  Standard_Integer VerticesNb(Standard_Boolean theIsIndexed = Standard_True) const
  {
    return VerticesNb(mySlicesNb, myStacksNb, theIsIndexed);
  }

  //! A new indexed array of the surface transformed by theTrsf, with normals.
  quorvane::handle<Graphic3d_ArrayOfTriangles> CreateTriangulation(const gp_Trsf& theTrsf) const;

  //! A triangulation of the surface transformed by theTrsf, with normals.
  quorvane::handle<Poly_Triangulation> CreatePolyTriangulation(const gp_Trsf& theTrsf) const;

  //! Appends the surface transformed by theTrsf to an array (a new indexed
  //! one when null): shared vertices and edges when the array has edges,
  //! three vertices per triangle otherwise. Normals are written when the
  //! array has them.
  void FillArray(quorvane::handle<Graphic3d_ArrayOfTriangles>& theArray, const gp_Trsf& theTrsf) const;

protected:
  Prs3d_ToolQuadric(Standard_Integer theSlicesNb, Standard_Integer theStacksNb)
  : mySlicesNb(theSlicesNb > 0 ? theSlicesNb : 1), myStacksNb(theStacksNb > 0 ? theStacksNb : 1) {}

  //! The point at (u, v).
  virtual gp_Pnt Vertex(Standard_Real theU, Standard_Real theV) const = 0;
  //! The outward normal at (u, v).
  virtual gp_Dir Normal(Standard_Real theU, Standard_Real theV) const = 0;

protected:
  Standard_Integer mySlicesNb;
  Standard_Integer myStacksNb;
};

#endif
