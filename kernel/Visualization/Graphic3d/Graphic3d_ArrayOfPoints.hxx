#ifndef Graphic3d_ArrayOfPoints_HeaderFile
#define Graphic3d_ArrayOfPoints_HeaderFile

#include <Graphic3d_ArrayOfPrimitives.hxx>

//! Markers, one per vertex.
class Graphic3d_ArrayOfPoints : public Graphic3d_ArrayOfPrimitives
{
  QRV_DEFINE_RTTI(Graphic3d_ArrayOfPoints, Graphic3d_ArrayOfPrimitives)
public:
  Graphic3d_ArrayOfPoints(Standard_Integer theMaxVertexs, Graphic3d_ArrayFlags theArrayFlags)
  : Graphic3d_ArrayOfPrimitives(Graphic3d_TOPA_POINTS, theMaxVertexs, 0, 0, theArrayFlags) {}

  explicit Graphic3d_ArrayOfPoints(Standard_Integer theMaxVertexs, Standard_Boolean theHasVColors = Standard_False, Standard_Boolean theHasVNormals = Standard_False)
  : Graphic3d_ArrayOfPrimitives(Graphic3d_TOPA_POINTS, theMaxVertexs, 0, 0,
                                (theHasVColors ? Graphic3d_ArrayFlags_VertexColor : Graphic3d_ArrayFlags_None)
                                  | (theHasVNormals ? Graphic3d_ArrayFlags_VertexNormal : Graphic3d_ArrayFlags_None)) {}
};

#endif
