#ifndef StdSelect_BRepOwner_HeaderFile
#define StdSelect_BRepOwner_HeaderFile

#include <SelectMgr_EntityOwner.hxx>
#include <TopoDS_Shape.hxx>

class StdSelect_Shape;

//! Owner of a shape or of a sub-shape picked by decomposition. The whole
//! shape is highlighted through its object; a sub-shape through a
//! presentation of its own (StdSelect_Shape) placed like the object.
class StdSelect_BRepOwner : public SelectMgr_EntityOwner
{
public:
  Standard_EXPORT explicit StdSelect_BRepOwner(const Standard_Integer aPriority);
  Standard_EXPORT StdSelect_BRepOwner(const TopoDS_Shape& aShape, const Standard_Integer aPriority = 0,
                                      const Standard_Boolean ComesFromDecomposition = Standard_False);
  Standard_EXPORT StdSelect_BRepOwner(const TopoDS_Shape& aShape,
                                      const quorvane::handle<SelectMgr_SelectableObject>& theOrigin,
                                      const Standard_Integer aPriority = 0,
                                      const Standard_Boolean FromDecomposition = Standard_False);
  Standard_EXPORT ~StdSelect_BRepOwner() override;

  Standard_Boolean HasShape() const { return !myShape.IsNull(); }
  const TopoDS_Shape& Shape() const { return myShape; }

  //! Display mode of the highlight presentation; -1 when not set (the
  //! style's mode is used).
  Standard_Boolean HasHilightMode() const { return myCurMode != -1; }
  void SetHilightMode(const Standard_Integer theMode) { myCurMode = theMode; }
  void ResetHilightMode() { myCurMode = -1; }
  Standard_Integer HilightMode() const { return myCurMode; }

  Standard_EXPORT Standard_Boolean IsHilighted(const quorvane::handle<PrsMgr_PresentationManager>& thePM,
                                               const Standard_Integer theMode = 0) const override;
  Standard_EXPORT void HilightWithColor(const quorvane::handle<PrsMgr_PresentationManager>& thePM,
                                        const quorvane::handle<Prs3d_Drawer>& theStyle,
                                        const Standard_Integer theMode = 0) override;
  Standard_EXPORT void Unhilight(const quorvane::handle<PrsMgr_PresentationManager>& thePM,
                                 const Standard_Integer theMode = 0) override;
  //! Drops the sub-shape's highlight presentation.
  Standard_EXPORT void Clear(const quorvane::handle<PrsMgr_PresentationManager>& thePM,
                             const Standard_Integer theMode = 0) override;

  Standard_Boolean HasLocation() const override { return !myShape.Location().IsIdentity(); }
  TopLoc_Location Location() const override { return myShape.Location(); }
  void SetLocation(const TopLoc_Location& theLocation) override { myShape.Location(theLocation); }

  Standard_EXPORT void SetZLayer(const Graphic3d_ZLayerId theLayerId) override;

private:
  TopoDS_Shape myShape;
  quorvane::handle<StdSelect_Shape> myPrsSh;
  Standard_Integer myCurMode;

public:
  QRV_DEFINE_RTTI(StdSelect_BRepOwner, SelectMgr_EntityOwner)
};

#endif
