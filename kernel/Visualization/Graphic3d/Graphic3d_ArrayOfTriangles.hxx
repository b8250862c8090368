#ifndef Graphic3d_ArrayOfTriangles_HeaderFile
#define Graphic3d_ArrayOfTriangles_HeaderFile

#include <Graphic3d_ArrayOfPrimitives.hxx>

//! Separate triangles: vertices (or edges) 3k - 2, 3k - 1 and 3k form triangle k.
class Graphic3d_ArrayOfTriangles : public Graphic3d_ArrayOfPrimitives
{
  QRV_DEFINE_RTTI(Graphic3d_ArrayOfTriangles, Graphic3d_ArrayOfPrimitives)
public:
  Graphic3d_ArrayOfTriangles(Standard_Integer theMaxVertexs, Standard_Integer theMaxEdges, Graphic3d_ArrayFlags theArrayFlags)
  : Graphic3d_ArrayOfPrimitives(Graphic3d_TOPA_TRIANGLES, theMaxVertexs, 0, theMaxEdges, theArrayFlags) {}

  explicit Graphic3d_ArrayOfTriangles(Standard_Integer theMaxVertexs, Standard_Integer theMaxEdges = 0, Standard_Boolean theHasVNormals = Standard_False, Standard_Boolean theHasVColors = Standard_False, Standard_Boolean theHasVTexels = Standard_False)
  : Graphic3d_ArrayOfPrimitives(Graphic3d_TOPA_TRIANGLES, theMaxVertexs, 0, theMaxEdges,
                                (theHasVNormals ? Graphic3d_ArrayFlags_VertexNormal : Graphic3d_ArrayFlags_None)
                                  | (theHasVColors ? Graphic3d_ArrayFlags_VertexColor : Graphic3d_ArrayFlags_None)
                                  | (theHasVTexels ? Graphic3d_ArrayFlags_VertexTexel : Graphic3d_ArrayFlags_None)) {}
};

#endif
