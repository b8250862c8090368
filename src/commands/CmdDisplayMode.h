#ifndef CmdDisplayMode_HeaderFile
#define CmdDisplayMode_HeaderFile

#include "CmdBase.h"

class DisplayItem;

//! Applies a display mode and a colour property to the displayed document,
//! either from display-model items (the display panel) or as a switch
//! (wireframe, back to the last shaded mode).
class CmdDisplayMode : public CmdBase
{
  QRV_DEFINE_RTTI(CmdDisplayMode, CmdBase)
public:
  enum SwitchDispMode : int
  {
    SwitchDispMode_None = 0,      //!< use the items
    SwitchDispMode_Wireframe = 1, //!< wireframe
    SwitchDispMode_LastShaded = 2 //!< the last shading mode chosen (smooth shading at first)
  };

  //! Items of the display model (either may be null; not owned).
  CmdDisplayMode(CmdAppItem* theApp, const DisplayItem* theMode, const DisplayItem* theProperty)
  : CmdBase(theApp), myMode(theMode), myProperty(theProperty), mySwitch(SwitchDispMode_None)
  {
  }

  CmdDisplayMode(CmdAppItem* theApp, SwitchDispMode theSwitch)
  : CmdBase(theApp), myMode(nullptr), myProperty(nullptr), mySwitch(theSwitch)
  {
  }

  SwitchDispMode Switch() const { return mySwitch; }

protected:
  //! The switch path when the switch is not 0, else the item path; the
  //! display model's current ids and the default style follow, the context
  //! redisplays through pending updates, and QML hears displayModesChanged
  //! and propertyTypeChanged. 1 when there is nothing to work on (no
  //! context, no display model, neither item).
  int perform() override;

  //! The switch path.
  int setDisplayMode();

private:
  const DisplayItem* myMode;
  const DisplayItem* myProperty;
  SwitchDispMode mySwitch;
};

#endif
