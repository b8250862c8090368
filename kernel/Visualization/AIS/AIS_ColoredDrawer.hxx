#ifndef AIS_ColoredDrawer_HeaderFile
#define AIS_ColoredDrawer_HeaderFile

#include <Prs3d_Drawer.hxx>

//! Drawer of one sub-shape of a coloured shape: a drawer linked to the
//! shape's drawer, with flags telling which settings it overrides, and a
//! hidden flag that leaves the sub-shape out of drawing and picking.
class AIS_ColoredDrawer : public Prs3d_Drawer
{
  QRV_DEFINE_RTTI(AIS_ColoredDrawer, Prs3d_Drawer)
public:
  explicit AIS_ColoredDrawer(const quorvane::handle<Prs3d_Drawer>& theLink)
  : myIsHidden(Standard_False),
    myHasOwnMaterial(Standard_False),
    myHasOwnColor(Standard_False),
    myHasOwnTransp(Standard_False),
    myHasOwnWidth(Standard_False)
  {
    SetLink(theLink);
  }

  Standard_Boolean IsHidden() const { return myIsHidden; }
  void SetHidden(const Standard_Boolean theToHide) { myIsHidden = theToHide; }

  Standard_Boolean HasOwnMaterial() const { return myHasOwnMaterial; }
  void UnsetOwnMaterial() { myHasOwnMaterial = Standard_False; }
  void SetOwnMaterial() { myHasOwnMaterial = Standard_True; }

  Standard_Boolean HasOwnColor() const { return myHasOwnColor; }
  void UnsetOwnColor() { myHasOwnColor = Standard_False; }
  void SetOwnColor(const Quantity_Color&) { myHasOwnColor = Standard_True; }

  Standard_Boolean HasOwnTransparency() const { return myHasOwnTransp; }
  void UnsetOwnTransparency() { myHasOwnTransp = Standard_False; }
  void SetOwnTransparency(Standard_Real) { myHasOwnTransp = Standard_True; }

  Standard_Boolean HasOwnWidth() const { return myHasOwnWidth; }
  void UnsetOwnWidth() { myHasOwnWidth = Standard_False; }
  void SetOwnWidth(const Standard_Real) { myHasOwnWidth = Standard_True; }

protected:
  Standard_Boolean myIsHidden;
  Standard_Boolean myHasOwnMaterial;
  Standard_Boolean myHasOwnColor;
  Standard_Boolean myHasOwnTransp;
  Standard_Boolean myHasOwnWidth;
};

#endif
