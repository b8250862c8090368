#ifndef CmdNavModeAction_HeaderFile
#define CmdNavModeAction_HeaderFile

#include "CmdBase.h"

//! Navigation modes of the view: walking, flight, the orbit centres,
//! orthographic projection, physics and dynamic objects.
class CmdNavModeAction : public CmdBase
{
  QRV_DEFINE_RTTI(CmdNavModeAction, CmdBase)
public:
  enum NavigationMode : int
  {
    NavigationMode_FirstPerson = 0, //!< walk
    NavigationMode_Flight = 1,
    NavigationMode_OrbitActive = 2, //!< orbit around the active object
    NavigationMode_OrbitPicked = 3, //!< orbit around the picked point
    NavigationMode_Ortho = 4,       //!< orthographic projection on/off
    NavigationMode_Dynamics = 5,    //!< physics on/off
    NavigationMode_DynamicObject = 6 //!< the selected parts become (or stop being) dynamic bodies
  };

  CmdNavModeAction(CmdAppItem* theApp, NavigationMode theMode) : CmdBase(theApp), myMode(theMode) {}

  NavigationMode Mode() const { return myMode; }

protected:
  //! 0 after switching; 1 without a view, or for 6 without a selected part.
  //! Modes 0 to 4 set the options "isPerspective", "navigateMode" and
  //! "rotateMode" of the option pages, whose handlers apply them (an item
  //! without pages gets the same applied to its viewer); 5 in walk mode sets
  //! "navigateMode" to flight, else switches physics.
  //! Mode 6 toggles the dynamic-body flag of the selected owners' styles
  //! and their moving flags, drops their collision shapes, places them again
  //! with EntityDisplay and, when switched on, enables dynamics.
  int perform() override;

private:
  NavigationMode myMode;
};

#endif
