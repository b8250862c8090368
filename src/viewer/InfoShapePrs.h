#ifndef InfoShapePrs_HeaderFile
#define InfoShapePrs_HeaderFile

#include <AIS_Shape.hxx>

//! A shape drawn as black wires 2 pixels wide; wireframe (mode 0) only.
class InfoShapePrs : public AIS_Shape
{
  QRV_DEFINE_RTTI(InfoShapePrs, AIS_Shape)
public:
  explicit InfoShapePrs(const TopoDS_Shape& theShape);
  ~InfoShapePrs() override;

  Standard_Boolean AcceptDisplayMode(Standard_Integer theMode) const override { return theMode == 0; }
};

#endif
