#ifndef CmdShowHidePmi_HeaderFile
#define CmdShowHidePmi_HeaderFile

#include <CmdBase.h>

//! Shows or hides kinds of PMI: sets the PMI controller's show flags and
//! displays or erases the presentations of each kind in the interactive
//! context. Semantic dimensions and tolerances give way to their
//! tessellated presentations while those are shown and exist.
class CmdShowHidePmi : public CmdBase
{
  QRV_DEFINE_RTTI(CmdShowHidePmi, CmdBase)
public:
  //! Each -1 (leave), 1 (show) or any other value (hide).
  struct DisplayFlags
  {
    int Dimensions = -1;
    int Tolerances = -1;
    int Tessellated = -1;
    int Sections = -1;
    int Notes = -1;
    int Tags = -1;
  };

  //! theToRedisplay also recomputes the shown presentations.
  CmdShowHidePmi(CmdAppItem* theApp, const DisplayFlags& theFlags, bool theToRedisplay)
    : CmdBase(theApp), myFlags(theFlags), myToRedisplay(theToRedisplay)
  {
  }

  const DisplayFlags& Flags() const { return myFlags; }

protected:
  //! Under the item's lock; 0. Without a PMI controller it says the
  //! command is not available (trace) and returns 1.
  int perform() override;

private:
  DisplayFlags myFlags;
  bool myToRedisplay;
};

#endif
