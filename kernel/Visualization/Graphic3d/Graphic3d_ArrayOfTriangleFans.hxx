#ifndef Graphic3d_ArrayOfTriangleFans_HeaderFile
#define Graphic3d_ArrayOfTriangleFans_HeaderFile

#include <Graphic3d_ArrayOfPrimitives.hxx>

//! Triangle fans around their first vertex, one per bound.
class Graphic3d_ArrayOfTriangleFans : public Graphic3d_ArrayOfPrimitives
{
  QRV_DEFINE_RTTI(Graphic3d_ArrayOfTriangleFans, Graphic3d_ArrayOfPrimitives)
public:
  Graphic3d_ArrayOfTriangleFans(Standard_Integer theMaxVertexs, Standard_Integer theMaxFans, Graphic3d_ArrayFlags theArrayFlags)
  : Graphic3d_ArrayOfPrimitives(Graphic3d_TOPA_TRIANGLEFANS, theMaxVertexs, theMaxFans, 0, theArrayFlags) {}

  explicit Graphic3d_ArrayOfTriangleFans(Standard_Integer theMaxVertexs, Standard_Integer theMaxFans = 0, Standard_Boolean theHasVNormals = Standard_False, Standard_Boolean theHasVColors = Standard_False, Standard_Boolean theHasBColors = Standard_False, Standard_Boolean theHasVTexels = Standard_False)
  : Graphic3d_ArrayOfPrimitives(Graphic3d_TOPA_TRIANGLEFANS, theMaxVertexs, theMaxFans, 0,
                                (theHasVNormals ? Graphic3d_ArrayFlags_VertexNormal : Graphic3d_ArrayFlags_None)
                                  | (theHasVColors ? Graphic3d_ArrayFlags_VertexColor : Graphic3d_ArrayFlags_None)
                                  | (theHasBColors ? Graphic3d_ArrayFlags_BoundColor : Graphic3d_ArrayFlags_None)
                                  | (theHasVTexels ? Graphic3d_ArrayFlags_VertexTexel : Graphic3d_ArrayFlags_None)) {}
};

#endif
