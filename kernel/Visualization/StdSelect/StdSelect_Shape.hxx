#ifndef StdSelect_Shape_HeaderFile
#define StdSelect_Shape_HeaderFile

#include <PrsMgr_PresentableObject.hxx>
#include <TopoDS_Shape.hxx>

//! A presentation of a shape alone, used to highlight a sub-shape picked
//! by decomposition and to show attachment shapes: display mode 0 draws its
//! edges (wireframe), mode 1 shades its faces (wireframe for a shape
//! without faces).
class StdSelect_Shape : public PrsMgr_PresentableObject
{
public:
  //! theDrawer, when given, is linked under the shape's own drawer.
  Standard_EXPORT StdSelect_Shape(const TopoDS_Shape& theShape,
                                  const quorvane::handle<Prs3d_Drawer>& theDrawer = quorvane::handle<Prs3d_Drawer>());

  const TopoDS_Shape& Shape() const { return mysh; }
  void Shape(const TopoDS_Shape& theShape) { mysh = theShape; }

  Standard_EXPORT void Compute(const quorvane::handle<PrsMgr_PresentationManager>& thePrsMgr,
                               const quorvane::handle<Prs3d_Presentation>& thePrs,
                               const Standard_Integer theMode) override;

private:
  TopoDS_Shape mysh;

public:
  QRV_DEFINE_RTTI(StdSelect_Shape, PrsMgr_PresentableObject)
};

#endif
