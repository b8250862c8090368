#ifndef Tavrix_Shapes_HeaderFile
#define Tavrix_Shapes_HeaderFile

#include <NCollection_Sequence.hxx>
#include <Prs3d_Drawer.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <StdSelect_Shape.hxx>

//! One kind of attachment shapes of a PMI object: the shapes, the owners
//! of other objects, their highlight style (gray 80 lines, highlighted by
//! colour) and whether they are highlighted with the object.
class Tavrix_Shapes : public Standard_Transient
{
  QRV_DEFINE_RTTI(Tavrix_Shapes, Standard_Transient)
public:
  Tavrix_Shapes();

public:
  NCollection_Sequence<quorvane::handle<StdSelect_Shape>> myShapes;
  NCollection_Sequence<quorvane::handle<SelectMgr_EntityOwner>> myOwners;
  quorvane::handle<Prs3d_Drawer> myDrawer;
  bool myIsEnabled = false;
};

#endif
