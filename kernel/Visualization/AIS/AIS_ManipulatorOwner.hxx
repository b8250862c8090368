#ifndef AIS_ManipulatorOwner_HeaderFile
#define AIS_ManipulatorOwner_HeaderFile

#include <AIS_ManipulatorMode.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_SelectableObject.hxx>

//! Owner of one part of a manipulator: an axis (0 X, 1 Y, 2 Z) and a mode.
class AIS_ManipulatorOwner : public SelectMgr_EntityOwner
{
  QRV_DEFINE_RTTI(AIS_ManipulatorOwner, SelectMgr_EntityOwner)
public:
  AIS_ManipulatorOwner(const quorvane::handle<SelectMgr_SelectableObject>& theSelObject,
                       const Standard_Integer theIndex,
                       const AIS_ManipulatorMode theMode,
                       const Standard_Integer thePriority = 0)
  : SelectMgr_EntityOwner(theSelObject, thePriority),
    myIndex(theIndex),
    myMode(theMode)
  {
  }

  Standard_Integer Index() const { return myIndex; }
  AIS_ManipulatorMode Mode() const { return myMode; }

protected:
  Standard_Integer myIndex;
  AIS_ManipulatorMode myMode;
};

#endif
