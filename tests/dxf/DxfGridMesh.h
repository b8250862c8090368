#ifndef DxfGridMesh_HeaderFile
#define DxfGridMesh_HeaderFile

#include <BRep_Builder.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Face.hxx>

//! A face without surface holding a grid of theN x theN nodes, two
//! triangles per cell, in the XY plane or, with theIsWavy, on small steps
//! (the DXF writing tests and benchmark).
inline TopoDS_Face DxfGridMeshFace(const int theN, const bool theIsWavy = false)
{
  const quorvane::handle<Poly_Triangulation> aMesh =
    new Poly_Triangulation(theN * theN, 2 * (theN - 1) * (theN - 1), Standard_False);
  for (int anI = 0; anI < theN; ++anI)
    for (int aJ = 0; aJ < theN; ++aJ)
      aMesh->SetNode(1 + anI * theN + aJ, gp_Pnt(anI, aJ, theIsWavy ? (anI * aJ) % 7 * 0.1 : 0.0));
  int aTriangle = 0;
  for (int anI = 0; anI + 1 < theN; ++anI)
    for (int aJ = 0; aJ + 1 < theN; ++aJ)
    {
      const int aCorner = 1 + anI * theN + aJ;
      aMesh->SetTriangle(++aTriangle, Poly_Triangle(aCorner, aCorner + theN, aCorner + theN + 1));
      aMesh->SetTriangle(++aTriangle, Poly_Triangle(aCorner, aCorner + theN + 1, aCorner + 1));
    }
  TopoDS_Face aFace;
  BRep_Builder().MakeFace(aFace, aMesh);
  return aFace;
}

#endif
